// The modules the framework reads its resources from.
//
// The resource handle is the module whose string table CString::LoadString and the framework's
// messages read; until it is set it is the instance handle. The instance handle is the
// program's own module, null (the program itself) until the application sets it. Both are
// process-wide values that any thread may read.
#pragma once

#include "win32/types.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxGetInstanceHandle();

namespace mfc {

// Set once by the application object at start-up.
void SetInstanceHandle(HINSTANCE instance);

}  // namespace mfc
