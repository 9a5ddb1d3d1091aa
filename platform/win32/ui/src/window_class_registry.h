// Finding classes for CreateWindowEx and GetClassInfo.

#ifndef PLATFORM_WIN32_UI_SRC_WINDOW_CLASS_REGISTRY_H_
#define PLATFORM_WIN32_UI_SRC_WINDOW_CLASS_REGISTRY_H_

#include <memory>

#include "window_state.h"

namespace win32::internal {

// By name or atom: the class of `instance`, else a global class, else the only class of
// that name (modules of this system do not always pass the instance that registered).
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name, HINSTANCE instance);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_WINDOW_CLASS_REGISTRY_H_
