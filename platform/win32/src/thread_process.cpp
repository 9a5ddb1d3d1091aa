/*
 * Maps a kernel thread ID to its process through /proc. OpenThread does all the checks and the
 * lookup, and stores the result behind a handle; GetProcessIdOfThread only reads it back, so the
 * answer stays the same after the thread ends.
 */
#include "win32/thread_process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "kernel_object.h"

using namespace win32::internal;

namespace {

class ThreadIdentity : public KernelObject {
 public:
  explicit ThreadIdentity(DWORD process_id) : process_id_(process_id) {}
  DWORD process_id() const { return process_id_; }

 private:
  const DWORD process_id_;
};

// The thread group (process) of a kernel thread ID, from its status file; 0 when unreadable.
DWORD ThreadGroupOf(DWORD thread_id) {
  std::ifstream status("/proc/" + std::to_string(thread_id) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // stoul skips the blank that follows the label.
    if (line.rfind("Tgid:", 0) == 0) return static_cast<DWORD>(std::stoul(line.substr(5)));
  }
  return 0;
}

}  // namespace

HANDLE OpenThread(DWORD, BOOL, DWORD thread_id) {
  struct stat st;
  const std::string folder = "/proc/" + std::to_string(thread_id);
  if (thread_id == 0 || stat(folder.c_str(), &st) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Only threads of the caller's own real user can be opened.
  if (st.st_uid != getuid()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const DWORD process_id = ThreadGroupOf(thread_id);
  // The thread can end between the stat and this read; that is reported like an unknown ID.
  if (process_id == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddHandle(std::make_shared<ThreadIdentity>(process_id));
}

DWORD GetProcessIdOfThread(HANDLE thread) {
  auto identity = LookupHandleAs<ThreadIdentity>(thread);
  return identity ? identity->process_id() : 0;
}
