#include "file_database_notice.h"

#include "base/logging.h"

namespace config_store {

void ShowDatabaseNotice(const std::string& text) { LOG(ERROR) << text; }

}  // namespace config_store
