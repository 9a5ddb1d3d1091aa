// What the technical-analysis library's file targets share: a written file's bytes, and a path
// in the library's form.

#ifndef FUZZ_TREND_FILE_SUPPORT_H_
#define FUZZ_TREND_FILE_SUPPORT_H_

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "trend_lib/base/trv_string.h"
#include "win32/code_page.h"

namespace fuzz {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The library's form of a path: Windows separators, UTF-16.
inline CTrvString LibraryPath(const std::filesystem::path& path) {
  std::string native = path.string();
  std::replace(native.begin(), native.end(), '/', '\\');
  return CTrvString(win32::Utf8ToUtf16(native).c_str());
}

}  // namespace fuzz

#endif  // FUZZ_TREND_FILE_SUPPORT_H_
