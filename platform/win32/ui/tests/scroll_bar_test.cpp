// Scroll bars: the values' rules, a window's own bars and the "ScrollBar" control.
#include "win32/scroll_bar.h"

#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/controls.h"
#include "win32/system_metrics.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

class ScrollBarTest : public ControlTest {
 protected:
  // The WM_VSCROLL codes and positions `window`'s handler saw.
  Handler Recorder(std::vector<std::pair<int, int>>* seen, HWND* from = nullptr) {
    // The two pointers are captured by value, so what they point at must live as long as the
    // handler can be called. The low word of wparam is the code and the high word the position;
    // lparam is the control's handle, null for a window's own bar.
    return [seen, from](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
      if (message != WM_VSCROLL) return std::nullopt;
      seen->emplace_back(LOWORD(wparam), HIWORD(wparam));
      if (from) *from = reinterpret_cast<HWND>(lparam);
      return 0;
    };
  }
};

TEST_F(ScrollBarTest, ValuesClampAndABarThatFitsGoesAway) {
  HWND window = MakeChild(parent_, 1, {0, 0, 200, 200}, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 20, 0};
  EXPECT_EQ(SetScrollInfo(window, SB_VERT, &info, TRUE), 20);
  // Returns the position before the call, 20. The 95 is cut to nMax - nPage + 1 = 99 - 10 + 1 =
  // 90.
  EXPECT_EQ(SetScrollPos(window, SB_VERT, 95, TRUE), 20);
  EXPECT_EQ(GetScrollPos(window, SB_VERT), 90) << "the last page starts at 90";
  SCROLLINFO got{sizeof(got), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &got));
  EXPECT_EQ(got.nMax, 99);
  EXPECT_EQ(got.nPage, 10u);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 200 - GetSystemMetrics(SM_CXVSCROLL));

  // Six positions, 0 to 5, fit in a page of 10, so nothing is left to scroll: the style bit goes
  // and the client area gets its full 200 back.
  info = {sizeof(info), SIF_RANGE | SIF_PAGE, 0, 5, 10, 0, 0};
  SetScrollInfo(window, SB_VERT, &info, TRUE);
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL);
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 200);
  // With this flag the same values keep the bar instead of removing it, so the style bit returns.
  info.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(window, SB_VERT, &info, TRUE);
  EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ScrollBarTest, ClicksAndThumbDragsOnAWindowsOwnBar) {
  std::vector<std::pair<int, int>> seen;
  Handler handler = Recorder(&seen);
  HWND window = MakeChild(parent_, 1, {0, 0, 200, 200}, &handler, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
  SetScrollInfo(window, SB_VERT, &info, TRUE);
  RECT bar;
  GetWindowRect(window, &bar);
  const int x = bar.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  win32::ClickAtScreenForTesting({x, bar.bottom - arrow / 2});
  Pump();
  // The handler only records and never sets the position, so the bar is still at 0 when the drag
  // starts.
  EXPECT_THAT(seen, ElementsAre(std::make_pair(SB_LINEDOWN, 0), std::make_pair(SB_ENDSCROLL, 0)));

  // The thumb (at the top, position 0) dragged to the bottom of the track.
  seen.clear();
  POINT client_origin{0, 0};
  ClientToScreen(window, &client_origin);
  // The drag takes client coordinates, so the screen points are shifted by the client origin.
  // Three pixels below the upper arrow lands on the thumb.
  const POINT from{x - client_origin.x, bar.top + arrow + 3 - client_origin.y};
  const POINT to{from.x, bar.bottom - client_origin.y};
  win32::MouseMoveAtScreenForTesting({x, bar.top + arrow + 3});
  win32::DragForTesting(window, from, to);
  Pump();
  // Guards the index size() - 2 below; how many SB_THUMBTRACK codes come first is left open.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front().first, SB_THUMBTRACK);
  EXPECT_EQ(seen[seen.size() - 2], std::make_pair(SB_THUMBPOSITION, 90));
  EXPECT_EQ(seen.back().first, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, ControlTellsItsParent) {
  std::vector<std::pair<int, int>> seen;
  HWND from = nullptr;
  on_message_ = Recorder(&seen, &from);
  HWND bar = Make(u"SCROLLBAR", u"", SBS_VERT, {10, 10, 30, 210}, 7);
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_POS, 0, 50, 0, 10, 0};
  SetScrollInfo(bar, SB_CTL, &info, TRUE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  // The control is 200 high, so y 195 falls in its lower arrow. The code arrives with 0 although
  // the position is 10: only the thumb codes carry one.
  win32::ClickForTesting(bar, {10, 195});
  Pump();
  EXPECT_THAT(seen, ElementsAre(std::make_pair(SB_LINEDOWN, 0), std::make_pair(SB_ENDSCROLL, 0)));
  EXPECT_EQ(from, bar);
}

}  // namespace
}  // namespace win32_test
