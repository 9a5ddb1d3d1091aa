#include "file_database_notice.h"

#include "base/logging.h"
#include "win32/message_box.h"

namespace config_store {

void ShowDatabaseNotice(const std::string& text) {
  LOG(ERROR) << text;
  MessageBoxA(nullptr, text.c_str(), nullptr, MB_OK);
}

}  // namespace config_store
