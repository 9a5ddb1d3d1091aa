// The program's own path and the folders the settings store derives from it, in Windows
// form ("\" separators), of any length.

#ifndef TORVI_CONFIG_STORE_SRC_RES_MGR_PATHS_H_
#define TORVI_CONFIG_STORE_SRC_RES_MGR_PATHS_H_

#include "mfc/c_string.h"

namespace config_store {

// The running program's full path.
CString ProgramFilePath();
// The program file's path up to and including its last "\".
CString ProgramFolder();
// `path` cut at its last "\" (the "\" dropped); unchanged when it has none.
CString CutAtLastBackslash(const CString& path);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_RES_MGR_PATHS_H_
