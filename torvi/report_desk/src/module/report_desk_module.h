// The library's own module: where its template and English texts live.

#ifndef TORVI_REPORT_DESK_SRC_MODULE_REPORT_DESK_MODULE_H_
#define TORVI_REPORT_DESK_SRC_MODULE_REPORT_DESK_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CDialog;
class CWnd;

namespace report_desk {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();
// Makes `dialog` from the library's template `id` as a child of `parent`.
BOOL CreateChildDialog(CDialog& dialog, UINT id, CWnd* parent);
// Text `id` of the user's language, else the library's English one; empty when neither has it.
CString LoadReportText(UINT id);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_SRC_MODULE_REPORT_DESK_MODULE_H_
