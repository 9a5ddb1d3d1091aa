// A desk with K-line windows on a real X server, as a person leaves it and finds it again,
// signed on as trader02 against the test broker. The person opens two K-line windows from the
// ribbon's KChart drop-down, drags each by its corner to a size of their own and by its
// caption to a place of their own, over the panes of the first start and over one another,
// and exits from the application menu; at the next start every window stands where it stood,
// at its size, stacked as it was. In Floating Windows every window is one of the X server's,
// and the server's own geometry and stacking order of them are compared; in Tabbed Windows the
// panes' windows are drawn inside the main window, so the places and stacking the program
// gives them are compared, and the screen's pixels of their caption bars, which show what
// stands over what.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "config_store/config_data.h"
#include "kit_testing/x_display_for_testing.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_button.h"
#include "person_at_the_terminal.h"
#include "terminal_on_screen.h"
#include "torvi/command_ids.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using kit_testing::XScreenImage;
using kit_testing::XShownWindow;

// The lines of the ribbon's KChart drop-down for 1 and 5 minutes, and the application menu's
// Exit.
constexpr UINT kOneMinuteKLine = torvi::cmd::kFirstKChart;
constexpr UINT kFiveMinuteKLine = torvi::cmd::kFirstKChart + 2;
constexpr UINT kExitLine = 57665;

// Where the person puts the two K-line windows: over the account window, the first start's
// K-line window and the quote board, and over one another.
const RECT kFirstPlace{60, 250, 60 + 910, 250 + 520};
const RECT kSecondPlace{330, 400, 330 + 910, 400 + 520};

// A window as the screen shows it: its title and where it stands.
struct DeskWindow {
  std::string title;
  RECT place{};
  bool operator==(const DeskWindow& other) const { return title == other.title && ::EqualRect(&place, &other.place); }
};

void PrintTo(const DeskWindow& window, std::ostream* out) {
  *out << "\"" << window.title << "\" (" << window.place.left << "," << window.place.top << " "
       << window.place.right - window.place.left << "x" << window.place.bottom - window.place.top << ")";
}

struct DeskCase {
  bool tabbed;
  int language;
};

class DeskOnScreenTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<DeskCase> {
 protected:
  DeskOnScreenTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam().language, "desk_") {
    CConfigData::GetInstance()->SetUIStyle(GetParam().tabbed ? 1 : 0);
  }

  bool Tabbed() const { return GetParam().tabbed; }
  std::string Mode() const { return Tabbed() ? "tabbed" : "floating"; }

  // The menus and windows a finished run left are not the next run's.
  void ForgetTheRun() {
    menus_.clear();
    windows_.clear();
    menus_seen_ = 0;
    windows_seen_ = 0;
    dialogs_.clear();
    // A new process of the terminal starts without the last one's flags.
    g_bForcedExit = FALSE;
  }

  // The window that holds the pane on the screen: its floating frame, or its MDI window.
  HWND Holder(CDockablePane* pane) {
    return Read<HWND>([&] { return ::GetParent(pane->GetSafeHwnd()); });
  }

  // A point of `window` on the screen, not under another window, that hit-tests as `code`.
  POINT PointHitting(HWND window, LRESULT code) {
    const RECT rect = WindowRect(window);
    const int width = screen().width();
    const int height = screen().height();
    return Read<POINT>([&] {
      for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, height); ++y) {
        for (int x = std::max<int>(rect.left, 0) + 8; x < std::min<int>(rect.right, width); x += 5) {
          // Where no other window covers it.
          const HWND at = ::WindowFromPoint(POINT{x, y});
          if (at != window && !::IsChild(window, at)) continue;
          if (::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) return POINT{x, y};
        }
      }
      return POINT{-1, -1};
    });
  }

  // A press at `from`, the mouse moved to `to` in steps as a hand drags, held there until
  // `arrived` holds (on the UI thread), and let go.
  void Drag(POINT from, POINT to, const std::function<bool()>& arrived) {
    ASSERT_TRUE(MoveAndWait(from.x, from.y));
    screen().Press();
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
      screen().MoveTo(from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps);
    }
    // A window moved under the pointer may take a last move after the pointer stopped: the
    // pointer nudges to and fro until the window has followed it.
    int nudge = 0;
    const bool followed = screen().WaitUntil([&] {
      screen().MoveTo(to.x + (++nudge % 2), to.y);
      screen().MoveTo(to.x, to.y);
      return Read<bool>(arrived);
    });
    screen().Release();
    screen().Sync();
    EXPECT_TRUE(followed) << "dragged from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
    EXPECT_TRUE(WaitFor([] { return ::GetCapture() == nullptr; })) << "the drag never ended";
  }

  // The window dragged by its lower right corner to the size of `place`.
  void SizeWindow(HWND window, const RECT& place, const std::string& what) {
    const RECT before = WindowRect(window);
    const POINT corner = PointHitting(window, HTBOTTOMRIGHT);
    ASSERT_GE(corner.x, 0) << what << " has no corner on the screen to size it by";
    const POINT to{corner.x + (place.right - place.left) - (before.right - before.left),
                   corner.y + (place.bottom - place.top) - (before.bottom - before.top)};
    // An MDI window keeps its size until the button is let go.
    Drag(corner, to, [to] {
      POINT at{};
      ::GetCursorPos(&at);
      return at.x == to.x && at.y == to.y;
    });
    EXPECT_TRUE(WaitFor([&] {
      RECT now{};
      ::GetWindowRect(window, &now);
      return now.right - now.left == place.right - place.left && now.bottom - now.top == place.bottom - place.top;
    })) << what
        << " was not sized to " << place.right - place.left << "x" << place.bottom - place.top << " but "
        << WindowRect(window).right - WindowRect(window).left << "x"
        << WindowRect(window).bottom - WindowRect(window).top;
  }

  // The window dragged by its caption to the upper left corner of `place`, its size kept.
  void MoveWindow(HWND window, const RECT& place, const std::string& what) {
    const RECT before = WindowRect(window);
    const POINT caption = PointHitting(window, HTCAPTION);
    ASSERT_GE(caption.x, 0) << what << " has no caption to drag";
    Drag(caption, POINT{caption.x + place.left - before.left, caption.y + place.top - before.top}, [&] {
      RECT now{};
      ::GetWindowRect(window, &now);
      return now.left == place.left && now.top == place.top;
    });
    const RECT moved = WindowRect(window);
    EXPECT_TRUE(moved.left == place.left && moved.top == place.top &&
                moved.right - moved.left == before.right - before.left)
        << what << " was not dragged to " << place.left << "," << place.top;
  }

  CKChartPaneBase* OpenKLine(UINT line, const std::string& what) {
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(torvi::cmd::kKChartMenu);
    ChooseCommand(line, what);
    return NewPane<CKChartPaneBase>(before, what);
  }

  // The application menu's Exit (its question answered yes), until the program has gone.
  void Exit() {
    const POINT button = Read<POINT>([&] {
      CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
      POINT centre = ribbon.GetApplicationButton()->GetRect().CenterPoint();
      ::ClientToScreen(ribbon.GetSafeHwnd(), &centre);
      return centre;
    });
    ClickAt(button);
    ChooseCommand(kExitLine, "the application menu's Exit");
    EXPECT_TRUE(WaitFor([&] { return Frame() == nullptr; })) << "the program did not end";
  }

  // The windows on the screen, the lowest first. In Floating Windows each is a window of the
  // X server, with the title and geometry the server holds; in Tabbed Windows the main window
  // is the server's, and the panes' windows inside it are listed after it as the program
  // stacks them, in screen coordinates.
  std::vector<DeskWindow> Desk() {
    std::vector<DeskWindow> desk;
    for (const XShownWindow& shown : screen().MappedWindows()) {
      const std::string title = screen().TextProperty(shown.id, "_NET_WM_NAME");
      // A tooltip or a hidden helper window is nothing the person put there.
      if (title.empty() || shown.width < 50 || shown.height < 50) continue;
      desk.push_back({title, RECT{shown.x, shown.y, shown.x + shown.width, shown.y + shown.height}});
    }
    if (!Tabbed()) return desk;
    const std::vector<DeskWindow> inside = Read<std::vector<DeskWindow>>([&] {
      std::vector<DeskWindow> windows;
      for (HWND child = ::GetWindow(Frame()->m_hWndMDIClient, GW_CHILD); child != nullptr;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        WCHAR title[128] = {};
        ::GetWindowTextW(child, title, 127);
        RECT place{};
        ::GetWindowRect(child, &place);
        windows.insert(windows.begin(), DeskWindow{win32::Utf16ToUtf8(title), place});
      }
      return windows;
    });
    desk.insert(desk.end(), inside.begin(), inside.end());
    return desk;
  }

  // The screen's pixels of each window's caption bar, as far as it lies on the screen.
  std::vector<XScreenImage> CaptionBars(const std::vector<DeskWindow>& desk) {
    const int caption = Read<int>([] { return ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME); });
    std::vector<XScreenImage> bars;
    for (const DeskWindow& window : desk) {
      RECT bar = window.place;
      bar.bottom = bar.top + caption;
      bars.push_back(Shot(bar));
    }
    return bars;
  }

  // The whole screen as a picture for a person to look at.
  void SaveScreen(const std::string& what) {
    SavePicture(RECT{0, 0, screen().width(), screen().height()}, Mode() + "_" + what);
  }

  // The K-line windows opened and put in their places, the first over the second.
  void ArrangeKLineWindows() {
    CKChartPaneBase* first = OpenKLine(kOneMinuteKLine, "1 Min K-Line");
    ASSERT_NE(first, nullptr);
    CKChartPaneBase* second = OpenKLine(kFiveMinuteKLine, "5 Min K-Line");
    ASSERT_NE(second, nullptr);
    const HWND upper = Holder(first);
    const HWND lower = Holder(second);
    // The newer opens over the older, at its place or a step from it, and goes to its place
    // first; the older, taken by its caption, comes up over it and is sized there.
    SizeWindow(lower, kSecondPlace, "the 5 Min K-line window");
    MoveWindow(lower, kSecondPlace, "the 5 Min K-line window");
    MoveWindow(upper, RECT{kFirstPlace.left, kFirstPlace.top, 0, 0}, "the 1 Min K-line window");
    SizeWindow(upper, kFirstPlace, "the 1 Min K-line window");
    if (HasFailure()) return;
    EXPECT_TRUE(WaitFor([&] {
      for (HWND window = ::GetWindow(lower, GW_HWNDPREV); window != nullptr;
           window = ::GetWindow(window, GW_HWNDPREV)) {
        if (window == upper) return true;
      }
      return false;
    })) << "the 1 Min K-line window did not come forward";
  }

  // The desk once it shows as many windows as `expected` (the panes come as the program
  // starts).
  std::vector<DeskWindow> DeskLike(const std::vector<DeskWindow>& expected) {
    screen().WaitUntil([&] { return Desk().size() >= expected.size(); });
    return Desk();
  }
};

