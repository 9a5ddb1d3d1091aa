// RunLoop: one run of the current thread's MessageLoop, until it is told to quit.
//
//   base::RunLoop run_loop;
//   PostWorkThatEndsWith(run_loop.QuitClosure());
//   run_loop.Run();
//
// Create and run it on the loop's thread. A RunLoop run from inside a task is nested: it
// runs tasks only while the loop allows nestable tasks (MessageLoop::
// ScopedNestableTaskAllower), and non-nestable tasks wait until the outermost RunLoop is
// idle. Quitting an outer RunLoop while an inner one runs ends the outer one as soon as
// the inner one returns. Quit before Run makes Run return at once. A RunLoop runs once.

#ifndef PLATFORM_BASE_INCLUDE_BASE_RUN_LOOP_H_
#define PLATFORM_BASE_INCLUDE_BASE_RUN_LOOP_H_

#include <atomic>

#include "base/callback.h"
#include "base/ref_counted.h"

namespace base {

class MessageLoop;

namespace internal {
class RunLoopQuitHandle;
}

class RunLoop {
 public:
  // Binds to MessageLoop::current(), which must exist.
  RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;
  // Afterwards its quit closures do nothing.
  ~RunLoop();

  // Runs until Quit (or a quit closure) or, after QuitWhenIdle, until idle.
  void Run();
  // Runs the tasks that are ready, and those they post, then returns.
  void RunUntilIdle();

  bool running() const { return running_; }

  // On the loop's thread: ends the run as soon as the current task returns.
  void Quit();
  // On the loop's thread: ends the run once no task is ready to run.
  void QuitWhenIdle();

  // A closure that ends this run (as Quit) when run on the loop's thread, or soon after
  // when run on any other thread. It does nothing once the RunLoop is gone.
  Closure QuitClosure();

 private:
  friend class MessageLoop;
  friend class internal::RunLoopQuitHandle;

  bool BeforeRun();
  void AfterRun();
  // Called with the quit handle's lock held, from any thread.
  void QuitFromAnyThread();

  MessageLoop* loop_;
  RunLoop* previous_run_loop_ = nullptr;
  // 1 for the outermost run of the loop.
  int run_depth_ = 0;
  bool run_called_ = false;
  bool quit_called_ = false;
  bool running_ = false;
  bool quit_when_idle_received_ = false;
  // Set by a quit from another thread; the loop's thread acts on it.
  std::atomic<bool> quit_requested_{false};
  scoped_refptr<internal::RunLoopQuitHandle> quit_handle_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_RUN_LOOP_H_
