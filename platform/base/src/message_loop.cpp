#include "base/message_loop.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "base/logging.h"
#include "base/message_pump_default.h"
#include "base/platform_thread.h"
#include "base/run_loop.h"
#include "base/thread_task_runner_handle.h"
#include "incoming_task_queue.h"
#include "message_loop_registry.h"

namespace base {
namespace {

thread_local MessageLoop* t_current_loop = nullptr;

std::atomic<MessageLoop::MessagePumpFactory*> g_ui_pump_factory{nullptr};

std::unique_ptr<MessagePump> CreatePump(MessageLoop::Type type) {
  if (type == MessageLoop::TYPE_UI) {
    if (MessageLoop::MessagePumpFactory* factory = g_ui_pump_factory.load()) return factory();
  }
  return std::make_unique<MessagePumpDefault>();
}

class MessageLoopTaskRunner : public SingleThreadTaskRunner {
 public:
  explicit MessageLoopTaskRunner(scoped_refptr<internal::IncomingTaskQueue> queue)
      : queue_(std::move(queue)), thread_id_(PlatformThread::CurrentId()) {}

  bool PostDelayedTask(const tracked_objects::Location& from_here, const Closure& task, TimeDelta delay) override {
    return queue_->AddToIncomingQueue(from_here, task, delay, true);
  }
  bool PostNonNestableDelayedTask(const tracked_objects::Location& from_here, const Closure& task,
                                  TimeDelta delay) override {
    return queue_->AddToIncomingQueue(from_here, task, delay, false);
  }
  bool RunsTasksOnCurrentThread() const override { return PlatformThread::CurrentId() == thread_id_; }

 private:
  ~MessageLoopTaskRunner() override = default;

