// One clock for the whole process under a test's virtual time: a window timer, a delayed
// task, the wall clocks of every layer, a sleep and the timed waits see the same time.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "base/virtual_time_for_testing.h"
#include "base/waitable_event.h"
#include "mfc/c_time.h"
#include "mfc/ole_date_time.h"
#include "mfc_test_support.h"
#include "win32/crt_time.h"
#include "win32/sync.h"
#include "win32/thread.h"
#include "win32/timer.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;

// 2024-03-01 01:30:00 UTC.
constexpr time_t kStart = 1709256600;

// Arms a window timer, a posted task and two waiting threads for the same second, then moves
// virtual time with Sleep on the main thread, first to just before that second and then onto it.
// Each one notes the time from a different clock when it ends, and the notes must match. The
// message loop has to run after each sleep, and both threads must be waiting before the first.
// This pointer hands the timer callback its list.
std::vector<__time64_t>* g_timer_fired_at = nullptr;

// A timer callback gets no user data, so it writes through the global, which must be set while the
// timer can fire.
void CALLBACK RecordTimer(HWND, UINT, UINT_PTR, DWORD) {
  g_timer_fired_at->push_back(CTime::GetCurrentTime().GetTime());
}

// Takes the detour through local time so that the conversion back to seconds is checked too.
void RecordTask(std::vector<__time64_t>* ran_at) {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  ran_at->push_back(CTime(local).GetTime());
}

// Yields instead of sleeping, since Sleep would itself move the virtual time. It ends only once
// that many waits are in progress.
void AwaitTimedWaits(const base::VirtualTimeForTesting& clock, int count) {
  while (clock.TimedWaitCount() < count) std::this_thread::yield();
}

class ClockAgreementTest : public MfcTest {};

TEST_F(ClockAgreementTest, ATimerADelayedTaskTheWallClocksASleepAndTimedWaitsAgree) {
  base::VirtualTimeForTesting clock(base::Time::FromTimeT(kStart));
  base::MessageLoopForUI loop;
  std::vector<__time64_t> timer_fired_at, task_ran_at;
  g_timer_fired_at = &timer_fired_at;
  const UINT_PTR timer = SetTimer(nullptr, 0, 1000, &RecordTimer);
  ASSERT_NE(timer, 0u);
  loop.PostDelayedTask(FROM_HERE, base::Bind(&RecordTask, &task_ran_at), base::TimeDelta::FromSeconds(1));

  // Nothing signals this event or the one below, so both waits can end only by timing out.
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  base::WaitableEvent quit(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED);
  // Zero means still waiting; the values are atomic because the main thread reads them while the
  // waiters may run.
  std::atomic<__time64_t> kernel_wait_ended{0}, event_wait_ended{0};
  std::thread kernel_waiter([&] {
    if (WaitForSingleObject(stop, 1000) == WAIT_TIMEOUT) kernel_wait_ended = _time64(nullptr);
  });
  std::thread event_waiter([&] {
    if (!quit.TimedWait(base::TimeDelta::FromSeconds(1))) event_wait_ended = base::Time::Now().ToTimeT();
  });
  // A thread that began its wait after the clock had moved would fall due later, and the joins
  // below could hang.
  AwaitTimedWaits(clock, 2);

  // The main thread sleeps through most of the second: nothing is due yet.
  Sleep(999);
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(timer_fired_at.empty());
  EXPECT_TRUE(task_ran_at.empty());
  EXPECT_EQ(kernel_wait_ended.load(), 0);
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), kStart) << "999 ms on, still the same second";

  // 999 + 1 = 1000 ms, the exact moment all four are due.
  Sleep(1);
  base::RunLoop().RunUntilIdle();
  kernel_waiter.join();
  event_waiter.join();
  EXPECT_THAT(timer_fired_at, ElementsAre(kStart + 1));
  EXPECT_THAT(task_ran_at, ElementsAre(kStart + 1));
  EXPECT_EQ(kernel_wait_ended.load(), kStart + 1);
  EXPECT_EQ(event_wait_ended.load(), kStart + 1);
  EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(static_cast<time_t>(kStart + 1)));

  KillTimer(nullptr, timer);
  CloseHandle(stop);
  g_timer_fired_at = nullptr;
}

}  // namespace
}  // namespace mfc_test
