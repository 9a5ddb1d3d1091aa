#include "torvi_core/torvi_process_thread.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/message_loop.h"
#include "base/platform_thread.h"
#include "base/run_loop.h"
#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "test_main/broken_checks.h"
#include "test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using torvi_core_test::FlushThread;
using torvi_core_test::MakeClosure;
using torvi_core_test::ScopedLogCapture;

TEST(TorviProcessThreadTest, PostsToTheWrappedUILoopRunThereInPostingOrder) {
  base::MessageLoop ui_loop;
  TorviProcessThread ui(TorviProcessThread::UI, &ui_loop);
  std::vector<int> order;
  const base::PlatformThreadId ui_thread = base::PlatformThread::CurrentId();
  bool all_on_ui_thread = true;
  for (int i = 0; i < 4; ++i) {
    auto record = MakeClosure([&, i] {
      order.push_back(i);
      all_on_ui_thread &= base::PlatformThread::CurrentId() == ui_thread;
    });
    // A zero delay is the same as no delay: both kinds keep one order.
    bool posted =
        i % 2 ? TorviProcessThread::PostDelayedTask(TorviProcessThread::UI, FROM_HERE, record, base::TimeDelta())
              : TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE, record);
    EXPECT_TRUE(posted);
  }
  EXPECT_TRUE(order.empty());
  base::RunLoop().RunUntilIdle();
  EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(all_on_ui_thread);
}

TEST(TorviProcessThreadTest, DelayedPostRunsOnlyOnceItsDelayHasPassed) {
  base::VirtualTimeForTesting clock;
  base::MessageLoop ui_loop;
  TorviProcessThread ui(TorviProcessThread::UI, &ui_loop);
  bool ran = false;
  ASSERT_TRUE(TorviProcessThread::PostDelayedTask(
      TorviProcessThread::UI, FROM_HERE, MakeClosure([&ran] { ran = true; }), base::TimeDelta::FromSeconds(30)));
  clock.Advance(base::TimeDelta::FromSeconds(29));
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(ran);
  clock.Advance(base::TimeDelta::FromSeconds(1));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(ran);
}

TEST(TorviProcessThreadTest, WorkerTakesPostsOnlyBetweenStartAndStop) {
  std::atomic<int> runs{0};
  auto count = MakeClosure([&runs] { ++runs; });
  {
    TorviProcessThread api(TorviProcessThread::API);
    EXPECT_EQ("API", api.thread_name());
    EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, count));

    ASSERT_TRUE(api.Start());
    base::PlatformThreadId ran_on = base::kInvalidThreadId;
    EXPECT_TRUE(TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE,
                                             MakeClosure([&] { ran_on = base::PlatformThread::CurrentId(); })));
    EXPECT_TRUE(TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, count));
    FlushThread(TorviProcessThread::API);
    EXPECT_EQ(api.thread_id(), ran_on);
    EXPECT_NE(base::PlatformThread::CurrentId(), ran_on);

    api.Stop();
    EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, count));
    EXPECT_FALSE(TorviProcessThread::PostDelayedTask(TorviProcessThread::API, FROM_HERE, count,
                                                     base::TimeDelta::FromSeconds(1)));
  }
  // Destroyed: the entry is empty again, so nothing reaches the dead object.
  EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, count));
  // Only the one post made while the thread ran was taken; the refused ones never run.
  EXPECT_EQ(1, runs.load());
}

TEST(TorviProcessThreadTest, DestroyedWrapperOfTheUILoopTakesNoMorePosts) {
  base::MessageLoop ui_loop;
  bool ran = false;
  { TorviProcessThread ui(TorviProcessThread::UI, &ui_loop); }
  EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE, MakeClosure([&ran] { ran = true; })));
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(ran);
}

