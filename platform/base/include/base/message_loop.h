// MessageLoop: the task queue and dispatcher of one thread.
//
// A thread has at most one MessageLoop; it is bound to the thread that constructs it and
// is run there by base::RunLoop. Tasks run one at a time on that thread:
// - immediate tasks in the order they were posted (from all threads together, in the
//   order their posts took effect);
// - delayed tasks once due, in order of due time and, for equal times, of posting; a
//   delayed task never runs before its time (TimeTicks::Now(), virtual time in tests);
// - in a nested RunLoop (one run from inside a task) tasks run only while nestable tasks
//   are allowed (SetNestableTasksAllowed / ScopedNestableTaskAllower), and a
//   non-nestable task waits until the outermost RunLoop is idle again.
//
// The Post* calls and task_runner() may be used from any thread, also while the loop is
// being destroyed: posts that arrive after destruction began are dropped. Everything else
// belongs to the loop's own thread. Tasks still queued when the loop is destroyed are
// destroyed without running.

#ifndef PLATFORM_BASE_INCLUDE_BASE_MESSAGE_LOOP_H_
#define PLATFORM_BASE_INCLUDE_BASE_MESSAGE_LOOP_H_

#include <cstdint>
#include <deque>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/location.h"
#include "base/message_pump.h"
#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"
#include "base/time.h"

namespace base {

class RunLoop;
class ThreadTaskRunnerHandle;

namespace internal {
class IncomingTaskQueue;

struct PendingTask {
  tracked_objects::Location posted_from;
  Closure task;
  // Null for an immediate task.
  TimeTicks delayed_run_time;
  uint64_t sequence_num = 0;
  bool nestable = true;
};

// Orders a priority queue so that the task due first (and, among equals, posted first)
// is on top.
struct LaterPendingTask {
  bool operator()(const PendingTask& a, const PendingTask& b) const {
    if (a.delayed_run_time != b.delayed_run_time) return a.delayed_run_time > b.delayed_run_time;
    return a.sequence_num > b.sequence_num;
  }
};
}  // namespace internal

class MessageLoop : public MessagePump::Delegate {
 public:
  enum Type {
    // Tasks only, on the default pump.
    TYPE_DEFAULT,
    // Tasks and the thread's window messages, on the UI pump (see MessageLoopForUI).
    TYPE_UI,
    // Tasks only; there is no I/O pump here, so it behaves as TYPE_DEFAULT.
    TYPE_IO,
  };

  // Told on the loop's thread just before the loop is destroyed, while posting to it and
  // MessageLoop::current() still work.
  class DestructionObserver {
   public:
    virtual void WillDestroyCurrentMessageLoop() = 0;

   protected:
    virtual ~DestructionObserver() = default;
  };

  // Makes the pump of UI loops created from now on (the UI layer installs one that serves
  // window messages). Returns false and changes nothing when a factory is already set;
  // null clears it (for tests). Without a factory, UI loops use the default pump.
  using MessagePumpFactory = std::unique_ptr<MessagePump>();
  static bool InitMessagePumpForUIFactory(MessagePumpFactory* factory);

  // Binds a new loop to the calling thread, which must not have one yet.
  explicit MessageLoop(Type type = TYPE_DEFAULT);
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;
  ~MessageLoop() override;

  // The calling thread's loop, or null.
  static MessageLoop* current();

  // Any thread. A zero or negative delay posts an immediate task.
  void PostTask(const tracked_objects::Location& from_here, const Closure& task);
  void PostDelayedTask(const tracked_objects::Location& from_here, const Closure& task, TimeDelta delay);
  void PostNonNestableTask(const tracked_objects::Location& from_here, const Closure& task);
  void PostNonNestableDelayedTask(const tracked_objects::Location& from_here, const Closure& task, TimeDelta delay);

  // The innermost RunLoop ends once no task is ready to run (delayed tasks not yet due do
  // not keep it running).
  void QuitWhenIdle();
  // The innermost RunLoop ends as soon as the current task returns.
  void QuitNow();

