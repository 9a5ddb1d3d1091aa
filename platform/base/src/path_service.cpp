#include "base/path_service.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include "program_path.h"

namespace base {
namespace {

struct Overrides {
  std::mutex mutex;
  std::map<int, FilePath> paths;
};

Overrides& GetOverrides() {
  static Overrides* overrides = new Overrides;
  return *overrides;
}

bool IsKnownKey(int key) { return key > PATH_START && key < PATH_END; }

std::optional<FilePath> CurrentDirectory() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof(buffer))) return std::nullopt;
  return FilePath(buffer);
}

std::optional<FilePath> HomeDirectory() {
  const char* home = getenv("HOME");
  if (home && *home) return FilePath(home);
  passwd entry;
  passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found && found->pw_dir && *found->pw_dir)
    return FilePath(found->pw_dir);
  return std::nullopt;
}

std::optional<FilePath> ComputePath(int key) {
  switch (key) {
    case DIR_CURRENT:
      return CurrentDirectory();
    case FILE_EXE: {
      std::string program = internal::ProgramFilePath();
      if (program.empty()) return std::nullopt;
      return FilePath(program);
    }
    case DIR_EXE: {
      // The folder of the program as it is answered, so that a moved program (FILE_EXE
      // overridden) takes its folder along.
      FilePath exe;
      if (!PathService::Get(FILE_EXE, &exe)) return std::nullopt;
      return exe.DirName();
    }
    case DIR_TEMP: {
      const char* temp = getenv("TMPDIR");
      return FilePath(temp && *temp ? temp : "/tmp");
    }
    case DIR_HOME:
      return HomeDirectory();
    default:
      return std::nullopt;
  }
}

}  // namespace

bool PathService::Get(int key, FilePath* result) {
  if (!IsKnownKey(key)) return false;
  {
    Overrides& overrides = GetOverrides();
    std::lock_guard<std::mutex> hold(overrides.mutex);
    auto found = overrides.paths.find(key);
    if (found != overrides.paths.end()) {
      *result = found->second;
      return true;
    }
  }
  std::optional<FilePath> path = ComputePath(key);
  if (!path) return false;
  *result = *path;
  return true;
}

bool PathService::Override(int key, const FilePath& path) {
  if (!IsKnownKey(key)) return false;
  FilePath absolute = path;
  if (!path.value().empty() && path.value()[0] != FilePath::kSeparator) {
    std::optional<FilePath> current = CurrentDirectory();
    if (!current) return false;
    absolute = current->Append(path);
  }
  Overrides& overrides = GetOverrides();
  std::lock_guard<std::mutex> hold(overrides.mutex);
  overrides.paths[key] = absolute;
  return true;
}

bool PathService::RemoveOverride(int key) {
  Overrides& overrides = GetOverrides();
  std::lock_guard<std::mutex> hold(overrides.mutex);
  return overrides.paths.erase(key) > 0;
}

}  // namespace base
