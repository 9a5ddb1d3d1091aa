// The one test seam of the Config folder, shared by CConfigData and CCfgManager.
#pragma once

#include "mfc/c_string.h"

namespace config_store {

// Tests keep their files apart: every later file operation of the settings store uses
// `folder` (a Windows or native path; a separator is added when it has none) as the Config
// folder; an empty text restores the real one. Not thread-safe; production code never
// calls it.
void SetConfigFolderForTesting(const CString& folder);

}  // namespace config_store
