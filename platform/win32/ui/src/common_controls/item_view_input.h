// The mouse buttons, keys and scroll bars of the drawn item views (the list view and the tree
// view), which each take them alike. Private to win32_ui; on the view's own thread.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_ITEM_VIEW_INPUT_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_ITEM_VIEW_INPUT_H_

#include "control_helpers.h"
#include "win32/message.h"
#include "win32/scroll_bar.h"

namespace win32::internal {

// Hands `message` to the view's OnButtonDown(point, right, double_click), OnKeyDown(key),
// OnChar(character) or OnScroll(bar, code) and answers true (the message's result is 0);
// false, with nothing done, for any other message. A view declares it its friend.
template <class View>
bool HandleItemViewInput(View& view, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      view.OnButtonDown(PointOf(lparam), message == WM_RBUTTONDOWN, false);
      return true;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      view.OnButtonDown(PointOf(lparam), message == WM_RBUTTONDBLCLK, true);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Clicks are finished inside the press; a right release must not make a second
      // context menu.
      return true;
    case WM_KEYDOWN:
      view.OnKeyDown(static_cast<UINT>(wparam));
      return true;
    case WM_CHAR:
      view.OnChar(static_cast<char16_t>(wparam));
      return true;
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (lparam == 0) view.OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wparam));
      return true;
    default:
      return false;
  }
}

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_ITEM_VIEW_INPUT_H_
