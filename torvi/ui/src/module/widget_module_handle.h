// WidgetModule's own module and the texts it shows.
#pragma once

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
