// The scroll bar calls for a window's own bars and the "ScrollBar" control.
#include <algorithm>

#include "../window_state.h"
#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "scroll_bar_parts.h"
#include "win32/controls.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Two kinds of scroll bar share one set of rules here. The control keeps its own ScrollValues and
// answers the SBM_ messages, while a window's own bars live in the window's scroll array, indexed
// by SB_HORZ or SB_VERT and guarded by UiLock. The public calls take either kind: SB_CTL goes to
// the control's window, the rest to the array. Both ways end in ApplyScrollInfo and
// ReadScrollInfo, so clamping is the same. The lock is released before frame changes and repaints.
class ScrollBarControl : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(lparam);
        if (!info) return 0;
        // Answers the new, clamped position, whereas SBM_SETPOS and SBM_SETRANGE below answer the
        // previous one.
        const int pos = ApplyScrollInfo(&values_, *info);
        if (wparam) Redraw();
        return pos;
      }
      case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lparam);
        if (!info) return FALSE;
        ReadScrollInfo(values_, info);
        return TRUE;
      }
      case SBM_SETPOS: {
        const int previous = values_.pos;
        SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, static_cast<int>(wparam), 0};
        ApplyScrollInfo(&values_, info);
        if (lparam) Redraw();
        return previous;
      }
      case SBM_GETPOS:
        return values_.pos;
      case SBM_SETRANGE:
      case SBM_SETRANGEREDRAW: {
        // A narrower range can move the position, so the old one is read before clamping: at
        // position 80 with no page, a new range of 0 to 50 leaves 50 and answers 80.
        const int previous = values_.pos;
        SCROLLINFO info{sizeof(info), SIF_RANGE, static_cast<int>(wparam), static_cast<int>(lparam), 0, 0, 0};
        ApplyScrollInfo(&values_, info);
        if (message == SBM_SETRANGEREDRAW) Redraw();
        return previous;
      }
      case SBM_GETRANGE:
        if (wparam) *reinterpret_cast<int*>(wparam) = values_.min;
        if (lparam) *reinterpret_cast<int*>(lparam) = values_.max;
        return 0;
      case SBM_ENABLE_ARROWS:
        // One flag covers the whole bar: ESB_DISABLE_BOTH sets it and any other value clears it.
        values_.disabled = wparam == ESB_DISABLE_BOTH;
        Redraw();
        return TRUE;
      // The class has CS_DBLCLKS, so the second press of a quick pair arrives as WM_LBUTTONDBLCLK;
      // treating it alike keeps fast clicks on an arrow from being lost.
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        RECT bar;
        GetWindowRect(window(), &bar);
        // The SHORT casts keep negative client coordinates negative. The press is then moved to
        // screen coordinates because the bar's rectangle is in them too.
        POINT press{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
        ClientToScreen(window(), &press);
        // Does not return until tracking ends. The parent gets the messages, and the control's
        // handle tells it which bar they came from.
        TrackScrollBar(
            window(), parent(), window(), vertical() ? WM_VSCROLL : WM_HSCROLL, vertical(), bar,
            [this] { return values_; }, press);
        return 0;
      }
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  // SBS_HORZ is zero, so a bar without SBS_VERT is horizontal.
  bool vertical() const { return (style() & SBS_VERT) != 0; }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    ColourBrush(WM_CTLCOLORSCROLLBAR, dc);
    DrawScrollBar(dc, values_, client, vertical(), IsWindowEnabled(window()));
  }

  ScrollValues values_;
};

// Guards every index into a window's scroll array that comes from a caller; SB_CTL and SB_BOTH
// must not reach it.
bool IsOwnBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

