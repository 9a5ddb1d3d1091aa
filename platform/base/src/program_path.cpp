#include "program_path.h"

#include <unistd.h>

#include <climits>
#include <string_view>

namespace base::internal {

namespace {

std::string ReadProgramFilePath() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
  if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer)) return std::string();
  std::string path(buffer, static_cast<size_t>(length));
  // A program file replaced while it runs (the updater does this) reads as deleted.
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
  return path;
}

}  // namespace

std::string ProgramFilePath() {
  // Read once: the program's files are asked for by name often (pictures, libraries).
  static const std::string* const path = new std::string(ReadProgramFilePath());
  return *path;
}

}  // namespace base::internal
