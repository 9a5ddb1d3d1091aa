// The process environment through Win32 calls, in UTF-16.
//
// "TEMP" and "TMP" always have a value, as on Windows: the real variable when set, else
// the per-user temporary folder (win32::TempFolder) in Windows form. Names compare as
// the Linux environment compares them (with case), apart from that rule.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_ENVIRONMENT_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_ENVIRONMENT_H_

#include "win32/types.h"

// The length copied (without the terminator), or the size needed (with it) when the
// buffer is too small; 0 with ERROR_ENVVAR_NOT_FOUND when the variable is not set.
DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
// A null value removes the variable.
BOOL SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value);
// Replaces each "%NAME%" of a set variable; others stay as written. Returns the size
// needed including the terminator.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);
// The system folder, where the system's own programs are: "\usr\bin" (Windows' System32),
// or the folder a test set. The length copied (without the terminator), or the size needed
// (with it) when the buffer is too small.
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size);

namespace win32 {
// Makes GetSystemDirectory answer `folder` (a Windows path); empty gives the real one back.
// Test code only.
void SetSystemFolderForTesting(const char16_t* folder);
}  // namespace win32

inline DWORD GetEnvironmentVariable(LPCTSTR name, LPTSTR buffer, DWORD size) {
  return GetEnvironmentVariableW(name, buffer, size);
}
inline BOOL SetEnvironmentVariable(LPCTSTR name, LPCTSTR value) { return SetEnvironmentVariableW(name, value); }
inline UINT GetSystemDirectory(LPTSTR buffer, UINT size) { return GetSystemDirectoryW(buffer, size); }
inline DWORD ExpandEnvironmentStrings(LPCTSTR source, LPTSTR destination, DWORD size) {
  return ExpandEnvironmentStringsW(source, destination, size);
}

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_ENVIRONMENT_H_
