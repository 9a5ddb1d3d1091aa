// This process's end of the cross-process window seam: a thread that answers the user's
// other processes (remote_window_wire.h) from the local window table and queues.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "remote_broker.h"
#include "remote_window_wire.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace win32::internal {
namespace {

HWND LocalWindow(std::uint64_t handle) {
  if (handle == 0 || handle > 0xFFFFFFFFu) return nullptr;
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

bool IsOwnThread(DWORD thread_id) {
  std::error_code error;
  return std::filesystem::exists("/proc/self/task/" + std::to_string(thread_id), error);
}

// Every request but a sent message, answered at once on the listener thread.
RemoteReply Answer(const RemoteRequest& request) {
  RemoteReply reply;
  const HWND window = LocalWindow(request.target);
  switch (static_cast<RemoteOp>(request.op)) {
    case RemoteOp::kFind: {
      const std::u16string class_name(request.class_name, std::char_traits<char16_t>::length(request.class_name));
      const std::u16string title(request.title, std::char_traits<char16_t>::length(request.title));
      HWND found = FindWindowExW(nullptr, nullptr, request.has_class ? class_name.c_str() : nullptr,
                                 request.has_title ? title.c_str() : nullptr);
      const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(found));
      reply.ok = found && value <= 0xFFFFFFFFu;
      reply.value = reply.ok ? static_cast<std::uint32_t>(value) : 0;
      break;
    }
    case RemoteOp::kIsWindow:
      reply.ok = window && IsWindow(window);
      break;
    case RemoteOp::kPost:
      reply.ok = window && IsWindow(window) && PostMessageW(window, request.message, request.wparam, request.lparam);
      break;
    case RemoteOp::kThreadOfWindow:
      if (window && IsWindow(window)) reply.value = GetWindowThreadProcessId(window, nullptr);
      reply.ok = reply.value != 0;
      break;
    case RemoteOp::kPostThread: {
      const auto thread = static_cast<DWORD>(request.target);
      reply.ok = request.target <= 0xFFFFFFFFu && IsOwnThread(thread) &&
                 PostThreadMessageW(thread, request.message, request.wparam, request.lparam);
      break;
    }
    case RemoteOp::kSend:
      break;
  }
  return reply;
}

// A sent message waits until the window's thread has handled it, so it gets a thread of
// its own and the listener goes on answering others meanwhile.
void AnswerSend(int fd, RemoteRequest request) {
  std::thread([fd, request] {
    RemoteReply reply;
    const HWND window = LocalWindow(request.target);
    if (window && IsWindow(window)) {
      reply.result = SendMessageW(window, request.message, request.wparam, request.lparam);
      reply.ok = 1;
    }
    WriteWhole(fd, &reply, sizeof reply);
    close(fd);
  }).detach();
}

class Listener {
 public:
  bool Start() {
    owner_ = getpid();
    path_ = RemoteWindowSocketPath(owner_);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    // A name of this process ID can only be left over from an ended process.
    unlink(path_.c_str());
    const mode_t previous = umask(077);
    const bool bound = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(previous);
    if (!bound || listen(fd_, 32) != 0) {
      close(fd_);
      fd_ = -1;
      return false;
    }
    thread_ = std::thread([this] { Serve(); });
    return true;
  }

  // At the end of the process: the socket goes, and the thread with it. A forked child
  // shares the socket and leaves it to its parent.
  ~Listener() {
    if (fd_ < 0 || getpid() != owner_) return;
    stopping_ = true;
    shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(fd_);
    unlink(path_.c_str());
  }

 private:
  void Serve() {
    while (!stopping_) {
      const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        return;
      }
      timeval limit{2, 0};
      setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
      RemoteRequest request;
      if (SameUserPeer(client) < 0 || !ReadWhole(client, &request, sizeof request)) {
        close(client);
        continue;
      }
      request.class_name[kRemoteTextLength - 1] = 0;
      request.title[kRemoteTextLength - 1] = 0;
      if (static_cast<RemoteOp>(request.op) == RemoteOp::kSend) {
        AnswerSend(client, request);
        continue;
      }
      const RemoteReply reply = Answer(request);
      WriteWhole(client, &reply, sizeof reply);
      close(client);
    }
  }

  pid_t owner_ = 0;
  std::string path_;
  int fd_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

Listener g_listener;
std::once_flag g_started;

}  // namespace

void StartRemoteWindowListener() {
  std::call_once(g_started, [] { g_listener.Start(); });
}

}  // namespace win32::internal
