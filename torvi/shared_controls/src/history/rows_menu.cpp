#include "shared_controls/rows_menu.h"

#include "mfc/menu.h"
#include "mfc/wnd.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/message.h"

int ClickedRow(const NMHDR* header) { return reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem; }

void TrackRowsMenu(CWnd& owner, const std::vector<RowsMenuItem>& items) {
  CMenu menu;
  menu.CreatePopupMenu();
  for (const RowsMenuItem& item : items) menu.AppendMenu(MF_STRING, item.command, item.text.GetString());
  for (const RowsMenuItem& item : items) {
    if (!item.enabled) menu.EnableMenuItem(item.command, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, &owner);
  menu.DestroyMenu();
}

void ShowRowsMenu(CWnd& owner, const NMHDR* header, LRESULT* result, const std::vector<RowsMenuItem>& items) {
  *result = 0;
  if (ClickedRow(header) == -1) return;
  TrackRowsMenu(owner, items);
}
