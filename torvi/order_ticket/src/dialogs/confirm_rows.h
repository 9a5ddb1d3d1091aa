// What the order and late trade confirmations share: their list of labelled rows in the
// side's colours, the time they show, and Return sending the focus to CONFIRM.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_CONFIRM_ROWS_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_CONFIRM_ROWS_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CDialog;
class CGridListCtrlEx;
struct MSG;

namespace order_ticket {

// Arial 8.5 points, cell margin 1.2, XP rows, a hidden label column, the right-aligned
// label column `label_width` wide and the value column, in a buy's or a sell's colours.
void SetUpConfirmRows(CGridListCtrlEx& list, bool buy, int label_width);

// Now, in the date and time form of the preferences.
CString NowText();

// Return while the focus is on neither button moves it to `confirm`: true when it did (the
// key is then consumed).
bool ReturnToConfirm(CDialog* dialog, const MSG* message, UINT confirm, UINT cancel);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_CONFIRM_ROWS_H_
