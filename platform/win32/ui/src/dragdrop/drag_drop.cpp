// Drag and drop: the targets of windows, the data object, and the loop that follows the
// mouse.
#include "win32/drag_drop.h"

#include <cstring>
#include <mutex>

#include "../common_controls/tracking_message.h"
#include "base/logging.h"
#include "win32/cursor.h"
#include "win32/global_memory.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/sync.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_position.h"

namespace {

// Windows of any thread share this table, so each access takes the lock. The targets are held as
// plain pointers with no reference taken: whoever registers one must keep it alive until it is
// revoked.
struct Targets {
  std::mutex lock;
  std::map<HWND, IDropTarget*> by_window;
};

Targets& TheTargets() {
  // Never deleted, so the table stays usable while other statics are destroyed at exit.
  static auto* targets = new Targets;
  return *targets;
}

// The nearest window up from `window` that has a live target.
IDropTarget* TargetFor(HWND window, HWND* found) {
  Targets& targets = TheTargets();
  // A window without a target passes the question to its parent, so a child control inside a
  // registered window drops on that window. The lock is held for one step at a time and is free
  // when the caller uses the target, so a target may register or revoke from its own callbacks.
  for (HWND walk = window; walk; walk = GetParent(walk)) {
    std::lock_guard<std::mutex> guard(targets.lock);
    auto it = targets.by_window.find(walk);
    if (it == targets.by_window.end()) continue;
    // Entries of windows destroyed without a revoke are removed when a walk meets them.
    if (!IsWindow(walk)) {
      targets.by_window.erase(it);
      continue;
    }
    *found = walk;
    return it->second;
  }
  *found = nullptr;
  return nullptr;
}

constexpr UINT_PTR kDragOverTimer = 0x4444;
// How long a loop where nobody can answer waits for another thread before it gives up.
constexpr DWORD kIdleGiveUpMs = 10000;

// Set for the length of a drag, so a second DoDragDrop on this thread, say from a target's
// callback, is refused.
thread_local bool g_dragging = false;

LPCWSTR TrackerClass() {
  // The static's initializer registers the class once, even when several threads start their first
  // drag together.
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = u"win32.DragTracker";
    return RegisterClassW(&wc) != 0;
  }();
  (void)registered;
  return u"win32.DragTracker";
}

POINTL ToPointL(POINT point) { return {point.x, point.y}; }

// One drag: the target under the pointer and what it last answered.
class DragLoop {
 public:
  DragLoop(IDataObject* data, IDropSource* source, DWORD ok_effects)
      : data_(data), source_(source), ok_effects_(ok_effects) {}