TEST_P(DeskOnScreenTest, ADeskWithKLineWindowsComesBackWhereItsWindowsStoodAfterExitAndANewStart) {
  std::vector<DeskWindow> left;
  std::vector<XScreenImage> left_bars;
  RunSession([&] {
    ArrangeKLineWindows();
    if (HasFailure()) return;
    // The picture waits until the screen is painted.
    SaveScreen("left");
    left = Desk();
    left_bars = CaptionBars(left);
    Exit();
  });
  ASSERT_FALSE(HasFailure());
  ASSERT_GE(left.size(), 6u) << "the main window, four panes of the first start and two K-line windows";
  ForgetTheRun();
  RunSession([&] {
    const std::vector<DeskWindow> found = DeskLike(left);
    SaveScreen("found");
    EXPECT_EQ(found, left) << "the windows, the lowest first, and where each stands";
    if (!Tabbed()) return;
    const std::vector<XScreenImage> bars = CaptionBars(left);
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_EQ(torvi_test::DifferingPixels(bars[i], left_bars[i]), 0)
          << "the caption bar of \"" << left[i].title << "\"";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Modes, DeskOnScreenTest, ::testing::Values(DeskCase{false, 0}, DeskCase{true, 2}),
                         [](const ::testing::TestParamInfo<DeskCase>& info) {
                           return std::string(info.param.tabbed ? "Tabbed" : "Floating") + "_" +
                                  LanguageName(info.param.language);
                         });

}  // namespace
}  // namespace torvi_xdisplay_test
