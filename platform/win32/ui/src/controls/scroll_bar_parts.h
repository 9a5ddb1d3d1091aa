// What a scroll bar is made of and how the mouse drives it, shared by the window's own
// bars (drawn in its frame) and the "ScrollBar" control. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_SCROLL_BAR_PARTS_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_SCROLL_BAR_PARTS_H_

#include <functional>

#include "../window_state.h"
#include "win32/scroll_bar.h"
#include "win32/types.h"

namespace win32::internal {

// SetScrollInfo's rules: the range, page and position of `info`'s mask, the position
// clamped to [min, max - max(page - 1, 0)]. Answers the new position.
int ApplyScrollInfo(ScrollValues* values, const SCROLLINFO& info);
void ReadScrollInfo(const ScrollValues& values, SCROLLINFO* info);
// Whether the bar can scroll at all (its range is wider than its page).
bool CanScroll(const ScrollValues& values);

enum class ScrollPart { kNone, kLineUp, kLineDown, kPageUp, kPageDown, kThumb };

struct ScrollLayout {
  RECT up{};
  RECT down{};
  RECT thumb{};
  // The room the thumb moves in.
  RECT track{};
  int thumb_length = 0;
};

ScrollLayout LayoutScrollBar(const ScrollValues& values, const RECT& bar, bool vertical);
ScrollPart ScrollPartAt(const ScrollLayout& layout, POINT point, bool vertical);
// The position a thumb whose leading edge is `offset` pixels into the track stands for.
int ScrollPosForThumb(const ScrollValues& values, const ScrollLayout& layout, int offset, bool vertical);
void DrawScrollBar(HDC dc, const ScrollValues& values, const RECT& bar, bool vertical, bool enabled);

// Follows the left button from `press` (screen) until it is released: sends `message`
// (WM_HSCROLL / WM_VSCROLL) with the SB_ code of the part pressed (SB_THUMBTRACK while
// the thumb is dragged, SB_THUMBPOSITION at the release), then SB_ENDSCROLL, to
// `target` with lParam `control` (null for a window's own bar). `bar_screen` is where the
// bar is; `values` reads its values afresh. Runs a loop of the thread's messages with
// `capture` holding the mouse; where nobody can press a button, a queue left empty ends
// the drag.
void TrackScrollBar(HWND capture, HWND target, HWND control, UINT message, bool vertical, const RECT& bar_screen,
                    const std::function<ScrollValues()>& values, POINT press);

}  // namespace win32::internal

namespace win32::internal {

// A window's own bars, for the frame's drawing and hit-testing in DefWindowProc.
RECT OwnScrollBarRect(HWND window, int bar);
ScrollValues OwnScrollValues(HWND window, int bar);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_SCROLL_BAR_PARTS_H_
