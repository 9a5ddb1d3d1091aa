// The UI pump: tasks and messages in one loop, in posting order, with the nested-task
// rule, the pre-translation hook and the idle hook.
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <thread>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "base/virtual_time_for_testing.h"
#include "win32/thread.h"
#include "win32/ui_message_pump.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

constexpr UINT kRecord = WM_USER + 10;
constexpr UINT kNested = WM_USER + 11;

class MessagePumpTest : public WindowTest {
 public:
  // Records "m<n>" for kRecord messages and "t<n>" for tasks.
  std::vector<std::string> events_;
  // Tests hand the address of this member to their windows, so it has to outlive them. A kRecord
  // message with wparam 2 is recorded as "m2"; other messages get the empty result.
  Handler recorder_ = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message != kRecord) return std::nullopt;
    events_.push_back("m" + std::to_string(wparam));
    return 0;
  };
  void Record(const std::string& what) { events_.push_back(what); }
  base::Closure Task(const std::string& name) {
    // The closure holds a plain pointer to the fixture. The loops are locals of the test bodies,
    // so their pending tasks go before the fixture does.
    return base::Bind(&MessagePumpTest::Record, base::Unretained(this), name);
  }
};

TEST_F(MessagePumpTest, LinkingTheLibraryGivesUiLoopsThisPump) { EXPECT_FALSE(win32::InitMessagePumpForUI()); }

TEST_F(MessagePumpTest, PostedTasksAndMessagesKeepTheirOrder) {
  base::MessageLoopForUI loop;
  HWND window = MakeTopLevel(&recorder_);
  // Handles what creating the window left in the queue, so that the test starts from an empty one.
  win32::PumpUntilIdleForTesting();
  base::RunLoop run_loop;
  PostMessageW(window, kRecord, 1, 0);
  loop.PostTask(FROM_HERE, Task("t1"));
  loop.PostTask(FROM_HERE, Task("t2"));
  PostMessageW(window, kRecord, 2, 0);
  loop.PostTask(FROM_HERE, Task("t3"));
  PostMessageW(window, kRecord, 3, 0);
  PostMessageW(window, kRecord, 4, 0);
  // From another thread, alternately too.
  std::thread worker([&] {
    loop.task_runner()->PostTask(FROM_HERE, Task("t4"));
    PostMessageW(window, kRecord, 5, 0);
    loop.task_runner()->PostTask(FROM_HERE, run_loop.QuitClosure());
  });
  // Joined before the loop runs, so the thread's posts surely come after those above and the
  // expected order is fixed. The quit task is last in the queue and lets everything before it run.
  worker.join();
  run_loop.Run();
  EXPECT_THAT(events_, ElementsAre("m1", "t1", "t2", "m2", "t3", "m3", "m4", "t4", "m5"));
}

class EatingPump : public win32::MessagePumpForUI {
 public:
  std::vector<UINT> offered;

 protected:
  // True keeps the message from being dispatched. Here that is kRecord with wparam 2, which is
  // therefore offered but not recorded.
  bool PreTranslate(MSG* msg) override {
    offered.push_back(msg->message);
    return msg->message == kRecord && msg->wParam == 2;
  }
};

TEST_F(MessagePumpTest, PreTranslateSeesEveryMessageAndMayKeepIt) {
  auto pump = std::make_unique<EatingPump>();
  // The loop takes ownership of the pump; this pointer is good for as long as the loop lives.
  EatingPump* raw = pump.get();
  base::MessageLoopForUI loop(std::move(pump));
  HWND window = MakeTopLevel(&recorder_);
  // A RunLoop can be run once, so settling needs one of its own. What it offered is cleared before
  // the test proper.
  base::RunLoop settle;
  settle.RunUntilIdle();
  raw->offered.clear();
  base::RunLoop run_loop;
  PostMessageW(window, kRecord, 1, 0);
  PostMessageW(window, kRecord, 2, 0);
  PostMessageW(window, kRecord, 3, 0);
  loop.PostTask(FROM_HERE, run_loop.QuitClosure());
  run_loop.Run();
  EXPECT_THAT(events_, ElementsAre("m1", "m3"));
  // The pump's own work messages are not offered.
  EXPECT_THAT(raw->offered, ElementsAre(kRecord, kRecord, kRecord));
}

