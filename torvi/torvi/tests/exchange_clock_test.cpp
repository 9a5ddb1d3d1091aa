// The exchange clock: its texts in 24 and 12 hours, its thread, its command and the settings
// it leaves for the next run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "shell_frame_fixture.h"
#include "torvi/ext_time_dlg.h"
#include "torvi/module_hooks.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

// Checks the exchange clock at three levels: the text formatter alone, the dialog opened by its
// shell command, and the picture it paints. The window tests set the exchange time, open the clock
// and then advance virtual time, pumping messages after each step because the ticks come from the
// clock's own thread. The tests that end the program read the stored setting afterwards, since it
// decides whether the clock opens in the next run.
constexpr UINT kClockCommand = 44005;
constexpr UINT kClockTick = WM_APP + 1;

// Seconds since the epoch for a local time on one fixed day. Both the conversion here and the
// formatted text are in local time, so the expected texts hold in any time zone.
std::int64_t LocalTime(int hour, int minute, int second) { return CTime(2026, 3, 2, hour, minute, second).GetTime(); }

TEST(ExchangeClockTextTest, ShowsTheLocalTimeIn24Or12HoursWithoutALeadingZeroOrMarker) {
  struct Case {
    int hour, minute, second, format;
    const char16_t* text;
  };
  // Format 1 shows the hour modulo 12, so 14 becomes 2 and noon becomes 0, not 12; minutes and
  // seconds keep two digits.
  const Case cases[] = {
      {14, 5, 9, 0, u"14:05:09"}, {14, 5, 9, 1, u"2:05:09"},    {12, 30, 0, 1, u"0:30:00"}, {9, 7, 3, 1, u"9:07:03"},
      {0, 0, 0, 1, u"0:00:00"},   {23, 59, 59, 1, u"11:59:59"}, {9, 7, 3, 0, u"09:07:03"},  {0, 0, 0, 0, u"00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CExtTimeDlg::FormatClockText(LocalTime(c.hour, c.minute, c.second), c.format), CString(c.text))
        << c.hour << ":" << c.minute << ":" << c.second << " format " << c.format;
  }
  // A time the calendar cannot hold shows its parts as -1.
  EXPECT_EQ(CExtTimeDlg::FormatClockText(std::numeric_limits<std::int64_t>::max(), 0), CString(u"-1:-1:-1"));
}

class ExchangeClockTest : public ShellFrameTest {
 protected:
  ExchangeClockTest() {
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    hooks_.open_exchange_clock = ProgramModuleHooks().open_exchange_clock;
    hooks_.set_exchange_clock_language = ProgramModuleHooks().set_exchange_clock_language;
    // The old hooks object is destroyed before the new one is built. Assigning alone would build
    // the new one first and run the old one's destructor last.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // The exchange time as the server's time push would set it, a virtual second before.
  static void SetExchangeTime(int hour, int minute, int second) {
    // For 14:05:00 this sets 14:04:59. The 20 seconds TickUntil may spend then end at 14:05:19,
    // still within the minute its callers look for.
    CCommData::GetInstance()->SetServerTime(CTime(LocalTime(hour, minute, second) - 1));
  }

  // Moves virtual time a second at a time until the clock's text starts with `prefix` and
  // has `length` characters (the seconds move on while the thread starts).
  bool TickUntil(base::VirtualTimeForTesting& clock, const CString& prefix, int length) {
    for (int tick = 0; tick < 20; ++tick) {
      clock.Advance(base::TimeDelta::FromMilliseconds(1000));
      // Advancing virtual time does not wait for the clock's thread, so each second gets up to 200
      // rounds of pumping and yielding before the next. The bounds turn a clock that never ticks
      // into a failure instead of a hang.
      for (int round = 0; round < 200; ++round) {
        win32::PumpUntilIdleForTesting();
        const CExtTimeDlg* dlg = CExtTimeDlg::Find();
        if (dlg != nullptr && dlg->GetText().Left(prefix.GetLength()) == prefix &&
            dlg->GetText().GetLength() == length) {
          return true;
        }
        std::this_thread::yield();
      }
    }
    return false;
  }

  // Opens the clock, maybe closes it, and ends the program.
  void RunWithClock(bool close_first) {
    // A failed ASSERT here leaves only this helper; the calling test still goes on to its own
    // check.
    ASSERT_TRUE(StartAndSettle());
    Command(kClockCommand);
    ASSERT_NE(CExtTimeDlg::Find(), nullptr);
    if (close_first) ::SendMessageW(CExtTimeDlg::Find()->GetSafeHwnd(), WM_CLOSE, 0, 0);
    CloseAndRun();
    EndApplication();
    EXPECT_EQ(CExtTimeDlg::Find(), nullptr) << "the clock goes with the main frame";
  }

  // The configuration object is shared by the tests in this process, so a 12-hour format left set
  // would carry over into later ones.
  void TearDown() override { CConfigData::GetInstance()->SetTimeFormat(0); }
};

TEST_F(ExchangeClockTest, OpensTopmostAtTheTopRightAndTicksTheExchangeTimeIn24And12Hours) {
  ASSERT_TRUE(StartAndSettle());
  base::VirtualTimeForTesting clock;
  CConfigData::GetInstance()->SetTimeFormat(0);
  SetExchangeTime(14, 5, 0);
  Command(kClockCommand);
  CExtTimeDlg* dlg = CExtTimeDlg::Find();
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_TRUE(dlg->GetExStyle() & WS_EX_TOPMOST);
  CRect rect;
  dlg->GetWindowRect(&rect);
  // A window of 190 by 100 pixels, 30 from the right edge: on a screen 1920 wide it spans 1700 to
  // 1890.
  EXPECT_EQ(rect, CRect(::GetSystemMetrics(SM_CXSCREEN) - 220, 20, ::GetSystemMetrics(SM_CXSCREEN) - 30, 120));
  CString title;
  dlg->GetWindowText(title);
  EXPECT_EQ(title, CString(u"HKFE TIME - HKT"));
  EXPECT_TRUE(TickUntil(clock, u"14:05:", 8)) << CStringA(dlg->GetText()).GetString();

  SetExchangeTime(12, 30, 0);
  // Changed while the clock is open: the running clock has to pick up both the new time and the
  // new format without being reopened.
  CConfigData::GetInstance()->SetTimeFormat(1);
  EXPECT_TRUE(TickUntil(clock, u"0:30:", 7)) << CStringA(dlg->GetText()).GetString();

  // A second command while it shows only focuses it.
  Command(kClockCommand);
  EXPECT_EQ(CExtTimeDlg::Find(), dlg);
  EXPECT_TRUE(dlg->IsClockRunning());
}

TEST_F(ExchangeClockTest, ReopeningWhileTheThreadEndsLeavesOneClockThread) {
  ASSERT_TRUE(StartAndSettle());
  base::VirtualTimeForTesting clock;
  SetExchangeTime(10, 0, 0);
  Command(kClockCommand);
  CExtTimeDlg* dlg = CExtTimeDlg::Find();
  ASSERT_NE(dlg, nullptr);
  ::SendMessageW(dlg->GetSafeHwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(dlg->IsWindowVisible());
  EXPECT_FALSE(dlg->IsShown());
  // Sent with no virtual time advanced since the close, so the first thread may still be ending
  // when the clock is shown again.
  Command(kClockCommand);
  EXPECT_EQ(CExtTimeDlg::Find(), dlg) << "closing only hides the clock";
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_TRUE(dlg->IsShown());
  EXPECT_TRUE(dlg->IsClockRunning());

  // One thread times out at most once a virtual second: two would post twice as often.
  win32::MessageSpyForTesting spy(dlg->GetSafeHwnd());
  spy.KeepOnly({kClockTick});
  constexpr int kSeconds = 4;
  for (int second = 0; second < kSeconds; ++second) {
    clock.Advance(base::TimeDelta::FromMilliseconds(1000));
    for (int round = 0; round < 50; ++round) {
      win32::PumpUntilIdleForTesting();
      std::this_thread::yield();
    }
  }
  const std::size_t ticks = spy.ids().size();
  // Four virtual seconds allow one thread at most 4 ticks, while two threads could post up to 8.
  // The lower bound is only 1 because the thread may be scheduled late and miss seconds.
  EXPECT_GE(ticks, 1u);
  EXPECT_LE(ticks, static_cast<std::size_t>(kSeconds)) << spy.Trace();
}

TEST_F(ExchangeClockTest, AClockClosedBeforeTheEndIsNotReopenedNextTime) {
  RunWithClock(/*close_first=*/true);
  // An optional is compared, so a setting that was never written fails too instead of passing as
  // 0.
  EXPECT_EQ(ProfileInt(u"ExtTimeDlgIsShow"), std::optional<int>(0));
}

TEST_F(ExchangeClockTest, AClockShowingAtTheEndIsReopenedNextTime) {
  RunWithClock(/*close_first=*/false);
  EXPECT_EQ(ProfileInt(u"ExtTimeDlgIsShow"), std::optional<int>(1));
}

// Only the tests of this class run once per language; those of the base fixture are not repeated.
class ExchangeClockPictureTest : public ExchangeClockTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExchangeClockPictureTest, PaintsTheTimeInBigDarkDigitsOnWhiteUnderItsTitleInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  base::VirtualTimeForTesting clock;
  SetExchangeTime(14, 5, 0);
  Command(kClockCommand);
  CExtTimeDlg* dlg = CExtTimeDlg::Find();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(TickUntil(clock, u"14:05:", 8));
  CString title;
  dlg->GetWindowText(title);
  EXPECT_EQ(title, CString(language == 0 ? u"HKFE TIME - HKT" : u"HKFE 时间 - HKT"));
  // Paints a pending update at once, so that the picture does not show an older state.
  dlg->UpdateWindow();
  const std::string path =
      ::testing::TempDir() + "torvi_exchange_clock_" + (language == 0 ? "en_US" : "zh_CN") + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(dlg->GetSafeHwnd(), path));
  std::printf("Exchange clock: %s\n", path.c_str());

  // The client area: white, with dark ink of the digits around its middle.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dlg->GetSafeHwnd());
  CRect window, client;
  dlg->GetWindowRect(&window);
  dlg->GetClientRect(&client);
  dlg->ClientToScreen(&client);
  // The image starts at the window's corner, not the client area's. The client rectangle goes to
  // screen coordinates first and is then shifted by the window's origin, which leaves out the
  // frame and title.
  client.OffsetRect(-window.left, -window.top);
  int dark = 0, white = 0;
  for (int y = client.top; y < client.bottom; ++y) {
    for (int x = client.left; x < client.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel == RGB(255, 255, 255)) ++white;
      // All three channels must be low, so a strong blue is not dark. Grey edge pixels may count
      // as neither dark nor white, and the two sums need not reach the area.
      if (GetRValue(pixel) < 96 && GetGValue(pixel) < 96 && GetBValue(pixel) < 96) ++dark;
    }
  }
  const int area = client.Width() * client.Height();
  // For a client area of 180 by 70, 12600 pixels, this asks for more than 630 dark and 6300 white
  // ones.
  EXPECT_GT(dark, area / 20) << "the digits";
  EXPECT_GT(white, area / 2) << "the background";
  EXPECT_EQ(image.PixelAt(client.left + 1, client.top + 1), RGB(255, 255, 255));
}

// 0 expects the English title; 2 takes the other branch and expects the Chinese one.
INSTANTIATE_TEST_SUITE_P(Languages, ExchangeClockPictureTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
