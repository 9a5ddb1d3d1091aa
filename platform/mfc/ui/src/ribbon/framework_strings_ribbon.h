// Loading the texts of mfc/ribbon/ribbon_strings.h.
#pragma once

#include "mfc/c_string.h"
#include "mfc/ribbon/ribbon_strings.h"

namespace ribbon {

CString LoadRibbonString(UINT id);

}  // namespace ribbon
