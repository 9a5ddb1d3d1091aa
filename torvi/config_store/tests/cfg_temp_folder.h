// A fresh temporary folder per test, removed with everything in it, so that test processes
// running side by side never share a file.

#ifndef TORVI_CONFIG_STORE_TESTS_CFG_TEMP_FOLDER_H_
#define TORVI_CONFIG_STORE_TESTS_CFG_TEMP_FOLDER_H_

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "mfc/c_string.h"
#include "win32/code_page.h"

class CfgTempFolder {
 public:
  CfgTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cfgfiles-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
  }
  ~CfgTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  CfgTempFolder(const CfgTempFolder&) = delete;
  CfgTempFolder& operator=(const CfgTempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The folder as the system's code names folders: ending in a separator.
  CString Folder() const { return CString(win32::Utf8ToUtf16(path_.string() + "/")); }

  std::string Read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    had_value_ = getenv(name) != nullptr;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironmentVariable() {
    if (had_value_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_value_ = false;
};

#endif  // TORVI_CONFIG_STORE_TESTS_CFG_TEMP_FOLDER_H_
