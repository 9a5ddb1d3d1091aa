/*
 * Runs a message loop inside the press's handling until a release, a move out of the drag box or a
 * cancelling event decides the gesture. Messages that decide nothing are dispatched, apart from
 * the window's own mouse moves, which are swallowed.
 */
#include "drag_gesture.h"
#include "tracking_message.h"

#include <cstdlib>

#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace win32::internal {
namespace {

// The box reaches half the metric to each side, its edge included: with SM_CXDRAG at 4, a move of
// 2 is still a click and 3 is a drag.
bool OutsideDragBox(POINT start, LPARAM lparam) {
  const int dx = std::abs(static_cast<short>(LOWORD(lparam)) - start.x);
  const int dy = std::abs(static_cast<short>(HIWORD(lparam)) - start.y);
  return dx > GetSystemMetrics(SM_CXDRAG) / 2 || dy > GetSystemMetrics(SM_CYDRAG) / 2;
}

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
}

}  // namespace

Gesture TrackDragGesture(HWND window, POINT start, UINT up_message) {
  SetCapture(window);
  Gesture result = Gesture::kClick;
  for (;;) {
    MSG msg;
    const Tracked taken = TakeTrackingMessage(&msg, 0);
    if (taken == Tracked::kIdle) break;
    if (taken == Tracked::kQuit) {
      result = Gesture::kCancelled;
      break;
    }
    if (msg.message == up_message) break;
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == window) {
      if (OutsideDragBox(start, msg.lParam)) {
        result = Gesture::kDrag;
        break;
      }
      continue;
    }
    if (IsButtonDown(msg.message) || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
      result = Gesture::kCancelled;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    // A dispatched handler may have moved the capture or destroyed the window. The capture is then
    // no longer this loop's to release.
    if (GetCapture() != window) return Gesture::kCancelled;
  }
  if (GetCapture() == window) ReleaseCapture();
  return result;
}

}  // namespace win32::internal
