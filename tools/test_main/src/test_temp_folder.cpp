#include "test_main/test_temp_folder.h"

#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "win32/path_map.h"

namespace test_main {
namespace {

std::optional<std::string> Variable(const char* name) {
  if (const char* value = std::getenv(name)) return std::string(value);
  return std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// Tests leave read-only files and folders behind; they must not keep the folder.
void RemoveAll(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
  for (auto it = fs::recursive_directory_iterator(folder, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
  }
  fs::remove_all(folder, error);
}

}  // namespace

TestTempFolder::TestTempFolder()
    : saved_tmp_(Variable("TMP")),
      saved_tmpdir_(Variable("TMPDIR")),
      saved_test_tmpdir_(Variable("TEST_TMPDIR")),
      saved_config_(Variable("XDG_CONFIG_HOME")),
      saved_data_(Variable("XDG_DATA_HOME")),
      saved_session_(Variable("TORVI_SESSION")) {
  if (!saved_session_) setenv("TORVI_SESSION", ("tests-" + std::to_string(getpid())).c_str(), 1);
  std::string pattern = win32::TempFolder() + "/torvi-tests-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp of the test program's temporary folder");
    return;
  }
  path_ = pattern;
  setenv("TMP", path_.c_str(), 1);
  setenv("TMPDIR", path_.c_str(), 1);
  // GoogleTest's TempDir() takes TEST_TMPDIR first: one a caller set would be shared by
  // every run.
  setenv("TEST_TMPDIR", path_.c_str(), 1);
  // The user's settings (the registry file, the cipher key) stay out of the user's own folder.
  const std::string config = path_ + "/config";
  if (mkdir(config.c_str(), 0700) == 0) setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // So are the user's own files (the file dialogs' documents folder).
  const std::string data = path_ + "/data";
  if (mkdir(data.c_str(), 0700) == 0) setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TestTempFolder::~TestTempFolder() {
  Restore("TORVI_SESSION", saved_session_);
  if (path_.empty()) return;
  Restore("TMP", saved_tmp_);
  Restore("TMPDIR", saved_tmpdir_);
  Restore("TEST_TMPDIR", saved_test_tmpdir_);
  Restore("XDG_CONFIG_HOME", saved_config_);
  Restore("XDG_DATA_HOME", saved_data_);
  RemoveAll(path_);
}

int RunTests(int argc, char** argv) {
  TestTempFolder folder;
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace test_main
