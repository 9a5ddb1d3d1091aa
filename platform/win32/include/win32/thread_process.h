// Threads of the user's other processes, known by their thread IDs (the kernel's, the
// numbers that thread messages address): which process a thread belongs to.
//
// OpenThread gives a handle for GetProcessIdOfThread and CloseHandle; waiting on it is not
// supported here (a wait fails with WAIT_FAILED). Thread-safe.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_THREAD_PROCESS_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_THREAD_PROCESS_H_

#include "win32/handle.h"

#define THREAD_QUERY_INFORMATION 0x0040u
#define THREAD_QUERY_LIMITED_INFORMATION 0x0800u

// Null with ERROR_INVALID_PARAMETER when no thread has that ID, ERROR_ACCESS_DENIED when
// it belongs to another user.
HANDLE OpenThread(DWORD access, BOOL inherit, DWORD thread_id);
// The process ID of a thread opened with OpenThread; 0 with ERROR_INVALID_HANDLE for any
// other handle.
DWORD GetProcessIdOfThread(HANDLE thread);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_THREAD_PROCESS_H_
