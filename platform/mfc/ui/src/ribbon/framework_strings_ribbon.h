// The texts of the ribbon's and status bar's own menus: from the resource handle's string
// table when a language library has them, else the built-in English.
#pragma once

#include "mfc/c_string.h"

namespace ribbon {

inline constexpr UINT kIdsAddToQuickAccess = 0xF200;
inline constexpr UINT kIdsRemoveFromQuickAccess = 0xF201;
inline constexpr UINT kIdsMinimizeRibbon = 0xF202;
inline constexpr UINT kIdsCustomizeStatusBar = 0xF203;

CString LoadRibbonString(UINT id);

}  // namespace ribbon
