// The module's own copy of the main window handle (SetMainHWND), the receiver of 3237 and of
// the close messages of the safe-close chains. Null until the main frame sets it.
#ifndef COMMON_API_MODULE_MAIN_WINDOW_H_
#define COMMON_API_MODULE_MAIN_WINDOW_H_

#include "win32/types.h"

namespace common_api {

HWND ModuleMainHWND();

}  // namespace common_api

#endif  // COMMON_API_MODULE_MAIN_WINDOW_H_
