/*
 * Runs a caller's function as a grid task; an empty function does nothing.
 */
#include "ui/grid/tasks/grid_base_work_task.h"

CHPGridListBaseWorkTask::CHPGridListBaseWorkTask(CMultipurposeGridListCtrl* grid, boost::function<void()> work)
    : m_Work(std::move(work)) {
  SetGridPtr(grid);
}

void CHPGridListBaseWorkTask::Run() {
  if (m_Work) m_Work();
}
