// Raw threads of the operating system: create, join, name, sleep.
//
// Most code wants base::Thread (a thread with a MessageLoop) instead.

#ifndef PLATFORM_BASE_INCLUDE_BASE_PLATFORM_THREAD_H_
#define PLATFORM_BASE_INCLUDE_BASE_PLATFORM_THREAD_H_

#include <pthread.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "base/time.h"

namespace base {

// The kernel's id of a thread (what `ps -L` and the log prefix show).
using PlatformThreadId = pid_t;
constexpr PlatformThreadId kInvalidThreadId = 0;

// A joinable thread created by PlatformThread::Create.
class PlatformThreadHandle {
 public:
  PlatformThreadHandle() = default;
  bool is_null() const { return !valid_; }

 private:
  friend class PlatformThread;
  pthread_t handle_{};
  bool valid_ = false;
};

class PlatformThread {
 public:
  // What the new thread runs.
  class Delegate {
   public:
    virtual void ThreadMain() = 0;

   protected:
    virtual ~Delegate() = default;
  };

  PlatformThread() = delete;

  static PlatformThreadId CurrentId();
  static void YieldCurrentThread();
  // Blocks for `duration` of real time; while a test runs on virtual time it advances
  // virtual time by `duration` instead and returns at once.
  static void Sleep(TimeDelta duration);

  // Names the calling thread: kept whole for GetName, and its first 15 characters shown
  // to debuggers and `top`.
  static void SetName(const char* name);
  static const char* GetName();

  // Starts a thread that runs delegate->ThreadMain(); `stack_size` 0 means the default.
  // The delegate must outlive the thread. False when the thread cannot be created.
  static bool Create(size_t stack_size, Delegate* delegate, PlatformThreadHandle* handle);
  // Waits for a thread from Create to end; each handle is joined exactly once.
  static void Join(PlatformThreadHandle handle);
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_PLATFORM_THREAD_H_
