/*
 * Loads a 32-byte key from a file of hexadecimal digits, and makes that file first when it is
 * missing. ReadOrCreateCipherKey reads, creates on kMissing alone, and then reads again, so the
 * key handed back is the one on disk, whichever process put it there. A file that exists but
 * cannot be read or has another shape ends in std::nullopt and is not replaced.
 */
#include "cipher_key_file.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "hex.h"
#include "win32/path_map.h"

namespace crypt_internal {
namespace {

constexpr size_t kKeyBytes = 32;

// The search starts at 1 so that a leading "/" does not give an empty first part: "/a/b" makes
// "/a", then "/a/b". With no slash left, substr takes the whole path, which is made last.
bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

enum class KeyFile { kFound, kMissing, kUnusable };

KeyFile ReadKey(const std::string& path, std::string& key) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? KeyFile::kMissing : KeyFile::kUnusable;
  // The hexadecimal key, optionally followed by a line end; one byte more tells a longer file.
  constexpr size_t kTextSize = 2 * kKeyBytes;
  char text[kTextSize + 2];
  size_t size = 0;
  while (size < sizeof text) {
    const ssize_t n = read(fd, text + size, sizeof text - size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    size += static_cast<size_t>(n);
  }
  close(fd);
  // 64 characters, or 65 when the last is a line end. Text cut short by a read error fails here
  // too, as its size is wrong.
  const bool shaped = size == kTextSize || (size == kTextSize + 1 && text[kTextSize] == '\n');
  std::optional<std::string> bytes;
  if (shaped) bytes = FromHex({text, kTextSize});
  if (!bytes) return KeyFile::kUnusable;
  key = std::move(*bytes);
  return KeyFile::kFound;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new key is written to a private name and linked into place, so that no reader ever
// sees half a key and a second creator finds the first one's key instead of replacing it.
bool CreateKey(const std::string& path) {
  unsigned char key[kKeyBytes];
  if (RAND_bytes(key, sizeof key) != 1) return false;
  const std::string text = HexLower({reinterpret_cast<const char*>(key), sizeof key}) + "\n";
  const std::string temporary = path + "." + std::to_string(getpid()) + ".new";
  // A file left behind under the same process id would make the O_EXCL open fail.
  unlink(temporary.c_str());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The text is flushed before the link gives it its final name.
  const bool written = WriteAll(fd, text) && fsync(fd) == 0;
  close(fd);
  const bool linked = written && (link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
  unlink(temporary.c_str());
  return linked;
}

}  // namespace

std::string CipherKeyPath() { return win32::UserConfigFolder() + "/torvi/text-cipher.key"; }

std::optional<std::string> ReadOrCreateCipherKey(const std::string& path) {
  std::string key;
  KeyFile found = ReadKey(path, key);
  if (found == KeyFile::kMissing) {
    const size_t slash = path.rfind('/');
    // A path directly under "/" has slash 0 and needs no folder.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) {
      return std::nullopt;
    }
    if (!CreateKey(path)) return std::nullopt;
    found = ReadKey(path, key);
  }
  if (found != KeyFile::kFound) return std::nullopt;
  return key;
}

}  // namespace crypt_internal
