// Loading one configuration file without ever half-reading a bad one.

#ifndef TORVI_CONFIG_STORE_SRC_CFG_MANAGER_FILE_H_
#define TORVI_CONFIG_STORE_SRC_CFG_MANAGER_FILE_H_

#include <string_view>

#include "markup/markup.h"
#include "mfc/c_string.h"

namespace config_store {

enum class CfgFileState {
  kLoaded,    // the file parsed and its root is the expected one
  kMissing,   // there is no such file
  kSetAside,  // the file was bad and has been renamed aside
};

// Loads `path` into `xml` (positioned before the root) when it parses and its root
// element is `root`. A file that exists but does not qualify is renamed to "<path>.bad"
// (or "<path>.bad2", ... when that is taken), so the user's data survives while the
// defaults take its place; `xml` is then empty.
CfgFileState LoadCfgFile(CMarkupW& xml, const CString& path, std::u16string_view root);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_CFG_MANAGER_FILE_H_
