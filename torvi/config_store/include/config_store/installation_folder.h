// The folder that holds the installation's folders (the program's own, Config and the
// resource folders).

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_INSTALLATION_FOLDER_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_INSTALLATION_FOLDER_H_

#include "mfc/c_string.h"

namespace config_store {

// Ends in "\": the running program's folder followed by "..\"; while a test has set the
// Config folder (config_store/config_folder_for_testing.h), the folder that holds it, so
// that what the installation keeps beside Config is looked for in the test's own folder.
CString InstallationFolder();

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_INSTALLATION_FOLDER_H_
