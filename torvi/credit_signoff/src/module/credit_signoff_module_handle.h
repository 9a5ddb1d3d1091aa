// The library's own module: where its templates and English texts live, and the labels of
// its windows' children taken from those texts.

#ifndef TORVI_CREDIT_SIGNOFF_SRC_MODULE_CREDIT_SIGNOFF_MODULE_HANDLE_H_
#define TORVI_CREDIT_SIGNOFF_SRC_MODULE_CREDIT_SIGNOFF_MODULE_HANDLE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CWnd;

namespace credit_signoff {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// The text of the number in the current language; else the library's own English; else
// empty. Any thread.
CString LoadText(UINT id);

// Every static, dialog and button child of the window takes the text of its control number.
// UI thread.
void LabelChildren(CWnd& window);

}  // namespace credit_signoff

#endif  // TORVI_CREDIT_SIGNOFF_SRC_MODULE_CREDIT_SIGNOFF_MODULE_HANDLE_H_