  // Creates a hidden window to hold the capture and the timer, announces the loop, and follows the
  // mouse only if the reply says to drive it. Any other reply gives a cancelled drag with no
  // effect. The tracker is destroyed either way.
  HRESULT Run(DWORD* effect) {
    tracker_ = CreateWindowExW(0, TrackerClass(), u"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    win32::ModalRequest request;
    request.kind = win32::ModalKind::kDragDrop;
    request.window = tracker_;
    // Must be read before the tracker takes the capture, or the request would name the tracker as
    // its own owner.
    request.owner = GetCapture() ? GetCapture() : GetFocus();
    const win32::ModalReply reply = win32::AnnounceModalLoop(request);
    HRESULT result = DRAGDROP_S_CANCEL;
    *effect = DROPEFFECT_NONE;
    if (reply.action == win32::ModalReply::Action::kDrive) {
      // With the capture, mouse input over this thread's windows comes to the loop whichever
      // window the pointer is on.
      SetCapture(tracker_);
      // The timer keeps DragOver coming while the mouse rests, which a target needs for things
      // such as scrolling at its edge.
      SetTimer(tracker_, kDragOverTimer, win32::kDragOverIntervalMs, nullptr);
      // Where the pointer was as this thread last saw it: the input still queued comes next.
      const DWORD position = GetMessagePos();
      // The casts restore the sign of each 16-bit half: on a monitor left of the primary one, x =
      // -5 arrives as 65531 and would otherwise point far to the right. This first call also
      // enters the target before any move.
      Over({static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}, win32::DragKeyState());
      result = Loop(effect);
    }
    DestroyWindow(tracker_);
    return result;
  }

 private:
  // Takes messages until something ends the drag. Mouse, key and drag timer messages are consumed
  // here and then put to the source; the rest are dispatched as usual so that windows keep working
  // meanwhile.
  HRESULT Loop(DWORD* effect) {
    for (;;) {
      MSG msg;
      const win32::internal::Tracked taken = win32::internal::TakeTrackingMessage(&msg, kIdleGiveUpMs);
      if (taken == win32::internal::Tracked::kIdle) {
        LOG(ERROR) << "A drag waited with nothing left to do; it is cancelled.";
        return End(DRAGDROP_S_CANCEL, effect);
      }
      if (taken == win32::internal::Tracked::kQuit) return End(DRAGDROP_S_CANCEL, effect);
      const DWORD keys = win32::DragKeyState();
      bool escape = false;
      bool decide = false;
      if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
        last_point_ = msg.pt;
        // Only a move looks for the target again; a button or wheel message just records the point
        // and lets the source decide.
        if (msg.message == WM_MOUSEMOVE) Over(msg.pt, keys);
        decide = true;
      } else if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        escape = msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE;
        // A modifier pressed or released may change what the target would do.
        if (msg.wParam == VK_CONTROL || msg.wParam == VK_SHIFT || msg.wParam == VK_MENU) {
          Over(last_point_, keys);
        }
        decide = true;
      } else if (msg.message == WM_TIMER && msg.hwnd == tracker_ && msg.wParam == kDragOverTimer) {
        Over(last_point_, keys);
        decide = true;
      } else if (msg.message == WM_CAPTURECHANGED || GetCapture() != tracker_) {
        return End(DRAGDROP_S_CANCEL, effect);
      } else {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        continue;
      }
      if (!decide) continue;
      // The source alone decides between going on, dropping and cancelling; any answer other than
      // the two tested continues the loop.
      const HRESULT answer = source_->QueryContinueDrag(escape, keys);
      if (answer == DRAGDROP_S_DROP || answer == DRAGDROP_S_CANCEL) return End(answer, effect);
    }
  }

  // Tells the target under `screen` where the pointer is, entering and leaving targets.
  void Over(POINT screen, DWORD keys) {
    last_point_ = screen;
    HWND window = nullptr;
    IDropTarget* target = TargetFor(WindowFromPoint(screen), &window);
    // Passed in as the effects allowed and changed by the target to the one it wants.
    DWORD effect = ok_effects_;
    // The window is compared as well, because one target object may serve two windows; crossing
    // between them must still give it a leave and an enter.
    if (target != target_ || window != target_window_) {
      if (target_) target_->DragLeave();
      target_ = target;
      target_window_ = window;
      if (target_) target_->DragEnter(data_, keys, ToPointL(screen), &effect);
    } else if (target_) {
      target_->DragOver(keys, ToPointL(screen), &effect);
    }
    if (!target_) effect = DROPEFFECT_NONE;
    // Keeps the answer within what the source allows, plus the scroll flag. With copy and move
    // allowed (1 | 2 = 3), an answer of link (4) becomes 0, meaning no drop.
    effect_ = effect & (ok_effects_ | DROPEFFECT_SCROLL);
    if (source_->GiveFeedback(effect_) == DRAGDROP_S_USEDEFAULTCURSORS) {
      // Scrolling alone is not a drop, so it must not turn the "no" cursor into an arrow.
      const DWORD shown = effect_ & ~DROPEFFECT_SCROLL;
      SetCursor(LoadCursorW(nullptr, shown == DROPEFFECT_NONE ? IDC_NO : IDC_ARROW));
    }
  }

  HRESULT End(HRESULT how, DWORD* effect) {
    // The drag lets go of the mouse before the target takes the drop, as the system's drag
    // does: a box the target opens then (a confirmation) gets its clicks.
    KillTimer(tracker_, kDragOverTimer);
    // If another window already holds the capture, it keeps it.
    if (GetCapture() == tracker_) ReleaseCapture();
    *effect = DROPEFFECT_NONE;
    // Released over no target, the drag still answers `how`, even DRAGDROP_S_DROP; the effect of
    // none tells the caller that nothing was taken.
    if (!target_) return how;
    // A drop reaches the target only if its last answer allowed one. Otherwise it gets DragLeave,
    // so each DragEnter is closed by exactly one of the two.
    if (how == DRAGDROP_S_DROP && (effect_ & ~DROPEFFECT_SCROLL) != DROPEFFECT_NONE) {
      DWORD dropped = effect_ & ok_effects_;
      // The target may change `dropped` to what it really did; the result is masked again before
      // the source sees it, since a move usually makes the source delete its data.
      target_->Drop(data_, win32::DragKeyState(), ToPointL(last_point_), &dropped);
      *effect = dropped & ok_effects_;
    } else {
      target_->DragLeave();
    }
    target_ = nullptr;
    return how;
  }

  IDataObject* data_;
  IDropSource* source_;
  DWORD ok_effects_;
  HWND tracker_ = nullptr;
  IDropTarget* target_ = nullptr;
  HWND target_window_ = nullptr;
  DWORD effect_ = DROPEFFECT_NONE;
  POINT last_point_{0, 0};
};

}  // namespace

