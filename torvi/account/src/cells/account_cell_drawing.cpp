#include "cells/account_cell_drawing.h"

#include <algorithm>

#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/controls.h"
#include "win32/header_control.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace account_cells {

void AnswerDispInfoText(NMHDR* pNMHDR, const std::function<CString(int row, int column)>& text) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  if ((info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  const CString cell = text(info->item.iItem, info->item.iSubItem);
  const int length = std::min(cell.GetLength(), info->item.cchTextMax - 1);
  std::char_traits<char16_t>::copy(info->item.pszText, cell.GetString(), static_cast<std::size_t>(length));
  info->item.pszText[length] = 0;
}

LOGFONTW ArialFont(CDC* dc, int points, int weight) {
  LOGFONTW logfont{};
  logfont.lfHeight = -::MulDiv(points, dc != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 96, 72);
  logfont.lfWeight = weight;
  std::char_traits<char16_t>::copy(logfont.lfFaceName, u"Arial", 6);
  return logfont;
}

LOGFONTW ArialFontOf(CWnd& window, int points, int weight) {
  CClientDC dc(&window);
  return ArialFont(&dc, points, weight);
}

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

int ColumnFormat(CGridListCtrlEx& owner, int nCol) {
  LVCOLUMNW column{};
  column.mask = LVCF_FMT;
  return owner.GetColumn(nCol, &column) ? column.fmt & LVCFMT_JUSTIFYMASK : LVCFMT_LEFT;
}

void SizeComboToItems(CGridListCtrlEx& owner, CComboBox& combo, int nRow, int nCol, const CRect& edit, int maxItems,
                      int fontHeight) {
  CRect label;
  owner.GetCellRect(nRow, nCol, LVIR_LABEL, label);
  const int shown = std::min(maxItems, combo.GetCount());
  combo.SetWindowPos(nullptr, 0, 0, label.Width(), label.Height() + (shown + 1) * fontHeight + edit.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int edge = GetSystemMetrics(SM_CXEDGE);
  const int border = GetSystemMetrics(SM_CXBORDER);
  int field = std::max(static_cast<int>(edit.Height()), fontHeight + 2 * edge);
  if ((owner.GetExtendedStyle() & LVS_EX_GRIDLINES) && 2 * edge + border + fontHeight < field) field -= border;
  combo.SetItemHeight(-1, static_cast<UINT>(field - 2 * edge));
}

}  // namespace account_cells
