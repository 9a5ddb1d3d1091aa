/*
 * Lets a caller's function alter a column's filter, and refilters the column only when that
 * function answers true.
 */
#include "ui/grid/tasks/grid_filter_change_task.h"

#include "ui/grid/grid_filter.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

void CHPGridListFilterChangeTask::Run() {
  if (m_pGrid == nullptr || !m_Change) return;
  const boost::shared_ptr<CGridFilter> filter = m_pGrid->GetFilter(m_nCol);
  if (!filter || !m_Change(*filter)) return;
  m_pGrid->DoFilterColumn(m_nCol);
}
