// Routing input to windows; focus, activation and capture; key state.
#include <algorithm>

#include "input_injection.h"
#include "input_keys.h"
#include "qt_ui.h"
#include "queue.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/time_ticks.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_position.h"
#include "window_geometry.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// Used by TrackMouseEvent when the caller passes HOVER_DEFAULT as the hover time.
constexpr UINT kDefaultHoverMs = 400;

HWND Activate(HWND handle, bool by_click);

// Bit 0x80 of a key's byte means it is held; bit 0x01 is its toggle state, as for Caps Lock.
bool Down(const BYTE* keys, int key) { return (keys[key] & 0x80) != 0; }

// Records a press or release in a 256-byte key table. Used both for a queue's key_state and for
// the global async_keys.
void SetKey(BYTE* keys, UINT key, bool down, bool toggle) {
  auto apply = [keys, down, toggle](UINT k) {
    if (down) {
      // The toggle flips only on the change from up to down, so auto-repeat does not flip Caps
      // Lock again. Byte values over two taps: 0x00, 0x81, 0x01, 0x80, 0x00.
      if (toggle && !(keys[k] & 0x80)) keys[k] ^= 0x01;
      keys[k] |= 0x80;
    } else {
      keys[k] &= static_cast<BYTE>(~0x80);
    }
  };
  apply(key);
  // Input names the generic modifier, so the left-hand key is kept in step with it for callers
  // that ask for VK_LSHIFT and the like.
  if (key == VK_SHIFT) apply(VK_LSHIFT);
  if (key == VK_CONTROL) apply(VK_LCONTROL);
  if (key == VK_MENU) apply(VK_LMENU);
}

// The MK_ flags for the wParam of client mouse and wheel messages. RouteMouseLocked updates the
// key table first, so a button-down message carries its own button's flag and a button-up message
// does not.
WPARAM MouseKeys(const BYTE* keys) {
  WPARAM flags = 0;
  if (Down(keys, VK_LBUTTON)) flags |= MK_LBUTTON;
  if (Down(keys, VK_RBUTTON)) flags |= MK_RBUTTON;
  if (Down(keys, VK_MBUTTON)) flags |= MK_MBUTTON;
  if (Down(keys, VK_SHIFT)) flags |= MK_SHIFT;
  if (Down(keys, VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

// Relies on the order down, up, double click of the message numbers: WM_LBUTTONDOWN is 0x201,
// WM_LBUTTONUP 0x202, WM_LBUTTONDBLCLK 0x203. A button that is neither right nor middle counts as
// left.
UINT ButtonMessage(UINT button, RawInput::Kind kind, bool double_click) {
  const UINT base = button == VK_RBUTTON ? WM_RBUTTONDOWN : button == VK_MBUTTON ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
  if (kind == RawInput::Kind::kMouseUp) return base + 1;
  return double_click ? base + 2 : base;
}

// Knows client-area messages only; a WM_NC message has to be shifted back to its client twin
// before asking.
bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

// The top-level window under a screen point, in z order.
Window* TopLevelAtLocked(POINT screen) {
  for (HWND top : StateLocked().top_levels) {
    Window* window = FindLocked(top);
    if (window && (window->style & WS_VISIBLE) && ContainsScreenPointLocked(window, screen)) {
      return window;
    }
  }
  return nullptr;
}

// The window that takes the mouse at the point inside `window`, which contains it: the deepest
// visible child, top of the z order first, whose WM_NCHITTEST answer is not HTTRANSPARENT.
// A transparent window hands the point on to the siblings beneath it, then to its parent; a
// disabled child keeps the input at its parent. Null when every window on the way was
// transparent or went away meanwhile (the lock is let go for each WM_NCHITTEST).
Window* HitTestLocked(UiGuard& lock, Window* window, POINT screen, LRESULT* hit) {
  // Kept because the pointer may not outlive the unlocking below or in a recursive call; the
  // window is found again by its handle.
  const HWND handle = window->handle;
  // Reached only for a disabled top-level window, since the loop below stops at a disabled child.
  // No WM_NCHITTEST is sent; HTERROR makes RouteMouseLocked drop the input after WM_SETCURSOR.
  if (!IsEnabledLocked(window)) {
    *hit = HTERROR;
    return window;
  }
  // A copy, because handlers run during the recursion may add, remove or reorder children.
  const std::vector<HWND> children = window->children;
  for (HWND child_handle : children) {
    Window* child = FindLocked(child_handle);
    if (!child || !(child->style & WS_VISIBLE) || !ContainsScreenPointLocked(child, screen)) {
      continue;
    }
    // Leaves the loop rather than skipping the child, so siblings beneath it get no chance and
    // this window is asked itself.
    if (!IsEnabledLocked(child)) break;
    if (Window* found = HitTestLocked(lock, child, screen, hit)) return found;
  }
  // The handler may call back into functions that take this lock, so the message goes out without
  // it.
  lock.unlock();
  *hit = SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y)));
  lock.lock();
  Window* self = FindLocked(handle);
  return self && *hit != HTTRANSPARENT ? self : nullptr;
}

