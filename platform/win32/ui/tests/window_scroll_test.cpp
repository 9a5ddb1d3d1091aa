// Scrolling a window's content: the pixels in view move, the children move with them, and only
// the strip the move uncovers is painted again.
#include <gtest/gtest.h>

#include <vector>

#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/region.h"
#include "win32/window_paint.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

constexpr COLORREF kScrollRed = RGB(255, 0, 0);
constexpr COLORREF kScrollBlue = RGB(0, 0, 255);
constexpr COLORREF kScrollGreen = RGB(0, 128, 0);

// Fills what it is asked to paint with `*fill`, with a blue line at y = 20 of the client area,
// and keeps each painted rectangle.
Handler StripPainter(const COLORREF* fill, std::vector<RECT>* painted) {
  // The lambda keeps the two pointers, not copies, so a test can change the fill after the window
  // exists. Whatever they point to must outlive every message the handler gets.
  return [fill, painted](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Claiming the erase as done keeps the class background brush off the window, so its pixels
    // come from WM_PAINT alone.
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    painted->push_back(paint.rcPaint);
    HBRUSH brush = CreateSolidBrush(*fill);
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    HPEN pen = CreatePen(PS_SOLID, 1, kScrollBlue);
    HGDIOBJ old = SelectObject(dc, pen);
    // The line is drawn on each paint, but BeginPaint clips to the update region. When just rows
    // 92 to 99 are invalid, nothing lands on row 20, so a blue pixel elsewhere must have been
    // moved there.
    MoveToEx(dc, 0, 20, nullptr);
    LineTo(dc, 200, 20);
    // The old pen goes back first because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, old);
    DeleteObject(pen);
    EndPaint(window, &paint);
    return 0;
  };
}

// GetWindowRect answers in screen coordinates, so both corners are mapped from the screen (the
// null window) into the parent's client area. That makes the result comparable with the rectangles
// given to MakeChild.
RECT ScrolledChildPlace(HWND parent, HWND child) {
  RECT place;
  GetWindowRect(child, &place);
  POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
  MapWindowPoints(nullptr, parent, corners, 2);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// The base TearDown detaches the handlers and destroys the windows before the members here go
// away, so `painter_` and the two members it points to outlive the messages that use them.
class WindowScrollTest : public WindowTest {
 protected:
  // A 200 x 100 client area painted red, with a child at (150, 50) and one at (150, 5).
  void SetUp() override {
    WindowTest::SetUp();
    // WS_POPUP without a border has no frame, so the client area is the whole window: 300 - 100 =
    // 200 wide and 200 - 100 = 100 high.
    top_ = MakeTopLevel(&painter_, {100, 100, 300, 200}, WS_POPUP | WS_VISIBLE);
    low_ = MakeChild(top_, 1, {150, 50, 180, 70});
    high_ = MakeChild(top_, 2, {150, 5, 180, 15});
    // The first paint is forced here and its record dropped, so `painted_` afterwards holds just
    // what a test itself caused.
    UpdateWindow(top_);
    painted_.clear();
  }

  COLORREF fill_ = kScrollRed;
  std::vector<RECT> painted_;
  Handler painter_ = StripPainter(&fill_, &painted_);
  HWND top_ = nullptr;
  HWND low_ = nullptr;
  HWND high_ = nullptr;
};

TEST_F(WindowScrollTest, ContentAndChildrenMoveUpAndTheUncoveredStripIsPaintedAgain) {
  RECT uncovered{};
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ScrollWindowEx(top_, 0, -8, nullptr, nullptr, region, &uncovered, SW_SCROLLCHILDREN | SW_INVALIDATE),
            SIMPLEREGION);
  // Moving 100 rows up by 8 leaves rows 92 to 99 without content, hence the strip from 92 to 100
  // over the full width.
  EXPECT_TRUE(SameRect(uncovered, {0, 92, 200, 100}));
  RECT box{};
  GetRgnBox(region, &box);
  EXPECT_TRUE(SameRect(box, uncovered));
  DeleteObject(region);
  RECT pending{};
  ASSERT_TRUE(GetUpdateRect(top_, &pending, FALSE));
  EXPECT_TRUE(SameRect(pending, uncovered));
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, low_), {150, 42, 180, 62}));
  // The upper child started at 5 and ends at 5 - 8 = -3; it moves by the full distance even though
  // part of it leaves the client area.
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, high_), {150, -3, 180, 7}));

  // The new colour tells repainted pixels from moved ones: what was on the window before the
  // scroll stays red, and what is painted from now on is green.
  fill_ = kScrollGreen;
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top_);
  ASSERT_EQ(painted_.size(), 1u);
  EXPECT_TRUE(SameRect(painted_[0], uncovered));
  // The line drawn at 20 moved with the content to 12; only the strip took the new fill.
  EXPECT_EQ(image.PixelAt(10, 12), kScrollBlue);
  // Row 20 now shows the former row 28, and row 91 the former row 99, the last row of old content.
  // Green begins at 92.
  EXPECT_EQ(image.PixelAt(10, 20), kScrollRed);
  EXPECT_EQ(image.PixelAt(10, 91), kScrollRed);
  EXPECT_EQ(image.PixelAt(10, 95), kScrollGreen);
}

