// What the account library's drawn cells share beyond the grid's own cell helpers.

#ifndef TORVI_ACCOUNT_SRC_CELLS_ACCOUNT_CELL_DRAWING_H_
#define TORVI_ACCOUNT_SRC_CELLS_ACCOUNT_CELL_DRAWING_H_

#include <functional>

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
inline DWORD ItemData(CGridListCtrlEx& owner, int nRow) { return static_cast<DWORD>(owner.GetItemData(nRow)); }

void InvalidateCell(CGridListCtrlEx& owner, int nRow, int nCol);

// The header item's alignment of a column, as LVCFMT_ flags.
int ColumnFormat(CGridListCtrlEx& owner, int nCol);

// A combo opened over a cell, sized as wide as the cell's label and as high as the label,
// the cell's edit rectangle `edit` and one line more than the items it shows (at most
// `maxItems`), lines of `fontHeight`; its selection field as high as the edit rectangle, at
// least the font and two edges (less one border in a list with grid lines).
void SizeComboToItems(CGridListCtrlEx& owner, CComboBox& combo, int nRow, int nCol, const CRect& edit, int maxItems,
                      int fontHeight);

// An owner-data list's question for a cell's text: the text asked for, copied into the list's
// buffer and cut to fit; nothing when the list asks for no text.
void AnswerDispInfoText(NMHDR* pNMHDR, const std::function<CString(int row, int column)>& text);

// "Arial" of `points` and `weight` for the DC's pixels per inch (96 without a DC).
LOGFONTW ArialFont(CDC* dc, int points, int weight);
// The same for a window's pixels per inch.
LOGFONTW ArialFontOf(CWnd& window, int points, int weight);

// The window a cell's pop-up is made under: the list's owner, else its parent.
CWnd* PopupParent(CGridListCtrlEx& owner);

// Moves `popup`, at its own size, so its top-left corner is at the cell's top-right corner
// on the screen, and shows it.
void ShowBesideCell(CWnd& popup, CGridListCtrlEx& owner, int nRow, int nCol);

}  // namespace account_cells

#endif  // TORVI_ACCOUNT_SRC_CELLS_ACCOUNT_CELL_DRAWING_H_