// Anything but SB_VERT maps to WS_HSCROLL, so callers rule out other bars first.
DWORD BarStyle(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// Shows or hides a window's own bar; the frame is laid out again when that changed.
void ShowOwnBar(HWND window, int bar, bool show) {
  bool changed = false;
  {
    UiGuard lock(UiLock());
    Window* w = FindOrFailLocked(window);
    if (!w) return;
    const DWORD bit = BarStyle(bar);
    const DWORD style = show ? (w->style | bit) : (w->style & ~bit);
    // Compared with the old style so that repeating a call does not lay out the frame again.
    changed = style != w->style;
    w->style = style;
  }
  if (changed) {
    // Runs after the lock is released, because SetWindowPos sends messages to the window.
    // SWP_FRAMECHANGED has the client area computed again, which gives the bar its room or takes
    // it back.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void RedrawFrame(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN); }

}  // namespace

void RegisterScrollBarClass() {
  RegisterSystemClass(WC_SCROLLBARW, &ControlProc<ScrollBarControl>, CS_DBLCLKS, nullptr, 0);
}

// The screen rectangle of a window's own bar (empty when it has none).
RECT OwnScrollBarRect(HWND window, int bar) {
  // The client area leaves out the bars, so each bar lies just beyond its edge. A 300 by 200
  // client at screen (10, 20) with a 17 pixel wide vertical bar gives {310, 20, 327, 220}.
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&client, origin.x, origin.y);
  const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const auto ex_style = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  if (bar == SB_VERT && (style & WS_VSCROLL)) {
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    if (ex_style & WS_EX_LEFTSCROLLBAR) {
      return {client.left - width, client.top, client.left, client.bottom};
    }
    return {client.right, client.top, client.right + width, client.bottom};
  }
  if (bar == SB_HORZ && (style & WS_HSCROLL)) {
    return {client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
  }
  return {0, 0, 0, 0};
}

ScrollValues OwnScrollValues(HWND window, int bar) {
  UiGuard lock(UiLock());
  Window* w = FindLocked(window);
  // An unknown window or bar gives default values. The result is a copy, so it can be used after
  // the lock is gone.
  return w && IsOwnBar(bar) ? w->scroll[bar] : ScrollValues{};
}

}  // namespace win32::internal

using namespace win32::internal;

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (!info) return 0;
  if (bar == SB_CTL) {
    return static_cast<int>(SendMessageW(window, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
  }
  if (!IsOwnBar(bar)) return 0;
  int pos = 0;
  bool can_scroll = false;
  {
    UiGuard lock(UiLock());
    Window* w = FindOrFailLocked(window);
    if (!w) return 0;
    pos = ApplyScrollInfo(&w->scroll[bar], *info);
    can_scroll = CanScroll(w->scroll[bar]);
    // Without SIF_DISABLENOSCROLL the flag keeps what EnableScrollBar last set.
    if (info->fMask & SIF_DISABLENOSCROLL) w->scroll[bar].disabled = !can_scroll;
  }
  // A bar that has nothing to scroll goes away unless it is to stay, disabled.
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
    // Range 0 to 99 with page 100 hides the bar, and page 10 brings it back. A call that sets just
    // the position does not get here and leaves the bar's visibility alone.
    ShowOwnBar(window, bar, can_scroll || (info->fMask & SIF_DISABLENOSCROLL));
  }
  if (redraw) RedrawFrame(window);
  return pos;
}

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
  if (!info) return FALSE;
  if (bar == SB_CTL) {
    return static_cast<BOOL>(SendMessageW(window, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  }
  if (!IsOwnBar(bar)) return FALSE;
  UiGuard lock(UiLock());
  Window* w = FindOrFailLocked(window);
  // Fails for a bar that was neither given values nor switched on by its style. A bar with values
  // stays readable while hidden, because set is still true.
  if (!w || (!w->scroll[bar].set && !(w->style & BarStyle(bar)))) return FALSE;
  ReadScrollInfo(w->scroll[bar], info);
  return TRUE;
}

int SetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
  // Read before the change, since SetScrollInfo answers the new position.
  const int previous = GetScrollPos(window, bar);
  SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(window, bar, &info, redraw);
  return previous;
}

int GetScrollPos(HWND window, int bar) {
  SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, 0, 0};
  // A result of 0 can mean either position 0 or a failed read.
  return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND window, int bar, int min_pos, int max_pos, BOOL redraw) {
  SCROLLINFO info{sizeof(info), SIF_RANGE, min_pos, max_pos, 0, 0, 0};
  SetScrollInfo(window, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, int* min_pos, int* max_pos) {
  // The zeros matter: when the read fails, they are what the caller's variables receive.
  SCROLLINFO info{sizeof(info), SIF_RANGE, 0, 0, 0, 0, 0};
  const BOOL got = GetScrollInfo(window, bar, &info);
  if (min_pos) *min_pos = info.nMin;
  if (max_pos) *max_pos = info.nMax;
  return got;
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
  if (bar == SB_CTL) {
    ShowWindow(window, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  // Must come before the IsOwnBar check, which would turn SB_BOTH away.
  if (bar == SB_BOTH) {
    ShowOwnBar(window, SB_HORZ, show);
    ShowOwnBar(window, SB_VERT, show);
    return TRUE;
  }
  if (!IsOwnBar(bar)) return FALSE;
  ShowOwnBar(window, bar, show);
  return TRUE;
}

BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows) {
  if (bar == SB_CTL) {
    return static_cast<BOOL>(SendMessageW(window, SBM_ENABLE_ARROWS, arrows, 0));
  }
  {
    UiGuard lock(UiLock());
    Window* w = FindOrFailLocked(window);
    if (!w) return FALSE;
    // Relies on SB_HORZ and SB_VERT being the neighbouring values 0 and 1, which are also the
    // array slots.
    for (int b = SB_HORZ; b <= SB_VERT; ++b) {
      if (bar == SB_BOTH || static_cast<int>(bar) == b) {
        w->scroll[b].disabled = arrows == ESB_DISABLE_BOTH;
      }
    }
  }
  RedrawFrame(window);
  return TRUE;
}
