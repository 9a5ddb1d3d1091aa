// Moving and sizing a window with the mouse: a press on the caption or a sizing border
// runs the loop that tells the window before every change, honours what it answers and
// ends at the release, at Escape or when the capture goes.
#include <gmock/gmock.h>

#include <string>

#include "win32/size_move.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using ::testing::ElementsAre;
using win32::DragForTesting;
using win32::KeyDownForTesting;
using win32::KeyUpForTesting;
using win32::MouseDownForTesting;
using win32::MouseMoveForTesting;
using win32::MouseUpForTesting;
using win32::PumpUntilIdleForTesting;

std::string Text(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

class SizeMoveTest : public WindowTest {
 protected:
  void SetUp() override {
    handler_ = [this](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
      switch (message) {
        case WM_ENTERSIZEMOVE:
          log_.push_back("enter");
          break;
        case WM_EXITSIZEMOVE:
          log_.push_back("exit");
          break;
        case WM_MOVING:
        case WM_SIZING: {
          auto* rect = reinterpret_cast<RECT*>(lparam);
          proposed_ = *rect;
          edge_ = static_cast<int>(wparam);
          if (keep_) *rect = keep_.value();
          return TRUE;
        }
        default:
          break;
      }
      return std::nullopt;
    };
    window_ = MakeTopLevel(&handler_, RECT{100, 100, 500, 400});
  }
  // A point of the window in its client coordinates, from one in window coordinates.
  POINT FromWindow(int x, int y) const {
    RECT outer;
    GetWindowRect(window_, &outer);
    POINT point{outer.left + x, outer.top + y};
    ScreenToClient(window_, &point);
    return point;
  }
  RECT Rect() const {
    RECT rect;
    GetWindowRect(window_, &rect);
    return rect;
  }

  Handler handler_;
  HWND window_ = nullptr;
  std::vector<std::string> log_;
  RECT proposed_{};
  int edge_ = -1;
  std::optional<RECT> keep_;
};

TEST_F(SizeMoveTest, TheCaptionMovesTheWindowAndTheCornerSizesItNoSmallerThanItsMinimum) {
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  DragForTesting(window_, FromWindow(60, caption / 2 + 4), FromWindow(100, caption / 2 + 34));
  PumpUntilIdleForTesting();
  EXPECT_THAT(log_, ElementsAre("enter", "exit"));
  EXPECT_EQ(edge_, 0);
  EXPECT_EQ(Text(Rect()), "140,130,540,430");
  EXPECT_EQ(GetCapture(), nullptr);

  // The bottom-right corner: 50 narrower and 20 shorter, then past the top-left corner.
  // (Test input goes to the window under the mouse until the loop has the capture, so the
  // drags stay over the window.)
  log_.clear();
  DragForTesting(window_, FromWindow(398, 298), FromWindow(348, 278));
  PumpUntilIdleForTesting();
  EXPECT_EQ(edge_, WMSZ_BOTTOMRIGHT);
  EXPECT_EQ(Text(Rect()), "140,130,490,410");
  DragForTesting(window_, FromWindow(348, 278), FromWindow(5, 5));
  PumpUntilIdleForTesting();
  const RECT small = Rect();
  EXPECT_EQ(small.left, 140);
  EXPECT_EQ(small.top, 130);
  EXPECT_GT(small.right - small.left, 0);
  EXPECT_EQ(small.right - small.left, GetSystemMetrics(SM_CXMINTRACK));
  EXPECT_EQ(small.bottom - small.top, GetSystemMetrics(SM_CYMINTRACK));
}

TEST_F(SizeMoveTest, TheWindowsAnswerToSizingIsWhatIsAppliedAndEscapeOrALostCaptureRestores) {
  // A window that keeps its rectangle while the user drags, as a frame that sizes only at
  // the release does.
  const RECT start = Rect();
  keep_ = start;
  DragForTesting(window_, FromWindow(1, 150), FromWindow(61, 150));
  PumpUntilIdleForTesting();
  EXPECT_EQ(edge_, WMSZ_LEFT);
  EXPECT_EQ(proposed_.left, start.left + 60);
  EXPECT_EQ(proposed_.right, start.right);
  EXPECT_EQ(Text(Rect()), Text(start));
  keep_.reset();

  MouseDownForTesting(window_, FromWindow(60, 10));
  MouseMoveForTesting(window_, FromWindow(160, 60));
  KeyDownForTesting(VK_ESCAPE);
  PumpUntilIdleForTesting();
  KeyUpForTesting(VK_ESCAPE);
  MouseUpForTesting(window_, FromWindow(160, 60));
  PumpUntilIdleForTesting();
  EXPECT_EQ(proposed_.left, start.left + 100);
  EXPECT_EQ(Text(Rect()), Text(start));

  // A loop left without its capture puts the window back too.
  log_.clear();
  Handler thief = [&](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_MOVING) ReleaseCapture();
    return handler_(window, message, wparam, lparam);
  };
  SetHandler(window_, &thief);
  DragForTesting(window_, FromWindow(60, 10), FromWindow(90, 40));
  PumpUntilIdleForTesting();
  EXPECT_EQ(Text(Rect()), Text(start));
  EXPECT_THAT(log_, ElementsAre("enter", "exit"));
}

// A quick click whose release the queue read before the move began (a window that looked
// at its queue while it handled the press) moves nothing and leaves no loop behind to eat
// what comes next: the window's Escape after it reaches the window. Both ways of starting
// the move: a press on the caption, and a face that passes its press on as SC_MOVE.
TEST_F(SizeMoveTest, AClickWhoseReleaseWasReadBeforeTheMoveBeganMovesNothingAndKeepsTheKeysAfterIt) {
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  struct Case {
    const char* name;
    UINT press;
    POINT at;
    bool pass_on;
  };
  const Case cases[] = {
      {"caption", WM_NCLBUTTONDOWN, FromWindow(60, caption / 2 + 4), false},
      {"face", WM_LBUTTONDOWN, POINT{40, 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    const RECT start = Rect();
    Handler looks = [&](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
      if (message == WM_KEYDOWN && wparam == VK_ESCAPE) log_.push_back("escape");
      if (message == c.press) {
        MSG peeked;
        PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE);
        if (c.pass_on) {
          SendMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
          return 0;
        }
      }
      return handler_(window, message, wparam, lparam);
    };
    SetHandler(window_, &looks);
    SetFocus(window_);
    MouseDownForTesting(window_, c.at);
    MouseUpForTesting(window_, c.at);
    KeyDownForTesting(VK_ESCAPE);
    KeyUpForTesting(VK_ESCAPE);
    PumpUntilIdleForTesting();
    EXPECT_THAT(log_, ElementsAre("escape"));
    EXPECT_EQ(Text(Rect()), Text(start));
    EXPECT_EQ(GetCapture(), nullptr);
  }
  SetHandler(window_, &handler_);
}

}  // namespace
}  // namespace win32_test