// Forgets the window the mouse was over and cancels a pending hover. WM_MOUSELEAVE is posted only
// if TrackMouseEvent asked for it, and the request is used up, so the window has to ask again.
void PostMouseLeaveLocked(ThreadQueue* queue) {
  Window* old = FindLocked(queue->mouse_window);
  queue->mouse_window = nullptr;
  // A null time means that no hover is pending.
  queue->hover_due = base::TimeTicks();
  if (!old) return;
  old->track_hover = false;
  if (!old->track_leave) return;
  old->track_leave = false;
  PostLocked(queue, MSG{old->handle, WM_MOUSELEAVE, 0, 0, 0, {}});
}

// Records the window that the mouse input goes to, which under capture is the capturing window
// wherever the mouse is.
void NoteMouseOverLocked(ThreadQueue* queue, Window* window) {
  if (queue->mouse_window != window->handle) {
    // Must come before the assignment, since it reads and clears mouse_window.
    PostMouseLeaveLocked(queue);
    queue->mouse_window = window->handle;
  }
  // Each routed mouse event over the window restarts the wait, so the hover falls due only after
  // hover_ms without one.
  if (window->track_hover) {
    queue->hover_due = base::TimeTicks::Now() + base::TimeDelta::FromMilliseconds(window->hover_ms);
  }
}

