/*
 * Follows a Thread through its life: starting, running its hooks and posted tasks, stopping and
 * starting again, and wrapping a loop that it does not run. Tasks report through atomics or an
 * event, while the hooks write plain fields that are read only after Stop. The last test pumps its
 * own loop on the test's thread, so no second thread takes part there.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/platform_thread.h"
#include "base/run_loop.h"
#include "base/thread.h"
#include "base/waitable_event.h"
#include "closure_for_testing.h"

namespace base {
namespace {

using testing_support::ClosureFrom;

// Records where and in which order the hooks ran.
class HookedThread : public Thread {
 public:
  HookedThread() : Thread("hooked") {}
  // Stop has to be called here and not left to the base destructor: by then the overriding CleanUp
  // and the fields it writes would be gone while the thread could still be using them.
  ~HookedThread() override { Stop(); }

  // The hooks write these on the started thread without a lock, so a test reads them only after
  // Stop.
  PlatformThreadId init_thread = kInvalidThreadId;
  PlatformThreadId cleanup_thread = kInvalidThreadId;
  bool loop_set_in_init = false;
  bool loop_set_in_cleanup = false;
  std::string name_in_init;

 protected:
  void Init() override {
    init_thread = PlatformThread::CurrentId();
    // The second operand matters: two null pointers would also compare equal.
    loop_set_in_init = message_loop() == MessageLoop::current() && message_loop();
    name_in_init = PlatformThread::GetName();
  }
  void CleanUp() override {
    cleanup_thread = PlatformThread::CurrentId();
    loop_set_in_cleanup = message_loop() != nullptr;
  }
};

TEST(ThreadTest, StartSetsAndStopClearsTheMessageLoop) {
  Thread thread("CORE");
  EXPECT_EQ(nullptr, thread.message_loop());
  EXPECT_EQ(nullptr, thread.task_runner());
  EXPECT_FALSE(thread.IsRunning());

  ASSERT_TRUE(thread.Start());
  ASSERT_NE(nullptr, thread.message_loop());
  EXPECT_TRUE(thread.IsRunning());
  EXPECT_NE(kInvalidThreadId, thread.thread_id());
  EXPECT_EQ("CORE", thread.thread_name());
  EXPECT_EQ("CORE", thread.message_loop()->thread_name());

  thread.Stop();
  EXPECT_EQ(nullptr, thread.message_loop());
  EXPECT_EQ(nullptr, thread.task_runner());
  EXPECT_FALSE(thread.IsRunning());
  thread.Stop();  // a second Stop does nothing

  ASSERT_TRUE(thread.Start()) << "a stopped thread may start again";
  EXPECT_NE(nullptr, thread.message_loop());
}

TEST(ThreadTest, HooksRunOnTheNewThreadAroundTheLoop) {
  HookedThread thread;
  ASSERT_TRUE(thread.Start());
  PlatformThreadId id = thread.thread_id();
  thread.Stop();
  EXPECT_NE(PlatformThread::CurrentId(), id);
  EXPECT_EQ(id, thread.init_thread);
  EXPECT_EQ(id, thread.cleanup_thread);
  EXPECT_TRUE(thread.loop_set_in_init);
  EXPECT_TRUE(thread.loop_set_in_cleanup);
  EXPECT_EQ("hooked", thread.name_in_init);
}

TEST(ThreadTest, StopRunsTasksQueuedBeforeItAndDropsLaterPosts) {
  Thread thread("worker");
  ASSERT_TRUE(thread.Start());
  // The reference is taken before Stop because the thread's own task_runner() is null afterwards,
  // and the test still needs something to post to.
  scoped_refptr<SingleThreadTaskRunner> runner = thread.task_runner();
  std::atomic<int> ran{0};
  for (int i = 0; i < 10; ++i) runner->PostTask(FROM_HERE, ClosureFrom([&] { ++ran; }));
  thread.Stop();
  EXPECT_EQ(10, ran.load());
  // A refused post is reported by the return value, and the closure is not run: the count stays at
  // 10.
  EXPECT_FALSE(runner->PostTask(FROM_HERE, ClosureFrom([&] { ++ran; })));
  EXPECT_EQ(10, ran.load());
}

TEST(ThreadTest, StartWithOptionsMakesTheRequestedLoop) {
  Thread thread("ui-like");
  ASSERT_TRUE(thread.StartWithOptions(Thread::Options(MessageLoop::TYPE_UI, 256 * 1024)));
  EXPECT_EQ(MessageLoop::TYPE_UI, thread.message_loop()->type());
  WaitableEvent done(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<bool> is_ui{false};
  thread.task_runner()->PostTask(FROM_HERE, ClosureFrom([&] {
                                   // The current loop is a property of the calling thread, so the
                                   // question has to be asked from inside a task.
                                   is_ui = MessageLoopForUI::current() != nullptr;
                                   done.Signal();
                                 }));
  done.Wait();
  EXPECT_TRUE(is_ui.load());
}

// Stands for a thread whose loop somebody else runs, as the UI thread's object does.
class WrappingThread : public Thread {
 public:
  // The loop is set without Start, so the object has a message loop while IsRunning stays false.
  // The loop has to outlive this object.
  explicit WrappingThread(MessageLoop* loop) : Thread("") { set_message_loop(loop); }
};

TEST(ThreadTest, WrappedLoopIsUsedButNeverStopped) {
  MessageLoop loop;
  std::atomic<int> ran{0};
  {
    WrappingThread wrapper(&loop);
    EXPECT_EQ(&loop, wrapper.message_loop());
    EXPECT_EQ(loop.task_runner(), wrapper.task_runner());
    EXPECT_FALSE(wrapper.IsRunning());
    wrapper.message_loop()->PostTask(FROM_HERE, ClosureFrom([&] { ++ran; }));
    wrapper.Stop();
  }
  // Neither Stop nor the destructor may have posted a quit to the wrapped loop.
  loop.PostTask(FROM_HERE, ClosureFrom([&] { ++ran; }));
  // Runs both tasks on this thread, one posted through the wrapper and one after its destruction,
  // hence 1 + 1 = 2. A quit queued between them could keep the second from running.
  RunLoop().RunUntilIdle();
  EXPECT_EQ(2, ran.load());
}

}  // namespace
}  // namespace base
