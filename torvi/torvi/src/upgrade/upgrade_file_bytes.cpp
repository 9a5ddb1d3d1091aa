#include "torvi/upgrade/upgrade_file_bytes.h"

#include <fstream>
#include <iterator>

#include "crypt/digest.h"
#include "win32/path_map.h"

namespace torvi {

bool ReadUpgradeFile(const std::u16string& path, std::string* bytes) {
  std::ifstream file(win32::ToNativePath(path), std::ios::binary);
  if (!file) return false;
  bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

std::string UpgradeBytesSha256(const std::string& bytes) {
  char digest[65];
  Sha256(bytes.data(), bytes.size(), digest);
  return std::string(digest, 64);
}

std::string UpgradeFileName(const std::string& name) {
  const std::size_t cut = name.find_last_of("\\/");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace torvi
