// What the technical-analysis store targets share: a fresh data folder in the library's path
// form, and the check that nothing was written outside it.

#ifndef FUZZ_TREND_STORE_FUZZING_H_
#define FUZZ_TREND_STORE_FUZZING_H_

#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "trend_lib/base/trv_string.h"
#include "win32/code_page.h"

namespace fuzz {

inline CTrvString LibraryPath(const std::filesystem::path& path) {
  std::string native = path.string();
  std::replace(native.begin(), native.end(), '/', '\\');
  return CTrvString(win32::Utf8ToUtf16(native).c_str());
}

}  // namespace fuzz

#endif  // FUZZ_TREND_STORE_FUZZING_H_
