// What a button press on an item turns into: a click, or the start of a drag once the
// mouse leaves the SM_CXDRAG x SM_CYDRAG box around the press. The list view and the
// tree view watch the mouse inside their WM_LBUTTONDOWN / WM_RBUTTONDOWN, as Windows
// controls do, so the release is taken there and the click notice follows before the
// press's handling returns. Private to win32_ui; on the window's thread.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_DRAG_GESTURE_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_DRAG_GESTURE_H_

#include "win32/types.h"

namespace win32::internal {

enum class Gesture { kClick, kDrag, kCancelled };

// `up_message` is WM_LBUTTONUP or WM_RBUTTONUP. The window holds the capture meanwhile;
// other messages are handled as usual. Escape, another button or a lost capture cancel.
// Where nobody can answer (the offscreen display) and no input is waiting, the press
// counts as a click, so a test that only presses is not kept waiting.
Gesture TrackDragGesture(HWND window, POINT start, UINT up_message);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_DRAG_GESTURE_H_