class IdlePump : public win32::MessagePumpForUI {
 public:
  std::function<bool()> on_idle;

 protected:
  // Until a test sets on_idle the answer is false, which lets the pump go to sleep.
  bool OnIdle() override { return on_idle ? on_idle() : false; }
};

TEST_F(MessagePumpTest, OnIdleRunsOnceTheQueueIsDryAndAgainAfterNewWork) {
  auto pump = std::make_unique<IdlePump>();
  IdlePump* raw = pump.get();
  base::MessageLoopForUI loop(std::move(pump));
  HWND window = MakeTopLevel(&recorder_);
  base::RunLoop settle;
  settle.RunUntilIdle();
  events_.clear();
  base::RunLoop run_loop;
  int idles = 0;
  // Set after the settling run, so that its idle time is not counted. The first call posts work
  // and returns false, the second asks for another look by returning true, and the third quits.
  raw->on_idle = [&] {
    Record("idle");
    if (++idles == 1) {
      // Work the idle time posts is done before the next idle.
      PostMessageW(window, kRecord, 3, 0);
      loop.PostTask(FROM_HERE, Task("t1"));
      return false;
    }
    if (idles == 2) return true;  // looks again before it waits: nothing came, so idle again
    run_loop.Quit();
    return false;
  };
  PostMessageW(window, kRecord, 1, 0);
  loop.PostTask(FROM_HERE, Task("t0"));
  PostMessageW(window, kRecord, 2, 0);
  run_loop.Run();
  EXPECT_THAT(events_, ElementsAre("m1", "t0", "m2", "idle", "m3", "t1", "idle", "idle"));
}

TEST_F(MessagePumpTest, ALoopWaitingForADelayedTaskSleepsUntilItIsDue) {
  auto pump = std::make_unique<IdlePump>();
  IdlePump* raw = pump.get();
  base::MessageLoopForUI loop(std::move(pump));
  base::RunLoop settle;
  settle.RunUntilIdle();
  int idles = 0;
  raw->on_idle = [&idles] {
    ++idles;
    return false;
  };
  base::RunLoop run_loop;
  // Real time: no virtual clock is in place here, so the loop truly waits 200 ms.
  loop.PostDelayedTask(FROM_HERE, run_loop.QuitClosure(), base::TimeDelta::FromMilliseconds(200));
  run_loop.Run();
  // Dry once as it starts to wait, and again for each wake (a spurious one at most): a loop
  // that spun until the task was due would be dry thousands of times.
  EXPECT_LE(idles, 5);
}

// The task that opens a modal loop of its own: a plain GetMessage loop, as a dialog runs.
void OpenNativeModalLoop(HWND window, bool allow_nested_tasks) {
  auto* loop = base::MessageLoop::current();
  std::optional<base::MessageLoop::ScopedNestableTaskAllower> allower;
  // Made just when nesting is allowed, but declared outside the condition so that it lasts until
  // the modal loop has ended.
  if (allow_nested_tasks) allower.emplace(loop);
  // SendMessageW returns when the handler does, so the whole modal loop runs inside this task.
  SendMessageW(window, kNested, 0, 0);
}

