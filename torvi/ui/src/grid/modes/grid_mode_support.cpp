/*
 * Gives the grid modes calls into a grid that do nothing when the grid pointer is null; those that
 * touch the control also require that its window exists.
 */
#include "ui/grid/modes/grid_mode_support.h"

#include "ui/grid/multipurpose_grid_list_ctrl.h"

namespace grid_modes {

void ShowRowCount(CMultipurposeGridListCtrl* grid, int count) {
  if (grid == nullptr || !::IsWindow(grid->m_hWnd)) return;
  // The flags keep the control from repainting everything and from scrolling because of the new
  // count, so the user's place in the list is kept.
  grid->SetItemCountEx(count, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  // The rows in view may have changed without their count: they are drawn anew.
  grid->Invalidate(FALSE);
}

void SelectRows(CMultipurposeGridListCtrl* grid, const std::vector<int>& rows) {
  if (grid != nullptr && ::IsWindow(grid->m_hWnd)) grid->SetGridItemSelection(rows);
}

void DelayUpdate(CMultipurposeGridListCtrl* grid) {
  if (grid != nullptr && ::IsWindow(grid->m_hWnd)) grid->DelayUpdateGrid();
}

// Without a grid the result is an empty pointer, which the caller has to expect.
boost::shared_ptr<CGridFilter> FilterOf(CMultipurposeGridListCtrl* grid, int nCol) {
  return grid != nullptr ? grid->GetFilter(nCol) : boost::shared_ptr<CGridFilter>();
}

void RefilterColumn(CMultipurposeGridListCtrl* grid, int nCol) {
  if (grid != nullptr) grid->DoFilterColumn(nCol);
}

void ProcessTask(CMultipurposeGridListCtrl* grid, boost::shared_ptr<CTask> task) {
  if (grid != nullptr) grid->ProcessTask(task);
}

}  // namespace grid_modes
