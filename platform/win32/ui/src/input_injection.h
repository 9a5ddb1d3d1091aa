// Raw input entering the window system, from the display (Qt) or from tests. It joins
// the queue of the thread that is to route it; the global cursor position and key state
// change at once.

#ifndef PLATFORM_WIN32_UI_SRC_INPUT_INJECTION_H_
#define PLATFORM_WIN32_UI_SRC_INPUT_INJECTION_H_

#include "window_state.h"

namespace win32::internal {

// To the thread with the capture, else the thread of the top-level window under the
// point (nowhere when there is none).
void InjectMouse(RawInput input);
// To the thread of the foreground window, else the calling thread.
void InjectKey(RawInput input);
// Into the queue of `window`'s thread (the display's events of a top-level window).
void InjectForWindow(HWND window, RawInput input);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_INPUT_INJECTION_H_
