// The wall clock, sleeps and timed waits of the win32 layer, under a test's virtual time
// and without it; the C runtime's 64-bit time calls.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "base/virtual_time_for_testing.h"
#include "test_support.h"
#include "win32/crt_time.h"
#include "win32/ole_date.h"
#include "win32/sync.h"
#include "win32/thread.h"
#include "win32/time_ticks.h"

namespace {

using win32_test::ScopedTimeZone;

// 2024-03-01 01:30:00 UTC, 09:30:00 in Hong Kong: a market opening.
constexpr time_t kOpening = 1709256600;

// Waits until at least this many timed waits are registered with the clock. A test that advanced
// earlier could move the time before the other thread had set its deadline.
void AwaitTimedWaits(const base::VirtualTimeForTesting& clock, int count) {
  while (clock.TimedWaitCount() < count) std::this_thread::yield();
}

TEST(ClockTest, EveryWallClockReadsTheVirtualTimeOfDay) {
  // In a POSIX zone string the sign is reversed: "HKT-8" is eight hours ahead of UTC.
  ScopedTimeZone zone("HKT-8");
  base::VirtualTimeForTesting clock(base::Time::FromTimeT(kOpening) + base::TimeDelta::FromMilliseconds(250));
  SYSTEMTIME local{}, utc{};
  GetLocalTime(&local);
  GetSystemTime(&utc);
  EXPECT_EQ(local.wYear, 2024);
  EXPECT_EQ(local.wMonth, 3);
  EXPECT_EQ(local.wDay, 1);
  EXPECT_EQ(local.wDayOfWeek, 5) << "a Friday";
  EXPECT_EQ(local.wHour, 9);
  EXPECT_EQ(local.wMinute, 30);
  EXPECT_EQ(local.wMilliseconds, 250);
  EXPECT_EQ(utc.wHour, 1);
  __time64_t stored = 0;
  EXPECT_EQ(_time64(&stored), kOpening);
  EXPECT_EQ(stored, kOpening);

  // A sleep of one thread moves the clock of the whole process.
  const ULONGLONG ticks = GetTickCount64();
  // Ninety virtual minutes take the local time from 09:30 to 11:00.
  Sleep(90 * 60 * 1000);
  EXPECT_EQ(_time64(nullptr), kOpening + 90 * 60);
  GetLocalTime(&local);
  EXPECT_EQ(local.wHour, 11);
  EXPECT_EQ(local.wMinute, 0);
  EXPECT_NEAR(static_cast<double>(GetTickCount64() - ticks), 90 * 60 * 1000.0, 1.0);
}

TEST(ClockTest, AWaitWithATimeOutEndsWhenVirtualTimePassesIt) {
  base::VirtualTimeForTesting clock;
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE other = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // WAIT_FAILED stands for a wait that has not returned yet, as neither thread is expected to end
  // with it.
  std::atomic<DWORD> single{WAIT_FAILED}, multiple{WAIT_FAILED};
  std::thread first([&] { single = WaitForSingleObject(stop, 250); });
  std::thread second([&] {
    HANDLE both[] = {stop, other};
    multiple = WaitForMultipleObjects(2, both, FALSE, 500);
  });
  AwaitTimedWaits(clock, 2);
  clock.Advance(base::TimeDelta::FromMilliseconds(249));
  EXPECT_EQ(single.load(), WAIT_FAILED) << "timed out before its deadline";
  // 249 + 1 reaches the first deadline of 250 ms but only half of the second one's 500 ms, so the
  // second thread must still be waiting.
  clock.Advance(base::TimeDelta::FromMilliseconds(1));
  first.join();
  EXPECT_EQ(single.load(), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(multiple.load(), WAIT_FAILED);

  // A signal ends a wait at once, whatever virtual time says.
  SetEvent(other);
  second.join();
  // The result carries the index of the signalled handle, and "other" is at index 1.
  EXPECT_EQ(multiple.load(), WAIT_OBJECT_0 + 1);
  CloseHandle(other);
  CloseHandle(stop);
}

TEST(ClockTest, AThreadPollingItsStopEventStepsWithVirtualTime) {
  base::VirtualTimeForTesting clock;
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<int> polls{0};
  std::thread poller([&] {
    while (WaitForSingleObject(stop, 250) == WAIT_TIMEOUT) ++polls;
  });
  // The count alone is not enough: the poller raises it before it enters its next wait, so the
  // next Advance must also wait for that registration.
  auto await_polls = [&](int count) {
    while (polls.load() < count) std::this_thread::yield();
    AwaitTimedWaits(clock, 1);
  };
  for (int step = 1; step <= 4; ++step) {
    // At step 1 this awaits no poll, just the first wait; at step 3 it awaits two polls and the
    // third wait.
    await_polls(step - 1);
    clock.Advance(base::TimeDelta::FromMilliseconds(249));
    EXPECT_EQ(polls.load(), step - 1) << "polled before its time-out";
    clock.Advance(base::TimeDelta::FromMilliseconds(1));
  }
  // The poller is now in its fifth wait. The event ends that one without a time-out, so the count
  // stays at 4.
  await_polls(4);
  SetEvent(stop);
  poller.join();
  EXPECT_EQ(polls.load(), 4);
  CloseHandle(stop);
}

TEST(ClockTest, WithoutVirtualTimeTheClocksAreReal) {
  const __time64_t now = _time64(nullptr);
  // The two reads may fall on either side of a second's change, so a difference of one is allowed.
  EXPECT_LE(std::abs(now - static_cast<__time64_t>(time(nullptr))), 1);
  HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const auto before = std::chrono::steady_clock::now();
  Sleep(10);
  EXPECT_EQ(WaitForSingleObject(never, 10), static_cast<DWORD>(WAIT_TIMEOUT));
  // The sleep and the wait run one after the other, so their 10 ms add up.
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20));
  CloseHandle(never);
}

