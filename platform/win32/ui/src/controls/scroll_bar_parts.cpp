/*
 * Turns a scroll bar's values into rectangles and mouse input into scroll messages.
 * ApplyScrollInfo keeps the values consistent, and LayoutScrollBar derives the geometry that both
 * drawing and hit-testing use. TrackScrollBar tests the press against that layout, then runs its
 * own message loop, where ScrollPosForThumb reverses the layout's offset calculation. Tracking
 * itself does not write the values: the receiver of the messages has to set the new position.
 */
#include "scroll_bar_parts.h"

#include <algorithm>

#include "control_drawing.h"
#include "win32/dc_draw.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// The last position at which a full page still fits: range 0 to 99 with page 10 gives 99 - 9 = 90.
// A page larger than the range gives min, so the result can serve as the upper bound of a clamp.
int MaxPos(const ScrollValues& v) {
  const int span = v.page > 0 ? static_cast<int>(v.page) - 1 : 0;
  return std::max(v.min, v.max - span);
}

// In pixels. It is also the least room in which a thumb is laid out at all.
constexpr int kMinimumThumb = 8;

}  // namespace

int ApplyScrollInfo(ScrollValues* values, const SCROLLINFO& info) {
  values->set = true;
  if (info.fMask & SIF_RANGE) {
    values->min = info.nMin;
    // A reversed range collapses to the single value nMin, which keeps max >= min for the clamp
    // below.
    values->max = std::max(info.nMin, info.nMax);
  }
  if (info.fMask & SIF_PAGE) {
    const auto range = static_cast<UINT>(values->max - values->min + 1);
    values->page = std::min(info.nPage, range);
  }
  if (info.fMask & SIF_POS) values->pos = info.nPos;
  // Done last and even without SIF_POS, because a new range or page alone can leave the old
  // position out of bounds.
  values->pos = std::clamp(values->pos, values->min, MaxPos(*values));
  values->track = values->pos;
  return values->pos;
}

