// Kernel handles of this layer: files, find searches, devices, events, mutexes,
// semaphores, threads, processes and file mappings all live in one handle table, and
// CloseHandle closes any of them. A handle value is never reused within a process, so a
// stale handle fails with ERROR_INVALID_HANDLE instead of reaching another object.
// Thread-safe.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_HANDLE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_HANDLE_H_

#include "win32/types.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using PSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Standard access rights, accepted and not enforced: every object belongs to the user.
#define DELETE 0x00010000u
#define READ_CONTROL 0x00020000u
#define SYNCHRONIZE 0x00100000u
#define STANDARD_RIGHTS_REQUIRED 0x000F0000u
#define STANDARD_RIGHTS_ALL 0x001F0000u
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define GENERIC_EXECUTE 0x20000000u
#define GENERIC_ALL 0x10000000u

#ifndef ERROR_NOT_OWNER
#define ERROR_NOT_OWNER 288L
#endif
#ifndef ERROR_TOO_MANY_POSTS
#define ERROR_TOO_MANY_POSTS 298L
#endif
#ifndef ERROR_FILENAME_EXCED_RANGE
#define ERROR_FILENAME_EXCED_RANGE 206L
#endif

BOOL CloseHandle(HANDLE handle);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_HANDLE_H_
