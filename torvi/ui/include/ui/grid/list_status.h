// A grid's column order and visibility packed as text and restored from it, for panes that
// keep them outside the column profiles.

#ifndef TORVI_UI_INCLUDE_UI_GRID_LIST_STATUS_H_
#define TORVI_UI_INCLUDE_UI_GRID_LIST_STATUS_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CGridListCtrlEx;

namespace COMFUN4CTL {

// Appends "<column at display position i>|<1 or 0: column i visible>;" for each position;
// 0 for a null grid.
int WINAPI GetListStatus(CGridListCtrlEx* grid, CString& text);
// Restores a GetListStatus text. Entries naming a column out of range, twice or below 0
// are skipped, a text with too few entries is taken as far as it goes, and the order set
// is always a whole permutation (columns not named keep their relative order at the end).
// 0 for a null grid or an empty text.
int WINAPI SetListStatus(CGridListCtrlEx* grid, CString text);

}  // namespace COMFUN4CTL

#endif  // TORVI_UI_INCLUDE_UI_GRID_LIST_STATUS_H_
