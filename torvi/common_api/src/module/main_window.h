// The module's own copy of the main window handle (SetMainHWND), the receiver of 3237 and of
// the close messages of the safe-close chains. Null until the main frame sets it.

#ifndef TORVI_COMMON_API_SRC_MODULE_MAIN_WINDOW_H_
#define TORVI_COMMON_API_SRC_MODULE_MAIN_WINDOW_H_

#include "win32/types.h"

namespace common_api {

HWND ModuleMainHWND();

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_MODULE_MAIN_WINDOW_H_
