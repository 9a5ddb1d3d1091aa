// What the drawn cell traits share: the cell's rectangle and device context, the double
// 3D frame, the fixed bold font, the fill of a selected or coloured row, and drawing a cell
// off screen.

#ifndef TORVI_UI_SRC_GRID_TRAITS_TRAIT_DRAWING_H_
#define TORVI_UI_SRC_GRID_TRAITS_TRAIT_DRAWING_H_

#include <functional>

#include "mfc/afxwin.h"
#include "win32/custom_draw.h"
#include "win32/listview.h"

class CGridListCtrlEx;

namespace grid_traits {

inline constexpr COLORREF kFrameLight = RGB(249, 249, 229);
inline constexpr COLORREF kFrameDark = RGB(172, 172, 185);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

inline int RowOf(const NMLVCUSTOMDRAW* pLVCD) { return static_cast<int>(pLVCD->nmcd.dwItemSpec); }
inline CDC* DcOf(const NMLVCUSTOMDRAW* pLVCD) { return CDC::FromHandle(pLVCD->nmcd.hdc); }
inline bool IsItemPrePaint(const NMLVCUSTOMDRAW* pLVCD) {
  return pLVCD->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM);
}
inline bool IsItemPostPaint(const NMLVCUSTOMDRAW* pLVCD) {
  return pLVCD->nmcd.dwDrawStage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM);
}

// The cell's bounds (GetCellRect code 0); empty when the grid has none.
CRect CellRect(CGridListCtrlEx& owner, int nRow, int nCol);

// A cell drawn as neither selected nor hot takes those states off the record at pre-paint;
// the list hands the same record to the row's later cells, so post-paint gives back what the
// row has (its selection, the hot item) for them to be drawn as the row is.
inline constexpr UINT kSelectedOrHot = CDIS_SELECTED | CDIS_HOT;
void RestoreRowState(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD);

// Draw3dRect on `rect`, then `frames - 1` more times, each 1 pixel further inside.
void Draw3DFrame(CDC& dc, CRect rect, COLORREF topLeft, COLORREF bottomRight, int frames = 2);

// The heavy "Arial" of symbol and order-number cells: weight 900, 9 points grown by the
// font-size preference (truncated), for the grid window's pixels per inch.
void HeavySymbolFont(CGridListCtrlEx& owner, LOGFONTW& logfont);

// Creates `font` once: bold "Arial" at 9 points for the DC's pixels per inch.
void EnsureBoldArialFont(CFont& font, CDC& dc);

// A whole cell in one colour: `fill` (-1: none), the cell text centred in `font` and
// `textColor` (-1: the DC's own) over it, then `frames` 3D frames, raised or sunken.
void DrawFilledCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, CFont* font, COLORREF fill, COLORREF textColor,
                    bool sunken, int frames);

// The colour the list would draw the cell's text in: a cell a trait draws itself must not
// take over whatever colour the previous cell left in the DC.
COLORREF ListTextColor(const NMLVCUSTOMDRAW* pLVCD);

// Readies a cell a trait draws itself: a selected row gets the highlight fill and white
// text; any other the grid's row background (or `fallback`, unless -1) and the list's text
// colour. Answers the DC's previous text colour, to be put back after drawing.
COLORREF PrepareCell(CGridListCtrlEx& owner, CDC& dc, const NMLVCUSTOMDRAW* pLVCD, const CRect& rect,
                     COLORREF fallback = static_cast<COLORREF>(-1));

// The row's background as the grid gives it, else the list's own.
COLORREF RowBackground(CGridListCtrlEx& owner, int nRow);

// Fills a bitmap of the cell's size with `back`, lets `draw` put the images on it and copies
// it onto the cell, so that the cell never flickers through the list's own drawing.
void DrawOffScreen(CDC& dc, const CRect& cell, COLORREF back, const std::function<void(CDC& memory)>& draw);

// DrawFractionText measuring the texts' parts in `measure`, a memory DC the caller keeps,
// rather than in one of its own made for the call.
void DrawFractionTextMeasured(CDC& measure, CDC* pDC, CRect rect, const CString& text, CFont* pBigFont,
                              CFont* pSmallFont, COLORREF back, COLORREF textColor, UINT alignment);

}  // namespace grid_traits

#endif  // TORVI_UI_SRC_GRID_TRAITS_TRAIT_DRAWING_H_
