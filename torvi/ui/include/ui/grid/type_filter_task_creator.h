// The type filter's task creator: how a type filter header trait asks for its column's
// value list and hands back the user's checks, as grid tasks. Panes may supply their own
// (state filters over their row types); CTypeFilterTaskCreator builds the standard tasks
// and posts them through the grid's ProcessTask, keeping no reference.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TYPE_FILTER_TASK_CREATOR_H_
#define TORVI_UI_INCLUDE_UI_GRID_TYPE_FILTER_TASK_CREATOR_H_

#include <boost/function.hpp>

#include "ui/grid/tasks/grid_type_filter_tasks.h"

class CTypeFilterTaskCreatorInterface {
 public:
  virtual void CreateGetTypeListTask(CMultipurposeGridListCtrl* grid, int nCol,
                                     boost::function<void(GridTypeList)> onList) = 0;
  virtual void CreateTypeChangeTask(CMultipurposeGridListCtrl* grid, int nCol, int nIndex, int nCheck) = 0;
  virtual void CreateTypeChangeAllTask(CMultipurposeGridListCtrl* grid, int nCol, int nCheck) = 0;
  virtual ~CTypeFilterTaskCreatorInterface() = default;
};

class CTypeFilterTaskCreator : public CTypeFilterTaskCreatorInterface {
 public:
  void CreateGetTypeListTask(CMultipurposeGridListCtrl* grid, int nCol,
                             boost::function<void(GridTypeList)> onList) override;
  void CreateTypeChangeTask(CMultipurposeGridListCtrl* grid, int nCol, int nIndex, int nCheck) override;
  void CreateTypeChangeAllTask(CMultipurposeGridListCtrl* grid, int nCol, int nCheck) override;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TYPE_FILTER_TASK_CREATOR_H_
