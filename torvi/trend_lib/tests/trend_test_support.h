// Helpers shared by the library's tests: printing strings, a temporary folder per test
// (named by process, since the suite's tests run side by side) and narrow test texts.

#ifndef TORVI_TREND_LIB_TESTS_TREND_TEST_SUPPORT_H_
#define TORVI_TREND_LIB_TESTS_TREND_TEST_SUPPORT_H_

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/base/trv_string.h"
#include "win32/code_page.h"

inline void PrintTo(const CTrvString& text, std::ostream* out) {
  *out << '"' << win32::Utf16ToUtf8(text.View()) << '"';
}

namespace trend_test {

inline std::string Utf8(const CTrvString& text) { return win32::Utf16ToUtf8(text.View()); }

// The GBK bytes of a UTF-16 text, as the terminal's narrow texts carry it.
inline std::string Gbk(std::u16string_view text) { return win32::WideToMultiByte(text, 936); }

class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("trendlib-" + std::to_string(getpid()) + "-XXXXXX")).string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A file or folder in it as the library names paths: Windows form, UTF-16.
  CTrvString WindowsPath(const std::string& name = "") const {
    std::string native = (path_ / name).string();
    for (char& c : native) {
      if (c == '/') c = '\\';
    }
    const std::u16string wide = win32::Utf8ToUtf16(native);
    return CTrvString(wide.c_str());
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

// The file at path written through a storing archive, then read through a loading one: the
// loading archive's error code afterwards.
template <typename Store, typename Load>
int StoreThenLoad(const CTrvString& path, Store store, Load load) {
  {
    CTrvFile file;
    EXPECT_TRUE(file.Open(path, CTrvFile::modeCreate | CTrvFile::modeWrite));
    CTrvArchive ar(&file, CTrvArchive::store);
    store(ar);
    ar.Close();
  }
  CTrvFile file;
  EXPECT_TRUE(file.Open(path, CTrvFile::modeRead));
  CTrvArchive ar(&file, CTrvArchive::load);
  load(ar);
  return ar.GetLastErrorCode();
}

}  // namespace trend_test

#endif  // TORVI_TREND_LIB_TESTS_TREND_TEST_SUPPORT_H_
