#include "cells/account_cell_drawing.h"

#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/window.h"

namespace account_cells {

void InvalidateCell(CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect rect = grid_traits::CellRect(owner, nRow, nCol);
  owner.InvalidateRect(&rect, TRUE);
}

CWnd* PopupParent(CGridListCtrlEx& owner) {
  if (CWnd* ownerWnd = owner.GetOwner(); ownerWnd != nullptr && ownerWnd != &owner) return ownerWnd;
  return owner.GetParent();
}

void ShowBesideCell(CWnd& popup, CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  owner.ClientToScreen(&cell);
  popup.SetWindowPos(nullptr, cell.right, cell.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  popup.ShowWindow(SW_SHOW);
}

}  // namespace account_cells
