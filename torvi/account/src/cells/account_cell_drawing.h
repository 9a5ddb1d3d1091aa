// What the account library's drawn cells share beyond the grid's own cell helpers.
#ifndef ACCOUNT_SRC_CELLS_ACCOUNT_CELL_DRAWING_H_
#define ACCOUNT_SRC_CELLS_ACCOUNT_CELL_DRAWING_H_

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace account_cells {

inline constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
inline constexpr COLORREF kPressedFill = RGB(0, 0, 255);
inline constexpr COLORREF kGold = RGB(255, 215, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr DWORD kAllBits = 0xFFFFFFFF;

// The row's item data as the view stored it (32 bits; all set marks a row left to the list).
inline DWORD ItemData(CGridListCtrlEx& owner, int nRow) {
  return static_cast<DWORD>(owner.GetItemData(nRow));
}

void InvalidateCell(CGridListCtrlEx& owner, int nRow, int nCol);

// The window a cell's pop-up is made under: the list's owner, else its parent.
CWnd* PopupParent(CGridListCtrlEx& owner);

// Moves `popup`, at its own size, so its top-left corner is at the cell's top-right corner
// on the screen, and shows it.
void ShowBesideCell(CWnd& popup, CGridListCtrlEx& owner, int nRow, int nCol);

}  // namespace account_cells

#endif  // ACCOUNT_SRC_CELLS_ACCOUNT_CELL_DRAWING_H_
