// Rectangles, z order, showing, minimising and maximising, and finding windows by point.
#include "win32/window_position.h"

#include <algorithm>

#include "qt_ui.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/region.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "window_geometry.h"
#include "window_paint_state.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// A window that is not an MDI child is minimised to the rectangle (-32000, -32000, -31840,
// -31972), made of these four values. For an MDI child only the width and height count: they size
// its caption bar and the places that bars take.
constexpr int kMinimizedX = -32000;
constexpr int kMinimizedY = -32000;
constexpr int kMinimizedWidth = 160;
constexpr int kMinimizedHeight = 28;

// A minimised MDI child stays in sight as a caption bar along the bottom of its client
// window, in the first free place from the left; other windows go out of sight.
RECT MinimizedRectLocked(const Window* window) {
  // Without WS_EX_MDICHILD, or when its parent is not found, the window takes the place out of
  // sight.
  const Window* parent = (window->ex_style & WS_EX_MDICHILD) ? FindLocked(window->parent) : nullptr;
  if (!parent) return {kMinimizedX, kMinimizedY, kMinimizedX + kMinimizedWidth, kMinimizedY + kMinimizedHeight};
  // A client area 300 high puts the bar at 272; one lower than the bar has it at 0, so that the
  // caption still shows from its top.
  const int top = std::max<int>(0, Height(parent->client) - kMinimizedHeight);
  // The search ends because a sibling can take at most one place: with bars at 0 and 160 the third
  // try, 320, is free. The client width sets no limit, so many bars run on past the right edge.
  for (int left = 0;; left += kMinimizedWidth) {
    bool taken = false;
    for (HWND sibling : parent->children) {
      const Window* other = FindLocked(sibling);
      // `other != window` matters because ChangeState marks the window minimised before it asks
      // for the rectangle. Only a bar exactly on a place takes it; one that was dragged elsewhere,
      // or laid out for another parent height, does not count.
      taken =
          taken || (other && other != window && other->minimized && other->rect.left == left && other->rect.top == top);
    }
    if (!taken) return {left, top, left + kMinimizedWidth, top + kMinimizedHeight};
  }
}

// Follows the chain of owners, not parents, so the pop-up of a pop-up counts as owned by the first
// window too. A window is not its own owned window, as the walk starts at its owner.
bool OwnedByLocked(const Window* window, HWND owner) {
  for (const Window* w = FindLocked(window->owner); w; w = FindLocked(w->owner)) {
    if (w->handle == owner) return true;
  }
  return false;
}

// The windows `window` owns (and theirs) stay just above it, in their own order, as the
// system keeps them: an owner brought to the top never hides its pop-ups. Topmost ones
// stay among the topmost.
void KeepOwnedAboveLocked(Window* window) {
  auto& siblings = StateLocked().top_levels;
  std::vector<HWND> owned;
  for (HWND other : siblings) {
    const Window* w = FindLocked(other);
    // An owned window whose topmost state differs from the owner's is left where it is; pulling it
    // along would mix the topmost block at the front of the list with the ordinary windows.
    if (w && (w->ex_style & WS_EX_TOPMOST) == (window->ex_style & WS_EX_TOPMOST) && OwnedByLocked(w, window->handle)) {
      owned.push_back(other);
    }
  }
  if (owned.empty()) return;
  // All owned windows leave the list before the owner is looked up, since each removal shifts
  // places. With A owning P and Q, the order A, P, B, Q becomes P, Q, A, B.
  for (HWND other : owned) std::erase(siblings, other);
  auto it = std::find(siblings.begin(), siblings.end(), window->handle);
  siblings.insert(it, owned.begin(), owned.end());
}