// Turns one raw mouse event into a message in `out`; false when there is none to deliver. The lock
// is let go for each message sent on the way, so after each of these the window is looked up again
// by handle.
bool RouteMouseLocked(UiGuard& lock, ThreadQueue* queue, const RawInput& input, MSG* out) {
  const POINT pt = input.screen;
  const bool pressing = input.kind == RawInput::Kind::kMouseDown;
  // The queue's key state changes here, when the input is routed, while the global state changed
  // already when it was injected. GetKeyState thus matches the messages the thread has reached.
  if (input.kind == RawInput::Kind::kMouseDown || input.kind == RawInput::Kind::kMouseUp) {
    SetKey(queue->key_state, input.key, pressing, false);
  }
  const WPARAM keys = MouseKeys(queue->key_state);
  const DWORD time = input.time;

  // The wheel follows the keyboard focus, or else the active window, not the window under the
  // mouse. Its position stays in screen coordinates.
  if (input.kind == RawInput::Kind::kWheel) {
    Window* target = FindLocked(queue->focus);
    if (!target) target = FindLocked(queue->active);
    if (!target) return false;
    *out = MSG{target->handle,
               WM_MOUSEWHEEL,
               MAKEWPARAM(static_cast<WORD>(keys), static_cast<short>(input.wheel_delta)),
               MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)),
               time,
               pt};
    return true;
  }

  // Capture skips hit testing. The hit stays HTCLIENT, so a captured message is a client one even
  // outside the window, where its coordinates may be negative or beyond the client size.
  Window* target = FindLocked(queue->capture);
  LRESULT hit = HTCLIENT;
  if (!target) {
    Window* top = TopLevelAtLocked(pt);
    if (!top) {
      PostMouseLeaveLocked(queue);
      return false;
    }
    if (top->thread_id != queue->thread_id) {
      // The window moved under the mouse meanwhile: its own thread routes it.
      if (ThreadQueue* other = QueueLocked(top->thread_id)) PostInputLocked(other, input);
      return false;
    }
    target = HitTestLocked(lock, top, pt, &hit);
    if (!target) return false;
  }
  NoteMouseOverLocked(queue, target);

  UINT message = WM_MOUSEMOVE;
  if (input.kind != RawInput::Kind::kMouseMove) {
    // In the client area a double click needs CS_DBLCLKS in the window class, else it arrives as a
    // second plain press. Outside the client area it is reported regardless of the class.
    const bool client_double = input.double_click && hit == HTCLIENT && (target->window_class->style & CS_DBLCLKS);
    message = ButtonMessage(input.key, input.kind, hit == HTCLIENT ? client_double : input.double_click);
  }
  const bool client = hit == HTCLIENT;
  // The nonclient messages run parallel to the client ones at a fixed distance: WM_LBUTTONDOWN
  // 0x201 - 0x200 + 0xA0 gives WM_NCLBUTTONDOWN 0xA1.
  if (!client) message = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
  const HWND handle = target->handle;

  // While the mouse is captured, no WM_SETCURSOR is sent and the cursor stays as the capturing
  // window set it.
  if (!queue->capture) {
    lock.unlock();
    SendMessageW(handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MAKELPARAM(static_cast<WORD>(hit), message));
    lock.lock();
  }
  // A disabled window gets WM_SETCURSOR but no mouse message.
  if (hit == HTERROR) return false;
  if (IsButtonDown(client ? message : message - WM_NCMOUSEMOVE + WM_MOUSEMOVE) && !queue->capture) {
    // The WM_SETCURSOR handler may have destroyed the window.
    Window* found = FindLocked(handle);
    if (!found) return false;
    const HWND root = RootLocked(found)->handle;
    // Also a click in a child of the active window asks: the parents learn of it on the way
    // up (a frame makes the clicked view its active one), and activation stays as it is.
    if (handle != queue->active) {
      lock.unlock();
      const LRESULT answer = SendMessageW(handle, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                                          MAKELPARAM(static_cast<WORD>(hit), message));
      // Activate takes the lock itself and sends messages, so it runs before the lock is taken
      // again.
      if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && root != queue->active) Activate(root, true);
      lock.lock();
      // The two answers ending in EAT swallow the press; MA_ACTIVATEANDEAT has activated the
      // window by then.
      if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return false;
    }
  }
  Window* final_target = FindLocked(handle);
  if (!final_target) return false;
  // Client messages carry the key flags and a point relative to the client origin: screen (130,
  // 90) with the origin at (100, 50) gives (30, 40). Nonclient ones carry the hit code and the
  // screen point.
  if (client) {
    const POINT origin = ClientOriginLocked(final_target);
    *out =
        MSG{handle, message, keys, MAKELPARAM(static_cast<short>(pt.x - origin.x), static_cast<short>(pt.y - origin.y)),
            time,   pt};
  } else {
    *out =
        MSG{handle, message, static_cast<WPARAM>(hit), MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)),
            time,   pt};
  }
  return true;
}

// Sends the key to the focus window, or to the active one when there is no focus. Even when
// neither exists and false is returned, the queue's key state has been updated.
bool RouteKeyLocked(ThreadQueue* queue, const RawInput& input, MSG* out) {
  const bool down = input.kind == RawInput::Kind::kKeyDown;
  // Read before SetKey overwrites it; it becomes the previous-state bit.
  const bool was_down = Down(queue->key_state, static_cast<int>(input.key));
  SetKey(queue->key_state, input.key, down, true);
  Window* target = FindLocked(queue->focus);
  const bool no_focus = !target;
  if (!target) target = FindLocked(queue->active);
  if (!target) return false;
  const bool alt = Down(queue->key_state, VK_MENU);
  UINT message = down ? WM_KEYDOWN : WM_KEYUP;
  // The system messages lie 4 above the plain ones, for down and up alike. The key state is
  // already updated, so pressing Alt itself gives WM_SYSKEYDOWN.
  if (alt || input.key == VK_F10 || no_focus) message += WM_SYSKEYDOWN - WM_KEYDOWN;
  // Bits of lParam: repeat count 1, scan code from bit 16, extended key 24, Alt 29, previously
  // down 30, release 31. Left arrow has scan code 0x4B and is extended, so its first press gives
  // 0x014B0001 and its release 0xC14B0001.
  LPARAM lparam = 1 | (static_cast<LPARAM>(ScanCodeOf(input.key)) << 16);
  if (IsExtendedKey(input.key)) lparam |= 1 << 24;
  if (alt) lparam |= 1 << 29;
  if (was_down || !down) lparam |= 1 << 30;
  if (!down) lparam |= static_cast<LPARAM>(1u << 31);
  *out = MSG{target->handle, message, input.key, lparam, input.time, StateLocked().cursor_pos};
  if (down) {
    // Kept for TranslateMessage, which compares a message with this one to find the text that came
    // with the key.
    queue->last_key = *out;
    queue->last_key_text = input.text;
  }
  return true;
}