TEST_F(WindowScrollTest, TheStripFollowsTheDirectionAndTheRectangles) {
  struct Case {
    int dx;
    int dy;
    const RECT* scroll;
    const RECT* clip;
    RECT uncovered;
    int answer;
  };
  const RECT upper{0, 0, 200, 40};
  const RECT left{0, 0, 100, 100};
  // The strip lies on the side the content moves away from: dx = -5 gives columns 195 to 199. A
  // scroll rectangle or a clip confines it, and a move of 300 over a height of 100 uncovers the
  // whole client area.
  const Case cases[] = {
      {0, 6, nullptr, nullptr, {0, 0, 200, 6}, SIMPLEREGION},
      {-5, 0, nullptr, nullptr, {195, 0, 200, 100}, SIMPLEREGION},
      {0, 4, &upper, nullptr, {0, 0, 200, 4}, SIMPLEREGION},
      {0, -4, nullptr, &left, {0, 96, 100, 100}, SIMPLEREGION},
      {0, 300, nullptr, nullptr, {0, 0, 200, 100}, SIMPLEREGION},
      {0, 0, nullptr, nullptr, {0, 0, 0, 0}, NULLREGION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // Dropping any pending update region first means the GetUpdateRect check below speaks for this
    // case's scroll alone.
    ValidateRect(top_, nullptr);
    // Starting from a rectangle that no case expects shows that the call writes its answer, even
    // the empty one for a move of 0, 0.
    RECT uncovered{1, 1, 1, 1};
    EXPECT_EQ(ScrollWindowEx(top_, c.dx, c.dy, c.scroll, c.clip, nullptr, &uncovered, 0), c.answer);
    EXPECT_TRUE(SameRect(uncovered, c.uncovered));
    // Without SW_INVALIDATE nothing is left to paint.
    EXPECT_FALSE(GetUpdateRect(top_, nullptr, FALSE));
  }
  EXPECT_EQ(ScrollWindowEx(reinterpret_cast<HWND>(0x7ff0), 0, 1, nullptr, nullptr, nullptr, nullptr, 0), ERROR);
}

// The upper child (5 to 15) lies inside the 40-row rectangle and the lower one (50 to 70) lies
// below it, so a move by 5 takes the first to 10 and leaves the second at 50.
TEST_F(WindowScrollTest, ARectangleMovesOnlyTheChildrenInIt) {
  const RECT upper{0, 0, 200, 40};
  ScrollWindowEx(top_, 0, 5, &upper, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN);
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, high_), {150, 10, 180, 20}));
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, low_), {150, 50, 180, 70}));
  // The plain call moves children only when it scrolls the whole client area.
  ScrollWindow(top_, 0, 5, &upper, nullptr);
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, high_), {150, 10, 180, 20}));
  ScrollWindow(top_, 0, -5, nullptr, nullptr);
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, high_), {150, 5, 180, 15}));
  EXPECT_TRUE(SameRect(ScrolledChildPlace(top_, low_), {150, 45, 180, 65}));
  RECT pending{};
  // ScrollWindow takes no flags and invalidates what it uncovers by itself, unlike the
  // ScrollWindowEx call above, which did not ask for SW_INVALIDATE.
  ASSERT_TRUE(GetUpdateRect(top_, &pending, FALSE));
}

}  // namespace
}  // namespace win32_test
