// The predefined cursors: shared handles, and the IDC_* number each stands for.

#ifndef PLATFORM_WIN32_UI_SRC_CURSOR_SHAPES_H_
#define PLATFORM_WIN32_UI_SRC_CURSOR_SHAPES_H_

#include "win32/types.h"

namespace win32::internal {

// 0 for a cursor that is not predefined.
int PredefinedCursorId(HCURSOR cursor);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CURSOR_SHAPES_H_
