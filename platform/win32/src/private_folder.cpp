#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "base/logging.h"
#include "win32/path_map.h"

namespace win32 {
namespace {

struct PrivateFolderUser {
  std::string base = "/tmp";
  uid_t uid = geteuid();
};

std::mutex& PrivateFolderLock() {
  static std::mutex lock;
  return lock;
}

PrivateFolderUser& CurrentUserLocked() {
  static PrivateFolderUser user;
  return user;
}

// The fresh folders made in place of a refused one, by the refused folder's path.
std::map<std::string, std::string>& ReplacementsLocked() {
  static std::map<std::string, std::string> replacements;
  return replacements;
}

// Why `path` may not serve as `uid`'s private folder; empty when it may.
std::string RefusalOf(const std::string& path, uid_t uid) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return "it is a link";
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  if (st.st_uid != uid) return "it belongs to user " + std::to_string(st.st_uid);
  if ((st.st_mode & 077) != 0) return "others may enter it";
  return {};
}

}  // namespace

std::string PrivateUserFolder() {
  std::lock_guard guard(PrivateFolderLock());
  const PrivateFolderUser& user = CurrentUserLocked();
  const std::string path = user.base + "/torvi-" + std::to_string(user.uid);
  // A folder this call makes is the process's own; one it finds must be the user's.
  const bool made = mkdir(path.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) {
    LOG(ERROR) << "Cannot make the private temporary folder " << path << ": " << std::strerror(errno);
  }
  const std::string refusal = RefusalOf(path, made ? geteuid() : user.uid);
  if (refusal.empty()) return path;
  auto& replacements = ReplacementsLocked();
  if (auto found = replacements.find(path); found != replacements.end()) return found->second;
  std::string fresh = path + "-XXXXXX";
  if (!mkdtemp(fresh.data())) {
    LOG(ERROR) << "Refused the temporary folder " << path << " (" << refusal
               << ") and cannot make another: " << std::strerror(errno);
    return {};
  }
  LOG(ERROR) << "Refused the temporary folder " << path << " (" << refusal << "); this process uses " << fresh
             << " instead";
  replacements[path] = fresh;
  return fresh;
}

std::string EnsureUserRuntimeFolder() {
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  if (set && *set) return set;
  const std::string folder = PrivateUserFolder();
  if (!folder.empty()) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  return folder;
}

void SetPrivateFolderUserForTesting(const std::string& base, unsigned uid) {
  std::lock_guard guard(PrivateFolderLock());
  PrivateFolderUser& user = CurrentUserLocked();
  user.base = base.empty() ? "/tmp" : base;
  user.uid = base.empty() ? geteuid() : static_cast<uid_t>(uid);
}

}  // namespace win32
