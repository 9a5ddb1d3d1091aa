// Telling the user about a symbol database that cannot be used.
#pragma once

#include <string>

namespace config_store {

// Shows `text` (narrow, in the ANSI code page) in a message box on the calling thread and
// waits until it is closed; the notice also goes to the error log.
void ShowDatabaseNotice(const std::string& text);

}  // namespace config_store
