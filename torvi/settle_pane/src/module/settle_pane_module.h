// The library's own module: where its template and English texts live.

#ifndef TORVI_SETTLE_PANE_SRC_MODULE_SETTLE_PANE_MODULE_H_
#define TORVI_SETTLE_PANE_SRC_MODULE_SETTLE_PANE_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace settle_pane {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();
// Text `id` of the user's language, else the library's English one; empty when neither has it.
CString LoadSettleText(UINT id);

}  // namespace settle_pane

#endif  // TORVI_SETTLE_PANE_SRC_MODULE_SETTLE_PANE_MODULE_H_
