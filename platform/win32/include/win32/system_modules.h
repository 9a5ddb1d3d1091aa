// The system modules the terminal loads by name, "UxTheme.dll" (visual styles),
// "Comctl32.dll" (the common controls) and "RICHED20.DLL" (rich edit): here they are
// built into the platform layers. LoadLibrary and GetModuleHandle of such a bare name
// (any case, ".dll" or not) answer the module's handle without searching the disk, and
// GetProcAddress on it answers the exports the layer that implements it has registered.
// Any other bare name is still looked for in the program folder only.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_SYSTEM_MODULES_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_SYSTEM_MODULES_H_

#include <string_view>

#include "win32/module.h"

namespace win32 {

// Makes `proc` the export `name` of the system module `module` ("UxTheme", "Comctl32" or
// "RICHED20"; false for any other). The layer that implements the module registers its
// exports while it loads. Any thread.
bool RegisterSystemModuleExport(std::string_view module, std::string_view name, FARPROC proc);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_SYSTEM_MODULES_H_
