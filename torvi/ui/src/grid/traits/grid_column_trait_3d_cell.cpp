/*
 * Draws a raised or sunken frame over a text cell once the list has painted it. The pre-paint step
 * asks for the post-paint one and clears the selected and hot bits; the post-paint step draws the
 * frame and then restores the row state. Both go on to the text trait.
 */
#include "ui/grid/traits/grid_column_trait_3d_cell.h"

#include "grid/traits/trait_drawing.h"

void CGridColumnTrait3DCell::Draw3DFrame(CDC& dc, const CRect& rect) const {
  if (m_Pressed) {
    // Swapping light and dark makes the frame look sunken.
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight);
  } else {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
  }
}

void CGridColumnTrait3DCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (grid_traits::IsItemPrePaint(pLVCD)) {
    *pResult |= CDRF_NOTIFYPOSTPAINT;
    pLVCD->nmcd.uItemState &= ~grid_traits::kSelectedOrHot;
  } else if (grid_traits::IsItemPostPaint(pLVCD)) {
    Draw3DFrame(*grid_traits::DcOf(pLVCD), grid_traits::CellRect(owner, grid_traits::RowOf(pLVCD), pLVCD->iSubItem));
    grid_traits::RestoreRowState(owner, pLVCD);
  }
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}
