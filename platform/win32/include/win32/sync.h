// Critical sections, events, mutexes and semaphores, and the waits on any waitable handle.
//
// Events, mutexes and semaphores without a name belong to this process. Events and
// mutexes with a name are shared with the user's other processes (see named objects
// below). Waits follow Win32: WaitForMultipleObjects returns WAIT_OBJECT_0 + the lowest
// ready index (wait-any) or takes every object at once (wait-all); an owned mutex whose
// owner thread ended is returned as WAIT_ABANDONED_0 + index, and the waiter then owns it.
//
// Named objects: names are per user and session ("Global\" and "Local\" prefixes name the
// same space; processes whose TORVI_SESSION differs never share an object) and never paths:
// any text is a valid name. A created object that
// existed already sets ERROR_ALREADY_EXISTS; an object of another kind under the name
// fails with ERROR_INVALID_HANDLE. A named mutex is released by the system when its owner
// dies, and the next owner sees WAIT_ABANDONED. A named object lives while a handle
// (or a view) to it is open in any process.
//
// Waits that mix local objects with named objects or processes look at the outside
// objects again every few milliseconds; waits on local objects only, and waits on one
// object, wake at once.
//
// Time-outs run on the process's tick clock: while a test runs on virtual time
// (base/virtual_time_for_testing.h) a wait times out once virtual time has passed its
// deadline, and a signal still ends it at once. A wait on one named object or process
// alone keeps the real clock, and so does win32::WaitForSingleObjectOnRealClock.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_SYNC_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_SYNC_H_

#include <pthread.h>

#include "win32/handle.h"

struct CRITICAL_SECTION {
  pthread_mutex_t mutex;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;
using PCRITICAL_SECTION = CRITICAL_SECTION*;

// Recursive, as Win32 critical sections are; the spin count is accepted and unused.
void InitializeCriticalSection(LPCRITICAL_SECTION section);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spin_count);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);

#define MAXIMUM_WAIT_OBJECTS 64
#define WAIT_ABANDONED_0 0x00000080u

#define EVENT_MODIFY_STATE 0x0002u
#define EVENT_ALL_ACCESS 0x001F0003u
#define MUTEX_MODIFY_STATE 0x0001u
#define MUTEX_ALL_ACCESS 0x001F0001u
#define SEMAPHORE_MODIFY_STATE 0x0002u
#define SEMAPHORE_ALL_ACCESS 0x001F0003u

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manual_reset, BOOL initial_state, LPCWSTR name);
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manual_reset, BOOL initial_state, LPCSTR name);
HANDLE OpenEventW(DWORD access, BOOL inherit, LPCWSTR name);
HANDLE OpenEventA(DWORD access, BOOL inherit, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initial_owner, LPCWSTR name);
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES attributes, BOOL initial_owner, LPCSTR name);
HANDLE OpenMutexW(DWORD access, BOOL inherit, LPCWSTR name);
HANDLE OpenMutexA(DWORD access, BOOL inherit, LPCSTR name);
// Fails with ERROR_NOT_OWNER when the calling thread does not own the mutex.
BOOL ReleaseMutex(HANDLE mutex);

// Semaphores are local to the process; a name fails with ERROR_NOT_SUPPORTED.
HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES attributes, LONG initial_count, LONG maximum_count, LPCWSTR name);
// Fails with ERROR_TOO_MANY_POSTS, the count unchanged, when it would pass the maximum.
BOOL ReleaseSemaphore(HANDLE semaphore, LONG release_count, LPLONG previous_count);

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all, DWORD milliseconds);

namespace win32 {

// WaitForSingleObject whose time-out always runs on the real clock, also while a test runs on
// virtual time: for the short idle polls of loops that look at what no handle announces (a
// lock-free queue), which would otherwise stand still until the test moves its clock. A
// signal ends it at once, as it ends any wait.
DWORD WaitForSingleObjectOnRealClock(HANDLE handle, DWORD milliseconds);

}  // namespace win32

inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manual_reset, BOOL initial_state, LPCTSTR name) {
  return CreateEventW(attributes, manual_reset, initial_state, name);
}
inline HANDLE OpenEvent(DWORD access, BOOL inherit, LPCTSTR name) { return OpenEventW(access, inherit, name); }
inline HANDLE CreateMutex(LPSECURITY_ATTRIBUTES attributes, BOOL initial_owner, LPCTSTR name) {
  return CreateMutexW(attributes, initial_owner, name);
}
inline HANDLE OpenMutex(DWORD access, BOOL inherit, LPCTSTR name) { return OpenMutexW(access, inherit, name); }
inline HANDLE CreateSemaphore(LPSECURITY_ATTRIBUTES attributes, LONG initial_count, LONG maximum_count, LPCTSTR name) {
  return CreateSemaphoreW(attributes, initial_count, maximum_count, name);
}

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_SYNC_H_
