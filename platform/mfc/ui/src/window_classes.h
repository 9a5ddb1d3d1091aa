// The window classes the framework registers for its own windows (frames, views, panes,
// splitters, tab controls).

#ifndef PLATFORM_MFC_UI_SRC_WINDOW_CLASSES_H_
#define PLATFORM_MFC_UI_SRC_WINDOW_CLASSES_H_

#include "win32/window_class.h"

namespace mfc::detail {

// Registers `name` once per process (a global class over the default window procedure,
// with the arrow cursor and the background of system colour `background_colour`, or none
// for -1) and answers it. On the UI thread.
LPCWSTR FrameworkWindowClass(LPCWSTR name, UINT style, int background_colour);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_SRC_WINDOW_CLASSES_H_
