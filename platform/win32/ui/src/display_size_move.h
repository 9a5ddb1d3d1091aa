// What the X display's server itself knows of the pointer, for the moves and sizes of
// windows: where it is, and whether a move or size handed to the window manager is over.
// A press reaches a window's procedure some time after the button went down, and a quick
// click may be over by then: a window manager told to follow a button that is already up
// holds the pointer grabbed for a release that never comes, and no window of the desktop
// gets the mouse again.

#ifndef PLATFORM_WIN32_UI_SRC_DISPLAY_SIZE_MOVE_H_
#define PLATFORM_WIN32_UI_SRC_DISPLAY_SIZE_MOVE_H_

class QWindow;

namespace win32::internal {

enum class DisplayButton { kUnknown, kUp, kDown };

// Mouse button 1 as the X server sees it now; kUnknown on any other display.
DisplayButton DisplayLeftButton();
// Where the X server has the pointer now, in screen coordinates; false on any other
// display. A window the platform moves itself is told where the pointer is from this
// rather than from its events, whose points are relative to where the window was.
bool DisplayPointer(int* x, int* y);
// After a move or size of `shown` was handed to the window manager: once the server sees
// button 1 up, cancels the hand-over (_NET_WM_MOVERESIZE_CANCEL), which a window manager
// that saw the release itself has already ended and ignores, and which frees the pointer
// where the release came before the window manager took it.
void CancelDisplaySizeMoveOnRelease(QWindow* shown);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DISPLAY_SIZE_MOVE_H_
