#include "admin/admin_windows.h"

#include "mfc/gdi_objects.h"
#include "mfc/wnd.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace admin {

void SetArialListFont(CGridListCtrlEx& grid) {
  CClientDC dc(&grid);
  CFont font;
  if (!font.CreatePointFont(85, u"Arial", &dc)) return;
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  grid.SetListFont(logfont);
}

void InvalidateInParent(CWnd& window) {
  CWnd* parent = window.GetParent();
  if (parent == nullptr) return;
  CRect area;
  window.GetWindowRect(&area);
  parent->ScreenToClient(&area);
  parent->InvalidateRect(&area);
}

}  // namespace admin