// Looks the handle up instead of testing it for null, so a capture left by a destroyed window does
// not count.
ThreadQueue* CaptureQueueLocked() {
  for (auto& [tid, queue] : StateLocked().queues) {
    if (FindLocked(queue->capture)) return queue.get();
  }
  return nullptr;
}

// The mouse left every window of threads other than `entered`.
void LeaveOtherThreadsLocked(ThreadQueue* entered) {
  // With `entered` null, as when the mouse is over no window, the windows of all threads are left.
  for (auto& [tid, queue] : StateLocked().queues) {
    if (queue.get() != entered && queue->mouse_window) PostMouseLeaveLocked(queue.get());
  }
}

// Updates the state shared by all threads at the moment of injection, before a thread routes the
// input. GetAsyncKeyState and the hover position read it.
void NoteAsyncLocked(const RawInput& input) {
  auto& state = StateLocked();
  switch (input.kind) {
    case RawInput::Kind::kMouseDown:
      SetKey(state.async_keys, input.key, true, false);
      break;
    case RawInput::Kind::kMouseUp:
      SetKey(state.async_keys, input.key, false, false);
      break;
    case RawInput::Kind::kKeyDown:
      SetKey(state.async_keys, input.key, true, true);
      break;
    case RawInput::Kind::kKeyUp:
      SetKey(state.async_keys, input.key, false, true);
      break;
    default:
      break;
  }
  // Key input leaves the cursor where it is.
  if (input.kind != RawInput::Kind::kKeyDown && input.kind != RawInput::Kind::kKeyUp) {
    state.cursor_pos = input.screen;
  }
}

}  // namespace

