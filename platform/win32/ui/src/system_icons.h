// The system's predefined icons (IDI_*), drawn by us: the pictures message boxes show and
// LoadIcon(nullptr, IDI_...) answers.

#ifndef PLATFORM_WIN32_UI_SRC_SYSTEM_ICONS_H_
#define PLATFORM_WIN32_UI_SRC_SYSTEM_ICONS_H_

#include "win32/gdi.h"

namespace win32::internal {

enum class SystemIcon { kApplication, kError, kQuestion, kWarning, kInformation, kShield };

// Draws the icon in a square of `size` pixels at `at`.
void DrawSystemIcon(HDC dc, SystemIcon icon, POINT at, int size);

// The shared icon of an IDI_ value (LoadIcon with a null instance), made once; null for
// any other value.
HICON PredefinedIcon(ULONG_PTR id);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_SYSTEM_ICONS_H_
