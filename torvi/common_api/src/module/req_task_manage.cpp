/*
 * Runs the request thread's task queue and tells by a list of closing visitors which tasks still
 * count: DoTask answers 0 for a task owned by a listed visitor and 1 otherwise.
 */
#include "common_api/req_task_manage.h"

#include <algorithm>

CReqTaskManage::CReqTaskManage() : CTaskManage(TorviProcessThread::REQUEST) {}

int CReqTaskManage::DoTask(boost::shared_ptr<CTask> task) const {
  for (void* visitor : closing_visitors_) {
    if (task->IsOwner(visitor)) return 0;
  }
  return 1;
}

void CReqTaskManage::AddClosingVistors(const std::vector<void*>& visitors) {
  closing_visitors_.insert(closing_visitors_.end(), visitors.begin(), visitors.end());
}

void CReqTaskManage::RemoveClosingVistors(const std::vector<void*>& visitors) {
  for (void* visitor : visitors) {
    // Drops every entry of the visitor, even if added twice.
    closing_visitors_.erase(std::remove(closing_visitors_.begin(), closing_visitors_.end(), visitor),
                            closing_visitors_.end());
  }
}
