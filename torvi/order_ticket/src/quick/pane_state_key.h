// The settings key a quick pane keeps its state under: "<Panes path><name>-<id>", or
// "<Panes path><name>-<id><index in hex>" with an index; the id is the pane's control id when
// none is given. UI thread.

#ifndef TORVI_ORDER_TICKET_SRC_QUICK_PANE_STATE_KEY_H_
#define TORVI_ORDER_TICKET_SRC_QUICK_PANE_STATE_KEY_H_

#include "mfc/afxwin.h"

namespace order_ticket {

CString PaneStateKey(const char16_t* name, const CWnd& pane, LPCWSTR profile, int index, UINT id);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_QUICK_PANE_STATE_KEY_H_
