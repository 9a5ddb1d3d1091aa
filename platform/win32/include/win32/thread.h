// Threads as the system starts them (_beginthreadex), their identities and Sleep.
//
// A thread handle is waitable: it becomes signalled once the thread has ended, its function
// returned and its exit run to the end (thread_local objects, thread-specific keys' destructors),
// so that a program that waited for its threads has none left when it exits.
// Thread IDs are the kernel's thread IDs, the same numbers that thread messages address.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_THREAD_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_THREAD_H_

#include "win32/types.h"

using _beginthreadex_proc_type = unsigned(__stdcall*)(void*);

// Starts `start(argument)` on a new thread with at least `stack_size` bytes of stack
// (0: the default). Returns the thread handle (close it with CloseHandle) and stores the
// thread ID in `*thread_id` when given; returns 0 on failure. `security` is ignored;
// `init_flag` must be 0 (threads are not started suspended here).
uintptr_t _beginthreadex(void* security, unsigned stack_size, _beginthreadex_proc_type start, void* argument,
                         unsigned init_flag, unsigned* thread_id);

DWORD GetCurrentThreadId();
// Gives up the rest of the time slice for 0; otherwise as base::PlatformThread::Sleep,
// which advances a test's virtual time instead of blocking.
void Sleep(DWORD milliseconds);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_THREAD_H_
