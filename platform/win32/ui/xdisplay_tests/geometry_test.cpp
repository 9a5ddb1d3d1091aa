// A shown top-level window moved and sized several times in a row, as a floating frame is
// while it is made and laid out: the display reports each change back late, and the window
// ends where the window system put it last, painted whole, not at a size it had on the way.
#include <gmock/gmock.h>

#include <map>

#include "kit_testing/x_display_for_testing.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"
#include "window_test_support.h"

namespace win32_xdisplay_test {
namespace {

using kit_testing::XScreenForTesting;
using kit_testing::XShownWindow;

constexpr char16_t kGeometryClass[] = u"SizedForXDisplay";
constexpr COLORREF kFace = RGB(20, 150, 120);

LRESULT CALLBACK FaceProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(kFace);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

std::uint32_t ScreenColourOf(COLORREF colour) {
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

class GeometryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTestWindowClass({.name = kGeometryClass, .proc = &FaceProc}));
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  }

  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
    Pump();
  }

  // The window as the display shows it, once it is there at `rect`.
  bool ShownAt(const RECT& rect) {
    XShownWindow shown;
    return PumpUntilShown(
        screen_,
        [&](const XShownWindow& w) {
          return w.x == rect.left && w.y == rect.top && w.width == rect.right - rect.left &&
                 w.height == rect.bottom - rect.top;
        },
        &shown);
  }

  XScreenForTesting screen_;
  HWND window_ = nullptr;
};

TEST_F(GeometryTest, AWindowSizedInARowEndsWhereItWasPutLast) {
  struct Case {
    const char* how;
    RECT first;
    RECT steps[3];
  };
  const Case cases[] = {
      {"grown twice", {300, 300, 340, 320}, {{300, 300, 500, 450}, {200, 150, 700, 650}, {200, 150, 700, 650}}},
      {"moved, then sized", {100, 100, 200, 160}, {{400, 120, 500, 180}, {400, 120, 800, 600}, {420, 140, 820, 620}}},
      {"shrunk after growing", {50, 50, 650, 550}, {{50, 50, 900, 800}, {60, 60, 460, 360}, {80, 80, 480, 380}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    window_ =
        CreateWindowExW(0, kGeometryClass, u"", WS_POPUP | WS_VISIBLE, c.first.left, c.first.top,
                        c.first.right - c.first.left, c.first.bottom - c.first.top, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(ShownAt(c.first));
    for (const RECT& step : c.steps) {
      SetWindowPos(window_, nullptr, step.left, step.top, step.right - step.left, step.bottom - step.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT& last = c.steps[2];
    // A good while, so that every late report of the display has come and been handled.
    PumpUntilQuiet(screen_, 40);
    RECT rect{};
    GetWindowRect(window_, &rect);
    EXPECT_EQ(rect.left, last.left);
    EXPECT_EQ(rect.top, last.top);
    EXPECT_EQ(rect.right, last.right);
    EXPECT_EQ(rect.bottom, last.bottom);
    EXPECT_TRUE(ShownAt(last)) << "the display does not show the window where it was put";
    // Painted whole: its far corner too.
    EXPECT_TRUE(
        PumpUntil(screen_, [&] { return screen_.Pixel(last.right - 3, last.bottom - 3) == ScreenColourOf(kFace); }));
    DestroyWindow(window_);
    window_ = nullptr;
    Pump();
  }
}

}  // namespace
}  // namespace win32_xdisplay_test
