// CTask: one unit of work queued on a process thread's task queue (torvi_core's CTaskManage).
//
// One of the shared protocol headers (torvi_protocol), because the API library creates tasks
// and the process threads run them, and neither library links the other.
//
// Always held by boost::shared_ptr<CTask>. A queue calls Run on its own thread without
// holding its lock, and may release (and so destroy) the task there. It calls IsOwner with
// its lock held, so neither IsOwner nor a task's destructor may call into the same queue.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_CTASK_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_CTASK_H_

class CTask {
 public:
  CTask() = default;
  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;
  virtual ~CTask() = default;

  virtual void Run() = 0;
  // Whether the task belongs to `owner`, so that the owner's queued work can be withdrawn
  // when it closes. A task that names no owner belongs to nobody. Asked only while the task
  // is still queued, never while it runs.
  virtual bool IsOwner(void* owner) const {
    (void)owner;
    return false;
  }
};

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_CTASK_H_
