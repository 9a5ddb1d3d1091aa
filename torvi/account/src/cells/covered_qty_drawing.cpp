/*
 * Paints a quantity cell over two custom-draw stages and readies the popup list that serves as its
 * editor. The painter knows the edited row only by the number it is handed, while the popup gets
 * the address of the caller's row variable, so that variable must outlive the popup.
 * PreparePickList has to succeed before PlacePickList, which only fills and moves an existing
 * list.
 */
#include "cells/covered_qty_drawing.h"

#include "grid/traits/trait_drawing.h"
#include "ui/widgets/list_popup.h"

namespace account_cells {

void DrawCoveredQtyCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult, int editing_row) {
  const int nRow = grid_traits::RowOf(pLVCD);
  const bool editing = nRow == editing_row;
  if (grid_traits::IsItemPrePaint(pLVCD)) {
    // If these state bits stayed set, the list control would use its own highlight colours instead
    // of the two set below.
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

CListPopup* PreparePickList(std::unique_ptr<CListPopup>& popup, CGridListCtrlEx& owner, int* editing_row, int nRow,
                            int nCol) {
  if (popup == nullptr) popup = std::make_unique<CListPopup>(nullptr);
  // A popup object whose window is gone is reused and only the window is created again; after a
  // failure the object stays for the next call to retry.
  if (popup->GetSafeHwnd() == nullptr && !popup->Create(CListPopup::kTemplate, nullptr)) return nullptr;
  popup->SetColors(kCoveredQtyFill);
  popup->SetParentPtr(owner.GetSafeHwnd());
  popup->SetCurPushPtr(editing_row);
  popup->SetCell(nRow, nCol);
  return popup.get();
}

CListPopup* PlacePickList(CListPopup& popup, CGridListCtrlEx& owner, int nRow, int nCol, int value, int type) {
  CString text;
  text.Format(u"%d", value);
  popup.SetValueType(text.GetString(), type);
  CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  owner.ClientToScreen(&cell);
  popup.SetWindowPos(nullptr, cell.right, cell.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  return &popup;
}

}  // namespace account_cells
