#include "win32/process.h"

#include <poll.h>
#include <signal.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "kernel_object.h"

using namespace win32::internal;

namespace {

// Signalled once the process has ended. A pidfd makes that exact; where the kernel has
// none, the process is looked at every few milliseconds.
class ProcessObject : public WaitableObject {
 public:
  ProcessObject(pid_t pid, int pidfd) : pid_(pid), pidfd_(pidfd) {}
  ~ProcessObject() override {
    if (pidfd_ >= 0) close(pidfd_);
  }
  bool IsLocal() const override { return false; }
  bool IsReadyLocked(DWORD) const override { return false; }
  Acquired TryAcquireLocked(DWORD) override { return Acquired::kNo; }
  Acquired TryAcquireOutside() override { return Ended(0) ? Acquired::kYes : Acquired::kNo; }

  DWORD WaitOutside(DWORD timeout_ms) override {
    if (pidfd_ >= 0) return Ended(timeout_ms) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!Ended(0)) {
      if (timeout_ms != INFINITE && std::chrono::steady_clock::now() >= deadline) {
        return WAIT_TIMEOUT;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WAIT_OBJECT_0;
  }

  bool Terminate(UINT exit_code) {
    if (pid_ == getpid()) _exit(static_cast<int>(exit_code));
    if (pidfd_ >= 0) return pidfd_send_signal(pidfd_, SIGKILL, nullptr, 0) == 0;
    return kill(pid_, SIGKILL) == 0;
  }

 private:
  bool Ended(DWORD timeout_ms) const {
    if (pidfd_ < 0) return kill(pid_, 0) != 0 && errno == ESRCH;
    pollfd entry{pidfd_, POLLIN, 0};
    const int timeout = timeout_ms == INFINITE ? -1 : static_cast<int>(timeout_ms);
    int result;
    do {
      result = poll(&entry, 1, timeout);
    } while (result < 0 && errno == EINTR);
    return result > 0;
  }

  const pid_t pid_;
  const int pidfd_;
};

}  // namespace

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

HANDLE OpenProcess(DWORD, BOOL, DWORD process_id) {
  const auto pid = static_cast<pid_t>(process_id);
  if (pid <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  int pidfd = pidfd_open(pid, 0);
  if (pidfd < 0 && errno != ENOSYS) {
    SetLastError(errno == ESRCH ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    return nullptr;
  }
  if (pidfd < 0 && kill(pid, 0) != 0 && errno == ESRCH) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddHandle(std::make_shared<ProcessObject>(pid, pidfd));
}

BOOL TerminateProcess(HANDLE handle, UINT exit_code) {
  auto process = LookupHandleAs<ProcessObject>(handle);
  if (!process) return FALSE;
  if (!process->Terminate(exit_code)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}
