// Finding classes for CreateWindowEx and GetClassInfo.
#pragma once

#include <memory>

#include "window_state.h"

namespace win32::internal {

// By name or atom: the class of `instance`, else a global class, else the only class of
// that name (modules of this system do not always pass the instance that registered).
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name, HINSTANCE instance);

}  // namespace win32::internal
