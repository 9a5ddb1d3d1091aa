/*
 * Checks that a LazyInstance builds its object on first use, once even when eight threads race for
 * it, and that the plain kind is destroyed with the AtExitManager while the leaky kind is not. The
 * built types count their constructions and destructions in static variables, which the tests
 * compare before and after use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "base/at_exit.h"
#include "base/lazy_instance.h"
#include "base/platform_thread.h"
#include "base/thread.h"
#include "base/waitable_event.h"
#include "closure_for_testing.h"

namespace base {
namespace {

using testing_support::ClosureFrom;

// Atomic because a second, mistaken construction would run on another thread at the same time as
// the first.
std::atomic<int> g_constructions{0};
std::atomic<int> g_destructions{0};

struct SlowToBuild {
  SlowToBuild() {
    ++g_constructions;
    // Widens the window in which other threads arrive during construction.
    for (int i = 0; i < 1000; ++i) PlatformThread::YieldCurrentThread();
  }
  ~SlowToBuild() { ++g_destructions; }
  int table[7];
};

LazyInstance<SlowToBuild>::Leaky g_shared = LAZY_INSTANCE_INITIALIZER;

TEST(LazyInstanceTest, ConcurrentFirstUseBuildsExactlyOnce) {
  constexpr int kThreads = 8;
  // With manual reset the event stays signalled, so one Signal also lets through threads that
  // reach Wait later.
  WaitableEvent go(WaitableEvent::ResetPolicy::MANUAL, WaitableEvent::InitialState::NOT_SIGNALED);
  std::vector<SlowToBuild*> seen(kThreads, nullptr);
  std::vector<std::unique_ptr<Thread>> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.push_back(std::make_unique<Thread>("user"));
    ASSERT_TRUE(threads.back()->Start());
    threads.back()->task_runner()->PostTask(FROM_HERE, ClosureFrom([&, i] {
                                              go.Wait();
                                              // Each thread writes its own slot of a vector that
                                              // is already full size, so no lock is needed.
                                              seen[i] = g_shared.Pointer();
                                            }));
  }
  int before = g_constructions.load();
  go.Signal();
  // Stop returns after the queued task has run, so seen is complete when it is read below.
  for (auto& thread : threads) thread->Stop();
  EXPECT_EQ(before + 1, g_constructions.load());
  for (SlowToBuild* pointer : seen) EXPECT_EQ(g_shared.Pointer(), pointer);
  for (int value : g_shared.Get().table) EXPECT_EQ(0, value) << "the instance is value-initialised";
}

struct Counted {
  Counted() { ++constructions; }
  ~Counted() { ++destructions; }
  static inline int constructions = 0;
  static inline int destructions = 0;
};

LazyInstance<Counted> g_destroyed_at_exit = LAZY_INSTANCE_INITIALIZER;

struct LeakyCounted {
  ~LeakyCounted() { ++destructions; }
  static inline int destructions = 0;
};

LazyInstance<LeakyCounted>::Leaky g_leaky = LAZY_INSTANCE_INITIALIZER;

TEST(LazyInstanceTest, DefaultKindDiesWithTheAtExitManagerLeakyNever) {
  {
    // Stands in for the program's own manager until the block ends, which makes the exit-time
    // destruction happen there, where the test can count it.
    ShadowingAtExitManager manager;
    g_destroyed_at_exit.Get();
    g_destroyed_at_exit.Get();
    g_leaky.Get();
    EXPECT_EQ(1, Counted::constructions);
  }
  EXPECT_EQ(1, Counted::destructions);
  EXPECT_EQ(0, LeakyCounted::destructions);
  {
    // A new manager is needed for the second build, since the first one took its registered
    // destruction with it.
    ShadowingAtExitManager manager;
    g_destroyed_at_exit.Get();
    EXPECT_EQ(2, Counted::constructions) << "built again after its destruction";
  }
  EXPECT_EQ(2, Counted::destructions);
}

}  // namespace
}  // namespace base
