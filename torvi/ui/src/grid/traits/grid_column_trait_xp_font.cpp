/*
 * Draws grid cells in a trait's own font instead of leaving their text to the list control. Both
 * OnCustomDraw methods hand their alignment and font to one shared routine, which paints
 * background and text at the sub-item pre-paint stage and then has the list skip its default
 * drawing. The editable variant can fall back to its base trait's drawing, and it caps what can be
 * typed into the edit control its base creates.
 */
#include "ui/grid/traits/grid_column_trait_xp_font.h"

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

constexpr int kXpTextInset = 5;

}  // namespace

void DrawXpFontCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult, int alignment,
                    CGridTraitFont& font) {
  // Any other draw stage returns with *pResult untouched.
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const int nRow = grid_traits::RowOf(pLVCD);
  const int nCol = pLVCD->iSubItem;
  CRect rect = grid_traits::CellRect(owner, nRow, nCol);
  // This fills the cell, so it has to run before the text is drawn; the colour it answers is put
  // back at the end.
  const COLORREF previousText = grid_traits::PrepareCell(owner, dc, pLVCD, rect);
  UINT format = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
  if (alignment == 1) {
    format |= DT_CENTER;
  } else if (alignment == 2) {
    format |= DT_RIGHT;
    // Only the edge the text leans on moves in: a right-aligned cell spanning 100 to 180 ends its
    // text at 175.
    rect.right -= kXpTextInset;
  } else {
    format |= DT_LEFT;
    rect.left += kXpTextInset;
  }
  CFont* previousFont = dc.SelectObject(font.Get(dc));
  dc.DrawText(owner.GetItemText(nRow, nCol), &rect, format);
  dc.SelectObject(previousFont);
  dc.SetTextColor(previousText);
  *pResult = CDRF_SKIPDEFAULT;
}

// --- CGridColumnTraitXpFont -------------------------------------------------------------

void CGridColumnTraitXpFont::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  DrawXpFontCell(owner, pLVCD, pResult, alignment, m_Font);
}

// --- CGridColumnTraitXpFontEdit ---------------------------------------------------------

void CGridColumnTraitXpFontEdit::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (plainDraw) {
    CGridColumnTraitEdit::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  DrawXpFontCell(owner, pLVCD, pResult, alignment, m_Font);
}

bool CGridColumnTraitXpFontEdit::OnClickEditStart(CGridListCtrlEx& /*owner*/, int /*nRow*/, int /*nCol*/,
                                                  CPoint /*pt*/) {
  return false;
}

CEdit* CGridColumnTraitXpFontEdit::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  CEdit* edit = CGridColumnTraitEdit::CreateEdit(owner, nRow, nCol, rect);
  // The limit holds for typing; text already placed in the control is not shortened by it.
  if (edit != nullptr) edit->LimitText(limit);
  return edit;
}