// The front of the sibling list is the top of the z order, and topmost windows form a block at the
// front. The window is taken out first and each branch puts it back exactly once, so it is never
// listed twice. Needs the UI lock held.
void ApplyZOrderLocked(Window* window, HWND insert_after) {
  auto& siblings = SiblingsLocked(window);
  std::erase(siblings, window->handle);
  // The place just below the topmost block. The window itself is already out of the list, so its
  // own WS_EX_TOPMOST bit does not affect the answer.
  auto topmost_end = [&siblings] {
    auto it = siblings.begin();
    while (it != siblings.end()) {
      Window* other = FindLocked(*it);
      if (!other || !(other->ex_style & WS_EX_TOPMOST)) break;
      ++it;
    }
    return it;
  };
  // Only a real top-level window can become topmost; for a child or a message-only window the two
  // topmost requests fall through to the HWND_TOP branch.
  const bool top_level = IsTopLevel(window) && !window->message_only;
  if (insert_after == HWND_TOPMOST && top_level) {
    window->ex_style |= WS_EX_TOPMOST;
    siblings.insert(siblings.begin(), window->handle);
  } else if (insert_after == HWND_NOTOPMOST && top_level) {
    window->ex_style &= ~WS_EX_TOPMOST;
    // With topmost T above A and B, HWND_NOTOPMOST for B gives T, B, A: the top of the ordinary
    // windows, not of the whole list.
    siblings.insert(topmost_end(), window->handle);
  } else if (insert_after == HWND_BOTTOM) {
    // A window sent to the bottom must lose the topmost bit, or a topmost window would stand
    // behind ordinary ones and the block at the front would be broken.
    if (top_level) window->ex_style &= ~WS_EX_TOPMOST;
    siblings.push_back(window->handle);
  } else if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST) {
    // Raising keeps a window in its own group: a topmost one goes to the very front, an ordinary
    // top-level one just below the topmost block, and a child to the front of its siblings.
    const bool topmost = top_level && (window->ex_style & WS_EX_TOPMOST);
    siblings.insert(topmost || !top_level ? siblings.begin() : topmost_end(), window->handle);
  } else {
    auto it = std::find(siblings.begin(), siblings.end(), insert_after);
    // The window goes directly behind `insert_after`; when that handle is not among the siblings,
    // it goes to the front.
    siblings.insert(it == siblings.end() ? siblings.begin() : std::next(it), window->handle);
  }
  // Moving the owner leaves its owned windows at their former places, so they are gathered above
  // it again each time.
  if (top_level) KeepOwnedAboveLocked(window);
}

// Picks who gets the activation when a window is hidden or minimised. A visible owner comes first;
// otherwise it is the highest window of the same thread that is visible, enabled and not
// minimised. Null means that nobody can take it.
HWND NextActiveAfterHideLocked(const Window* hidden) {
  if (Window* owner = FindLocked(hidden->owner); owner && IsVisibleLocked(owner)) {
    return owner->handle;
  }
  for (HWND top : StateLocked().top_levels) {
    Window* window = FindLocked(top);
    // A window being minimised is still visible at this point, so it has to be left out by name
    // and not just by its visibility.
    if (window && window != hidden && window->thread_id == hidden->thread_id && IsVisibleLocked(window) &&
        !window->minimized && IsEnabledLocked(window)) {
      return top;
    }
  }
  return nullptr;
}

