/*
 * Formats a key under the "Panes" registry path, with -1 standing for no index and for no id; id
 * 120 with index 10 ends in "-120a".
 */
#include "quick/pane_state_key.h"

#include "mfc/settings_store.h"

namespace order_ticket {

CString PaneStateKey(const char16_t* name, const CWnd& pane, LPCWSTR profile, int index, UINT id) {
  const int pane_id = static_cast<int>(id == static_cast<UINT>(-1) ? pane.GetDlgCtrlID() : id);
  const CString path = AFXGetRegPath(u"Panes", profile);
  CString key;
  if (index == -1) {
    key.Format(u"%s%s-%d", path.GetString(), name, pane_id);
  } else {
    key.Format(u"%s%s-%d%x", path.GetString(), name, pane_id, index);
  }
  return key;
}

}  // namespace order_ticket
