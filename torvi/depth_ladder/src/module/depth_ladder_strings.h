// The depth library's texts: the current language's, or the library's own English one.

#ifndef TORVI_DEPTH_LADDER_SRC_MODULE_DEPTH_LADDER_STRINGS_H_
#define TORVI_DEPTH_LADDER_SRC_MODULE_DEPTH_LADDER_STRINGS_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CPositionMode;

namespace depth_ladder {

CString LoadLadderString(UINT id);
// The library's one position model, made on first use and kept while it is loaded.
CPositionMode& PositionModel();

}  // namespace depth_ladder

#endif  // TORVI_DEPTH_LADDER_SRC_MODULE_DEPTH_LADDER_STRINGS_H_
