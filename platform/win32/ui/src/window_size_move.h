// The move and size loop behind DefWindowProc (win32/size_move.h).

#ifndef PLATFORM_WIN32_UI_SRC_WINDOW_SIZE_MOVE_H_
#define PLATFORM_WIN32_UI_SRC_WINDOW_SIZE_MOVE_H_

#include "win32/types.h"

namespace win32::internal {

// WM_NCLBUTTONDOWN at `hit`: starts a move or size through WM_SYSCOMMAND when the hit is
// the caption or a sizing border; false otherwise.
bool StartSizeMove(HWND window, WPARAM hit, LPARAM screen_point);
// WM_SYSCOMMAND SC_MOVE / SC_SIZE: runs the loop (false for other commands).
bool RunSizeMoveCommand(HWND window, WPARAM command);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_WINDOW_SIZE_MOVE_H_
