// Starting helper programs without a shell: an argument vector goes to posix_spawn as
// it is, so no text is ever parsed by a command interpreter.

#ifndef PLATFORM_WIN32_SRC_PROCESS_SPAWN_H_
#define PLATFORM_WIN32_SRC_PROCESS_SPAWN_H_

#include <sys/types.h>

#include <string>
#include <vector>

namespace win32::internal {

// The first executable file `name` in $PATH, or empty.
std::string FindInPath(const std::string& name);

struct SpawnOptions {
  std::string directory;  // empty: the current directory
  bool quiet = false;     // standard input, output and error on /dev/null
};

// Starts `argv[0]` (a path) with `argv`; -1 with errno set on failure.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options);

// Reaps `pid` on a background thread once it ends, for children nobody waits for.
void ReapWhenDone(pid_t pid);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_PROCESS_SPAWN_H_