HRESULT RegisterDragDrop(HWND window, IDropTarget* target) {
  if (!IsWindow(window)) return DRAGDROP_E_INVALIDHWND;
  if (!target) return E_INVALIDARG;
  Targets& targets = TheTargets();
  std::lock_guard<std::mutex> guard(targets.lock);
  auto it = targets.by_window.find(window);
  // A second registration is refused rather than replacing the first; the window must be revoked
  // before it gets another target.
  if (it != targets.by_window.end()) return DRAGDROP_E_ALREADYREGISTERED;
  targets.by_window[window] = target;
  return S_OK;
}

HRESULT RevokeDragDrop(HWND window) {
  Targets& targets = TheTargets();
  std::lock_guard<std::mutex> guard(targets.lock);
  // The table is searched before the window is checked, so a window already destroyed can still be
  // revoked.
  auto it = targets.by_window.find(window);
  if (it == targets.by_window.end()) {
    return IsWindow(window) ? DRAGDROP_E_NOTREGISTERED : DRAGDROP_E_INVALIDHWND;
  }
  targets.by_window.erase(it);
  return S_OK;
}

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD ok_effects, DWORD* effect) {
  if (!data || !source || !effect) return E_INVALIDARG;
  // The refusal leaves `effect` unwritten, unlike a drag that ran.
  if (g_dragging) return E_UNEXPECTED;
  g_dragging = true;
  DragLoop loop(data, source, ok_effects);
  const HRESULT result = loop.Run(effect);
  g_dragging = false;
  return result;
}

namespace win32 {

DragDataObject::~DragDataObject() { Clear(); }

// Takes ownership of `block`, which the object frees when it is replaced, removed or cleared; the
// caller must not free it afterwards. A null block removes the format.
void DragDataObject::SetData(CLIPFORMAT format, HGLOBAL block) {
  auto it = blocks_.find(format);
  // Setting the same handle again must not free it, or the table would keep a dead block.
  if (it != blocks_.end() && it->second != block) GlobalFree(it->second);
  if (block) {
    blocks_[format] = block;
  } else {
    blocks_.erase(format);
  }
}

void DragDataObject::Clear() {
  for (auto& [format, block] : blocks_) GlobalFree(block);
  blocks_.clear();
}

bool DragDataObject::HasFormat(CLIPFORMAT format) const { return blocks_.count(format) != 0; }

// Hands out a fresh copy that the caller must free; the stored block stays with the object and can
// be asked for repeatedly. Null means the format is absent or memory ran out.
HGLOBAL DragDataObject::GetData(CLIPFORMAT format) const {
  auto it = blocks_.find(format);
  if (it == blocks_.end()) return nullptr;
  const SIZE_T size = GlobalSize(it->second);
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!copy) return nullptr;
  // The blocks may be movable, so the handles have to be locked to get addresses to copy between.
  const void* from = GlobalLock(it->second);
  void* to = GlobalLock(copy);
  if (from && to && size) std::memcpy(to, from, size);
  GlobalUnlock(copy);
  GlobalUnlock(it->second);
  return copy;
}

HRESULT DefaultDropSource::QueryContinueDrag(BOOL escape_pressed, DWORD key_state) {
  // Escape is tested first, so it cancels even when the button is released at the same moment.
  if (escape_pressed) return DRAGDROP_S_CANCEL;
  // Drops once none of the buttons in `buttons_` is down. If that is MK_LBUTTON (1), a state of 5
  // (left and Shift) goes on, while 4 (Shift alone) gives 4 & 1 = 0 and drops.
  if (!(key_state & buttons_)) return DRAGDROP_S_DROP;
  return S_OK;
}

HRESULT DefaultDropSource::GiveFeedback(DWORD) { return DRAGDROP_S_USEDEFAULTCURSORS; }

// GetKeyState is negative while a key is down, and it follows the messages this thread has taken
// rather than the hardware, so the flags match the input being handled.
DWORD DragKeyState() {
  DWORD keys = 0;
  if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
  if (GetKeyState(VK_MENU) < 0) keys |= MK_ALT;
  return keys;
}

}  // namespace win32