  // Whether a nested RunLoop may run tasks. Each task starts with this off, so a nested
  // loop inside it runs no tasks unless the task turns it on; it is on again between
  // tasks.
  void SetNestableTasksAllowed(bool allowed);
  bool NestableTasksAllowed() const;

  class ScopedNestableTaskAllower {
   public:
    explicit ScopedNestableTaskAllower(MessageLoop* loop);
    ScopedNestableTaskAllower(const ScopedNestableTaskAllower&) = delete;
    ScopedNestableTaskAllower& operator=(const ScopedNestableTaskAllower&) = delete;
    ~ScopedNestableTaskAllower();

   private:
    MessageLoop* loop_;
    bool old_state_;
  };

  // True inside a nested RunLoop.
  bool IsNested() const;
  // True while a RunLoop runs this loop.
  bool is_running() const;

  Type type() const { return type_; }
  // Posts to this loop; stays usable after the loop is gone (posts are then dropped).
  const scoped_refptr<SingleThreadTaskRunner>& task_runner() const { return task_runner_; }

  void set_thread_name(const std::string& name) { thread_name_ = name; }
  const std::string& thread_name() const { return thread_name_; }

  void AddDestructionObserver(DestructionObserver* observer);
  void RemoveDestructionObserver(DestructionObserver* observer);

  // Wakes the pump; used by the incoming queue, cross-thread quits and virtual time.
  // Any thread, while the loop exists.
  void ScheduleWork();

 protected:
  MessageLoop(Type type, std::unique_ptr<MessagePump> pump);

  MessagePump* pump() const { return pump_.get(); }

 private:
  friend class RunLoop;
  friend class internal::IncomingTaskQueue;

  void RunHandler();
  // Runs the task now, or defers it when it must wait for the outermost loop. True when
  // it ran.
  bool DeferOrRunPendingTask(internal::PendingTask pending_task);
  void RunTask(const internal::PendingTask& pending_task);
  void AddToDelayedWorkQueue(internal::PendingTask pending_task);
  bool ProcessNextDelayedNonNestableTask();
  void ReloadWorkQueue();
  // Ends the innermost RunLoop when a quit was asked for it from another thread.
  bool ProcessCrossThreadQuit();
  void DeletePendingTasks();

  // MessagePump::Delegate
  bool DoWork() override;
  bool DoDelayedWork(TimeTicks* next_delayed_work_time) override;
  bool DoIdleWork() override;

  const Type type_;
  std::unique_ptr<MessagePump> pump_;
  scoped_refptr<internal::IncomingTaskQueue> incoming_task_queue_;
  scoped_refptr<SingleThreadTaskRunner> task_runner_;
  std::unique_ptr<ThreadTaskRunnerHandle> thread_task_runner_handle_;

  std::queue<internal::PendingTask> work_queue_;
  std::priority_queue<internal::PendingTask, std::vector<internal::PendingTask>, internal::LaterPendingTask>
      delayed_work_queue_;
  std::deque<internal::PendingTask> deferred_non_nestable_work_queue_;
  // A recent TimeTicks::Now(), so that not every DoDelayedWork reads the clock.
  TimeTicks recent_time_;

  bool nestable_tasks_allowed_ = true;
  RunLoop* run_loop_ = nullptr;
  std::string thread_name_;
  std::vector<DestructionObserver*> destruction_observers_;
};

// The loop of a UI thread: tasks and window messages share one loop, so that a task
// posted to the UI thread runs between window messages. The UI layer gives it its pump
// (a MessagePumpForUI of its own, see base/message_pump.h), directly or through
// MessageLoop::InitMessagePumpForUIFactory.
class MessageLoopForUI : public MessageLoop {
 public:
  // The factory's pump, or the default pump when no factory is set.
  MessageLoopForUI();
  explicit MessageLoopForUI(std::unique_ptr<MessagePump> pump);

  // The current thread's loop when it is a UI loop, else null.
  static MessageLoopForUI* current();

  // The pump, for the UI layer that made it.
  using MessageLoop::pump;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_MESSAGE_LOOP_H_
