#include "base/platform_thread.h"

#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "base/logging.h"
#include "virtual_clock.h"

namespace base {
namespace {

thread_local std::string t_thread_name;

void* ThreadStart(void* delegate) {
  static_cast<PlatformThread::Delegate*>(delegate)->ThreadMain();
  return nullptr;
}

}  // namespace

PlatformThreadId PlatformThread::CurrentId() { return gettid(); }

void PlatformThread::YieldCurrentThread() { sched_yield(); }

void PlatformThread::Sleep(TimeDelta duration) {
  if (duration <= TimeDelta()) return;
  if (internal::IsVirtualTimeInstalled()) {
    internal::AdvanceVirtualTime(duration.InMicroseconds());
    return;
  }
  timespec left;
  left.tv_sec = static_cast<time_t>(duration.InSeconds());
  left.tv_nsec = static_cast<long>((duration - TimeDelta::FromSeconds(duration.InSeconds())).InMicroseconds() * 1000);
  while (nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

void PlatformThread::SetName(const char* name) {
  t_thread_name = name;
  // The kernel keeps 15 characters and a terminator.
  std::string shown = t_thread_name.substr(0, 15);
  pthread_setname_np(pthread_self(), shown.c_str());
}

const char* PlatformThread::GetName() { return t_thread_name.c_str(); }

bool PlatformThread::Create(size_t stack_size, Delegate* delegate, PlatformThreadHandle* handle) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  if (stack_size > 0) pthread_attr_setstacksize(&attributes, stack_size);
  pthread_t thread;
  int error = pthread_create(&thread, &attributes, &ThreadStart, delegate);
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    LOG(ERROR) << "pthread_create failed: " << error;
    return false;
  }
  handle->handle_ = thread;
  handle->valid_ = true;
  return true;
}

void PlatformThread::Join(PlatformThreadHandle handle) {
  DCHECK(!handle.is_null());
  if (handle.is_null()) return;
  int error = pthread_join(handle.handle_, nullptr);
  DCHECK_EQ(error, 0);
}

}  // namespace base
