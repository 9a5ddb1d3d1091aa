#include "torvi_core/taskmanage.h"

#include <utility>

#include "base/bind.h"
#include "base/location.h"
#include "base/logging.h"

// What a posted run carries. It is destroyed once the run has executed or, when the post
// failed or the thread's loop went away with the run still queued, without executing:
// then the run is lost, and the next add makes up for it.
class CTaskManage::PostedRun {
 public:
  explicit PostedRun(CTaskManage* queue) : queue_(queue) {}
  PostedRun(const PostedRun&) = delete;
  PostedRun& operator=(const PostedRun&) = delete;
  ~PostedRun() {
    if (!executed_) ++queue_->lost_runs_;
  }

  void Execute() {
    executed_ = true;
    queue_->InvokeTask();
  }

 private:
  CTaskManage* const queue_;
  bool executed_ = false;
};

CTaskManage::CTaskManage(TorviProcessThread::ID id) : thread_id_(id) {
  DCHECK(id >= TorviProcessThread::UI && id < TorviProcessThread::ID_COUNT);
}

CTaskManage::~CTaskManage() {
  std::list<boost::shared_ptr<CTask>> dropped;
  {
    base::AutoLock hold(lock_);
    dropped.swap(tasks_);
  }
}

void CTaskManage::AddTaskInPack(boost::shared_ptr<CTask> task) {
  DCHECK(task);
  base::AutoLock hold(lock_);
  tasks_.push_back(std::move(task));
  PostRun(tracked_objects::Location("CTaskManage::AddTaskInPack", __FILE__, __LINE__));
}

void CTaskManage::AddTaskInFront(boost::shared_ptr<CTask> task) {
  DCHECK(task);
  base::AutoLock hold(lock_);
  tasks_.push_front(std::move(task));
  PostRun(tracked_objects::Location("CTaskManage::AddTaskInFront", __FILE__, __LINE__));
}

void CTaskManage::RemoveTask(void* owner) {
  std::list<boost::shared_ptr<CTask>> dropped;
  {
    base::AutoLock hold(lock_);
    for (auto it = tasks_.begin(); it != tasks_.end();) {
      auto next = std::next(it);
      if ((*it)->IsOwner(owner)) dropped.splice(dropped.end(), tasks_, it);
      it = next;
    }
  }
}

void CTaskManage::ClearAllTask() {
  std::list<boost::shared_ptr<CTask>> dropped;
  {
    base::AutoLock hold(lock_);
    dropped.swap(tasks_);
  }
}

int CTaskManage::DoTask(boost::shared_ptr<CTask> task) const {
  (void)task;
  return 1;
}

void CTaskManage::InvokeTask() {
  boost::shared_ptr<CTask> task;
  {
    base::AutoLock hold(lock_);
    if (tasks_.empty()) return;
    task = std::move(tasks_.front());
    tasks_.pop_front();
  }
  try {
    if (DoTask(task)) task->Run();
  } catch (...) {
    // One failing task must not stop the queue's thread or the tasks behind it.
  }
}

// static
void CTaskManage::RunPosted(PostedRun* run) { run->Execute(); }

// Called with lock_ held, so that the runs are posted in the same order as the adds.
void CTaskManage::PostRun(const tracked_objects::Location& location) {
  const int runs = 1 + lost_runs_.exchange(0);
  for (int i = 0; i < runs; ++i) {
    TorviProcessThread::PostTask(thread_id_, location,
                                 base::Bind(&CTaskManage::RunPosted, base::Owned(new PostedRun(this))));
  }
}