namespace win32::internal {

// Called with the lock held. For mouse input the lock may be released and retaken meanwhile, so
// window pointers obtained earlier may be stale afterwards; for keys it is held throughout.
bool RouteInputLocked(UiGuard& lock, ThreadQueue* queue, const RawInput& input, MSG* out) {
  if (input.kind == RawInput::Kind::kKeyDown || input.kind == RawInput::Kind::kKeyUp) {
    return RouteKeyLocked(queue, input, out);
  }
  return RouteMouseLocked(lock, queue, input, out);
}

// WM_MOUSEHOVER is never posted; it is made here once hover_due has passed. With `remove` false
// the request stays, and the next call can yield the message again.
bool TakeHoverMessageLocked(ThreadQueue* queue, HWND filter, bool remove, MSG* out) {
  if (queue->hover_due.is_null() || queue->hover_due > base::TimeTicks::Now()) return false;
  Window* window = FindLocked(queue->mouse_window);
  // Cancelling a hover through TrackMouseEvent leaves hover_due set; the stale time is dropped
  // here.
  if (!window || !window->track_hover) {
    queue->hover_due = base::TimeTicks();
    return false;
  }
  const POINT pt = StateLocked().cursor_pos;
  const POINT origin = ClientOriginLocked(window);
  MSG msg{window->handle,
          WM_MOUSEHOVER,
          MouseKeys(queue->key_state),
          MAKELPARAM(static_cast<short>(pt.x - origin.x), static_cast<short>(pt.y - origin.y)),
          GetTickCount(),
          pt};
  // A message the filter rejects stays due for a later call.
  if (!MatchesFilterLocked(msg, filter, 0, 0)) return false;
  *out = msg;
  if (remove) {
    window->track_hover = false;
    queue->hover_due = base::TimeTicks();
  }
  return true;
}

void InjectMouse(RawInput input) {
  UiGuard lock(UiLock());
  // A time of 0 means that the sender gave none.
  if (!input.time) input.time = GetTickCount();
  NoteAsyncLocked(input);
  ThreadQueue* queue = CaptureQueueLocked();
  if (!queue) {
    Window* top = TopLevelAtLocked(input.screen);
    queue = top ? QueueLocked(top->thread_id) : nullptr;
  }
  // The queue that gets the input handles leaving its own windows while routing; the others would
  // not hear that the mouse has gone.
  LeaveOtherThreadsLocked(queue);
  if (queue) PostInputLocked(queue, std::move(input));
}

void InjectKey(RawInput input) {
  UiGuard lock(UiLock());
  if (!input.time) input.time = GetTickCount();
  NoteAsyncLocked(input);
  ThreadQueue* queue = nullptr;
  if (Window* foreground = FindLocked(StateLocked().foreground)) {
    queue = QueueLocked(foreground->thread_id);
  }
  if (!queue) queue = CurrentQueueLocked();
  PostInputLocked(queue, std::move(input));
}

// Unlike InjectMouse, looks at neither the capture nor the z order to choose the queue. Mouse
// input still gets its target window from RouteMouseLocked.
void InjectForWindow(HWND handle, RawInput input) {
  UiGuard lock(UiLock());
  if (!input.time) input.time = GetTickCount();
  NoteAsyncLocked(input);
  Window* window = FindLocked(handle);
  ThreadQueue* queue = window ? QueueLocked(window->thread_id) : nullptr;
  if (queue) PostInputLocked(queue, std::move(input));
}

}  // namespace win32::internal

namespace {

// Makes the root of `handle` the calling thread's active window and returns the one before; null
// as handle deactivates. A window of another thread is refused with null. Must be called without
// the lock, since it takes it and then sends messages.
HWND Activate(HWND handle, bool by_click) {
  HWND old = nullptr;
  {
    UiGuard lock(UiLock());
    ThreadQueue* queue = CurrentQueueLocked();
    if (handle) {
      Window* window = FindOrFailLocked(handle);
      if (!window) return nullptr;
      window = RootLocked(window);
      if (window->thread_id != CurrentThread()) return nullptr;
      handle = window->handle;
    }
    old = queue->active;
    // Ends the recursion when a handler activates the same window again, as the new state is
    // stored before any message goes out.
    if (old == handle) return old;
    queue->active = handle;
    auto& state = StateLocked();
    if (handle) {
      state.foreground = handle;
    } else if (state.foreground == old) {
      state.foreground = nullptr;
    }
  }
  // The old window learns of its loss before the new one is told, and each WM_ACTIVATE names the
  // other window in lParam.
  if (old && IsWindow(old)) {
    SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageW(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(handle));
  }
  if (!handle) {
    SetFocus(nullptr);
    return old;
  }
  if (IsWindowVisible(handle)) {
    // SWP_NOACTIVATE, because the activation is already under way here.
    SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  SendMessageW(handle, WM_NCACTIVATE, TRUE, 0);
  SendMessageW(handle, WM_ACTIVATE, MAKEWPARAM(by_click ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(handle) ? 1 : 0),
               reinterpret_cast<LPARAM>(old));
  ActivateWindowWidget(handle);
  return old;
}

}  // namespace

HWND SetActiveWindow(HWND window) { return Activate(window, false); }

HWND GetActiveWindow() {
  UiGuard lock(UiLock());
  return CurrentQueueLocked()->active;
}

// TRUE says that the window exists, not that it has finished activating.
BOOL SetForegroundWindow(HWND handle) {
  const UINT activate = DisplayActivateMessage();
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    if (window->thread_id != CurrentThread()) {
      // Another thread's window: it becomes the foreground now, and its own thread
      // activates it through its queue.
      Window* root = RootLocked(window);
      StateLocked().foreground = root->handle;
      if (ThreadQueue* queue = QueueLocked(root->thread_id)) {
        PostLocked(queue, MSG{root->handle, activate, 0, 0, 0, {}});
      }
      return TRUE;
    }
  }
  // Outside the block above, so that the lock is free.
  Activate(handle, false);
  return TRUE;
}

