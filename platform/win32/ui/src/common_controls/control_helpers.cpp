/*
 * Keeps no state: each helper works from its arguments and the system calls it makes.
 */
#include "control_helpers.h"

#include <algorithm>

#include "win32/image_list.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace win32::internal {

// Going through short keeps the sign: under capture, a point one pixel left of the window arrives
// as 0xFFFF and must read as -1, not 65535.
POINT PointOf(LPARAM lparam) { return {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))}; }

int WheelRows(WPARAM wparam) {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // A delta of -240 is -2 notches, which at 3 lines a notch gives 6 rows towards the end.
  const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
  return -notches * static_cast<int>(lines);
}

// The result is not clamped: position 2 with a page of 10 gives -8 for SB_PAGEUP, so the caller
// brings it into range. The thumb codes need nTrackPos filled in by the caller.
bool ScrolledPosition(WORD code, const SCROLLINFO& info, int position, int line, int page, int* result) {
  switch (code) {
    case SB_LINEUP:
      *result = position - line;
      return true;
    case SB_LINEDOWN:
      *result = position + line;
      return true;
    case SB_PAGEUP:
      *result = position - page;
      return true;
    case SB_PAGEDOWN:
      *result = position + page;
      return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      *result = info.nTrackPos;
      return true;
    case SB_TOP:
      *result = 0;
      return true;
    case SB_BOTTOM:
      *result = info.nMax;
      return true;
    default:
      return false;
  }
}

void AskForContextMenu(HWND window, POINT client) {
  POINT screen = client;
  ClientToScreen(window, &screen);
  SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
               MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y)));
}

SIZE ImageSize(HIMAGELIST images) {
  int cx = 0;
  int cy = 0;
  if (images && ImageList_GetIconSize(images, &cx, &cy)) return {cx, cy};
  return {0, 0};
}

void CopyToBuffer(std::u16string_view text, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return;
  // One unit is kept for the NUL: a size of 4 takes "abc" from "abcdef".
  const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::copy_n(text.data(), n, buffer);
  buffer[n] = u'\0';
}

}  // namespace win32::internal
