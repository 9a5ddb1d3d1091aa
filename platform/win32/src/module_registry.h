// The modules this layer knows, shared by the module functions and LoadString.

#ifndef PLATFORM_WIN32_SRC_MODULE_REGISTRY_H_
#define PLATFORM_WIN32_SRC_MODULE_REGISTRY_H_

#include <functional>
#include <string>

#include "win32/types.h"

namespace win32::internal {

// The address of the C symbol `name` defined in `module` itself (null: the program), or
// null with *error set to ERROR_MOD_NOT_FOUND (an unknown handle) or ERROR_PROC_NOT_FOUND.
const void* FindOwnSymbol(HMODULE module, const char* name, DWORD* error);

// Calls `read` with the C symbol `name` defined in the module file `native_path` itself:
// the program, a loaded library, or a library loaded for the call and unloaded after it.
// ERROR_FILE_NOT_FOUND, ERROR_BAD_EXE_FORMAT (no module) or ERROR_PROC_NOT_FOUND otherwise.
DWORD ReadOwnSymbolOfFile(const std::string& native_path, const char* name,
                          const std::function<void(const void*)>& read);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_MODULE_REGISTRY_H_
