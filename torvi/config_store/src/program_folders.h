// Folders of the installation that sit beside the program's own folder.

#ifndef TORVI_CONFIG_STORE_SRC_PROGRAM_FOLDERS_H_
#define TORVI_CONFIG_STORE_SRC_PROGRAM_FOLDERS_H_

#include "mfc/c_string.h"

namespace config_store_internal {

// The folder `name` beside the folder of the program at `programPath`, ending in "\": for
// "\opt\torvi\bin\Torvi" and "Config", "\opt\torvi\Config\". Each of the two cuts at the last
// "\" that finds none leaves the text as it is, so a program in a root folder gets the root's
// own "<name>" folder.
CString FolderBeside(const CString& programPath, const CString& name);

// FolderBeside for the running program.
CString FolderBesideProgram(const CString& name);

// The folder "Config" beside the running program's folder, ending in a separator; the
// folder a test set instead while there is one (config_store/config_folder_for_testing.h).
CString ConfigFolder();

}  // namespace config_store_internal

#endif  // TORVI_CONFIG_STORE_SRC_PROGRAM_FOLDERS_H_
