// The one test seam of the Config folder, shared by CConfigData and CCfgManager.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CONFIG_FOLDER_FOR_TESTING_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CONFIG_FOLDER_FOR_TESTING_H_

#include "mfc/c_string.h"

namespace config_store {

// Tests keep their files apart: every later file operation of the settings store uses
// `folder` (a Windows or native path; a separator is added when it has none) as the Config
// folder; an empty text restores the real one. Not thread-safe; production code never
// calls it.
void SetConfigFolderForTesting(const CString& folder);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CONFIG_FOLDER_FOR_TESTING_H_