  scoped_refptr<internal::IncomingTaskQueue> queue_;
  const PlatformThreadId thread_id_;
};

}  // namespace

bool MessageLoop::InitMessagePumpForUIFactory(MessagePumpFactory* factory) {
  if (!factory) {
    g_ui_pump_factory.store(nullptr);
    return true;
  }
  MessagePumpFactory* expected = nullptr;
  return g_ui_pump_factory.compare_exchange_strong(expected, factory);
}

MessageLoop::MessageLoop(Type type) : MessageLoop(type, CreatePump(type)) {}

MessageLoop::MessageLoop(Type type, std::unique_ptr<MessagePump> pump) : type_(type), pump_(std::move(pump)) {
  DCHECK(!t_current_loop) << "a thread may have only one MessageLoop";
  DCHECK(pump_);
  incoming_task_queue_ = new internal::IncomingTaskQueue(this);
  task_runner_ = new MessageLoopTaskRunner(incoming_task_queue_);
  t_current_loop = this;
  thread_task_runner_handle_ = std::make_unique<ThreadTaskRunnerHandle>(task_runner_);
  internal::RegisterMessageLoop(this);
}

MessageLoop::~MessageLoop() {
  DCHECK_EQ(this, t_current_loop);
  DCHECK(!run_loop_) << "the loop is destroyed while a RunLoop runs it";

  // Observers may still post; such tasks are destroyed below with the rest.
  for (DestructionObserver* observer : std::vector<DestructionObserver*>(destruction_observers_))
    observer->WillDestroyCurrentMessageLoop();

  internal::UnregisterMessageLoop(this);
  incoming_task_queue_->WillDestroyCurrentMessageLoop();
  DeletePendingTasks();

  thread_task_runner_handle_.reset();
  t_current_loop = nullptr;
}

void MessageLoop::DeletePendingTasks() {
  // Destroying a task may release objects that post again; those posts are refused now,
  // so one pass over each queue empties it for good.
  ReloadWorkQueue();
  std::queue<internal::PendingTask>().swap(work_queue_);
  while (!delayed_work_queue_.empty()) delayed_work_queue_.pop();
  deferred_non_nestable_work_queue_.clear();
}

MessageLoop* MessageLoop::current() { return t_current_loop; }

void MessageLoop::PostTask(const tracked_objects::Location& from_here, const Closure& task) {
  incoming_task_queue_->AddToIncomingQueue(from_here, task, TimeDelta(), true);
}

void MessageLoop::PostDelayedTask(const tracked_objects::Location& from_here, const Closure& task, TimeDelta delay) {
  incoming_task_queue_->AddToIncomingQueue(from_here, task, delay, true);
}

void MessageLoop::PostNonNestableTask(const tracked_objects::Location& from_here, const Closure& task) {
  incoming_task_queue_->AddToIncomingQueue(from_here, task, TimeDelta(), false);
}

void MessageLoop::PostNonNestableDelayedTask(const tracked_objects::Location& from_here, const Closure& task,
                                             TimeDelta delay) {
  incoming_task_queue_->AddToIncomingQueue(from_here, task, delay, false);
}

void MessageLoop::QuitWhenIdle() {
  DCHECK_EQ(this, t_current_loop);
  if (run_loop_)
    run_loop_->quit_when_idle_received_ = true;
  else
    NOTREACHED() << "QuitWhenIdle outside of a RunLoop";
}

void MessageLoop::QuitNow() {
  DCHECK_EQ(this, t_current_loop);
  if (run_loop_)
    pump_->Quit();
  else
    NOTREACHED() << "QuitNow outside of a RunLoop";
}

void MessageLoop::SetNestableTasksAllowed(bool allowed) {
  if (allowed == nestable_tasks_allowed_) return;
  nestable_tasks_allowed_ = allowed;
  // A nested loop that is already asleep must look at its tasks again.
  if (allowed) pump_->ScheduleWork();
}

bool MessageLoop::NestableTasksAllowed() const { return nestable_tasks_allowed_; }

MessageLoop::ScopedNestableTaskAllower::ScopedNestableTaskAllower(MessageLoop* loop)
    : loop_(loop), old_state_(loop->NestableTasksAllowed()) {
  loop_->SetNestableTasksAllowed(true);
}

MessageLoop::ScopedNestableTaskAllower::~ScopedNestableTaskAllower() { loop_->SetNestableTasksAllowed(old_state_); }

bool MessageLoop::IsNested() const { return run_loop_ && run_loop_->run_depth_ > 1; }

bool MessageLoop::is_running() const { return run_loop_ && run_loop_->running(); }

void MessageLoop::AddDestructionObserver(DestructionObserver* observer) {
  DCHECK_EQ(this, t_current_loop);
  destruction_observers_.push_back(observer);
}

void MessageLoop::RemoveDestructionObserver(DestructionObserver* observer) {
  DCHECK_EQ(this, t_current_loop);
  std::erase(destruction_observers_, observer);
}

void MessageLoop::ScheduleWork() { pump_->ScheduleWork(); }

void MessageLoop::RunHandler() { pump_->Run(this); }

bool MessageLoop::ProcessCrossThreadQuit() {
  if (!run_loop_ || !run_loop_->quit_requested_.load(std::memory_order_acquire)) return false;
  run_loop_->Quit();
  return true;
}

bool MessageLoop::DeferOrRunPendingTask(internal::PendingTask pending_task) {
  if (pending_task.nestable || run_loop_->run_depth_ == 1) {
    RunTask(pending_task);
    return true;
  }
  deferred_non_nestable_work_queue_.push_back(std::move(pending_task));
  return false;
}

void MessageLoop::RunTask(const internal::PendingTask& pending_task) {
  DCHECK(nestable_tasks_allowed_);
  // A task that nests a loop must allow nested tasks itself; restored also when the task
  // throws.
  struct NestableScope {
    explicit NestableScope(bool* flag) : flag(flag) { *flag = false; }
    ~NestableScope() { *flag = true; }
    bool* flag;
  } scope(&nestable_tasks_allowed_);
  pending_task.task.Run();
}

void MessageLoop::AddToDelayedWorkQueue(internal::PendingTask pending_task) {
  delayed_work_queue_.push(std::move(pending_task));
}

bool MessageLoop::ProcessNextDelayedNonNestableTask() {
  if (run_loop_->run_depth_ != 1 || deferred_non_nestable_work_queue_.empty()) return false;
  internal::PendingTask pending_task = std::move(deferred_non_nestable_work_queue_.front());
  deferred_non_nestable_work_queue_.pop_front();
  RunTask(pending_task);
  return true;
}

void MessageLoop::ReloadWorkQueue() { incoming_task_queue_->ReloadWorkQueue(&work_queue_); }

bool MessageLoop::DoWork() {
  if (ProcessCrossThreadQuit()) return false;
  if (!nestable_tasks_allowed_) return false;
  for (;;) {
    ReloadWorkQueue();
    if (work_queue_.empty()) return false;
    do {
      internal::PendingTask pending_task = std::move(work_queue_.front());
      work_queue_.pop();
      if (pending_task.delayed_run_time.is_null()) {
        if (DeferOrRunPendingTask(std::move(pending_task))) return true;
        continue;
      }
      uint64_t sequence_num = pending_task.sequence_num;
      TimeTicks delayed_run_time = pending_task.delayed_run_time;
      AddToDelayedWorkQueue(std::move(pending_task));
      // A new earliest delayed task: the pump must wake for it.
      if (delayed_work_queue_.top().sequence_num == sequence_num) pump_->ScheduleDelayedWork(delayed_run_time);
    } while (!work_queue_.empty());
  }
}

bool MessageLoop::DoDelayedWork(TimeTicks* next_delayed_work_time) {
  if (ProcessCrossThreadQuit() || !nestable_tasks_allowed_ || delayed_work_queue_.empty()) {
    recent_time_ = *next_delayed_work_time = TimeTicks();
    return false;
  }
  // recent_time_ never runs ahead of the clock, so a task is never run early.
  TimeTicks next_run_time = delayed_work_queue_.top().delayed_run_time;
  if (next_run_time > recent_time_) {
    recent_time_ = TimeTicks::Now();
    if (next_run_time > recent_time_) {
      *next_delayed_work_time = next_run_time;
      return false;
    }
  }
  internal::PendingTask pending_task = delayed_work_queue_.top();
  delayed_work_queue_.pop();
  if (!delayed_work_queue_.empty())
    *next_delayed_work_time = delayed_work_queue_.top().delayed_run_time;
  else
    *next_delayed_work_time = TimeTicks();
  return DeferOrRunPendingTask(std::move(pending_task));
}

bool MessageLoop::DoIdleWork() {
  if (ProcessCrossThreadQuit()) return false;
  if (ProcessNextDelayedNonNestableTask()) return true;
  if (run_loop_->quit_when_idle_received_) pump_->Quit();
  return false;
}

MessageLoopForUI::MessageLoopForUI() : MessageLoop(TYPE_UI) {}

MessageLoopForUI::MessageLoopForUI(std::unique_ptr<MessagePump> pump) : MessageLoop(TYPE_UI, std::move(pump)) {}

MessageLoopForUI* MessageLoopForUI::current() {
  MessageLoop* loop = MessageLoop::current();
  if (!loop || loop->type() != TYPE_UI) return nullptr;
  return static_cast<MessageLoopForUI*>(loop);
}

}  // namespace base