// Shows (or hides) after WM_SHOWWINDOW, as ShowWindow does. A child keeps its place among
// its siblings, except a hidden MDI child shown with activation: it comes to the top and
// becomes the active child (WM_CHILDACTIVATE), so that it is not left under the others.
BOOL ShowPlain(HWND handle, bool show, bool activate, bool was_visible, bool child) {
  // WM_SHOWWINDOW goes out only when the visibility changes; showing a window that is already
  // shown still goes on to SetWindowPos, which may raise and activate it.
  if (show != was_visible) SendMessageW(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  const bool raise =
      child && show && activate && !was_visible && (GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
  UINT flags = SWP_NOSIZE | SWP_NOMOVE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  // Without activation the z order stays as well. SetWindowPos is given HWND_TOP below, so leaving
  // out SWP_NOZORDER is what raises the window.
  if (!activate || (child && !raise)) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, flags);
  // Handlers ran inside SetWindowPos and may have destroyed the window, hence the second look at
  // the handle.
  if (raise && IsWindow(handle)) SendMessageW(handle, WM_CHILDACTIVATE, 0, 0);
  return was_visible ? TRUE : FALSE;
}

// Minimise, maximise or restore: a new rectangle, with the state flags set first so that
// WM_SIZE tells the new state. An MDI child maximised or restored with activation comes over
// the other children and becomes the active one, as when it is shown with activation: shown
// maximised from hidden (a placement put back), it would otherwise cover the client area
// from under them.
void ChangeState(HWND handle, int command, bool was_visible, bool activate) {
  RECT target{};
  bool child = false;
  bool raise = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return;
    child = (window->style & WS_CHILD) != 0;
    raise = child && activate && command != SW_MINIMIZE && (window->ex_style & WS_EX_MDICHILD) != 0;
    const bool normal = !window->minimized && !window->maximized;
    // Only a window in its normal state has a rectangle worth coming back to. One at (10, 10, 410,
    // 310) that is maximised and then minimised keeps that rectangle, as the second change starts
    // from a window that is not normal.
    if (normal) window->normal_rect = window->rect;
    if (command == SW_MINIMIZE) {
      // Minimising twice must stop here: `maximized` is already false, and the next line would
      // forget that the window was maximised before.
      if (window->minimized) return;
      window->restore_maximized = window->maximized;
      window->minimized = true;
      window->maximized = false;
      window->style = (window->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
      // Comes after `minimized` is set and `normal_rect` is saved, because MinimizedRectLocked
      // reads the state of the window and its siblings.
      target = MinimizedRectLocked(window);
    } else if (command == SW_MAXIMIZE) {
      window->minimized = false;
      window->maximized = true;
      window->style = (window->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
      if (Window* parent = FindLocked(window->parent)) {
        const RECT client = parent->client;
        // With both styles 0 nothing is taken off, so this is the parent's client area at (0, 0).
        // It is then grown by the child's frame, so that the frame lies outside the parent's
        // client area: for 800 by 600, a frame of 4 and a caption of 20, the target is (-4, -24,
        // 804, 604).
        target = ClientFromWindowRect({0, 0, Width(client), Height(client)}, 0, 0);
        RECT frame = target;
        AdjustWindowRectEx(&frame, window->style, FALSE, window->ex_style);
        target = frame;
      } else if (RECT work{}; DisplayWorkArea(&work)) {
        // On a real display the window is where a window manager shows a maximised window:
        // over the work area exactly. Its borders put beyond the work area, as Windows puts
        // them, would be a place the window manager never gives it, and no report of the
        // window manager's place comes when the window is maximised there already.
        target = work;
      } else {
        // Used when DisplayWorkArea gives no area: the frame is then put beyond the work area, as
        // DefaultMinMaxInfo describes.
        const MINMAXINFO limits = DefaultMinMaxInfo(window->style, window->ex_style);
        target = {limits.ptMaxPosition.x, limits.ptMaxPosition.y, limits.ptMaxPosition.x + limits.ptMaxSize.x,
                  limits.ptMaxPosition.y + limits.ptMaxSize.y};
      }
    } else {
      // A window minimised while maximised goes back to maximised, not to its normal rectangle.
      // `restore_maximized` is used up by this, so the next restore reaches the normal one.
      if (window->minimized && window->restore_maximized) {
        // Marked maximised already, so that the minimised rectangle is not taken for the
        // normal one.
        window->minimized = false;
        window->maximized = true;
        window->restore_maximized = false;
        window->style &= ~WS_MINIMIZE;
        // The nested call takes the lock itself and sends messages, which must go out with the
        // lock released.
        lock.unlock();
        ChangeState(handle, SW_MAXIMIZE, true, activate);
        return;
      }
      window->minimized = false;
      window->maximized = false;
      window->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      target = window->normal_rect;
    }
  }
  if (!was_visible) SendMessageW(handle, WM_SHOWWINDOW, TRUE, 0);
  // WS_MINIMIZE or WS_MAXIMIZE changed above, so SWP_FRAMECHANGED asks for a new client rectangle
  // even if the size happens to stay the same.
  UINT flags = SWP_SHOWWINDOW | SWP_FRAMECHANGED;
  if (!activate || (child && !raise) || command == SW_MINIMIZE) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  // The state flags are already set, so SetWindowPos does not take a minimised or maximised
  // rectangle for the normal one.
  SetWindowPos(handle, HWND_TOP, target.left, target.top, Width(target), Height(target), flags);
  if (raise && IsWindow(handle)) SendMessageW(handle, WM_CHILDACTIVATE, 0, 0);
  if (command == SW_MINIMIZE) {
    HWND next = nullptr;
    {
      UiGuard lock(UiLock());
      // Looked up afresh, since the messages of SetWindowPos may have destroyed the window or
      // moved the activation. It is passed on only if this window is still its thread's active
      // one.
      Window* window = FindLocked(handle);
      ThreadQueue* queue = window ? QueueLocked(window->thread_id) : nullptr;
      if (queue && queue->active == handle) next = NextActiveAfterHideLocked(window);
    }
    if (next) SetActiveWindow(next);
  }
}

void OffsetPoints(LPPOINT points, UINT count, LONG dx, LONG dy) {
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
}

// An unknown or null handle gives (0, 0), which is the screen's origin; MapWindowPoints relies on
// this to take null as the screen.
POINT ClientOriginOf(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  return window ? ClientOriginLocked(window) : POINT{0, 0};
}

// Children are tried from the top down, and the first visible one that holds the point decides:
// siblings beneath it are not tried, even if nothing inside it matches.
Window* DeepestAtLocked(Window* window, POINT screen, bool skip_disabled) {
  for (HWND child : window->children) {
    Window* found = FindLocked(child);
    if (!found || !(found->style & WS_VISIBLE) || !ContainsScreenPointLocked(found, screen)) {
      continue;
    }
    // A disabled child passes the point to its parent, not to the sibling behind it.
    if (skip_disabled && !IsEnabledLocked(found)) return window;
    return DeepestAtLocked(found, screen, skip_disabled);
  }
  return window;
}

}  // namespace

namespace win32::internal {

// Takes the frame, caption and scroll bars off a window rectangle in whatever coordinates it is
// given. It is the one source of frame sizes here: AdjustWindowRectEx measures with it, and hit
// testing finds the caption with it.
RECT ClientFromWindowRect(const RECT& rect, DWORD style, DWORD ex_style) {
  RECT r = rect;
  int frame = 0;
  // One basic frame applies, the sizing frame before the dialog frame before the thin border; the
  // two edge styles add to it. The horizontal metrics serve for top and bottom too.
  if (style & WS_THICKFRAME) {
    frame = GetSystemMetrics(SM_CXFRAME);
  } else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME)) {
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  } else if (style & WS_BORDER) {
    frame = GetSystemMetrics(SM_CXBORDER);
  }
  if (ex_style & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
  if (ex_style & WS_EX_STATICEDGE) frame += GetSystemMetrics(SM_CXBORDER);
  // With a sizing frame of 4, a client edge of 2 and a caption of 20, a window of 200 by 100 at
  // (0, 0) has the client rectangle (6, 26, 194, 94).
  InflateRect(&r, -frame, -frame);
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be there; a plain test
  // would give every bordered window a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    r.top += GetSystemMetrics((ex_style & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  }
  if (style & WS_VSCROLL) {
    if (ex_style & WS_EX_LEFTSCROLLBAR) {
      r.left += GetSystemMetrics(SM_CXVSCROLL);
    } else {
      r.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
  }
  if (style & WS_HSCROLL) r.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  // A window too small for its frame gets an empty client area, not an inverted one: 20 high with
  // a frame of 4 and a caption of 20 gives top 24 and bottom 16, and bottom is raised to 24.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

MINMAXINFO DefaultMinMaxInfo(DWORD style, DWORD ex_style) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT frame{0, 0, 0, 0};
  // An empty rectangle grown by the frame has the frame's width, negated, as its left side. The
  // caption bits are masked out before measuring.
  AdjustWindowRectEx(&frame, style & ~WS_CAPTION, FALSE, ex_style);
  const LONG border = -frame.left;
  MINMAXINFO info{};
  // The maximised size lets the border hang over each side: a work area of 1920 by 1040 at (0, 0)
  // with a border of 4 gives 1928 by 1048 at (-4, -4).
  info.ptMaxSize = {Width(work) + 2 * border, Height(work) + 2 * border};
  info.ptMaxPosition = {work.left - border, work.top - border};
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  return info;
}

bool ContainsScreenPointLocked(const Window* window, POINT screen) {
  const RECT rect = ScreenRectLocked(window);
  if (!PtInRect(&rect, screen)) return false;
  // The region is kept relative to the window's top left corner, so the screen point is shifted
  // first. Without a region the rectangle alone decides.
  return !window->region || PtInRegion(window->region, screen.x - rect.left, screen.y - rect.top);
}

// The order of the tests sets the answer where areas meet: outside, client, scroll bars, sizing
// frame, caption, and HTBORDER for what is left. Buttons and corners are worked out from system
// metrics alone.
LRESULT DefaultHitTestLocked(const Window* window, POINT screen) {
  const RECT outer = ScreenRectLocked(window);
  if (!PtInRect(&outer, screen)) return HTNOWHERE;
  const POINT origin = ClientOriginLocked(window);
  const RECT client{origin.x, origin.y, origin.x + Width(window->client), origin.y + Height(window->client)};
  if (PtInRect(&client, screen)) return HTCLIENT;
  const DWORD style = window->style;
  if ((style & WS_VSCROLL) && screen.y >= client.top && screen.y < client.bottom) {
    const bool left = window->ex_style & WS_EX_LEFTSCROLLBAR;
    if (left ? screen.x < client.left : screen.x >= client.right) return HTVSCROLL;
  }
  if ((style & WS_HSCROLL) && screen.x >= client.left && screen.x < client.right && screen.y >= client.bottom) {
    return HTHSCROLL;
  }
  if (style & WS_THICKFRAME) {
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // Corner grips reach one caption height along each edge. With a frame of 4 and a caption of
    // 20, the point 2 in from the left and 15 down is HTTOPLEFT, while 2 in and 50 down is HTLEFT.
    const int corner = GetSystemMetrics(SM_CYCAPTION);
    const bool left = screen.x < outer.left + frame;
    const bool right = screen.x >= outer.right - frame;
    const bool top = screen.y < outer.top + frame;
    const bool bottom = screen.y >= outer.bottom - frame;
    const bool near_left = screen.x < outer.left + corner;
    const bool near_right = screen.x >= outer.right - corner;
    const bool near_top = screen.y < outer.top + corner;
    const bool near_bottom = screen.y >= outer.bottom - corner;
    // Corners go before edges, because a point in a corner also passes an edge test.
    if ((top && near_left) || (left && near_top)) return HTTOPLEFT;
    if ((top && near_right) || (right && near_top)) return HTTOPRIGHT;
    if ((bottom && near_left) || (left && near_bottom)) return HTBOTTOMLEFT;
    if ((bottom && near_right) || (right && near_bottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
  }
  if ((style & WS_CAPTION) == WS_CAPTION) {
    // The styles that would move the top past the caption are masked out, so `inner` begins where
    // the caption does. On a sizable window with a frame of 4 and a caption of 20, that is rows 4
    // to 23.
    const RECT inner = ClientFromWindowRect(outer, style & ~WS_CAPTION & ~(WS_VSCROLL | WS_HSCROLL),
                                            window->ex_style & ~WS_EX_CLIENTEDGE);
    const int caption = GetSystemMetrics((window->ex_style & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    if (screen.y >= inner.top && screen.y < inner.top + caption) {
      if (style & WS_SYSMENU) {
        // Each button is a square of the caption's height, laid out from the right. With
        // `inner.right` 796 and a caption of 20, close begins at 776, maximise at 756 and minimise
        // at 736; without a maximise box, minimise moves up to 756.
        int right = inner.right;
        if (screen.x >= right - caption) return HTCLOSE;
        right -= caption;
        if (style & WS_MAXIMIZEBOX) {
          if (screen.x >= right - caption) return HTMAXBUTTON;
          right -= caption;
        }
        if (style & WS_MINIMIZEBOX) {
          if (screen.x >= right - caption) return HTMINBUTTON;
        }
        if (screen.x < inner.left + caption) return HTSYSMENU;
      }
      return HTCAPTION;
    }
  }
  return HTBORDER;
}

}  // namespace win32::internal

// Copies the state under the lock and acts after releasing it, since both ShowPlain and
// ChangeState send messages. The result is the window's own WS_VISIBLE bit from before the call,
// whatever its parents show.
BOOL ShowWindow(HWND handle, int command) {
  bool was_visible = false;
  bool minimized = false;
  bool maximized = false;
  bool child = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    was_visible = (window->style & WS_VISIBLE) != 0;
    minimized = window->minimized;
    maximized = window->maximized;
    child = (window->style & WS_CHILD) != 0;
  }
  switch (command) {
    case SW_HIDE:
      if (!was_visible) return FALSE;
      return ShowPlain(handle, false, false, was_visible, child);
    // The minimising commands all behave alike: none activates the window, and ChangeState passes
    // the activation on if the window had it.
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      ChangeState(handle, SW_MINIMIZE, was_visible, false);
      return was_visible;
    case SW_SHOWMAXIMIZED:
      ChangeState(handle, SW_MAXIMIZE, was_visible, true);
      return was_visible;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
      // Only a minimised or maximised window has something to restore; a normal one is just shown
      // where it is.
      if (minimized || maximized) {
        ChangeState(handle, SW_RESTORE, was_visible, command != SW_SHOWNOACTIVATE);
        return was_visible;
      }
      return ShowPlain(handle, true, command != SW_SHOWNOACTIVATE, was_visible, child);
    // SW_SHOWNA and SW_SHOW leave a minimised or maximised window in that state and change only
    // its visibility, unlike the restoring commands above.
    case SW_SHOWNA:
      return ShowPlain(handle, true, false, was_visible, child);
    case SW_SHOW:
    default:
      return ShowPlain(handle, true, true, was_visible, child);
  }
}

BOOL IsWindowVisible(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  // Asks about the parents too, so a child with WS_VISIBLE inside a hidden window counts as not
  // visible.
  return window && IsVisibleLocked(window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  return window && window->minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  return window && window->maximized ? TRUE : FALSE;
}

// Works in steps: read the old place under the lock, let the window change the request and compute
// its client area with the lock released, store the result under the lock again, then tell the
// widget and the window and settle the activation. ShowWindow, MoveWindow and the deferred batch
// all end here.
BOOL SetWindowPos(HWND handle, HWND insert_after, int x, int y, int width, int height, UINT flags) {
  WINDOWPOS pos{handle, insert_after, x, y, width, height, flags};
  RECT old_rect{};
  RECT old_client{};
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    old_rect = window->rect;
    old_client = window->client;
    // The ignored arguments are replaced by the present values, so that the WM_WINDOWPOSCHANGING
    // handler sees a true rectangle and the comparisons below find no change.
    if (flags & SWP_NOMOVE) {
      pos.x = old_rect.left;
      pos.y = old_rect.top;
    }
    if (flags & SWP_NOSIZE) {
      pos.cx = Width(old_rect);
      pos.cy = Height(old_rect);
    }
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessageW(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  }
  // The handler may have rewritten `pos`, so the rectangle is built from it and not from the
  // arguments. Negative sizes become 0.
  const RECT new_rect{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
  const bool sized = Width(new_rect) != Width(old_rect) || Height(new_rect) != Height(old_rect);
  const bool moved = new_rect.left != old_rect.left || new_rect.top != old_rect.top;
  // A pure move carries the client area along with the window; only a new size or SWP_FRAMECHANGED
  // needs WM_NCCALCSIZE.
  RECT new_client = old_client;
  OffsetRect(&new_client, new_rect.left - old_rect.left, new_rect.top - old_rect.top);
  if (sized || (pos.flags & SWP_FRAMECHANGED)) {
    // The first rectangle goes in as the proposed window rectangle and comes back as the client
    // rectangle, in the same coordinates.
    NCCALCSIZE_PARAMS params{{new_rect, old_rect, old_client}, &pos};
    SendMessageW(handle, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    new_client = params.rgrc[0];
  }

  bool top_level = false;
  bool visible_now = false;
  bool hid_active = false;
  HWND next_active = nullptr;
  bool same_thread = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    // Any of the messages above may have destroyed the window; nothing has been stored yet.
    if (!window) return FALSE;
    same_thread = window->thread_id == CurrentThread();
    const bool was_visible = (window->style & WS_VISIBLE) != 0;
    window->rect = new_rect;
    window->client = new_client;
    // The normal rectangle follows each move of a normal window. ChangeState sets its flags before
    // calling, which keeps minimised and maximised places out of it.
    if (!window->minimized && !window->maximized) window->normal_rect = new_rect;
    bool reordered = false;
    if (!(pos.flags & SWP_NOZORDER)) {
      // A copy of the order tells whether the z order really changed: raising a child that is
      // already on top need not redraw the parent.
      const std::vector<HWND> order_before = SiblingsLocked(window);
      ApplyZOrderLocked(window, pos.hwndInsertAfter);
      reordered = SiblingsLocked(window) != order_before;
    }
    if (pos.flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW) window->style &= ~WS_VISIBLE;
    visible_now = (window->style & WS_VISIBLE) != 0;
    top_level = IsTopLevel(window) && !window->message_only;
    // These two bits tell the WM_WINDOWPOSCHANGED handler whether the client area changed its size
    // or place.
    if (Width(new_client) == Width(old_client) && Height(new_client) == Height(old_client)) {
      pos.flags |= SWP_NOCLIENTSIZE;
    }
    if (new_client.left == old_client.left && new_client.top == old_client.top) {
      pos.flags |= SWP_NOCLIENTMOVE;
    }
    const bool redraw = !(pos.flags & SWP_NOREDRAW);
    if (was_visible && !visible_now) {
      // A hidden window has nothing left to paint, so its update area is dropped, while the parent
      // draws the place it covered.
      ValidateLocked(window, nullptr);
      if (!top_level) InvalidateParentAreaLocked(window, old_rect);
      ThreadQueue* queue = QueueLocked(window->thread_id);
      hid_active = queue && queue->active == handle;
      // Chosen after WS_VISIBLE is cleared but applied only after the messages below, because
      // SetActiveWindow is called without the lock.
      if (hid_active) next_active = NextActiveAfterHideLocked(window);
    } else if (visible_now && redraw && (!was_visible || sized || moved || (pos.flags & SWP_FRAMECHANGED))) {
      // The place a child leaves must be drawn by its parent; the new place is covered by
      // redrawing the child itself.
      if (!top_level && was_visible && (sized || moved)) {
        InvalidateParentAreaLocked(window, old_rect);
      }
      InvalidateWholeLocked(window);
    } else if (visible_now && redraw && reordered && !top_level) {
      // A child raised or lowered among its siblings: where it stands, what is now on top
      // draws again (what the other covered comes to light).
      InvalidateParentAreaLocked(window, new_rect);
    }
  }
  // The widget follows the stored rectangle before the window hears of its change, and only on the
  // window's own thread.
  if (top_level && same_thread) SyncWindowWidget(handle);
  SendMessageW(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (hid_active) {
    if (next_active) {
      SetActiveWindow(next_active);
    } else {
      UiGuard lock(UiLock());
      // The handler of WM_WINDOWPOSCHANGED may have activated another window, so the active handle
      // is cleared only if it is still this one.
      if (ThreadQueue* queue = QueueLocked(CurrentThread()); queue && queue->active == handle) {
        queue->active = nullptr;
      }
    }
  } else if (top_level && same_thread && visible_now && !(flags & SWP_NOACTIVATE) && !(flags & SWP_HIDEWINDOW)) {
    SetActiveWindow(handle);
  }
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // The null `insert_after` equals HWND_TOP, but SWP_NOZORDER keeps it from being used.
  return SetWindowPos(window, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// SWP_NOACTIVATE is not given, so a visible top-level window of the calling thread is activated as
// well as raised.
BOOL BringWindowToTop(HWND window) { return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

namespace {
// What an HDWP points to. BeginDeferWindowPos creates it and EndDeferWindowPos deletes it, so the
// handle must not be used after that.
struct DeferredPositions {
  std::vector<WINDOWPOS> positions;
};
}  // namespace

HDWP BeginDeferWindowPos(int count) {
  auto* batch = new DeferredPositions;
  // The count is only a hint for memory, and more positions may be added. A negative one cast to
  // size_t would ask for an enormous block, hence the limit at 0.
  batch->positions.reserve(static_cast<size_t>(std::max(count, 0)));
  return batch;
}

HDWP DeferWindowPos(HDWP batch, HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags) {
  if (!batch) return nullptr;
  static_cast<DeferredPositions*>(batch)->positions.push_back(
      WINDOWPOS{window, insert_after, x, y, width, height, flags});
  return batch;
}

BOOL EndDeferWindowPos(HDWP batch) {
  if (!batch) return FALSE;
  std::unique_ptr<DeferredPositions> owned(static_cast<DeferredPositions*>(batch));
  // The moves are made one by one in the order they were added, each with its own messages. A
  // window that is gone by then does not stop the rest.
  for (const WINDOWPOS& pos : owned->positions) {
    SetWindowPos(pos.hwnd, pos.hwndInsertAfter, pos.x, pos.y, pos.cx, pos.cy, pos.flags);
  }
  return TRUE;
}

namespace {

// The desktop's rect is the screen's, in both its window and its client coordinates.
BOOL WindowOrDesktopRect(HWND handle, LPRECT rect, RECT (*rect_of)(const Window* window)) {
  if (!rect) return FALSE;
  UiGuard lock(UiLock());
  // The test for a non-null handle keeps null from matching a desktop handle that is itself null.
  if (handle && handle == StateLocked().desktop) {
    *rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  Window* window = FindOrFailLocked(handle);
  if (!window) return FALSE;
  *rect = rect_of(window);
  return TRUE;
}

}  // namespace

BOOL GetWindowRect(HWND handle, LPRECT rect) {
  return WindowOrDesktopRect(handle, rect, [](const Window* window) { return ScreenRectLocked(window); });
}

BOOL GetClientRect(HWND handle, LPRECT rect) {
  return WindowOrDesktopRect(handle, rect, [](const Window* window) {
    return RECT{0, 0, Width(window->client), Height(window->client)};
  });
}

BOOL ScreenToClient(HWND handle, LPPOINT point) {
  // ClientOriginOf answers (0, 0) for an unknown window, which would pass for a successful
  // conversion, so the handle is checked first.
  if (!point || !IsWindow(handle)) return FALSE;
  const POINT origin = ClientOriginOf(handle);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND handle, LPPOINT point) {
  if (!point || !IsWindow(handle)) return FALSE;
  const POINT origin = ClientOriginOf(handle);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  const POINT a = ClientOriginOf(from);
  const POINT b = ClientOriginOf(to);
  // Both origins are in screen coordinates, so their difference maps one window to the other: from
  // (100, 50) to (30, 20) adds (70, 30), and the point (5, 5) becomes (75, 35).
  const LONG dx = a.x - b.x;
  const LONG dy = a.y - b.y;
  if (points) OffsetPoints(points, count, dx, dy);
  // A result of 0 is also right for two windows with the same origin; clearing the last error lets
  // a caller tell that from a failure.
  SetLastError(ERROR_SUCCESS);
  return MAKELONG(static_cast<short>(dx), static_cast<short>(dy));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style) {
  if (!rect) return FALSE;
  // The frame is measured on a sample rectangle large enough that ClientFromWindowRect does not
  // have to clip it. With a frame of 4 and a caption of 20, (0, 0, 300, 200) grows to (-4, -24,
  // 304, 204).
  const RECT probe{0, 0, 1000, 1000};
  // Scroll bars are left out of the measure, so a window sized this way loses their width from its
  // client area.
  const RECT client = ClientFromWindowRect(probe, style & ~(WS_VSCROLL | WS_HSCROLL), ex_style);
  rect->left -= client.left - probe.left;
  rect->top -= client.top - probe.top;
  rect->right += probe.right - client.right;
  rect->bottom += probe.bottom - client.bottom;
  if (menu) rect->top -= GetSystemMetrics(SM_CYMENU);
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

HWND WindowFromPoint(POINT point) {
  UiGuard lock(UiLock());
  for (HWND top : StateLocked().top_levels) {
    Window* window = FindLocked(top);
    if (!window || !(window->style & WS_VISIBLE) || !ContainsScreenPointLocked(window, point)) {
      continue;
    }
    // A disabled top-level window ends the search with null; the window behind it does not get the
    // point.
    if (!IsEnabledLocked(window)) return nullptr;
    return DeepestAtLocked(window, point, true)->handle;
  }
  return nullptr;
}

// Looks only at direct children, with the point in the parent's client coordinates, which child
// rectangles share. A child that the flags skip lets the ones behind it be tried. Outside the
// client area the result is null; over no child it is the parent itself.
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(parent);
  if (!window) return nullptr;
  const RECT client{0, 0, Width(window->client), Height(window->client)};
  if (!PtInRect(&client, point)) return nullptr;
  for (HWND child : window->children) {
    Window* found = FindLocked(child);
    if (!found || !PtInRect(&found->rect, point)) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(found->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && !IsEnabledLocked(found)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (found->ex_style & WS_EX_TRANSPARENT)) continue;
    return child;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) { return ChildWindowFromPointEx(parent, point, CWP_ALL); }

BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = window->minimized && window->restore_maximized ? WPF_RESTORETOMAXIMIZED : 0;
  // Minimised is tested first, and a window that will go back to maximised says so through
  // `flags`.
  placement->showCmd = window->minimized ? SW_SHOWMINIMIZED : window->maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement->ptMinPosition = {-1, -1};
  placement->ptMaxPosition = {-1, -1};
  placement->rcNormalPosition = window->minimized || window->maximized ? window->normal_rect : window->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
  bool normal = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    // Stored before ShowWindow runs, so that a minimised or maximised window restored by this call
    // already goes to the new place.
    window->normal_rect = placement->rcNormalPosition;
    window->restore_maximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
    normal = !window->minimized && !window->maximized;
  }
  const int command = static_cast<int>(placement->showCmd);
  // A normal window shown maximised or minimised goes there at once, as on Windows, without
  // showing at its normal place on the way; that place is still the one it is restored to.
  const bool to_normal = command != SW_SHOWMAXIMIZED && command != SW_SHOWMINIMIZED && command != SW_MINIMIZE &&
                         command != SW_SHOWMINNOACTIVE && command != SW_FORCEMINIMIZE;
  const RECT& r = placement->rcNormalPosition;
  if (normal && to_normal) {
    SetWindowPos(handle, nullptr, r.left, r.top, Width(r), Height(r), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(handle, command);
  // ChangeState has just saved the window's old rectangle as the normal one, because the window
  // was normal when it started; the requested rectangle is put back over it.
  if (normal && !to_normal) {
    UiGuard lock(UiLock());
    if (Window* window = FindLocked(handle)) window->normal_rect = r;
  }
  return TRUE;
}