void ReadScrollInfo(const ScrollValues& values, SCROLLINFO* info) {
  if (info->fMask & SIF_RANGE) {
    info->nMin = values.min;
    info->nMax = values.max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = values.page;
  if (info->fMask & SIF_POS) info->nPos = values.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = values.track;
}

bool CanScroll(const ScrollValues& values) {
  // A page of 0 means no page size was given, so the range alone decides. Range 0 to 9 scrolls
  // with page 9 but not with page 10.
  return values.max > values.min && (values.page == 0 || values.page < static_cast<UINT>(values.max - values.min + 1));
}

ScrollLayout LayoutScrollBar(const ScrollValues& values, const RECT& bar, bool vertical) {
  ScrollLayout layout;
  const int length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
  const int thickness = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  // On a short bar the two arrows share the length: 20 long and 16 thick gives arrows of 10 and no
  // track.
  const int arrow = std::min(thickness, length / 2);
  if (vertical) {
    layout.up = {bar.left, bar.top, bar.right, bar.top + arrow};
    layout.down = {bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    layout.track = {bar.left, layout.up.bottom, bar.right, layout.down.top};
  } else {
    layout.up = {bar.left, bar.top, bar.left + arrow, bar.bottom};
    layout.down = {bar.right - arrow, bar.top, bar.right, bar.bottom};
    layout.track = {layout.up.right, bar.top, layout.down.left, bar.bottom};
  }
  const int room = length - 2 * arrow;
  // Leaves thumb empty, which ScrollPartAt and DrawScrollBar take to mean there is no thumb. The
  // test on room also keeps the clamp's bounds below in order.
  if (!CanScroll(values) || values.disabled || room < kMinimumThumb) return layout;
  const int range = values.max - values.min + 1;
  // The thumb takes the page's share of the room. A bar 200 long and 16 thick has room 168; with
  // range 0 to 99 and page 10 the thumb is 168 * 10 / 100 = 16, and at track 45 the offset is 152
  // * 45 / 90 = 76. The products are 64-bit so that large ranges do not overflow.
  int thumb = values.page > 0
                  ? static_cast<int>(static_cast<long long>(room) * static_cast<long long>(values.page) / range)
                  : thickness;
  thumb = std::clamp(thumb, kMinimumThumb, room);
  const int span = std::max(1, MaxPos(values) - values.min);
  const int offset = static_cast<int>(static_cast<long long>(room - thumb) * (values.track - values.min) / span);
  layout.thumb_length = thumb;
  if (vertical) {
    layout.thumb = {bar.left, layout.track.top + offset, bar.right, layout.track.top + offset + thumb};
  } else {
    layout.thumb = {layout.track.left + offset, bar.top, layout.track.left + offset + thumb, bar.bottom};
  }
  return layout;
}

ScrollPart ScrollPartAt(const ScrollLayout& layout, POINT point, bool vertical) {
  if (PtInRect(&layout.up, point)) return ScrollPart::kLineUp;
  if (PtInRect(&layout.down, point)) return ScrollPart::kLineDown;
  if (PtInRect(&layout.thumb, point)) return ScrollPart::kThumb;
  // With no thumb there is no before or after, so a press on the track counts as nothing; the
  // arrows were tested earlier.
  if (!PtInRect(&layout.track, point) || IsRectEmpty(&layout.thumb)) return ScrollPart::kNone;
  const bool before = vertical ? point.y < layout.thumb.top : point.x < layout.thumb.left;
  return before ? ScrollPart::kPageUp : ScrollPart::kPageDown;
}

int ScrollPosForThumb(const ScrollValues& values, const ScrollLayout& layout, int offset, bool vertical) {
  const int room = (vertical ? layout.track.bottom - layout.track.top : layout.track.right - layout.track.left) -
                   layout.thumb_length;
  // The thumb fills the track, so there is nowhere to drag it and the division below would be by
  // zero.
  if (room <= 0) return values.min;
  offset = std::clamp(offset, 0, room);
  const int span = MaxPos(values) - values.min;
  // Adding half the room rounds to the nearest position. With room 152 and span 90, offset 76
  // gives (6840 + 76) / 152 = 45.
  return values.min + static_cast<int>((static_cast<long long>(offset) * span + room / 2) / room);
}

void DrawScrollBar(HDC dc, const ScrollValues& values, const RECT& bar, bool vertical, bool enabled) {
  const ScrollLayout layout = LayoutScrollBar(values, bar, vertical);
  FillRect(dc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
  // A bar that cannot act still shows its arrows, drawn as not live, but no thumb.
  const bool live = enabled && !values.disabled && CanScroll(values);
  DrawArrowButton(dc, layout.up, vertical ? ArrowDirection::kUp : ArrowDirection::kLeft, false, live);
  DrawArrowButton(dc, layout.down, vertical ? ArrowDirection::kDown : ArrowDirection::kRight, false, live);
  if (live && !IsRectEmpty(&layout.thumb)) DrawButtonFace(dc, layout.thumb, false, false);
}

void TrackScrollBar(HWND capture, HWND target, HWND control, UINT message, bool vertical, const RECT& bar_screen,
                    const std::function<ScrollValues()>& values, POINT press) {
  // Read once: the whole drag is worked out against the values and layout at the press.
  const ScrollValues start = values();
  if (start.disabled || !CanScroll(start)) return;
  const ScrollLayout layout = LayoutScrollBar(start, bar_screen, vertical);
  const ScrollPart part = ScrollPartAt(layout, press, vertical);
  if (part == ScrollPart::kNone) return;
  auto send = [&](WORD code, int pos) {
    SendMessageW(target, message, MAKEWPARAM(code, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(control));
  };
  switch (part) {
    case ScrollPart::kLineUp:
      send(SB_LINEUP, 0);
      break;
    case ScrollPart::kLineDown:
      send(SB_LINEDOWN, 0);
      break;
    case ScrollPart::kPageUp:
      send(SB_PAGEUP, 0);
      break;
    case ScrollPart::kPageDown:
      send(SB_PAGEDOWN, 0);
      break;
    // A press on the thumb sends nothing yet; its messages follow from the moves and the release.
    default:
      break;
  }
  // Where on the thumb it was taken hold of. Subtracting this from later moves keeps the thumb
  // from jumping its edge to the pointer.
  const int grip = vertical ? press.y - layout.thumb.top : press.x - layout.thumb.left;
  int track = start.pos;
  SetCapture(capture);
  for (;;) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Waiting would never end where no release can come, so an empty queue ends the loop.
      if (!PersonCanAnswer()) break;
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      // Posted again so that the outer message loop also sees the quit; this loop has already
      // removed it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == capture && part == ScrollPart::kThumb) {
      POINT at{static_cast<SHORT>(LOWORD(msg.lParam)), static_cast<SHORT>(HIWORD(msg.lParam))};
      ClientToScreen(capture, &at);
      const int leading = (vertical ? at.y - layout.track.top : at.x - layout.track.left) - grip;
      track = ScrollPosForThumb(start, layout, leading, vertical);
      send(SB_THUMBTRACK, track);
      // Moves that drag the thumb are consumed here and not dispatched to the window.
      continue;
    }
    if (msg.message == WM_LBUTTONUP || msg.message == WM_CAPTURECHANGED) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    // A dispatched message may have run code that took the mouse, after which the release might
    // not arrive here.
    if (GetCapture() != capture) break;
  }
  if (GetCapture() == capture) ReleaseCapture();
  // Sent however the loop ended, with the last tracked position, or the starting one if the thumb
  // did not move.
  if (part == ScrollPart::kThumb) send(SB_THUMBPOSITION, track);
  send(SB_ENDSCROLL, 0);
}

}  // namespace win32::internal
