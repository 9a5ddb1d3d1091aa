#include "cells/covered_qty_drawing.h"

#include "grid/traits/trait_drawing.h"

namespace account_cells {

void DrawCoveredQtyCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult, int editing_row) {
  const int nRow = grid_traits::RowOf(pLVCD);
  const bool editing = nRow == editing_row;
  if (grid_traits::IsItemPrePaint(pLVCD)) {
    pLVCD->nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_HOT);
    *pResult |= CDRF_NOTIFYPOSTPAINT;
    if (editing) {
      pLVCD->clrTextBk = kCoveredQtyEditFill;
      pLVCD->clrText = grid_traits::kWhite;
    } else {
      pLVCD->clrTextBk = kCoveredQtyFill;
    }
    *pResult |= CDRF_NEWFONT;
  } else if (grid_traits::IsItemPostPaint(pLVCD)) {
    CDC& dc = *grid_traits::DcOf(pLVCD);
    const CRect cell = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
    grid_traits::Draw3DFrame(dc, cell, editing ? grid_traits::kFrameDark : grid_traits::kFrameLight,
                             editing ? grid_traits::kFrameLight : grid_traits::kFrameDark);
  }
}

}  // namespace account_cells
