// The running executable's own path, shared by the path service and the default log file.

#ifndef PLATFORM_BASE_SRC_PROGRAM_PATH_H_
#define PLATFORM_BASE_SRC_PROGRAM_PATH_H_

#include <string>

namespace base::internal {

// The absolute path of the running executable, or empty when it cannot be read.
std::string ProgramFilePath();

}  // namespace base::internal

#endif  // PLATFORM_BASE_SRC_PROGRAM_PATH_H_
