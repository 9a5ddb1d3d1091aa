#include "base/thread.h"

#include <utility>

#include "base/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/run_loop.h"
#include "base/waitable_event.h"

namespace base {
namespace {

void ThreadQuitHelper() { MessageLoop::current()->QuitWhenIdle(); }

}  // namespace

struct Thread::StartupData {
  explicit StartupData(const Options& options)
      : options(options), event(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED) {}

  const Options& options;
  WaitableEvent event;
};

Thread::Thread(const std::string& name) : name_(name) {}

Thread::~Thread() { Stop(); }

bool Thread::Start() { return StartWithOptions(Options()); }

bool Thread::StartWithOptions(const Options& options) {
  DCHECK(!started_) << "thread " << name_ << " is started already";
  if (started_) return false;
  StartupData startup_data(options);
  startup_data_ = &startup_data;
  if (!PlatformThread::Create(options.stack_size, this, &thread_)) {
    startup_data_ = nullptr;
    return false;
  }
  // The loop pointer must be set when Start returns, so wait for the thread to make it.
  startup_data.event.Wait();
  startup_data_ = nullptr;
  started_ = true;
  return true;
}

void Thread::Stop() {
  if (!started_) return;
  DCHECK_NE(thread_id(), PlatformThread::CurrentId()) << "a thread cannot stop itself";
  StopSoon();
  PlatformThread::Join(thread_);
  thread_ = PlatformThreadHandle();
  thread_id_.store(kInvalidThreadId, std::memory_order_release);
  started_ = false;
  stopping_ = false;
}

void Thread::StopSoon() {
  if (!started_ || stopping_) return;
  stopping_ = true;
  // Null when an overridden Run returned on its own; the thread is ending anyway.
  if (scoped_refptr<SingleThreadTaskRunner> runner = task_runner())
    runner->PostTask(FROM_HERE, Bind(&ThreadQuitHelper));
}

bool Thread::IsRunning() const { return running_.load(std::memory_order_acquire); }

scoped_refptr<SingleThreadTaskRunner> Thread::task_runner() const {
  std::lock_guard<std::mutex> hold(task_runner_mutex_);
  return task_runner_;
}

void Thread::Run(MessageLoop*) { RunLoop().Run(); }

void Thread::set_message_loop(MessageLoop* message_loop) {
  DCHECK(!started_) << "a started thread owns its loop";
  {
    std::lock_guard<std::mutex> hold(task_runner_mutex_);
    task_runner_ = message_loop ? message_loop->task_runner() : nullptr;
  }
  message_loop_.store(message_loop, std::memory_order_release);
}

void Thread::ThreadMain() {
  thread_id_.store(PlatformThread::CurrentId(), std::memory_order_release);
  PlatformThread::SetName(name_.c_str());

  MessageLoop::Type type = startup_data_->options.message_loop_type;
  std::unique_ptr<MessageLoop> loop;
  if (type == MessageLoop::TYPE_UI)
    loop = std::make_unique<MessageLoopForUI>();
  else
    loop = std::make_unique<MessageLoop>(type);
  loop->set_thread_name(name_);
  {
    std::lock_guard<std::mutex> hold(task_runner_mutex_);
    task_runner_ = loop->task_runner();
  }
  message_loop_.store(loop.get(), std::memory_order_release);

  Init();
  running_.store(true, std::memory_order_release);
  startup_data_->event.Signal();
  // startup_data_ belongs to Start, which may return from here on.

  Run(loop.get());

  running_.store(false, std::memory_order_release);
  CleanUp();

  // Cleared before the loop dies, so that readers of message_loop() see null rather than
  // a loop on its way out.
  message_loop_.store(nullptr, std::memory_order_release);
  {
    std::lock_guard<std::mutex> hold(task_runner_mutex_);
    task_runner_ = nullptr;
  }
  loop.reset();
}

}  // namespace base
