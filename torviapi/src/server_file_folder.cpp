#include "torviapi/server_file_folder.h"

#include <mutex>

#include "win32/code_page.h"
#include "win32/module.h"

namespace {

std::mutex g_folder_lock;
std::string g_folder_for_testing;

}  // namespace

std::optional<std::u16string> ServerFileFolder() {
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(g_folder_lock);
    folder = g_folder_for_testing;
  }
  if (folder.empty()) folder = win32::GetProgramFolder();
  if (folder.empty()) return std::nullopt;
  const int size = static_cast<int>(folder.size());
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, folder.data(), size, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::u16string wide(static_cast<size_t>(units), u'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, folder.data(), size, wide.data(), units) != units)
    return std::nullopt;
  return wide;
}

void SetServerFileFolderForTesting(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_folder_lock);
  g_folder_for_testing = folder;
}
