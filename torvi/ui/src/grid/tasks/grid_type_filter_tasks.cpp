/*
 * Works on a column's type filter from three tasks: two change its checks and refilter the column,
 * the third passes its type list to a callback on the main thread. The filter is looked up at run
 * time, and a missing one ends the task.
 */
#include "ui/grid/tasks/grid_type_filter_tasks.h"

#include <boost/bind/bind.hpp>
#include <boost/pointer_cast.hpp>

#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/widget_module.h"

namespace {

boost::shared_ptr<CGridTypeFilter> TypeFilterOf(CMultipurposeGridListCtrl* grid, int nCol) {
  if (grid == nullptr) return {};
  // The cast gives null for another kind of filter.
  return boost::dynamic_pointer_cast<CGridTypeFilter>(grid->GetFilter(nCol));
}

}  // namespace

void CHPGridListTypeFilterChangeTask::Run() {
  const boost::shared_ptr<CGridTypeFilter> filter = TypeFilterOf(m_pGrid, m_nCol);
  if (!filter) return;
  filter->SetCheck(m_nIndex, m_nCheck);
  m_pGrid->DoFilterColumn(m_nCol);
}

void CHPGridListTypeFilterChangeChangeAllTask::Run() {
  const boost::shared_ptr<CGridTypeFilter> filter = TypeFilterOf(m_pGrid, m_nCol);
  if (!filter) return;
  filter->SetAllCheck(m_nCheck);
  m_pGrid->DoFilterColumn(m_nCol);
}

void CHPGridListTypeFilerGetTypeListTask::Run() {
  const boost::shared_ptr<CGridTypeFilter> filter = TypeFilterOf(m_pGrid, m_nCol);
  if (!filter || !m_Callback) return;
  GridTypeList types;
  filter->GetTypeList(types);
  // bind keeps its own copy of the list, since the local one is gone once Run returns.
  WidgetModule::SendFuncToMainThread(boost::bind(m_Callback, types));
}
