// Small pieces the drawn common controls share: reading a mouse message's point, the
// wheel's rows, a scroll bar's new position, the size of an image list's images and
// copying a text into a caller's buffer. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_CONTROL_HELPERS_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_CONTROL_HELPERS_H_

#include <string_view>

#include "win32/scroll_bar.h"
#include "win32/types.h"

namespace win32::internal {

// The client point of a mouse message.
POINT PointOf(LPARAM lparam);

// The rows a WM_MOUSEWHEEL asks to scroll, SPI_GETWHEELSCROLLLINES a notch: positive
// moves the content up (towards its end), as a wheel turned towards the user does.
int WheelRows(WPARAM wparam);

// The position a WM_VSCROLL / WM_HSCROLL code asks for, from `position` by `line` or
// `page` (the thumb's from `info`); false for codes that move nothing (SB_ENDSCROLL).
bool ScrolledPosition(WORD code, const SCROLLINFO& info, int position, int line, int page, int* result);

// WM_CONTEXTMENU to the control itself for a right click at `client` that its parent left
// alone: the press took the release, so DefWindowProc never sees one to make the menu of.
void AskForContextMenu(HWND window, POINT client);

// The size of each image of the list, 0 x 0 without a list.
SIZE ImageSize(HIMAGELIST images);

// `text` into `buffer` of `size` units, cut to fit and ended with a NUL; nothing for a
// null buffer or no room.
void CopyToBuffer(std::u16string_view text, LPWSTR buffer, int size);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_CONTROL_HELPERS_H_
