#include "window_size_move.h"

#include <algorithm>

#include "common_controls/tracking_message.h"
#include "display_size_move.h"
#include "qt_ui.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/size_move.h"
#include "win32/window.h"
#include "win32/window_position.h"
#include "window_geometry.h"

namespace win32::internal {
namespace {

bool LeftEdge(int edge) { return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT; }
bool RightEdge(int edge) { return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT; }
bool TopEdge(int edge) { return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT; }
bool BottomEdge(int edge) { return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT; }

// The rectangle the mouse proposes: moved, or with the dragged edges moved but no smaller
// than the minimum.
RECT Propose(const RECT& start, int edge, POINT delta, POINT minimum) {
  RECT rect = start;
  if (edge == 0) {
    OffsetRect(&rect, delta.x, delta.y);
    return rect;
  }
  if (LeftEdge(edge)) rect.left = std::min<LONG>(start.left + delta.x, start.right - minimum.x);
  if (RightEdge(edge)) rect.right = std::max<LONG>(start.right + delta.x, start.left + minimum.x);
  if (TopEdge(edge)) rect.top = std::min<LONG>(start.top + delta.y, start.bottom - minimum.y);
  if (BottomEdge(edge)) rect.bottom = std::max<LONG>(start.bottom + delta.y, start.top + minimum.y);
  return rect;
}

// Places the window at a screen rectangle (its parent's coordinates for a child).
void Place(HWND window, const RECT& screen, bool size) {
  RECT rect = screen;
  if (HWND parent = GetParent(window); parent != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&rect), 2);
  }
  SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | (size ? 0 : SWP_NOSIZE));
}

// Where the message being handled (the press that started the move) happened, on the screen.
POINT MessagePoint() {
  const DWORD pos = GetMessagePos();
  return POINT{static_cast<SHORT>(LOWORD(pos)), static_cast<SHORT>(HIWORD(pos))};
}

// A move or size a press started (a press on the caption, or SC_MOVE | HTCAPTION sent from
// a press on a face that drags like one), as against one chosen from the keyboard.
bool FromPress(WPARAM command, int edge) {
  return (command & 0xFFF0) == SC_SIZE ? edge != 0 : (command & 0x000F) == HTCAPTION;
}

// Whether the press that started the move was in the window's client area: a face that
// drags like a caption, which the platform moves itself while the button is held. Only a
// press on the caption or a border the platform draws goes to a window manager.
bool PressedOnFace(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<LPPOINT>(&client), 2);
  return PtInRect(&client, MessagePoint()) != FALSE;
}

// The pointer for a mouse message of the loop, `last` the one of the message before. On a
// display a message's point is made from where the window was when the display sent the
// event, which lags behind the moves the loop asked of it: a move takes the display's own
// pointer instead, and a button ends where the last move left the window (a click with no
// move in between leaves it where it was).
POINT PointerOf(const MSG& msg, POINT last) {
  POINT now{};
  if (!DisplayPointer(&now.x, &now.y)) return msg.pt;
  return msg.message == WM_MOUSEMOVE ? now : last;
}

void RunLoop(HWND window, int edge) {
  RECT start{};
  GetWindowRect(window, &start);
  POINT minimum{0, 0};
  if (edge != 0) {
    MINMAXINFO limits = DefaultMinMaxInfo(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)),
                                          static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    minimum = limits.ptMinTrackSize;
  }
  const POINT press = MessagePoint();
  POINT last = press;
  SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(window);
  bool restore = false;
  for (;;) {
    MSG msg;
    // Nobody will release a button where nobody can see the window.
    if (TakeTrackingMessage(&msg, 0) != Tracked::kMessage) break;
    // A release read before the loop took the capture went where the pointer was.
    if (msg.message == WM_NCLBUTTONUP) break;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP || msg.message == WM_LBUTTONDOWN) {
      const POINT at = PointerOf(msg, last);
      last = at;
      RECT rect = Propose(start, edge, POINT{at.x - press.x, at.y - press.y}, minimum);
      SendMessageW(window, edge == 0 ? WM_MOVING : WM_SIZING, static_cast<WPARAM>(edge),
                   reinterpret_cast<LPARAM>(&rect));
      Place(window, rect, edge != 0);
      if (GetCapture() != window) {
        restore = true;
        break;
      }
      if (msg.message != WM_MOUSEMOVE) break;
      continue;
    }
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)) {
      restore = msg.wParam == VK_ESCAPE;
      break;
    }
    // Other input belongs to the loop; everything else runs as usual.
    if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
        (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)) {
      continue;
    }
    DispatchMessageW(&msg);
    if (GetCapture() != window) {
      restore = true;
      break;
    }
  }
  if (GetCapture() == window) ReleaseCapture();
  if (restore && IsWindow(window)) Place(window, start, true);
  if (IsWindow(window)) SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace

bool StartSizeMove(HWND window, WPARAM hit, LPARAM screen_point) {
  if (hit == HTCAPTION) {
    SendMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, screen_point);
    return true;
  }
  if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT && (GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME)) {
    SendMessageW(window, WM_SYSCOMMAND, SC_SIZE | (hit - HTLEFT + WMSZ_LEFT), screen_point);
    return true;
  }
  return false;
}

bool RunSizeMoveCommand(HWND window, WPARAM command) {
  const WPARAM kind = command & 0xFFF0;
  if (kind != SC_MOVE && kind != SC_SIZE) return false;
  // A maximised or minimised window keeps its place.
  if (IsZoomed(window) || IsIconic(window)) return true;
  const int edge = kind == SC_MOVE ? 0 : static_cast<int>(command & 0x000F);
  // A press whose release the queue has read already (a quick click) moves nothing: no
  // loop waits for a release that is gone.
  if (FromPress(command, edge) && !(GetKeyState(VK_LBUTTON) & 0x8000)) return true;
  // On a desktop the window manager moves and sizes top-level windows by their caption and
  // borders, as any program's.
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_CHILD) && !PressedOnFace(window) && StartDisplaySizeMove(window, edge)) {
    return true;
  }
  RunLoop(window, edge);
  return true;
}

}  // namespace win32::internal
