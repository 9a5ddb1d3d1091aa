// The thread-safe front of a MessageLoop: posts from any thread land here, and the loop's
// thread takes them all at once into its own work queue.

#ifndef PLATFORM_BASE_SRC_INCOMING_TASK_QUEUE_H_
#define PLATFORM_BASE_SRC_INCOMING_TASK_QUEUE_H_

#include <cstdint>
#include <queue>

#include "base/lock.h"
#include "base/message_loop.h"
#include "base/ref_counted.h"

namespace base::internal {

// Outlives its loop when task runners still hold it; posts are then refused.
class IncomingTaskQueue : public RefCountedThreadSafe<IncomingTaskQueue> {
 public:
  explicit IncomingTaskQueue(MessageLoop* loop);

  // Any thread. False when the loop is gone or going.
  bool AddToIncomingQueue(const tracked_objects::Location& from_here, const Closure& task, TimeDelta delay,
                          bool nestable);
  // The loop's thread: moves every incoming task to the back of `work_queue`.
  void ReloadWorkQueue(std::queue<PendingTask>* work_queue);
  // The loop's thread, when the loop starts to die: refuses posts from now on.
  void WillDestroyCurrentMessageLoop();

 private:
  friend class RefCountedThreadSafe<IncomingTaskQueue>;
  ~IncomingTaskQueue();

  Lock lock_;
  MessageLoop* loop_;
  std::queue<PendingTask> incoming_queue_;
  uint64_t next_sequence_num_ = 0;
};

}  // namespace base::internal

#endif  // PLATFORM_BASE_SRC_INCOMING_TASK_QUEUE_H_
