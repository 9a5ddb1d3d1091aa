/*
 * Sets the after date of a column's date filter, then filters by that column; without a grid or a
 * date filter it does nothing.
 */
#include "ui/grid/tasks/grid_date_filter_after_change_task.h"

#include "ui/grid/filters/grid_date_filter.h"
#include "ui/grid/grid_filter.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

void CHPGridListDateFilterAfterChangeTask::Run() {
  if (m_pGrid == nullptr) return;
  const boost::shared_ptr<CGridFilter> filter = m_pGrid->GetFilter(m_nCol);
  auto* dates = dynamic_cast<CGridDateFilter*>(filter.get());
  if (dates == nullptr) return;
  dates->SetAfterDateTime(m_Date);
  m_pGrid->DoFilterColumn(m_nCol);
}
