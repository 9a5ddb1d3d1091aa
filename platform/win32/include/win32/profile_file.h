// Initialisation files read through Win32 calls: "[section]" lines and "key=value" lines in
// UTF-16 text (with its byte-order mark) or ANSI text (CP_ACP). Sections and keys compare
// without case; blanks around keys and values are dropped, and one pair of quotes around a
// value. The first section and key of a name count. Lines starting with ";" are comments.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_PROFILE_FILE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_PROFILE_FILE_H_

#include "win32/types.h"

// The value's integer (decimal, or hexadecimal after "0x"; a leading "-" negates): its
// leading digits, 0 when there are none; `default_value` when the key or file is missing.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT default_value, LPCWSTR file_name);
// Copies the value, or `default_value` when the key or file is missing, cut to size - 1
// characters and terminated; the number of characters copied. A null section or key, whose
// name lists Windows would give, copies the empty text.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR default_value, LPWSTR out, DWORD size,
                               LPCWSTR file_name);

inline UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, INT default_value, LPCTSTR file_name) {
  return GetPrivateProfileIntW(section, key, default_value, file_name);
}
inline DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR default_value, LPTSTR out, DWORD size,
                                     LPCTSTR file_name) {
  return GetPrivateProfileStringW(section, key, default_value, out, size, file_name);
}

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_PROFILE_FILE_H_
