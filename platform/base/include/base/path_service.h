// PathService: well-known paths of the process by key (base/base_paths.h).
//
//   base::FilePath exe_dir;
//   if (!base::PathService::Get(base::DIR_EXE, &exe_dir)) ...
//
// Thread-safe. Overrides are process-wide; tests use them to point a key at a temporary
// folder. Overriding FILE_EXE moves the running program for the whole process: DIR_EXE
// (unless it is overridden itself), the default log file and, in the win32 layer, the
// program's module file name, its program folder and the libraries it loads by name from
// there all follow it. Every test program's main moves its program so into a folder of
// its own (platform/kits/testing/test_main), so that what the system writes beside its
// program folder is the test program's own.

#ifndef PLATFORM_BASE_INCLUDE_BASE_PATH_SERVICE_H_
#define PLATFORM_BASE_INCLUDE_BASE_PATH_SERVICE_H_

#include "base/base_paths.h"
#include "base/file_path.h"

namespace base {

class PathService {
 public:
  PathService() = delete;

  // False (and `result` untouched) for an unknown key or a path that cannot be found.
  static bool Get(int key, FilePath* result);
  // From now on Get(key) gives `path` (made absolute against the current directory).
  // False for an unknown key.
  static bool Override(int key, const FilePath& path);
  // Undoes Override; false when the key was not overridden.
  static bool RemoveOverride(int key);
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_PATH_SERVICE_H_
