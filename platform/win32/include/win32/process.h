// This process's identity, and other processes of the user as waitable handles.
//
// OpenProcess gives a handle that becomes signalled when the process has ended, so that
// WaitForSingleObject and WaitForMultipleObjects can wait for it.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_PROCESS_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_PROCESS_H_

#include "win32/handle.h"

#define PROCESS_TERMINATE 0x0001u
#define PROCESS_QUERY_INFORMATION 0x0400u
#define PROCESS_QUERY_LIMITED_INFORMATION 0x1000u
#define PROCESS_ALL_ACCESS 0x001FFFFFu

DWORD GetCurrentProcessId();

// Null with ERROR_INVALID_PARAMETER when there is no such process.
HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD process_id);

// Ends the process at once: this process exits with `exit_code` without running exit
// handlers or destructors; another process is killed (its exit code is the system's).
BOOL TerminateProcess(HANDLE process, UINT exit_code);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_PROCESS_H_
