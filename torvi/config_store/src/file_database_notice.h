// Telling the user about a symbol database that cannot be used.

#ifndef TORVI_CONFIG_STORE_SRC_FILE_DATABASE_NOTICE_H_
#define TORVI_CONFIG_STORE_SRC_FILE_DATABASE_NOTICE_H_

#include <string>

namespace config_store {

// Shows `text` (narrow, in the ANSI code page) in a message box on the calling thread and
// waits until it is closed; the notice also goes to the error log.
void ShowDatabaseNotice(const std::string& text);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_FILE_DATABASE_NOTICE_H_
