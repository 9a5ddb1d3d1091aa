/*
 * Takes the grid's sort levels when constructed, not when run, and sorts by them later; a null
 * grid is skipped both times.
 */
#include "ui/grid/tasks/grid_set_sorter_state_task.h"

#include "ui/grid/multipurpose_grid_list_ctrl.h"

CAsynGridSetSorterStateTask::CAsynGridSetSorterStateTask(CMultipurposeGridListCtrl* grid) {
  SetGridPtr(grid);
  if (grid != nullptr) m_SortLevels = grid->GetSortLevels();
}

void CAsynGridSetSorterStateTask::Run() {
  if (m_pGrid != nullptr) m_pGrid->DoSortColumn(m_SortLevels);
}