TEST(CrtTimeTest, MktimeNormalisesAndLocaltimeRoundTrips) {
  ScopedTimeZone zone("HKT-8");
  struct tm fields {};
  // Years count from 1900 and months from 0, so 124 and 1 mean February 2024.
  fields.tm_year = 124;
  fields.tm_mon = 1;
  fields.tm_mday = 30;  // 30 February of a leap year is 1 March
  fields.tm_hour = 9;
  fields.tm_min = 30;
  // A negative value leaves it to the call to find out whether daylight saving time applies.
  fields.tm_isdst = -1;
  const __time64_t time = _mktime64(&fields);
  EXPECT_EQ(time, kOpening);
  EXPECT_EQ(fields.tm_mon, 2);
  EXPECT_EQ(fields.tm_mday, 1);
  EXPECT_EQ(fields.tm_wday, 5);
  // Days of the year count from 0: 31 in January and 29 in February put 1 March at 60.
  EXPECT_EQ(fields.tm_yday, 60);

  struct tm back {};
  ASSERT_EQ(_localtime64_s(&back, &time), 0);
  EXPECT_EQ(back.tm_year, 124);
  EXPECT_EQ(back.tm_mon, 2);
  EXPECT_EQ(back.tm_mday, 1);
  EXPECT_EQ(back.tm_hour, 9);
}

TEST(CrtTimeTest, OutOfRangeTimesAreRefused) {
  ScopedTimeZone zone("UTC");
  struct tm early {};
  early.tm_year = 69;
  early.tm_mday = 31;
  early.tm_mon = 11;
  early.tm_hour = 23;
  early.tm_min = 59;
  early.tm_sec = 59;
  // This time is one second before the epoch, so -1 would also be its plain arithmetic value. The
  // weekday check below tells the cases apart: a normalised result would hold 3, a Wednesday.
  EXPECT_EQ(_mktime64(&early), -1) << "1969-12-31 23:59:59 UTC is before the range";
  EXPECT_EQ(early.tm_wday, 0) << "fields unchanged";
  EXPECT_EQ(_mktime64(nullptr), -1);

  struct tm result {};
  // One value just outside each end of the range.
  const __time64_t cases[] = {-1, _MAX__TIME64_T + 1};
  for (const __time64_t value : cases) {
    EXPECT_EQ(_localtime64_s(&result, &value), EINVAL) << value;
    // A refused time must still overwrite the result, with -1 in its fields.
    EXPECT_EQ(result.tm_year, -1);
    EXPECT_EQ(result.tm_mday, -1);
  }
  EXPECT_EQ(_localtime64_s(&result, nullptr), EINVAL);
  EXPECT_EQ(_localtime64_s(nullptr, &cases[0]), EINVAL);
  const __time64_t last = _MAX__TIME64_T;
  ASSERT_EQ(_localtime64_s(&result, &last), 0);
  // 1900 + 1100: the last accepted second falls on 31 December 3000 in UTC.
  EXPECT_EQ(result.tm_year, 1100);
  EXPECT_EQ(result.tm_mon, 11);
  EXPECT_EQ(result.tm_mday, 31);
}

}  // namespace
