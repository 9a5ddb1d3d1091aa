// The predefined cursors: shared handles, and the IDC_* number each stands for.
#pragma once

#include "win32/types.h"

namespace win32::internal {

// 0 for a cursor that is not predefined.
int PredefinedCursorId(HCURSOR cursor);

}  // namespace win32::internal
