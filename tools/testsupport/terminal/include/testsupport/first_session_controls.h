// The controls a person uses in the first session: the sign-on, registration and SMS
// dialogs, the advanced order pane, the order confirmation, the amendment dialogs and the
// unfilled list's columns, as the end-to-end tests find them.

#ifndef TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_FIRST_SESSION_CONTROLS_H_
#define TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_FIRST_SESSION_CONTROLS_H_

#include "win32/types.h"

namespace testsupport::first_session {

// The sign-on dialog's registration button, and the registration and SMS dialogs' controls.
constexpr int kSignOnRegisterButton = 5232;
constexpr int kRegistrationLogin = 5238;
constexpr int kRegistrationPin = 5242;
constexpr int kRegistrationIdDigits = 5240;
constexpr int kRegistrationMobile = 5246;
constexpr int kRegistrationRegister = 5232;
constexpr int kSmsCodeEdit = 5226;
// The text of the box that says the device is registered, and the sign-on dialog's list of
// logins.
constexpr UINT kRegisteredText = 5273;
constexpr int kSignOnLoginList = 8091;
// The quote board pane of the first start, and its menu's "Show Tree Selection".
constexpr UINT kQuoteBoardPane = 41600;
constexpr UINT kShowTreeCommand = 50002;
// The advanced order pane's BUY button and Confirm box, the order confirmation's confirm
// button and its margin row.
constexpr int kBuyButton = 2057;
constexpr int kConfirmCheck = 3254;
constexpr int kOrderConfirmButton = 2170;
constexpr int kMarginRow = 10;
// The amendment dialog's price edit and CONFIRM, and the amend confirmation's CONFIRM.
constexpr int kAmendPriceEdit = 2115;
constexpr int kAmendSubmitButton = 2123;
constexpr int kAmendConfirmButton = 2191;
// The unfilled list's Validity column.
constexpr int kValidityColumn = 18;
// The unfilled list's context menu's cancel of the row's order, and the text of its question.
constexpr UINT kCancelOrderCommand = 20000;
constexpr UINT kCancelQuestionText = 1453;
// The event pop-up's OK, the text announcing how many more wait, and the row of the fill's
// quantity.
constexpr int kEventOkButton = 11595;
constexpr UINT kMoreEventsText = 13316;
constexpr int kFilledQtyRow = 5;
// The rows every event pop-up shares, and the rejection's quantity and reason.
constexpr int kEventAccountRow = 0;
constexpr int kEventOrderNoRow = 1;
constexpr int kRejectedQtyRow = 5;
constexpr int kRejectedReasonRow = 6;
// The future the first session trades.
constexpr char kFuture[] = "HSIF4";

}  // namespace testsupport::first_session

#endif  // TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_FIRST_SESSION_CONTROLS_H_
