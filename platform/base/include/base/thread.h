// base::Thread: a named thread that runs a MessageLoop, reached by posting tasks to it.
//
//   base::Thread worker("CORE");
//   worker.Start();
//   worker.task_runner()->PostTask(FROM_HERE, base::Bind(&DoWork));
//   worker.Stop();  // runs what is already queued, then ends the thread
//
// message_loop() is set before Start returns and null again once the thread has stopped
// (or never started). A subclass may instead point it at an existing loop with
// set_message_loop, for an object that stands for a thread it does not run (the UI
// thread); such an object is never started, and Stop leaves that loop alone.
//
// A subclass that overrides Init, Run or CleanUp must call Stop in its own destructor:
// by the time ~Thread runs, those overrides are gone.
//
// Start, Stop and the destructor belong to the thread that owns the object (never the
// thread itself). message_loop(), task_runner(), IsRunning() and thread_id() may be read
// from any thread; a loop pointer read elsewhere is only safe to use while the owner
// does not stop the thread, whereas task_runner() stays safe (posts just fail).

#ifndef PLATFORM_BASE_INCLUDE_BASE_THREAD_H_
#define PLATFORM_BASE_INCLUDE_BASE_THREAD_H_

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "base/message_loop.h"
#include "base/platform_thread.h"
#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"

namespace base {

class Thread : public PlatformThread::Delegate {
 public:
  struct Options {
    Options() = default;
    Options(MessageLoop::Type type, size_t size) : message_loop_type(type), stack_size(size) {}

    MessageLoop::Type message_loop_type = MessageLoop::TYPE_DEFAULT;
    // 0: the system's default.
    size_t stack_size = 0;
  };

  explicit Thread(const std::string& name);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // Stops the thread when it was started.
  ~Thread() override;

  // Starts the thread with a default loop; true once its loop exists. False when the
  // thread could not be created or is running already.
  bool Start();
  bool StartWithOptions(const Options& options);

  // Asks the loop to quit once it has run the tasks already queued, waits for the thread
  // to end, and clears message_loop(). Does nothing when not started; may be called again.
  // Delayed tasks that are not yet due are dropped.
  void Stop();
  // Only asks the loop to quit; Stop (or the destructor) still joins.
  void StopSoon();

  // True from the moment the thread's loop exists until it stops running.
  bool IsRunning() const;

  MessageLoop* message_loop() const { return message_loop_.load(std::memory_order_acquire); }
  // The loop's task runner, or null when the thread has no loop.
  scoped_refptr<SingleThreadTaskRunner> task_runner() const;

  const std::string& thread_name() const { return name_; }
  // The thread's id once started, else kInvalidThreadId.
  PlatformThreadId thread_id() const { return thread_id_.load(std::memory_order_acquire); }

 protected:
  // On the new thread, before the loop runs.
  virtual void Init() {}
  // Runs the loop until it quits; override to run it differently.
  virtual void Run(MessageLoop* message_loop);
  // On the new thread, after the loop has quit and before it is destroyed.
  virtual void CleanUp() {}

  void ThreadMain() override;

  // For a subclass that stands for a thread with an existing loop; see above.
  void set_message_loop(MessageLoop* message_loop);

 private:
  struct StartupData;

  const std::string name_;
  std::atomic<MessageLoop*> message_loop_{nullptr};
  std::atomic<PlatformThreadId> thread_id_{kInvalidThreadId};
  std::atomic<bool> running_{false};
  bool started_ = false;
  bool stopping_ = false;
  PlatformThreadHandle thread_;
  // Set only while Start waits for the new thread.
  StartupData* startup_data_ = nullptr;
  // Guards task_runner_, which outlives the loop for late readers.
  mutable std::mutex task_runner_mutex_;
  scoped_refptr<SingleThreadTaskRunner> task_runner_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_THREAD_H_
