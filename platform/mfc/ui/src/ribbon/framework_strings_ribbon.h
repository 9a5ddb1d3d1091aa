// Loading the texts of mfc/ribbon/ribbon_strings.h.

#ifndef PLATFORM_MFC_UI_SRC_RIBBON_FRAMEWORK_STRINGS_RIBBON_H_
#define PLATFORM_MFC_UI_SRC_RIBBON_FRAMEWORK_STRINGS_RIBBON_H_

#include "mfc/c_string.h"
#include "mfc/ribbon/ribbon_strings.h"

namespace ribbon {

CString LoadRibbonString(UINT id);

}  // namespace ribbon

#endif  // PLATFORM_MFC_UI_SRC_RIBBON_FRAMEWORK_STRINGS_RIBBON_H_