TEST(TorviProcessThreadTest, SecondObjectWithOneIDFailsTheCheckAndTakesTheEntry) {
  ScopedLogCapture log;
  test_main::ExpectBrokenChecks broken_on_purpose;
  TorviProcessThread first(TorviProcessThread::GRID);
  ASSERT_TRUE(first.Start());
  auto second = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("Check failed: globals.threads[identifier_] == NULL. ")));

  // The second, not started, is the one found: posts fail although the first runs.
  bool ran = false;
  auto record = MakeClosure([&ran] { ran = true; });
  EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::GRID, FROM_HERE, record));
  ASSERT_TRUE(second->Start());
  EXPECT_TRUE(TorviProcessThread::PostTask(TorviProcessThread::GRID, FROM_HERE, record));
  FlushThread(TorviProcessThread::GRID);
  EXPECT_TRUE(ran);

  // Destroying the second leaves the first out of the table: it never came back.
  second.reset();
  EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::GRID, FROM_HERE, record));
}

TEST(TorviProcessThreadTest, FirstObjectOfAReusedIDDoesNotClearTheSecondsEntry) {
  ScopedLogCapture log;
  test_main::ExpectBrokenChecks broken_on_purpose;
  auto first = std::make_unique<TorviProcessThread>(TorviProcessThread::CORE);
  TorviProcessThread second(TorviProcessThread::CORE);
  ASSERT_TRUE(second.Start());
  first.reset();
  bool ran = false;
  EXPECT_TRUE(TorviProcessThread::PostTask(TorviProcessThread::CORE, FROM_HERE, MakeClosure([&ran] { ran = true; })));
  FlushThread(TorviProcessThread::CORE);
  EXPECT_TRUE(ran);
}

TEST(TorviProcessThreadTest, IDsOutsideTheTableFailTheRangeCheckAndTouchNothing) {
  ScopedLogCapture log;
  test_main::ExpectBrokenChecks broken_on_purpose;
  const TorviProcessThread::ID bad_ids[] = {static_cast<TorviProcessThread::ID>(-1), TorviProcessThread::ID_COUNT,
                                            static_cast<TorviProcessThread::ID>(1000)};
  bool ran = false;
  for (TorviProcessThread::ID id : bad_ids) {
    SCOPED_TRACE(static_cast<int>(id));
    {
      TorviProcessThread outside(id);
      ASSERT_TRUE(outside.Start());
      EXPECT_FALSE(TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([&ran] { ran = true; })));
    }
    std::vector<std::string> messages = log.messages();
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Check failed: identifier_ >= 0 && identifier_ < ID_COUNT. "),
                                      HasSubstr("Check failed: identifier >= 0 && identifier < ID_COUNT. ")));
    ScopedLogCapture::Clear();
  }
  EXPECT_FALSE(ran);
  // Nothing was written into a neighbouring entry either.
  for (int id = 0; id < TorviProcessThread::ID_COUNT; ++id)
    EXPECT_FALSE(TorviProcessThread::PostTask(static_cast<TorviProcessThread::ID>(id), FROM_HERE, MakeClosure([] {})));
}

// Posts by ID from other threads race with the owner stopping and destroying the thread;
// every post either reaches a live loop or fails, and none touches the destroyed object
// (a fault here shows as a crash or a sanitizer report). Each poster makes a bounded
// number of posts, so that the stopping loop becomes idle and can quit.
TEST(TorviProcessThreadTest, PostsRacingWithStopAndDestructionAreSafe) {
  constexpr int kPostsPerThread = 5000;
  std::atomic<int> accepted{0};
  std::atomic<int> runs{0};
  auto count = MakeClosure([&runs] { ++runs; });
  auto thread = std::make_unique<TorviProcessThread>(TorviProcessThread::DATA_FEED);
  ASSERT_TRUE(thread->Start());
  std::vector<std::thread> posters;
  for (int i = 0; i < 4; ++i) {
    posters.emplace_back([&] {
      for (int post = 0; post < kPostsPerThread; ++post) {
        if (TorviProcessThread::PostTask(TorviProcessThread::DATA_FEED, FROM_HERE, count)) ++accepted;
      }
    });
  }
  while (accepted.load() < 100) std::this_thread::yield();
  thread.reset();
  EXPECT_FALSE(TorviProcessThread::PostTask(TorviProcessThread::DATA_FEED, FROM_HERE, count));
  for (std::thread& poster : posters) poster.join();
  EXPECT_GT(runs.load(), 0);
  EXPECT_LE(runs.load(), accepted.load());
}

}  // namespace
