// WidgetModule's own module and the texts it shows.

#ifndef TORVI_UI_SRC_MODULE_WIDGET_MODULE_HANDLE_H_
#define TORVI_UI_SRC_MODULE_WIDGET_MODULE_HANDLE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace widget_module {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// Text `id` in the user's language: the language library first (through CResMgr), then
// the first module of the resource chain that has it, the library's own English table
// among them. Empty when no module has it. UI thread, as CResMgr asks.
CString LoadWidgetString(UINT id);

}  // namespace widget_module

#endif  // TORVI_UI_SRC_MODULE_WIDGET_MODULE_HANDLE_H_
