/*
 * Finds the grid behind a header and spreads a filter change from a dialog: first a synchronous
 * notice to the header's parent, then a task handed to the grid for the column. A parent that is
 * not a multipurpose grid gets the notice only.
 */
#include "grid/filters/filter_dialog_support.h"

#include <boost/make_shared.hpp>

#include "mfc/afxwin.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_filter_change_task.h"

namespace grid_filters {

CMultipurposeGridListCtrl* GridOf(CGridHeaderCtrl& header) {
  return DYNAMIC_DOWNCAST(CMultipurposeGridListCtrl, header.GetParent());
}

void AnnounceFilterChange(CDialog& dialog, CGridHeaderCtrl& header, int nCol,
                          boost::function<bool(CGridFilter&)> change) {
  if (CWnd* parent = header.GetParent()) {
    NMHEADERW notice{};
    notice.hdr.hwndFrom = header.m_hWnd;
    // The dialog's ID marks the source here, while wParam carries the header's.
    notice.hdr.idFrom = static_cast<UINT_PTR>(dialog.GetDlgCtrlID());
    notice.hdr.code = HDN_FILTERCHANGE;
    notice.iItem = 0;
    parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(header.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notice));
  }
  CMultipurposeGridListCtrl* grid = GridOf(header);
  if (grid == nullptr) return;
  auto task = boost::make_shared<CHPGridListFilterChangeTask>(change);
  task->SetGridPtr(grid);
  task->SetGridColumn(nCol);
  grid->ProcessTask(task);
}

}  // namespace grid_filters
