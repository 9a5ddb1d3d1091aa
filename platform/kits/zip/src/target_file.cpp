/*
 * Creates the folders of a path and writes file contents through a randomly named sibling of the
 * target. The constructor opens that sibling, Write appends to it and Commit moves it into place.
 * An open descriptor marks the work as unfinished, which is how the destructor knows there is
 * something to delete.
 */
#include "target_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace zip_internal {

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return true;
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // mkdir reports EEXIST for a plain file too, so this final check decides whether the path really
  // is a folder.
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TargetFile::TargetFile(std::string path, mode_t mode) : path_(std::move(path)) {
  std::random_device random;
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    temporary_ = path_ + ".unzip" + std::to_string(random());
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    // Only a name clash earns another random suffix; other errors end the loop.
    if (fd_ < 0 && errno != EEXIST) break;
  }
}

TargetFile::~TargetFile() {
  if (fd_ >= 0) {
    close(fd_);
    unlink(temporary_.c_str());
  }
}

bool TargetFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool TargetFile::Commit(time_t modified) {
  const timespec times[2] = {{modified, 0}, {modified, 0}};
  futimens(fd_, times);
  const int fd = fd_;
  // Clearing fd_ first keeps the destructor from closing the descriptor again.
  fd_ = -1;
  if (close(fd) != 0 || rename(temporary_.c_str(), path_.c_str()) != 0) {
    unlink(temporary_.c_str());
    return false;
  }
  return true;
}

}  // namespace zip_internal
