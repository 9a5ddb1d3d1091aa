// Timers under the virtual clock: due times, coalescing, re-arming and procedures.
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "win32/timer.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

class TimerTest : public WindowTest {
 protected:
  base::VirtualTimeForTesting clock_;
  std::vector<WPARAM> fired_;
  Handler recorder_ = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_TIMER) fired_.push_back(wparam);
    return std::nullopt;
  };

  void Advance(int ms) {
    clock_.Advance(base::TimeDelta::FromMilliseconds(ms));
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(TimerTest, FiresByTheVirtualClockAndCoalesces) {
  HWND window = MakeTopLevel(&recorder_);
  ASSERT_EQ(SetTimer(window, 7, 1000, nullptr), 7u);
  Advance(999);
  EXPECT_TRUE(fired_.empty());
  Advance(1);
  EXPECT_THAT(fired_, ElementsAre(7u));
  // Five periods pass unhandled: one message, and the next period starts when it is taken.
  Advance(5000);
  EXPECT_THAT(fired_, ElementsAre(7u, 7u));
  Advance(999);
  EXPECT_EQ(fired_.size(), 2u);
  Advance(1);
  EXPECT_EQ(fired_.size(), 3u);
}

TEST_F(TimerTest, SettingAgainReplacesAndKillStops) {
  HWND window = MakeTopLevel(&recorder_);
  SetTimer(window, 1, 1000, nullptr);
  SetTimer(window, 2, 300, nullptr);
  Advance(500);
  // Re-armed with a shorter period, counted from now.
  SetTimer(window, 1, 100, nullptr);
  Advance(100);
  EXPECT_THAT(fired_, ElementsAre(2u, 1u));
  ASSERT_TRUE(KillTimer(window, 1));
  EXPECT_FALSE(KillTimer(window, 1));
  Advance(1000);
  EXPECT_THAT(fired_, ElementsAre(2u, 1u, 2u));
  // A window's timers end with it.
  DestroyWindow(window);
  Advance(1000);
  EXPECT_EQ(fired_.size(), 3u);
}

std::vector<std::pair<HWND, UINT_PTR>>* g_calls = nullptr;

void CALLBACK RecordTimer(HWND window, UINT message, UINT_PTR id, DWORD) {
  EXPECT_EQ(message, static_cast<UINT>(WM_TIMER));
  g_calls->emplace_back(window, id);
}

TEST_F(TimerTest, ProceduresAndThreadTimers) {
  std::vector<std::pair<HWND, UINT_PTR>> calls;
  g_calls = &calls;
  HWND window = MakeTopLevel(&recorder_);
  SetTimer(window, 3, 50, &RecordTimer);
  const UINT_PTR thread_timer = SetTimer(nullptr, 0, 80, &RecordTimer);
  ASSERT_NE(thread_timer, 0u);
  const UINT_PTR second_timer = SetTimer(nullptr, 0, 80, &RecordTimer);
  EXPECT_NE(second_timer, thread_timer);
  Advance(80);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::pair(window, UINT_PTR{3}));
  EXPECT_EQ(calls[1].first, nullptr);
  // With a procedure the window procedure does not see the timer.
  EXPECT_TRUE(fired_.empty());
  // Thread timers live as long as the thread unless killed.
  EXPECT_TRUE(KillTimer(nullptr, thread_timer));
  EXPECT_TRUE(KillTimer(nullptr, second_timer));
}

TEST_F(TimerTest, TimersComeAfterEverythingElse) {
  std::vector<UINT> order;
  Handler handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_TIMER || message == WM_USER) order.push_back(message);
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&handler);
  win32::PumpUntilIdleForTesting();
  SetTimer(window, 1, 10, nullptr);
  clock_.Advance(base::TimeDelta::FromMilliseconds(10));
  PostMessageW(window, WM_USER, 0, 0);
  PostMessageW(window, WM_USER, 0, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(order, ElementsAre(WM_USER, WM_USER, WM_TIMER));
}

TEST_F(TimerTest, ATestMakesTheWindowsOwnTimersDueAndTheyKeepTheirPeriods) {
  std::vector<std::pair<HWND, WPARAM>> fired;
  Handler handler = [&](HWND window, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_TIMER) fired.emplace_back(window, wparam);
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&handler);
  HWND child = MakeChild(window, 1, RECT{0, 0, 50, 50}, &handler);
  win32::PumpUntilIdleForTesting();
  SetTimer(window, 1, 1000, nullptr);
  SetTimer(window, 2, 5000, nullptr);
  SetTimer(child, 3, 1000, nullptr);
  EXPECT_EQ(win32::MakeTimersDueForTesting(window), 2);
  win32::PumpUntilIdleForTesting();
  // Only the window's own, each once, with no time passed.
  EXPECT_THAT(fired, testing::UnorderedElementsAre(std::pair(window, WPARAM{1}), std::pair(window, WPARAM{2})));
  // Due already: nothing more to make due until they are taken.
  fired.clear();
  EXPECT_EQ(win32::MakeTimersDueForTesting(window), 2);
  EXPECT_EQ(win32::MakeTimersDueForTesting(window), 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(fired.size(), 2u);
  // Then each runs on its own period again, counted from when it fired.
  fired.clear();
  Advance(999);
  EXPECT_TRUE(fired.empty());
  Advance(1);
  EXPECT_THAT(fired, testing::UnorderedElementsAre(std::pair(child, WPARAM{3}), std::pair(window, WPARAM{1})));
  EXPECT_EQ(win32::MakeTimersDueForTesting(nullptr), 0);
  ASSERT_TRUE(KillTimer(window, 2));
  EXPECT_EQ(win32::MakeTimersDueForTesting(window), 1);
}

}  // namespace
}  // namespace win32_test