HWND GetForegroundWindow() {
  UiGuard lock(UiLock());
  return StateLocked().foreground;
}

// Moves the calling thread's focus and returns the window that had it at the start. Every message
// is sent without the lock, so the state is read afresh after each step.
HWND SetFocus(HWND handle) {
  HWND old = nullptr;
  if (!handle) {
    {
      UiGuard lock(UiLock());
      old = CurrentQueueLocked()->focus;
    }
    if (old && IsWindow(old)) SendMessageW(old, WM_KILLFOCUS, 0, 0);
    UiGuard lock(UiLock());
    ThreadQueue* queue = CurrentQueueLocked();
    // The WM_KILLFOCUS handler may have set the focus elsewhere; that choice is kept.
    if (queue->focus == old) queue->focus = nullptr;
    return old;
  }
  HWND root = nullptr;
  bool activate = false;
  {
    UiGuard lock(UiLock());
    ThreadQueue* queue = CurrentQueueLocked();
    Window* window = FindOrFailLocked(handle);
    if (!window || window->thread_id != CurrentThread() || !IsEnabledLocked(window)) return nullptr;
    old = queue->focus;
    if (old == handle) return old;
    root = RootLocked(window)->handle;
    activate = queue->active != root;
  }
  // The focus window has to lie in the active top-level window, so its root is activated first.
  if (activate) Activate(root, false);
  HWND current = nullptr;
  {
    UiGuard lock(UiLock());
    // Handlers of WM_ACTIVATE often set the focus themselves. If they chose this very window,
    // WM_SETFOCUS has been sent and nothing is left to do.
    current = CurrentQueueLocked()->focus;
  }
  if (current == handle) return old;
  if (current && IsWindow(current)) {
    SendMessageW(current, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
  }
  {
    UiGuard lock(UiLock());
    // The window losing the focus may have destroyed this one in its handler.
    if (!FindLocked(handle)) return old;
    CurrentQueueLocked()->focus = handle;
  }
  SendMessageW(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(current), 0);
  return old;
}

HWND GetFocus() {
  UiGuard lock(UiLock());
  return CurrentQueueLocked()->focus;
}

// Only a window of the calling thread can take the capture. Null is returned both on failure and
// when there was no capture before.
HWND SetCapture(HWND handle) {
  HWND old = nullptr;
  {
    UiGuard lock(UiLock());
    ThreadQueue* queue = CurrentQueueLocked();
    Window* window = FindOrFailLocked(handle);
    if (!window || window->thread_id != CurrentThread()) return nullptr;
    old = std::exchange(queue->capture, handle);
  }
  // Capturing again with the same window sends no WM_CAPTURECHANGED.
  if (old && old != handle && IsWindow(old)) {
    SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
  }
  return old;
}

BOOL ReleaseCapture() {
  HWND old = nullptr;
  {
    UiGuard lock(UiLock());
    // Cleared before the message goes out, so GetCapture gives null inside the handler.
    old = std::exchange(CurrentQueueLocked()->capture, nullptr);
  }
  if (old && IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  UiGuard lock(UiLock());
  return CurrentQueueLocked()->capture;
}

// The state as of the input this thread has routed. The table's two bits move to where callers
// expect them: 0x81 becomes 0x8001, which is negative as a SHORT, so a test for < 0 finds a held
// key.
SHORT GetKeyState(int virtual_key) {
  if (virtual_key < 0 || virtual_key > 255) return 0;
  UiGuard lock(UiLock());
  const BYTE state = CurrentQueueLocked()->key_state[virtual_key];
  return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

// The state as of the last injected input, perhaps ahead of the thread's messages. The toggle bit
// is not reported.
SHORT GetAsyncKeyState(int virtual_key) {
  if (virtual_key < 0 || virtual_key > 255) return 0;
  UiGuard lock(UiLock());
  return (StateLocked().async_keys[virtual_key] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetKeyboardState(PBYTE key_state) {
  if (!key_state) return FALSE;
  UiGuard lock(UiLock());
  // The caller's buffer must hold 256 bytes.
  std::copy_n(CurrentQueueLocked()->key_state, 256, key_state);
  return TRUE;
}

UINT MapVirtualKeyW(UINT code, UINT map_type) {
  if (code > 255) return 0;
  if (map_type == MAPVK_VK_TO_VSC) return ScanCodeOf(code);
  if (map_type != MAPVK_VK_TO_CHAR) return 0;
  // Letters come back in upper case; TextOfKey without Shift would give 'a' for 'A'.
  if (code >= 'A' && code <= 'Z') return code;
  const std::u16string text = TextOfKey(code, KeyModifiers{});
  return text.empty() ? 0 : text[0];
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  // A query overwrites the caller's structure and reports the requests of the window under the
  // mouse; all fields but the size stay zero when there are none.
  if (track->dwFlags & TME_QUERY) {
    Window* window = FindLocked(queue->mouse_window);
    *track = TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), 0, nullptr, 0};
    if (window && (window->track_leave || window->track_hover)) {
      track->hwndTrack = window->handle;
      track->dwFlags = (window->track_leave ? TME_LEAVE : 0) | (window->track_hover ? TME_HOVER : 0);
      track->dwHoverTime = window->hover_ms;
    }
    return TRUE;
  }
  Window* window = FindOrFailLocked(track->hwndTrack);
  if (!window) return FALSE;
  const bool cancel = (track->dwFlags & TME_CANCEL) != 0;
  if (track->dwFlags & TME_LEAVE) window->track_leave = !cancel;
  if (track->dwFlags & TME_HOVER) {
    window->track_hover = !cancel;
    window->hover_ms = track->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverMs : track->dwHoverTime;
    // With the mouse already over the window the wait starts now; otherwise NoteMouseOverLocked
    // starts it on entry.
    if (!cancel && queue->mouse_window == window->handle) {
      queue->hover_due = base::TimeTicks::Now() + base::TimeDelta::FromMilliseconds(window->hover_ms);
    }
  }
  // Asked while the mouse is elsewhere: the leave notice is due at once.
  if (!cancel && (track->dwFlags & TME_LEAVE) && queue->mouse_window != window->handle) {
    // The request is answered by this message, so a later visit of the mouse does not post a
    // second one.
    window->track_leave = false;
    PostLocked(queue, MSG{window->handle, WM_MOUSELEAVE, 0, 0, 0, {}});
  }
  return TRUE;
}

// Milliseconds. Input arrives with double clicks already marked, so the routing above does not use
// this value.
UINT GetDoubleClickTime() { return 500; }

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  std::u16string text;
  const MSG& last = queue->last_key;
  // If this is the last key routed, the text that came with it is used, which follows the user's
  // real keyboard layout. Otherwise the text is worked out from the key tables and the queue's
  // present key state.
  if (last.hwnd == msg->hwnd && last.message == msg->message && last.wParam == msg->wParam &&
      last.lParam == msg->lParam && !queue->last_key_text.empty()) {
    text = queue->last_key_text;
  } else {
    KeyModifiers modifiers;
    modifiers.shift = Down(queue->key_state, VK_SHIFT);
    modifiers.control = Down(queue->key_state, VK_CONTROL);
    modifiers.alt = Down(queue->key_state, VK_MENU);
    modifiers.caps_lock = (queue->key_state[VK_CAPITAL] & 0x01) != 0;
    text = TextOfKey(static_cast<UINT>(msg->wParam), modifiers);
  }
  if (text.empty()) return FALSE;
  const UINT char_message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  // The characters come next from the queue, before what was posted meanwhile.
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    // Each character goes to the front, so they are posted last to first: for "ab", b goes in and
    // then a before it, and a is read first.
    PostFrontLocked(queue, MSG{msg->hwnd, char_message, static_cast<WPARAM>(*it), msg->lParam & 0xFFFFFFFF, 0, {}});
  }
  return TRUE;
}