TEST_F(MessagePumpTest, NativeNestedLoopRunsTasksOnlyWhenAllowed) {
  base::MessageLoopForUI loop;
  for (const bool allow : {false, true}) {
    events_.clear();
    bool finished = false;
    Handler modal = [&](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
      if (message == kRecord) {
        finished = true;
        return recorder_(window, message, wparam, lparam);
      }
      if (message != kNested) return std::nullopt;
      MSG msg;
      // The flag is tested first: once message 9 has been handled, another GetMessageW could
      // block. The null window lets in the thread's other messages too, the pump's own among them,
      // which is how a task can run in here.
      while (!finished && GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      return 0;
    };
    HWND window = MakeTopLevel(&modal);
    win32::PumpUntilIdleForTesting();
    base::RunLoop run_loop;
    loop.PostTask(FROM_HERE, base::Bind(&OpenNativeModalLoop, window, allow));
    // Queued ahead of message 9. When nesting is allowed it runs first, inside the modal loop;
    // otherwise it waits until the task that opened that loop returns, and "m9" comes first.
    loop.PostTask(FROM_HERE, Task("t"));
    PostMessageW(window, kRecord, 9, 0);
    loop.PostTask(FROM_HERE, run_loop.QuitClosure());
    run_loop.Run();
    if (allow) {
      EXPECT_THAT(events_, ElementsAre("t", "m9")) << "nested tasks allowed";
    } else {
      EXPECT_THAT(events_, ElementsAre("m9", "t")) << "nested tasks not allowed";
    }
    // The window holds the address of `modal`, which goes out of scope at the end of this pass.
    DestroyWindow(window);
  }
}

// A modal run loop inside a task, as the dialogs with a base run loop open one.
void RunModalRunLoop(MessagePumpTest* test, HWND window, base::RunLoop* outer) {
  base::RunLoop modal;
  // Without this the two tasks posted below would wait for the current task to end, while it waits
  // in modal.Run for one of them to quit the loop.
  base::MessageLoop::ScopedNestableTaskAllower allower(base::MessageLoop::current());
  PostMessageW(window, kRecord, 1, 0);
  base::MessageLoop::current()->PostTask(FROM_HERE, test->Task("t1"));
  base::MessageLoop::current()->PostTask(FROM_HERE, modal.QuitClosure());
  modal.Run();
  test->Record("modal ended");
  // The outer loop is still inside its Run on the caller's stack, so the pointer is valid.
  outer->Quit();
}

TEST_F(MessagePumpTest, NestedRunLoopServesMessagesAndTasks) {
  base::MessageLoopForUI loop;
  HWND window = MakeTopLevel(&recorder_);
  win32::PumpUntilIdleForTesting();
  base::RunLoop outer;
  loop.PostTask(FROM_HERE, base::Bind(&RunModalRunLoop, this, window, &outer));
  outer.Run();
  EXPECT_THAT(events_, ElementsAre("m1", "t1", "modal ended"));
}

TEST_F(MessagePumpTest, QuitMessageEndsTheLoop) {
  base::MessageLoopForUI loop;
  base::RunLoop run_loop;
  // Posted before the loop starts, so Run finds it waiting and returns without a quit closure.
  PostQuitMessage(0);
  run_loop.Run();
  MSG msg;
  // The loop must have taken the quit message out of the queue; one left behind would end the next
  // loop as well.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(MessagePumpTest, DelayedTasksFollowVirtualTime) {
  // Declared before the loop, so that the clock is destroyed after it.
  base::VirtualTimeForTesting clock;
  base::MessageLoopForUI loop;
  loop.PostDelayedTask(FROM_HERE, Task("late"), base::TimeDelta::FromSeconds(30));
  loop.PostTask(FROM_HERE, Task("now"));
  base::RunLoop().RunUntilIdle();
  EXPECT_THAT(events_, ElementsAre("now"));
  // One second short of the 30: the task must stay pending until the next step reaches its due
  // time exactly.
  clock.Advance(base::TimeDelta::FromSeconds(29));
  base::RunLoop().RunUntilIdle();
  EXPECT_THAT(events_, ElementsAre("now"));
  clock.Advance(base::TimeDelta::FromSeconds(1));
  base::RunLoop().RunUntilIdle();
  EXPECT_THAT(events_, ElementsAre("now", "late"));
}

void SetFlag(bool* flag) { *flag = true; }

TEST_F(MessagePumpTest, DelayedTaskWakesALoopBlockedInGetMessage) {
  base::VirtualTimeForTesting clock;
  base::MessageLoopForUI loop;
  base::RunLoop run_loop;
  bool ran = false;
  loop.PostDelayedTask(FROM_HERE, base::Bind(&SetFlag, &ran), base::TimeDelta::FromSeconds(5));
  // Due at the same moment as the task above but posted after it, so the flag is set before the
  // loop quits.
  loop.PostDelayedTask(FROM_HERE, run_loop.QuitClosure(), base::TimeDelta::FromSeconds(5));
  // The clock moves from another thread because this one is held in Run. Whether it advances
  // before or after the loop blocks, both tasks must run, or Run would not return.
  std::thread advancer([&] { clock.Advance(base::TimeDelta::FromSeconds(5)); });
  run_loop.Run();
  advancer.join();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace win32_test
