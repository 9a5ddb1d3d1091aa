// CReqTaskManage: the REQUEST thread's task queue, which drops the tasks of panes that are
// being closed when they reach its head, even those queued before the close began.
//
// The closing list is read and changed only on the REQUEST thread: DoTask runs there, and
// the safe-close steps that add and remove visitors are REQUEST tasks.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_REQ_TASK_MANAGE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_REQ_TASK_MANAGE_H_

#include <vector>

#include "torvi_core/taskmanage.h"

class CReqTaskManage : public CTaskManage {
 public:
  // Bound to thread 6 (REQUEST), with an empty closing list.
  CReqTaskManage();

  // 0 when a visitor of the closing list owns the task, else 1.
  int DoTask(boost::shared_ptr<CTask> task) const override;

  // Appends each visitor, duplicates included.
  void AddClosingVistors(const std::vector<void*>& visitors);
  // Removes every occurrence of each visitor.
  void RemoveClosingVistors(const std::vector<void*>& visitors);

 private:
  std::vector<void*> closing_visitors_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_REQ_TASK_MANAGE_H_
