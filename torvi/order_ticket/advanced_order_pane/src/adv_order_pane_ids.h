// The advanced order pane's numbers: its template and controls, its texts and the messages
// it sends and takes.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_ADV_ORDER_PANE_IDS_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_ADV_ORDER_PANE_IDS_H_

#include "win32/types.h"

namespace adv_order_ids {

// Gives the pane's template, controls, texts and window messages the numbers by which the pane's
// code asks for them. Each entry is an inline constexpr UINT, so sources that include the header
// share one definition and may use a number as a case label. The compiler can't check the numbers
// against the dialog resource, the string table or the windows that exchange the messages, so a
// change here has to be made on the other side too. Controls and texts are separate number spaces,
// which is why one value can stand in both groups.
inline constexpr UINT kPaneTemplate = 3260;

// Controls.
inline constexpr UINT kClientLabel = 2033;
inline constexpr UINT kAccountEdit = 2060;
inline constexpr UINT kAccountName = 2069;
inline constexpr UINT kKeepAccount = 2071;
inline constexpr UINT kSymbolButton = 3175;
inline constexpr UINT kSymbolEdit = 2035;
inline constexpr UINT kKeepSymbol = 2037;
inline constexpr UINT kPriceLabel = 2038;
inline constexpr UINT kPriceEdit = 2041;
inline constexpr UINT kKeepPrice = 2050;
inline constexpr UINT kQtyLabel = 2039;
inline constexpr UINT kQtyEdit = 2043;
inline constexpr UINT kKeepQty = 2051;
inline constexpr UINT kPriceUp = 3178;
inline constexpr UINT kPriceDown = 3181;
inline constexpr UINT kQtyUp = 3182;
inline constexpr UINT kQtyDown = 3183;
inline constexpr UINT kAOCheck = 2061;
inline constexpr UINT kInactiveCheck = 2062;
inline constexpr UINT kFifoCheck = 2063;
inline constexpr UINT kOpenCheck = 2065;
inline constexpr UINT kClientTypeCombo = 2066;
inline constexpr UINT kTPlusOneCheck = 2347;
inline constexpr UINT kOptionGroup = 2049;
inline constexpr UINT kKindCombo = 2047;
inline constexpr UINT kKeepKind = 3421;
// The five validity numbers run without a gap from 2052 to 2056, and the rules add a validity to
// this one to load its text: validity 4 gives 2056. Moving or reordering one of them breaks that
// sum.
inline constexpr UINT kFokRadio = 2052;
inline constexpr UINT kFakRadio = 2053;
inline constexpr UINT kGtcRadio = 2054;
inline constexpr UINT kTodayRadio = 2055;
inline constexpr UINT kDateRadio = 2056;
inline constexpr UINT kValidityCombo = 3147;
inline constexpr UINT kDatePicker = 2048;
inline constexpr UINT kBuyRadio = 2223;
inline constexpr UINT kSellRadio = 2224;
inline constexpr UINT kBuyButton = 2057;
inline constexpr UINT kSellButton = 2058;
inline constexpr UINT kCancelSellLabel = 2254;
inline constexpr UINT kCancelBuyLabel = 2258;
// This label and the next three controls are enabled and disabled together when the preferences
// change.
inline constexpr UINT kConfirmLabel = 2040;
inline constexpr UINT kConfirmYes = 2045;
inline constexpr UINT kConfirmNo = 2046;
inline constexpr UINT kConfirmCheck = 3254;
// Shown with kOptionsValue only while the symbol is of the options type.
inline constexpr UINT kOptionsValueLabel = 3263;
inline constexpr UINT kOptionsValue = 3264;
inline constexpr UINT kResetButton = 3304;

// Texts.
inline constexpr UINT kKindNamesText = 2047;
// The same value as kDatePicker without a clash: this one is loaded as a string, the other is
// looked up as a control.
inline constexpr UINT kWarningText = 2048;
// One string holding the client types parted by '|': the first three serve other symbols, the rest
// serve options, so the order of its parts matters.
inline constexpr UINT kClientTypesText = 2066;
inline constexpr UINT kAccountUnknownText = 2331;
inline constexpr UINT kInvalidSymbolText = 2332;
inline constexpr UINT kPriceNotEnteredText = 2333;
inline constexpr UINT kDefaultTitleText = 2335;
inline constexpr UINT kCoverCallKindsText = 3291;
inline constexpr UINT kCoverQtyText = 3302;
inline constexpr UINT kNotCoverCallText = 3303;
inline constexpr UINT kNormalOrderText = 3315;
inline constexpr UINT kUpTriggerText = 3316;
inline constexpr UINT kDownTriggerText = 3317;
inline constexpr UINT kOcoText = 3318;
inline constexpr UINT kStopLimitText = 3319;
inline constexpr UINT kEnhancedStopText = 3321;
inline constexpr UINT kTimeToSendText = 3322;
inline constexpr UINT kBullBearText = 3323;
inline constexpr UINT kMinusPriceText = 3325;
inline constexpr UINT kTimeToSendWarningText = 3333;
inline constexpr UINT kPingPongText = 3334;
inline constexpr UINT kMarketMakingText = 3338;
inline constexpr UINT kPingPong2Text = 3382;

// Messages.
inline constexpr UINT kWmPriceSelectAll = 9032;
// The message numbers lie between WM_USER (1024) and WM_APP (32768), the range Windows leaves to
// private window messages.
inline constexpr UINT kZoomNormal = 9000;
inline constexpr UINT kZoomOut = 9001;
inline constexpr UINT kWmMdiSize = 10026;
inline constexpr UINT kWmEnhancedStopCancel = 10029;
inline constexpr UINT kWmEnhancedStopPrice = 10030;
inline constexpr UINT kWmPanelSymbol = 10031;
inline constexpr UINT kWmOcoCancel = 10124;
// Equal to kWmOcoCancel, so the number alone doesn't tell the two apart and one switch can't have
// a case for both.
inline constexpr UINT kWmTriggerZoom = 10124;
inline constexpr UINT kWmPingPongCancel = 10126;
inline constexpr UINT kWmPingPong2Cancel = 10127;
inline constexpr UINT kWmMainFrameTitle = 3125;
inline constexpr UINT kMainFrameTitleCode = 3137;
inline constexpr UINT kWmAccountChanged = 21593;
inline constexpr UINT kWmIgnored10025 = 10025;
inline constexpr UINT kWmIgnored10027 = 10027;

}  // namespace adv_order_ids

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_ADV_ORDER_PANE_IDS_H_
