// Shared pieces of the file calls: errno to Win32 errors, stat to attributes and times.

#ifndef PLATFORM_WIN32_SRC_FILE_UTIL_H_
#define PLATFORM_WIN32_SRC_FILE_UTIL_H_

#include <sys/stat.h>

#include <ctime>
#include <string>

#include "win32/types.h"

namespace win32::internal {

// The Win32 error for `error` on `native_path`: a missing name is ERROR_FILE_NOT_FOUND
// when its folder exists and ERROR_PATH_NOT_FOUND when it does not.
DWORD ErrorFromErrno(int error, const std::string& native_path);
// Sets the last error from errno for `native_path` and returns FALSE.
BOOL FailFromErrno(const std::string& native_path);

FILETIME ToFileTime(const timespec& time);
DWORD AttributesFromStat(const struct stat& st);
// FILE_ATTRIBUTE_REPARSE_POINT when `native_path` itself is a link, else 0.
DWORD LinkAttribute(const std::string& native_path);
// Windows' read-only attribute: no write bit for the owner.
inline bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

bool StatPath(const std::string& native_path, struct stat* st);
// Whether the open descriptor `fd` is the file `native_path` names now, not one that was
// removed or replaced since it was opened.
bool SameFile(int fd, const std::string& native_path);
std::string ParentFolder(const std::string& native_path);
// Removes a file, or a folder with all it holds, without following links.
// Returns 0 or an errno value.
int RemoveTree(const std::string& native_path);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_FILE_UTIL_H_
