// The shell's file helpers: existence test, creation of a folder with its parents, and
// deletion of folders with everything in them.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_SHELL_FILES_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_SHELL_FILES_H_

#include "win32/types.h"

struct SECURITY_ATTRIBUTES;

BOOL PathFileExistsW(LPCWSTR path);

// Whether the file name part of `file` matches `spec`: "*" and "?" without regard to case
// ("*.*" matches every name), or any of several specs separated by ";" (blanks after a
// ";" are skipped).
BOOL PathMatchSpecW(LPCWSTR file, LPCWSTR spec);

// Creates `path` and every missing folder above it. Returns ERROR_SUCCESS,
// ERROR_ALREADY_EXISTS (the folder existed), ERROR_FILE_EXISTS (a file is in the way),
// ERROR_BAD_PATHNAME (a relative path), ERROR_PATH_NOT_FOUND or ERROR_ACCESS_DENIED.
int SHCreateDirectoryExW(HWND window, LPCWSTR path, const SECURITY_ATTRIBUTES* security);

#define FO_MOVE 0x0001u
#define FO_COPY 0x0002u
#define FO_DELETE 0x0003u
#define FO_RENAME 0x0004u

#define FOF_MULTIDESTFILES 0x0001u
#define FOF_SILENT 0x0004u
#define FOF_RENAMEONCOLLISION 0x0008u
#define FOF_NOCONFIRMATION 0x0010u
#define FOF_ALLOWUNDO 0x0040u
#define FOF_FILESONLY 0x0080u
#define FOF_NOCONFIRMMKDIR 0x0200u
#define FOF_NOERRORUI 0x0400u

using FILEOP_FLAGS = WORD;

struct SHFILEOPSTRUCTW {
  HWND hwnd;
  UINT wFunc;
  LPCWSTR pFrom;
  LPCWSTR pTo;
  FILEOP_FLAGS fFlags;
  BOOL fAnyOperationsAborted;
  LPVOID hNameMappings;
  LPCWSTR lpszProgressTitle;
};
using LPSHFILEOPSTRUCTW = SHFILEOPSTRUCTW*;
using SHFILEOPSTRUCT = SHFILEOPSTRUCTW;
using LPSHFILEOPSTRUCT = SHFILEOPSTRUCTW*;

// FO_DELETE only: deletes each file or folder (with its content) of the list in `pFrom`
// (names separated by one zero, the list ended by two); the last name may be a pattern
// such as "dir\*". Nothing asks or shows anything; FOF_ALLOWUNDO deletes for good, as
// there is no recycle bin. Links are removed, never followed. Returns 0 on success, else
// a Win32 error code (ERROR_NOT_SUPPORTED for the other operations).
int SHFileOperationW(LPSHFILEOPSTRUCTW operation);

inline BOOL PathFileExists(LPCTSTR path) { return PathFileExistsW(path); }
inline int SHCreateDirectoryEx(HWND window, LPCTSTR path, const SECURITY_ATTRIBUTES* security) {
  return SHCreateDirectoryExW(window, path, security);
}
inline int SHFileOperation(LPSHFILEOPSTRUCT operation) { return SHFileOperationW(operation); }

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_SHELL_FILES_H_
