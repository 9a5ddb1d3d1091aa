// Helpers shared by the win32 system tests: a private temporary folder, UTF-16 literals
// from narrow text, a time zone for one test, and a child process running this same test
// binary.

#ifndef PLATFORM_WIN32_TESTS_TEST_SUPPORT_H_
#define PLATFORM_WIN32_TESTS_TEST_SUPPORT_H_

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "test_main/scoped_time_zone.h"

namespace win32_test {

// A fresh folder under the temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // `relative` below the folder, as a native path.
  std::string Native(const std::string& relative) const { return path_ + "/" + relative; }
  // `relative` below the folder, as a Windows path with "\" separators.
  std::u16string Windows(const std::string& relative) const;

 private:
  std::string path_;
};

std::u16string U16(const std::string& text);
void WriteText(const std::string& native_path, const std::string& text);
std::string ReadText(const std::string& native_path);
bool Exists(const std::string& native_path);
// A name no other test process uses.
std::string UniqueName(const std::string& stem);

// Sets an environment variable (unsets it for a null value) until the end of the scope,
// which puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (saved_) {
      setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// Sets TZ for one test; the C library reads it again on tzset.
using ScopedTimeZone = test_main::ScopedTimeZone;

// Runs this test binary as a child with `arguments` after the child switch and returns
// its exit code (-1 when it could not run or was killed). See main.cpp for the modes.
int RunChild(const std::vector<std::string>& arguments);
// Starts such a child without waiting: its process ID, or -1.
int SpawnChild(const std::vector<std::string>& arguments);
// Reaps a child of SpawnChild: its exit code, or -1 when it was killed.
int WaitChild(int pid);

}  // namespace win32_test

#endif  // PLATFORM_WIN32_TESTS_TEST_SUPPORT_H_
