#include "testbroker/state_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace testbroker {

namespace {

// Writes `text` to `path` and makes it reach the disk; false with `error` when it cannot.
bool WriteWhole(const std::string& path, const std::string& text, std::string* error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t step = write(fd, text.data() + written, text.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      *error = "cannot write " + path + ": " + std::strerror(errno);
      close(fd);
      return false;
    }
    written += static_cast<std::size_t>(step);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceStateFile(const std::string& path, const std::string& text, std::string* error) {
  const std::string temporary = path + ".new";
  if (!WriteWhole(temporary, text, error)) {
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot replace " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool ReadStateFile(const std::string& path, std::string* text, std::string* error) {
  error->clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (errno != ENOENT) *error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream read;
  read << file.rdbuf();
  if (file.bad()) {
    *error = "cannot read " + path;
    return false;
  }
  *text = read.str();
  return true;
}

}  // namespace testbroker
