// Telling the user about a symbol database that cannot be used.
#pragma once

#include <string>

namespace config_store {

// The platform has no message box yet, so the notice goes to the error log, which is
// never silent (it also reaches stderr).
void ShowDatabaseNotice(const std::string& text);

}  // namespace config_store
