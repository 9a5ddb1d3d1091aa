// What the system says of itself: one fixed answer for the whole tree, a Windows 7-class
// system (6.1, build 7601, Service Pack 1) whose common controls are version 6.0, so that
// the system's version checks (visual styles, list-view groups, double buffering) take
// the paths of the systems the terminal runs on.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_SYSTEM_VERSION_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_SYSTEM_VERSION_H_

#include "win32/types.h"

#define VER_PLATFORM_WIN32_NT 2u
#define VER_NT_WORKSTATION 1u

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};
using LPOSVERSIONINFOW = OSVERSIONINFOW*;

struct OSVERSIONINFOEXW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};
using OSVERSIONINFO = OSVERSIONINFOW;
using OSVERSIONINFOEX = OSVERSIONINFOEXW;

// Fills the record whose dwOSVersionInfoSize names its size: the basic or the extended
// one. FALSE with ERROR_INSUFFICIENT_BUFFER for any other size (or a null pointer).
BOOL GetVersionExW(LPOSVERSIONINFOW lpVersionInformation);
inline BOOL GetVersionEx(LPOSVERSIONINFOW lpVersionInformation) { return GetVersionExW(lpVersionInformation); }
// The major version in the low byte, the minor in the next, the build in the high word.
DWORD GetVersion();

// A module's answer to "DllGetVersion" (the common controls answer 6.0).
struct DLLVERSIONINFO {
  DWORD cbSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformID;
};
#define DLLVER_PLATFORM_WINDOWS 0x00000001u
#define DLLVER_PLATFORM_NT 0x00000002u
using DLLGETVERSIONPROC = HRESULT(CALLBACK*)(DLLVERSIONINFO*);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_SYSTEM_VERSION_H_
