// The modules this layer knows, shared by the module functions and LoadString.
#pragma once

#include "win32/types.h"

namespace win32::internal {

// The address of the C symbol `name` defined in `module` itself (null: the program), or
// null with *error set to ERROR_MOD_NOT_FOUND (an unknown handle) or ERROR_PROC_NOT_FOUND.
const void* FindOwnSymbol(HMODULE module, const char* name, DWORD* error);

}  // namespace win32::internal
