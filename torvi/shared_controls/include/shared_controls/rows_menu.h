// The menu a right click on a list's row shows at the cursor, one item a command: the
// history and export panes' "Export CSV" and their row commands. A click outside the rows
// shows none. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ROWS_MENU_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ROWS_MENU_H_

#include <vector>

#include "mfc/c_string.h"
#include "win32/types.h"

class CWnd;
struct NMHDR;

struct RowsMenuItem {
  UINT command;
  CString text;
  // A disabled item shows greyed.
  bool enabled = true;
};

// The row an NM_RCLICK names; -1 outside the rows.
int ClickedRow(const NMHDR* header);
// Tracks the menu at the cursor, its commands going to `owner`.
void TrackRowsMenu(CWnd& owner, const std::vector<RowsMenuItem>& items);
// The NM_RCLICK handler of a list whose rows' menu has `items`: answers 0 in `result`.
void ShowRowsMenu(CWnd& owner, const NMHDR* header, LRESULT* result, const std::vector<RowsMenuItem>& items);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ROWS_MENU_H_
