#include "base/run_loop.h"

#include "base/bind.h"
#include "base/lock.h"
#include "base/logging.h"
#include "base/message_loop.h"

namespace base {
namespace internal {

// What a quit closure holds: it may outlive the RunLoop and be run on any thread.
class RunLoopQuitHandle : public RefCountedThreadSafe<RunLoopQuitHandle> {
 public:
  explicit RunLoopQuitHandle(RunLoop* run_loop) : run_loop_(run_loop) {}

  void Quit() {
    AutoLock hold(lock_);
    if (run_loop_) run_loop_->QuitFromAnyThread();
  }

  void Detach() {
    AutoLock hold(lock_);
    run_loop_ = nullptr;
  }

 private:
  friend class RefCountedThreadSafe<RunLoopQuitHandle>;
  ~RunLoopQuitHandle() = default;

  Lock lock_;
  RunLoop* run_loop_;
};

}  // namespace internal

RunLoop::RunLoop() : loop_(MessageLoop::current()), quit_handle_(new internal::RunLoopQuitHandle(this)) {
  DCHECK(loop_) << "a RunLoop needs a MessageLoop on its thread";
}

RunLoop::~RunLoop() {
  DCHECK(!running_);
  quit_handle_->Detach();
}

void RunLoop::Run() {
  if (!BeforeRun()) return;
  // Also when a task throws, so that the loop is not left pointing at this RunLoop.
  struct AfterRunScope {
    RunLoop* run_loop;
    ~AfterRunScope() { run_loop->AfterRun(); }
  } scope{this};
  loop_->RunHandler();
}

void RunLoop::RunUntilIdle() {
  quit_when_idle_received_ = true;
  Run();
}

void RunLoop::Quit() {
  DCHECK_EQ(loop_, MessageLoop::current());
  quit_called_ = true;
  if (running_ && loop_->run_loop_ == this) loop_->pump_->Quit();
}

void RunLoop::QuitWhenIdle() {
  DCHECK_EQ(loop_, MessageLoop::current());
  quit_when_idle_received_ = true;
}

Closure RunLoop::QuitClosure() { return Bind(&internal::RunLoopQuitHandle::Quit, quit_handle_); }

void RunLoop::QuitFromAnyThread() {
  if (loop_ == MessageLoop::current()) {
    Quit();
    return;
  }
  quit_requested_.store(true, std::memory_order_release);
  loop_->ScheduleWork();
}

bool RunLoop::BeforeRun() {
  DCHECK(!run_called_) << "a RunLoop runs only once";
  run_called_ = true;
  if (quit_called_ || quit_requested_.load(std::memory_order_acquire)) return false;
  previous_run_loop_ = loop_->run_loop_;
  run_depth_ = previous_run_loop_ ? previous_run_loop_->run_depth_ + 1 : 1;
  loop_->run_loop_ = this;
  running_ = true;
  return true;
}

void RunLoop::AfterRun() {
  running_ = false;
  loop_->run_loop_ = previous_run_loop_;
  // An outer run that was told to quit while this one ran ends now.
  if (previous_run_loop_ &&
      (previous_run_loop_->quit_called_ || previous_run_loop_->quit_requested_.load(std::memory_order_acquire)))
    previous_run_loop_->Quit();
}

}  // namespace base
