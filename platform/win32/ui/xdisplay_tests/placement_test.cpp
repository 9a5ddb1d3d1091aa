// Pop-ups on a real X server smaller than the window system's own screen: a menu opened
// at the screen's corner and a dialog centred over an owner that reaches above the screen
// both show whole inside what the display shows, and a person can use them there.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

#include "kit_testing/x_display_for_testing.h"
#include "win32/brush.h"
#include "win32/dialog_box.h"
#include "win32/dialog_message.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/monitor.h"
#include "win32/resource_table.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"
#include "window_test_support.h"

namespace win32_xdisplay_test {
namespace {

using kit_testing::XScreenForTesting;
using kit_testing::XShownWindow;

constexpr char16_t kOwnerClass[] = u"PlacementOwnerForXDisplay";

std::uint32_t ScreenColour(COLORREF colour) {
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

bool Inside(const XShownWindow& window, int width, int height) {
  return window.x >= 0 && window.y >= 0 && window.x + window.width <= width && window.y + window.height <= height;
}

class PlacementTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTestWindowClass({.name = kOwnerClass, .background = RGB(20, 20, 90)}));
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    // The window system's own screen, which offscreen runs have, is 1920 by 1080.
    ASSERT_LT(screen_.height(), 1080) << "the display must be smaller than the window system's screen";
  }

  void TearDown() override {
    if (IsWindow(owner_)) DestroyWindow(owner_);
    Pump();
  }

  HWND MakeOwner(RECT rect) {
    owner_ = CreateWindowExW(0, kOwnerClass, u"Quotes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
    return owner_;
  }

  XScreenForTesting screen_;
  HWND owner_ = nullptr;
};

TEST_F(PlacementTest, AMenuOpenedAtTheScreensCornerShowsWholeOnTheDisplayAndIsChosenByAClick) {
  const int width = screen_.width();
  const int height = screen_.height();
  HWND owner = MakeOwner({0, 0, width, height});
  ASSERT_NE(owner, nullptr);
  UpdateWindow(owner);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 41, u"Show Tree Selection");
  AppendMenuW(menu, MF_STRING, 42, u"Delete Row");
  AppendMenuW(menu, MF_STRING, 43, u"Column Setting");

  // Right-clicks a few pixels from each edge and corner of the display.
  const POINT corners[] = {{width - 5, height - 5}, {5, height - 3}, {width - 2, 10}};
  for (const POINT& at : corners) {
    SCOPED_TRACE(testing::Message() << "opened at " << at.x << "," << at.y);
    std::set<unsigned long> before;
    for (const XShownWindow& w : screen_.MappedWindows()) before.insert(w.id);
    std::thread driver([&] {
      XScreenForTesting screen;
      XShownWindow shown;
      const bool seen = screen.WaitForWindow(
          [&](const XShownWindow& w) {
            if (before.count(w.id)) return false;
            const kit_testing::XScreenImage image = screen.Capture(w.x, w.y, w.width, w.height);
            return image.Count(ScreenColour(GetSysColor(COLOR_MENU))) * 3 > w.width * w.height;
          },
          &shown);
      if (!seen) {
        ADD_FAILURE() << "the menu never showed on the display";
        // A click away from it ends the menu, so that the test fails instead of waiting.
        screen.Click(width / 2, height / 2);
        return;
      }
      EXPECT_TRUE(Inside(shown, width, height))
          << "the menu at " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height
          << " runs off the " << width << "x" << height << " display";
      // The second row, as a person clicks it.
      screen.Click(shown.x + shown.width / 2, shown.y + shown.height / 2);
    });
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
    driver.join();
    EXPECT_EQ(chosen, 42);
  }
  DestroyMenu(menu);
}

constexpr TorviDialogControl kAmendControls[] = {
    {TDK_LTEXT, 1000, u"Price", 10, 12, 40, 10, 0, 0, nullptr, 0},
    {TDK_DEFPUSHBUTTON, IDOK, u"CONFIRM", 20, 40, 50, 14, 0, 0, nullptr, 0},
};
constexpr TorviDialogTemplate kCentredTemplate{.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_CENTER,
                                               .cx = 150,
                                               .cy = 64,
                                               .caption = u"Amend Order",
                                               .fontName = u"MS Shell Dlg",
                                               .pointSize = 8,
                                               .controls = kAmendControls,
                                               .controlCount = std::size(kAmendControls)};
constexpr TorviDialogTemplate kPlacedTemplate{.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME,
                                              .x = 600,
                                              .y = 560,
                                              .cx = 150,
                                              .cy = 64,
                                              .caption = u"Amend Order",
                                              .fontName = u"MS Shell Dlg",
                                              .pointSize = 8,
                                              .controls = kAmendControls,
                                              .controlCount = std::size(kAmendControls)};

INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST_F(PlacementTest, ADialogThatWouldStartOffTheDisplayShowsWholeWithItsCaption) {
  struct Case {
    const char* what;
    RECT owner;
    const TorviDialogTemplate* dialog;
  };
  const int width = screen_.width();
  const int height = screen_.height();
  const Case cases[] = {
      // Centred over an owner that reaches far above the display.
      {"centred over a tall owner", {100, -900, 900, 300}, &kCentredTemplate},
      // Placed by its template below and right of the display's end.
      {"placed past the corner", {width - 300, height - 200, width + 300, height + 300}, &kPlacedTemplate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND owner = MakeOwner(c.owner);
    ASSERT_NE(owner, nullptr);
    HWND dialog = CreateDialogIndirectParamW(nullptr, c.dialog, owner, &QuietProc, 0);
    ASSERT_NE(dialog, nullptr);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    XShownWindow shown;
    ASSERT_TRUE(PumpUntilShown(
        screen_,
        [&](const XShownWindow& w) { return w.x == rect.left && w.y == rect.top && w.width == rect.right - rect.left; },
        &shown));
    EXPECT_TRUE(Inside(shown, width, height))
        << "the dialog at " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    // Its caption and its face are on the display: the face colour under the caption.
    const std::uint32_t face = ScreenColour(GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(PumpUntil(screen_, [&] {
      const kit_testing::XScreenImage image = screen_.Capture(shown.x, shown.y, shown.width, shown.height);
      const int caption = GetSystemMetrics(SM_CYCAPTION);
      int face_below = 0;
      int face_in_caption = 0;
      for (int x = 0; x < image.width; ++x) {
        face_in_caption += image.At(x, caption / 2 + 2) == face;
        face_below += image.At(x, std::min(image.height - 1, caption + 8)) == face;
      }
      return face_below > image.width / 2 && face_in_caption < image.width / 2;
    })) << "no caption over the dialog's face on the display";
    DestroyWindow(dialog);
    DestroyWindow(owner);
    Pump();
  }
}

TEST_F(PlacementTest, AWindowLaidOutAgainstTheScreensRightAndBottomShowsWholeOnTheDisplay) {
  // The screen's size is the display's, as the terminal's first arrangement reads it.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(screen_.width(), width);
  EXPECT_EQ(screen_.height(), height);
  owner_ = CreateWindowExW(0, kOwnerClass, u"", WS_POPUP | WS_VISIBLE, width - 300, height - 200, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(owner_, nullptr);
  XShownWindow shown;
  ASSERT_TRUE(PumpUntilShown(
      screen_, [&](const XShownWindow& w) { return w.width == 300 && w.height == 200; }, &shown));
  EXPECT_TRUE(Inside(shown, screen_.width(), screen_.height()))
      << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
  EXPECT_EQ(screen_.width() - 300, shown.x);
  EXPECT_EQ(screen_.height() - 200, shown.y);
}

TEST_F(PlacementTest, TheMonitorAndADialogCentredWithoutAnOwnerAreTheDisplays) {
  const int width = screen_.width();
  const int height = screen_.height();
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info));
  EXPECT_EQ(0, info.rcMonitor.left);
  EXPECT_EQ(0, info.rcMonitor.top);
  EXPECT_EQ(width, info.rcMonitor.right);
  EXPECT_EQ(height, info.rcMonitor.bottom);
  EXPECT_EQ(nullptr, MonitorFromPoint(POINT{width + 10, 10}, MONITOR_DEFAULTTONULL)) << "past the display";
  // As the sign-on dialog shows: centred on the display, not on the window system's screen.
  HWND dialog = CreateDialogIndirectParamW(nullptr, &kCentredTemplate, nullptr, &QuietProc, 0);
  ASSERT_NE(dialog, nullptr);
  RECT rect{};
  GetWindowRect(dialog, &rect);
  XShownWindow shown;
  ASSERT_TRUE(PumpUntilShown(
      screen_,
      [&](const XShownWindow& w) { return w.width == rect.right - rect.left && w.height == rect.bottom - rect.top; },
      &shown));
  EXPECT_NEAR(width / 2, shown.x + shown.width / 2, 1);
  EXPECT_NEAR(height / 2, shown.y + shown.height / 2, 1);
  DestroyWindow(dialog);
  Pump();
}

// The sign-on dialog is the terminal's first window: it is placed before anything has shown,
// so before Qt has started. It is centred on the display all the same. A child process of its
// own, started without the program's Qt application, makes it.
TEST(FirstDialogPlacementTest, AProcessesFirstDialogMadeBeforeQtStartedIsCentredOnTheDisplay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("TORVI_XDISPLAY_QT_LATER", "1", 1);
  EXPECT_EXIT(
      {
        XScreenForTesting screen;
        const int width = screen.width();
        const int height = screen.height();
        HWND dialog = CreateDialogIndirectParamW(nullptr, &kCentredTemplate, nullptr, &QuietProc, 0);
        RECT rect{};
        GetWindowRect(dialog, &rect);
        const bool centred = dialog != nullptr && std::abs((rect.left + rect.right) / 2 - width / 2) <= 1 &&
                             std::abs((rect.top + rect.bottom) / 2 - height / 2) <= 1;
        if (!centred)
          std::fprintf(stderr, "placed at %d,%d-%d,%d on %dx%d\n", rect.left, rect.top, rect.right, rect.bottom, width,
                       height);
        std::_Exit(centred ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  unsetenv("TORVI_XDISPLAY_QT_LATER");
}

}  // namespace
}  // namespace win32_xdisplay_test
