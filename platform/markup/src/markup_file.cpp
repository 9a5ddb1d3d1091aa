/*
 * Reads and replaces whole files through POSIX calls, retrying reads and writes that a signal
 * interrupts. New content goes into a fresh file in the target's own directory, because rename
 * cannot cross file systems. It is written in full, flushed with fsync and closed before the
 * rename; a failure at any of these steps removes the temporary file.
 */
#include "markup_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace markup_internal {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered, so each round drops what went out and offers the
    // rest.
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// O_EXCL with a fresh name instead of mkstemp, so that the file gets the umask's mode like
// any other file the program writes.
int CreateTemporarySibling(const std::string& path, std::string& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = path + ".tmp" + std::to_string(random());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken earns another try; other errors end the loop at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A failed read still reaches close, and `bytes` keeps what came before it.
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return ok;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateTemporarySibling(path, temporary);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace markup_internal
