#include "shared_controls/fit_list_to_pane.h"

#include "mfc/wnd.h"
#include "win32/window_position.h"

void FitListToPane(CWnd& pane, CWnd& list) {
  if (list.GetSafeHwnd() == nullptr) return;
  CRect place;
  list.GetWindowRect(&place);
  pane.ScreenToClient(&place);
  CRect client;
  pane.GetClientRect(&client);
  list.SetWindowPos(nullptr, 0, 0, client.right - place.left, client.bottom - place.top,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
