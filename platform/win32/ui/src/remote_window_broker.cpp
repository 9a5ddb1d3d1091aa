// The broker for windows of the user's other processes (win32/remote_windows.h), over
// their listeners (remote_window_wire.h). Installed when the window system loads.
#include <unistd.h>

#include <algorithm>

#include "remote_broker.h"
#include "remote_window_wire.h"
#include "text_convert.h"
#include "win32/thread_process.h"

namespace win32::internal {
namespace {

// A null text leaves present alone, so the other side can tell "not given" from an empty string.
// Text too long for the field fails instead of being cut, since a shortened name could match
// another window. No terminator is written, so the field must come in zeroed.
bool CopyText(LPCWSTR text, char16_t (&field)[kRemoteTextLength], std::uint32_t* present) {
  if (!text) return true;
  const std::size_t length = std::char_traits<char16_t>::length(text);
  if (length >= kRemoteTextLength) return false;
  std::copy_n(text, length, field);
  *present = 1;
  return true;
}

// The other process and its own handle of a window of this broker's making.
bool RemoteTarget(HWND window, pid_t* process, std::uint32_t* handle) {
  // Handles that name this very process are refused, so the broker doesn't send requests to its
  // own listener.
  return SplitRemoteWindow(window, process, handle) && *process != getpid();
}

// Holds no state: each request goes out through AskProcess on a connection of its own, and the
// window handle itself tells which process to ask.
class ProcessWindowBroker : public RemoteWindowBroker {
 public:
  HWND FindTopLevelWindow(LPCWSTR class_name, LPCWSTR window_name) override {
    // Class atoms belong to the process that registered them.
    if (class_name && IsAtomName(class_name)) return nullptr;
    RemoteRequest request;
    request.op = static_cast<std::uint32_t>(RemoteOp::kFind);
    if (!CopyText(class_name, request.class_name, &request.has_class) ||
        !CopyText(window_name, request.title, &request.has_title)) {
      return nullptr;
    }
    // Processes are asked in ascending order of their IDs and the first match wins. One that fails
    // to answer is passed over, though it can hold up the search until its time limit runs out.
    for (pid_t process : ListeningProcesses()) {
      RemoteReply reply;
      if (AskProcess(process, request, &reply, false) && reply.ok) {
        return MakeRemoteWindow(process, reply.value);
      }
    }
    return nullptr;
  }

  bool IsRemoteWindow(HWND window) override {
    RemoteReply reply;
    return AskAboutWindow(window, RemoteOp::kIsWindow, 0, 0, 0, &reply) && reply.ok;
  }

  bool PostRemoteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override {
    RemoteReply reply;
    return AskAboutWindow(window, RemoteOp::kPost, message, wparam, lparam, &reply) && reply.ok;
  }

  LRESULT SendRemoteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override {
    RemoteReply reply;
    // This wait for a reply has no time limit, because the window's thread may take as long as it
    // needs to handle the message.
    AskAboutWindow(window, RemoteOp::kSend, message, wparam, lparam, &reply);
    return static_cast<LRESULT>(reply.result);
  }

  DWORD GetRemoteWindowThreadProcessId(HWND window, DWORD* process) override {
    RemoteReply reply;
    if (!AskAboutWindow(window, RemoteOp::kThreadOfWindow, 0, 0, 0, &reply) || !reply.ok) return 0;
    pid_t owner;
    std::uint32_t handle;
    // The same split already succeeded inside AskAboutWindow, so its result needs no second check.
    // The caller's process is written only once the answer is known to be good.
    SplitRemoteWindow(window, &owner, &handle);
    if (process) *process = static_cast<DWORD>(owner);
    return reply.value;
  }

  bool PostRemoteThreadMessage(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam) override {
    // A thread ID, unlike a remote window handle, doesn't carry its process, so the owner is
    // looked up through the thread.
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, thread_id);
    if (!thread) return false;
    const auto process = static_cast<pid_t>(GetProcessIdOfThread(thread));
    CloseHandle(thread);
    if (process <= 0 || process == getpid()) return false;
    RemoteRequest request;
    request.op = static_cast<std::uint32_t>(RemoteOp::kPostThread);
    // For this operation target carries the thread ID, where the window operations put the other
    // process's handle.
    request.target = thread_id;
    request.message = message;
    request.wparam = wparam;
    request.lparam = lparam;
    RemoteReply reply;
    return AskProcess(process, request, &reply, false) && reply.ok;
  }

 private:
  // Returns false without touching reply if the window isn't a remote one. The true result means
  // that an answer came, not that the operation worked, so callers look at reply.ok as well.
  static bool AskAboutWindow(HWND window, RemoteOp op, UINT message, WPARAM wparam, LPARAM lparam, RemoteReply* reply) {
    pid_t process;
    std::uint32_t handle;
    if (!RemoteTarget(window, &process, &handle)) return false;
    RemoteRequest request;
    request.op = static_cast<std::uint32_t>(op);
    request.target = handle;
    request.message = message;
    request.wparam = wparam;
    request.lparam = lparam;
    return AskProcess(process, request, reply, op == RemoteOp::kSend);
  }
};

ProcessWindowBroker* Broker() {
  // Not destroyed at exit, so the installed pointer stays valid while other static objects are
  // torn down.
  static auto* broker = new ProcessWindowBroker;
  return broker;
}

// The initialiser exists for its side effect: it installs the broker while static objects are
// being set up.
[[maybe_unused]] const bool g_installed = (SetRemoteWindowBroker(Broker()), true);

}  // namespace
}  // namespace win32::internal
