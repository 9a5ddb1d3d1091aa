#include "test_main/test_temp_folder.h"

#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "test_main/broken_checks.h"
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
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
  }
  fs::remove_all(folder, error);
}

// The folders beside the program folder that the build makes and the system only reads.
constexpr const char* kBuildResourceFolders[] = {"CommonRes"};

// True while a folder of this process holds the program's installation.
bool g_program_moved = false;

bool Link(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  if (error) std::fprintf(stderr, "cannot link %s: %s\n", link.c_str(), error.message().c_str());
  return !error;
}

// Makes `installation` the program's own: its program folder (named as the real one) links
// each file and folder of the real one, so that the program, the libraries it loads by name
// and their folders are found as they are, and beside it links the build's resource folders;
// what the system writes beside its program folder is made in `installation` itself. Then
// the program is taken to lie there (base/path_service.h). False when it could not be made.
bool MoveProgramInto(const std::filesystem::path& installation) {
  namespace fs = std::filesystem;
  base::FilePath program;
  if (!base::PathService::Get(base::FILE_EXE, &program)) return false;
  const fs::path real_folder = fs::path(program.value()).parent_path();
  const fs::path own_folder = installation / real_folder.filename();
  std::error_code error;
  fs::create_directories(own_folder, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", own_folder.c_str(), error.message().c_str());
    return false;
  }
  bool linked = true;
  for (fs::directory_iterator it(real_folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    linked = Link(it->path(), own_folder / it->path().filename()) && linked;
  }
  if (error) {
    std::fprintf(stderr, "cannot read %s: %s\n", real_folder.c_str(), error.message().c_str());
    return false;
  }
  for (const char* name : kBuildResourceFolders) {
    const fs::path resources = real_folder.parent_path() / name;
    if (fs::exists(resources, error)) linked = Link(resources, installation / name) && linked;
  }
  if (!linked) return false;
  return base::PathService::Override(base::FILE_EXE,
                                     base::FilePath((own_folder / fs::path(program.value()).filename()).string()));
}

}  // namespace

TestTempFolder::TestTempFolder()
    : saved_tmp_(Variable("TMP")),
      saved_tmpdir_(Variable("TMPDIR")),
      saved_test_tmpdir_(Variable("TEST_TMPDIR")),
      saved_config_(Variable("XDG_CONFIG_HOME")),
      saved_data_(Variable("XDG_DATA_HOME")),
      saved_session_(Variable("TORVI_SESSION")) {
  FailTestsOnBrokenChecks();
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
  // A folder made while another one holds the program leaves the program there.
  if (!g_program_moved) {
    moved_program_ = MoveProgramInto(path_ + "/installation");
    if (!moved_program_) std::fprintf(stderr, "the test program runs from the build's own program folder\n");
    g_program_moved = moved_program_;
  }
}

TestTempFolder::~TestTempFolder() {
  Restore("TORVI_SESSION", saved_session_);
  if (path_.empty()) return;
  if (moved_program_) {
    base::PathService::RemoveOverride(base::FILE_EXE);
    g_program_moved = false;
  }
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
