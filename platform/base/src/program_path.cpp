#include "program_path.h"

#include <unistd.h>

#include <climits>

namespace base::internal {

std::string ProgramFilePath() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
  if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer))
    return std::string();
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace base::internal
