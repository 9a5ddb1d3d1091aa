/*
 * Shared helpers that turn POSIX file results into Windows ones: errno values into error codes,
 * stat data into attributes, and times into FILETIME. It also removes whole folder trees, working
 * from folder descriptors rather than rebuilt paths and returning errno values instead of setting
 * a Windows error.
 */
#include "file_util.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "win32/file.h"

namespace win32::internal {
namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01.
constexpr unsigned long long kEpochDifference = 116444736000000000ull;

int RemoveEntryAt(int parent_fd, const char* name);

// Takes over folder_fd: closedir closes it, or the failure branch does.
int RemoveContentAt(int folder_fd) {
  DIR* dir = fdopendir(folder_fd);
  if (!dir) {
    close(folder_fd);
    return errno;
  }
  int result = 0;
  while (dirent* entry = readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    // One failure does not stop the loop. The remaining entries are still removed, and the first
    // error is the one returned.
    if (int error = RemoveEntryAt(dirfd(dir), entry->d_name); error && !result) result = error;
  }
  closedir(dir);
  return result;
}

// Removes a file or link directly and a folder after its content, calling RemoveContentAt in turn.
// Links are never followed: O_NOFOLLOW makes the open fail if a folder is swapped for a link after
// the check.
int RemoveEntryAt(int parent_fd, const char* name) {
  struct stat st;
  if (fstatat(parent_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return unlinkat(parent_fd, name, 0) == 0 ? 0 : errno;
  const int folder_fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder_fd < 0) return errno;
  // If anything inside could not be removed, the folder stays and that error is passed up.
  if (int error = RemoveContentAt(folder_fd)) return error;
  return unlinkat(parent_fd, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

}  // namespace

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".".
std::string ParentFolder(const std::string& native_path) {
  const size_t slash = native_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native_path.substr(0, slash);
}

bool StatPath(const std::string& native_path, struct stat* st) { return stat(native_path.c_str(), st) == 0; }

// Inode numbers are unique only within one device, so both values must match.
bool SameFile(int fd, const std::string& native_path) {
  struct stat by_fd, by_path;
  return fstat(fd, &by_fd) == 0 && stat(native_path.c_str(), &by_path) == 0 && by_fd.st_ino == by_path.st_ino &&
         by_fd.st_dev == by_path.st_dev;
}

DWORD ErrorFromErrno(int error, const std::string& native_path) {
  switch (error) {
    case ENOENT: {
      struct stat st;
      // Windows tells a missing file from a missing folder where errno has only ENOENT, so the
      // parent is checked.
      const bool folder_exists = StatPath(ParentFolder(native_path), &st) && S_ISDIR(st.st_mode);
      return folder_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case EXDEV:
      return ERROR_NOT_SAME_DEVICE;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case EBUSY:
    case ETXTBSY:
      return ERROR_SHARING_VIOLATION;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_ACCESS_DENIED;
  }
}

BOOL FailFromErrno(const std::string& native_path) {
  // Reads errno as it stands, so no other call that may change it should come between the failure
  // and this one.
  SetLastError(ErrorFromErrno(errno, native_path));
  return FALSE;
}

FILETIME ToFileTime(const timespec& time) {
  // FILETIME counts units of 100 nanoseconds. 1.5 seconds after 1970 gives 15000000 plus the epoch
  // difference, 116444736015000000. For times before 1970 the unsigned product wraps, and adding
  // the difference wraps it back.
  const unsigned long long ticks = static_cast<unsigned long long>(time.tv_sec) * 10000000ull +
                                   static_cast<unsigned long long>(time.tv_nsec) / 100 + kEpochDifference;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

DWORD AttributesFromStat(const struct stat& st) {
  DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (IsReadOnly(st)) attributes |= FILE_ATTRIBUTE_READONLY;
  return attributes;
}

DWORD LinkAttribute(const std::string& native_path) {
  struct stat st;
  // lstat looks at the name itself; the stat in StatPath would describe the target and never show
  // a link.
  return lstat(native_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? FILE_ATTRIBUTE_REPARSE_POINT : 0;
}

int RemoveTree(const std::string& native_path) {
  const std::string parent = ParentFolder(native_path);
  const size_t slash = native_path.find_last_of('/');
  const std::string name = slash == std::string::npos ? native_path : native_path.substr(slash + 1);
  const int parent_fd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent_fd < 0) return errno;
  // For "/a/b" the folder "/a" is opened and "b" removed relative to it. The result is 0 or an
  // errno value.
  const int result = RemoveEntryAt(parent_fd, name.c_str());
  close(parent_fd);
  return result;
}

}  // namespace win32::internal
