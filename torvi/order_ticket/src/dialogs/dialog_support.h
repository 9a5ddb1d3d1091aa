// What the module's dialogs share in laying out and reading their controls.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_DIALOG_SUPPORT_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_DIALOG_SUPPORT_H_

#include <string>

#include "mfc/c_string.h"
#include "mfc/wnd.h"

namespace order_ticket {

// The rectangle of the parent's child `id` in the parent's client coordinates; empty when
// the parent has no such child.
inline CRect ChildRect(CWnd* parent, UINT id) {
  CRect rect;
  if (CWnd* child = parent->GetDlgItem(id)) {
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
  }
  return rect;
}

inline std::u16string Wide(const CString& text) { return std::u16string(text.GetString()); }

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_DIALOG_SUPPORT_H_
