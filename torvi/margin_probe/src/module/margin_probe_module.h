// The library's own module: where its templates and English texts live.

#ifndef TORVI_MARGIN_PROBE_SRC_MODULE_MARGIN_PROBE_MODULE_H_
#define TORVI_MARGIN_PROBE_SRC_MODULE_MARGIN_PROBE_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace margin_probe {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();
// Text `id` of the user's language, else the library's English one; empty when neither has it.
CString LoadProbeText(UINT id);

}  // namespace margin_probe

#endif  // TORVI_MARGIN_PROBE_SRC_MODULE_MARGIN_PROBE_MODULE_H_
