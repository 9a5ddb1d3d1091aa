/*
 * Checks that a message loop runs posted tasks on its own thread, in posting or due-time order,
 * and that RunLoop starts, nests and ends such runs. The tests post closures that write to a Trace
 * or to captured locals, let the loop work through RunUntilIdle, Run or a worker's Stop, and then
 * compare what ran. Since the closures refer to locals, those must stay alive until the tasks have
 * run or been dropped. Long delays use a virtual clock that the test advances by hand, so they
 * cost no real waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/message_pump_default.h"
#include "base/platform_thread.h"
#include "base/run_loop.h"
#include "base/thread.h"
#include "base/thread_task_runner_handle.h"
#include "base/virtual_time_for_testing.h"
#include "base/waitable_event.h"
#include "closure_for_testing.h"

namespace base {
namespace {

using testing_support::ClosureFrom;

// The order in which tasks ran, as seen by the loop's thread.
class Trace {
 public:
  void Add(const std::string& entry) {
    std::lock_guard<std::mutex> hold(mutex_);
    entries_.push_back(entry);
  }
  // The closure holds a bare pointer to this Trace and its own copy of the entry, so the Trace
  // must still exist when the task runs.
  Closure Adder(const std::string& entry) {
    return ClosureFrom([this, entry] { Add(entry); });
  }
  // Returns a copy made under the lock, so a comparison does not race with a thread that still
  // adds entries.
  std::vector<std::string> entries() {
    std::lock_guard<std::mutex> hold(mutex_);
    return entries_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> entries_;
};

using Entries = std::vector<std::string>;

TEST(MessageLoopTest, CrossThreadPostsRunOnTheTargetThreadInPostingOrder) {
  Thread worker("worker");
  ASSERT_TRUE(worker.Start());
  // Written by the worker's tasks and read after Stop, so it needs no lock.
  std::vector<int> order;
  std::atomic<int> wrong_thread{0};
  constexpr int kTasks = 1000;
  for (int i = 0; i < kTasks; ++i) {
    worker.message_loop()->PostTask(FROM_HERE, ClosureFrom([&, i] {
                                      if (PlatformThread::CurrentId() != worker.thread_id()) ++wrong_thread;
                                      order.push_back(i);
                                    }));
  }
  worker.Stop();  // runs what is queued first
  // Checked before the loop below, which would otherwise read past the end if tasks were lost.
  ASSERT_EQ(static_cast<size_t>(kTasks), order.size());
  for (int i = 0; i < kTasks; ++i) ASSERT_EQ(i, order[i]);
  EXPECT_EQ(0, wrong_thread.load());
}

TEST(MessageLoopTest, PostsFromSeveralThreadsKeepEachPostersOrder) {
  Thread worker("worker");
  ASSERT_TRUE(worker.Start());
  scoped_refptr<SingleThreadTaskRunner> runner = worker.task_runner();
  constexpr int kPosters = 4;
  constexpr int kTasksEach = 250;
  // One list per poster, filled by the worker alone. How the posters interleave is left open, but
  // each list must read 0 to 249 in order.
  std::vector<std::vector<int>> seen(kPosters);
  {
    std::vector<std::unique_ptr<Thread>> posters;
    for (int p = 0; p < kPosters; ++p) {
      posters.push_back(std::make_unique<Thread>("poster"));
      ASSERT_TRUE(posters.back()->Start());
      // p and i are captured by value because the poster's loops move on before the worker runs
      // the inner task.
      posters.back()->task_runner()->PostTask(FROM_HERE, ClosureFrom([&, p] {
                                                for (int i = 0; i < kTasksEach; ++i)
                                                  runner->PostTask(FROM_HERE,
                                                                   ClosureFrom([&, p, i] { seen[p].push_back(i); }));
                                              }));
    }
    // The posters stop first, so their 4 * 250 posts have reached the worker before its own Stop.
    // In the other order, late posts could find the worker already finished.
    for (auto& poster : posters) poster->Stop();
  }
  worker.Stop();
  for (int p = 0; p < kPosters; ++p) {
    ASSERT_EQ(static_cast<size_t>(kTasksEach), seen[p].size());
    for (int i = 0; i < kTasksEach; ++i) ASSERT_EQ(i, seen[p][i]);
  }
}

TEST(MessageLoopTest, DelayedTasksRunByDueTimeUnderVirtualTime) {
  // Made before the loop and so destroyed after it, which keeps time virtual for the loop's whole
  // life.
  VirtualTimeForTesting clock;
  MessageLoop loop;
  Trace trace;
  TimeTicks start = TimeTicks::Now();
  std::vector<TimeDelta> ran_at;
  // Notes the name and the virtual time since start together, so entry i of the trace and
  // ran_at[i] describe the same task.
  auto record = [&](const std::string& name) {
    return ClosureFrom([&, name] {
      trace.Add(name);
      ran_at.push_back(TimeTicks::Now() - start);
    });
  };
  // Posted out of due order on purpose, with the immediate task last. Due time decides, and the
  // two 10 ms tasks must keep their posting order.
  loop.PostDelayedTask(FROM_HERE, record("30ms"), TimeDelta::FromMilliseconds(30));
  loop.PostDelayedTask(FROM_HERE, record("10ms-first"), TimeDelta::FromMilliseconds(10));
  loop.PostDelayedTask(FROM_HERE, record("10ms-second"), TimeDelta::FromMilliseconds(10));
  loop.PostTask(FROM_HERE, record("now"));

  RunLoop().RunUntilIdle();
  EXPECT_EQ(Entries({"now"}), trace.entries());

  clock.Advance(TimeDelta::FromMilliseconds(10));
  RunLoop().RunUntilIdle();
  EXPECT_EQ(Entries({"now", "10ms-first", "10ms-second"}), trace.entries());

  // 10 + 19 = 29 ms, one short of the last task's due time, so the count has to stay at 3.
  clock.Advance(TimeDelta::FromMilliseconds(19));
  RunLoop().RunUntilIdle();
  EXPECT_EQ(3u, trace.entries().size()) << "a delayed task ran early";

  clock.Advance(TimeDelta::FromMilliseconds(1));
  RunLoop().RunUntilIdle();
  EXPECT_EQ(Entries({"now", "10ms-first", "10ms-second", "30ms"}), trace.entries());
  ASSERT_EQ(4u, ran_at.size());
  // Places follow the run order: 0 is "now", 1 and 2 are the 10 ms tasks, and 3 is the 30 ms one.
  EXPECT_EQ(TimeDelta::FromMilliseconds(10), ran_at[1]);
  EXPECT_EQ(TimeDelta::FromMilliseconds(30), ran_at[3]);
}

TEST(MessageLoopTest, ZeroDelayIsAnImmediateTaskInPostingOrder) {
  MessageLoop loop;
  Trace trace;
  loop.PostTask(FROM_HERE, trace.Adder("a"));
  // A default TimeDelta is zero. Such a post has to join the immediate tasks; if it were sorted in
  // as a delayed one, "b" could end up behind "c".
  loop.PostDelayedTask(FROM_HERE, trace.Adder("b"), TimeDelta());
  loop.PostTask(FROM_HERE, trace.Adder("c"));
  RunLoop().RunUntilIdle();
  EXPECT_EQ(Entries({"a", "b", "c"}), trace.entries());
}

TEST(MessageLoopTest, AdvancingVirtualTimeWakesASleepingWorker) {
  VirtualTimeForTesting clock;
  Thread worker("timer");
  ASSERT_TRUE(worker.Start());
  // Manual reset lets the test look with IsSignaled without using up the signal.
  WaitableEvent fired(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  TimeTicks due = TimeTicks::Now() + TimeDelta::FromHours(1);
  // The worker writes this before it signals fired, and the test reads it after the wait, which
  // puts the two accesses in order without a lock.
  TimeTicks ran_at;
  worker.task_runner()->PostDelayedTask(FROM_HERE, ClosureFrom([&] {
                                          ran_at = TimeTicks::Now();
                                          fired.Signal();
                                        }),
                                        TimeDelta::FromHours(1));

  // A task posted after it runs first: the worker has seen the delayed task and gone on.
  WaitableEvent probe(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  worker.task_runner()->PostTask(FROM_HERE, ClosureFrom([&] { probe.Signal(); }));
  probe.Wait();
  EXPECT_FALSE(fired.IsSignaled());

  clock.Advance(TimeDelta::FromMinutes(59));
  // Without the reset, the wait below would return on the old signal, before the worker had taken
  // another turn at the new time.
  probe.Reset();
  worker.task_runner()->PostTask(FROM_HERE, ClosureFrom([&] { probe.Signal(); }));
  probe.Wait();
  EXPECT_FALSE(fired.IsSignaled()) << "ran a minute early";

  // Completes the 60 minutes. Nothing is posted here, so the advance itself has to wake the
  // worker, or the wait would hang.
  clock.Advance(TimeDelta::FromMinutes(1));
  fired.Wait();
  EXPECT_GE(ran_at, due);
  worker.Stop();
}

TEST(RunLoopTest, QuitClosureEndsTheLoopFromAnotherThread) {
  MessageLoop loop;
  RunLoop run_loop;
  Thread other("other");
  ASSERT_TRUE(other.Start());
  // The quit may arrive before Run has started or while it waits; both have to end the loop.
  other.task_runner()->PostTask(FROM_HERE, run_loop.QuitClosure());
  run_loop.Run();  // returns only when the other thread's quit arrives
  other.Stop();
  EXPECT_FALSE(run_loop.running());
}

TEST(RunLoopTest, QuitClosureOnTheLoopThreadAndAfterTheRunLoopIsGone) {
  MessageLoop loop;
  Trace trace;
  // Lives outside the block so that it can be run after its RunLoop has been destroyed.
  Closure stale_quit;
  {
    RunLoop run_loop;
    stale_quit = run_loop.QuitClosure();
    loop.PostTask(FROM_HERE, trace.Adder("before"));
    loop.PostTask(FROM_HERE, run_loop.QuitClosure());
    // The quit takes effect at its place in the queue, so this task stays queued until the later
    // RunUntilIdle picks it up.
    loop.PostTask(FROM_HERE, trace.Adder("after"));
    run_loop.Run();
  }
  EXPECT_EQ(Entries({"before"}), trace.entries());
  stale_quit.Run();  // does nothing once its RunLoop is gone
  RunLoop().RunUntilIdle();
  EXPECT_EQ(Entries({"before", "after"}), trace.entries());
}

TEST(RunLoopTest, QuitBeforeRunReturnsAtOnce) {
  MessageLoop loop;
  RunLoop run_loop;
  // The RunLoop has to remember this quit. Nothing else would end the Run below, so a lost quit
  // shows as a hang.
  run_loop.Quit();
  run_loop.Run();
  EXPECT_FALSE(run_loop.running());
}

TEST(RunLoopTest, NestedLoopRunsTasksOnlyWhenNestableTasksAreAllowed) {
  MessageLoop loop;
  Trace trace;
  loop.PostTask(FROM_HERE, ClosureFrom([&] {
                  trace.Add("outer-start");
                  // While a task runs, nestable tasks are off unless an allower turns them on.
                  EXPECT_FALSE(loop.NestableTasksAllowed());
                  loop.PostTask(FROM_HERE, trace.Adder("nestable"));
                  loop.PostNonNestableTask(FROM_HERE, trace.Adder("non-nestable"));

                  RunLoop().RunUntilIdle();  // nestable tasks are not allowed: runs nothing
                  trace.Add("nested-without-permission");
                  {
                    MessageLoop::ScopedNestableTaskAllower allow(&loop);
                    RunLoop nested;
                    // Neither the allower nor an unstarted RunLoop makes the loop nested; the task
                    // posted next sees true because it runs inside nested.
                    EXPECT_FALSE(loop.IsNested());
                    loop.PostTask(FROM_HERE, ClosureFrom([&] { EXPECT_TRUE(loop.IsNested()); }));
                    nested.RunUntilIdle();  // runs the nestable ones, defers the other
                  }
                  trace.Add("outer-end");
                }));
  RunLoop().RunUntilIdle();
  // "non-nestable" was posted right after "nestable" but comes last: the nested run sets it aside
  // until the outer task has returned.
  EXPECT_EQ(Entries({"outer-start", "nested-without-permission", "nestable", "outer-end", "non-nestable"}),
            trace.entries());
}

TEST(RunLoopTest, ModalLoopRunsTasksPostedFromOtherThreadsUntilQuit) {
  MessageLoop loop;
  Thread other("other");
  ASSERT_TRUE(other.Start());
  Trace trace;
  loop.PostTask(FROM_HERE, ClosureFrom([&] {
                  MessageLoop::ScopedNestableTaskAllower allow(&loop);
                  RunLoop modal;
                  Closure quit = modal.QuitClosure();
                  // The runner and the quit closure are captured by value, because the closure
                  // that uses them runs on the other thread. It posts the quit behind the traced
                  // task, so that entry is in place before the modal loop ends.
                  scoped_refptr<SingleThreadTaskRunner> ui = loop.task_runner();
                  other.task_runner()->PostTask(FROM_HERE, ClosureFrom([&trace, ui, quit] {
                                                  ui->PostTask(FROM_HERE, trace.Adder("posted-while-modal"));
                                                  ui->PostTask(FROM_HERE, quit);
                                                }));
                  // Keeps the outer task on the stack while the loop goes on serving posts;
                  // "modal-closed" is added after quit has run on this thread.
                  modal.Run();
                  trace.Add("modal-closed");
                }));
  RunLoop().RunUntilIdle();
  other.Stop();
  EXPECT_EQ(Entries({"posted-while-modal", "modal-closed"}), trace.entries());
}

TEST(RunLoopTest, QuittingTheOuterLoopWhileNestedEndsItAfterTheInnerReturns) {
  MessageLoop loop;
  Trace trace;
  RunLoop outer;
  loop.PostTask(FROM_HERE, ClosureFrom([&] {
                  MessageLoop::ScopedNestableTaskAllower allow(&loop);
                  RunLoop inner;
                  // This quit runs inside the inner loop but must not end it: the inner loop goes
                  // on to its own quit next. "too-late" stays behind both and does not run, since
                  // outer has already been told to stop.
                  loop.PostTask(FROM_HERE, outer.QuitClosure());
                  loop.PostTask(FROM_HERE, inner.QuitClosure());
                  loop.PostTask(FROM_HERE, trace.Adder("too-late"));
                  inner.Run();
                  trace.Add("inner-returned");
                }));
  outer.Run();
  EXPECT_EQ(Entries({"inner-returned"}), trace.entries());
}

TEST(MessageLoopTest, TaskRunnerHandleAndCurrentBelongToTheLoopsThread) {
  // A loop attaches itself to the thread that creates it and detaches when destroyed, so a loop
  // left over from another test would fail here.
  EXPECT_EQ(nullptr, MessageLoop::current());
  EXPECT_FALSE(ThreadTaskRunnerHandle::IsSet());
  {
    MessageLoop loop;
    EXPECT_EQ(&loop, MessageLoop::current());
    ASSERT_TRUE(ThreadTaskRunnerHandle::IsSet());
    EXPECT_EQ(loop.task_runner(), ThreadTaskRunnerHandle::Get());
    EXPECT_TRUE(loop.task_runner()->BelongsToCurrentThread());

    Thread other("other");
    ASSERT_TRUE(other.Start());
    // Starts as true, so the test also fails if the task does not run at all.
    std::atomic<bool> belongs{true};
    other.task_runner()->PostTask(FROM_HERE,
                                  ClosureFrom([&] { belongs = loop.task_runner()->RunsTasksOnCurrentThread(); }));
    // Waits for the task, which refers to loop and belongs; both must still exist when it runs.
    other.Stop();
    EXPECT_FALSE(belongs.load());
  }
  EXPECT_EQ(nullptr, MessageLoop::current());
  EXPECT_FALSE(ThreadTaskRunnerHandle::IsSet());
}

// Counts its own destruction, which makes the release of a task's bound arguments visible. The
// counter is a raw pointer and must outlive the object.
struct BoundArgument {
  explicit BoundArgument(int* deletes) : deletes(deletes) {}
  ~BoundArgument() { ++*deletes; }
  int* deletes;
};

void Touch(BoundArgument*, bool* ran) { *ran = true; }

TEST(MessageLoopTest, DestroyingTheLoopDropsQueuedTasksAndRefusesLatePosts) {
  int deletes = 0;
  bool ran = false;
  // Declared outside the block so that it outlives its loop. A later post through it has to return
  // false and not reach the destroyed loop.
  scoped_refptr<SingleThreadTaskRunner> runner;
  {
    MessageLoop loop;
    runner = loop.task_runner();
    // Owned hands the argument to the closure, so dropping the task deletes it. One immediate and
    // one delayed task cover both kinds of waiting work, which makes 2 deletions.
    EXPECT_TRUE(runner->PostTask(FROM_HERE, Bind(&Touch, Owned(new BoundArgument(&deletes)), &ran)));
    EXPECT_TRUE(runner->PostDelayedTask(FROM_HERE, Bind(&Touch, Owned(new BoundArgument(&deletes)), &ran),
                                        TimeDelta::FromHours(1)));
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(2, deletes);
  EXPECT_FALSE(runner->PostTask(FROM_HERE, Bind(&Touch, Owned(new BoundArgument(&deletes)), &ran)));
  EXPECT_EQ(3, deletes) << "a refused task is released at once";
  EXPECT_FALSE(ran);
}

struct Observer : MessageLoop::DestructionObserver {
  // Looks at current() during the call, since the loop is detached from the thread by the time the
  // test can check.
  void WillDestroyCurrentMessageLoop() override { saw_loop = MessageLoop::current() != nullptr; }
  bool saw_loop = false;
};

TEST(MessageLoopTest, DestructionObserverIsToldWhileTheLoopIsCurrent) {
  // Declared before the loop, so it still exists when the loop's destructor calls it.
  Observer observer;
  {
    MessageLoop loop;
    loop.AddDestructionObserver(&observer);
  }
  EXPECT_TRUE(observer.saw_loop);
}

// Goes to 1 with the first UI loop and must stay there for the plain loop and the one given its
// own pump.
int g_pumps_made = 0;

std::unique_ptr<MessagePump> MakeCountedPump() {
  ++g_pumps_made;
  return std::make_unique<MessagePumpDefault>();
}

// A different factory, offered while the first is set, to show that the registration is refused.
std::unique_ptr<MessagePump> MakeOtherPump() { return std::make_unique<MessagePumpDefault>(); }

TEST(MessageLoopForUITest, UsesTheFactoryOrTheGivenPump) {
  ASSERT_TRUE(MessageLoop::InitMessagePumpForUIFactory(&MakeCountedPump));
  EXPECT_FALSE(MessageLoop::InitMessagePumpForUIFactory(&MakeOtherPump));
  {
    MessageLoopForUI loop;
    EXPECT_EQ(1, g_pumps_made);
    EXPECT_EQ(MessageLoop::TYPE_UI, loop.type());
    EXPECT_EQ(&loop, MessageLoopForUI::current());
    Trace trace;
    loop.PostTask(FROM_HERE, trace.Adder("ran"));
    RunLoop().RunUntilIdle();
    EXPECT_EQ(Entries({"ran"}), trace.entries());
  }
  {
    MessageLoop plain;
    EXPECT_EQ(1, g_pumps_made) << "only UI loops use the UI factory";
    EXPECT_EQ(nullptr, MessageLoopForUI::current());
  }
  {
    // The raw pointer is kept for the comparison below. The unique_ptr passes ownership to the
    // loop, so the pump must not be deleted here.
    auto* pump = new MessagePumpDefault;
    MessageLoopForUI loop{std::unique_ptr<MessagePump>(pump)};
    EXPECT_EQ(pump, loop.pump());
    EXPECT_EQ(1, g_pumps_made);
  }
  // Null is accepted although a factory is set, and it clears the registration so that the
  // counting pump does not carry over to later tests.
  EXPECT_TRUE(MessageLoop::InitMessagePumpForUIFactory(nullptr));
}

}  // namespace
}  // namespace base
