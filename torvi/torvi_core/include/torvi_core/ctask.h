// CTask: one unit of work queued on a task queue (torvi_core/taskmanage.h).
//
// Always held by boost::shared_ptr<CTask>. A queue calls Run on its own thread without
// holding its lock, and may release (and so destroy) the task there. It calls IsOwner with
// its lock held, so neither IsOwner nor a task's destructor may call into the same queue.
#ifndef TORVI_CORE_CTASK_H_
#define TORVI_CORE_CTASK_H_

class CTask {
 public:
  CTask() = default;
  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;
  virtual ~CTask() = default;

  virtual void Run() = 0;
  // Whether the task belongs to `owner`, so that the owner's queued work can be withdrawn
  // when it closes. A task that names no owner belongs to nobody.
  virtual bool IsOwner(void* owner) const {
    (void)owner;
    return false;
  }
};

#endif  // TORVI_CORE_CTASK_H_
