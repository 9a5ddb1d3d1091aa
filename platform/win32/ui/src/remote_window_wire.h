// What the user's processes say to each other about their windows: one request and one
// reply per connection, over a Unix socket that each process with a message queue listens
// on ("/dev/shm/torvi-<uid>-<session>w-<pid>", mode 0600). Both ends check that the peer
// runs as the same user; a connection whose peer cannot be vouched for is dropped.
//
// A window of another process is known here by a handle that carries that process's ID
// and its own handle value: kRemoteWindowTag | pid << 32 | handle. Local handles never
// have the tag bit.

#ifndef PLATFORM_WIN32_UI_SRC_REMOTE_WINDOW_WIRE_H_
#define PLATFORM_WIN32_UI_SRC_REMOTE_WINDOW_WIRE_H_

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/types.h"

namespace win32::internal {

inline constexpr std::uint64_t kRemoteWindowTag = 1ull << 62;

HWND MakeRemoteWindow(pid_t process, std::uint32_t handle);
// False for a handle without the tag.
bool SplitRemoteWindow(HWND window, pid_t* process, std::uint32_t* handle);

enum class RemoteOp : std::uint32_t {
  kFind = 1,  // a top-level window by class and title (both optional)
  kIsWindow = 2,
  kPost = 3,
  kSend = 4,
  kThreadOfWindow = 5,
  kPostThread = 6,
};

inline constexpr std::size_t kRemoteTextLength = 256;

struct RemoteRequest {
  std::uint32_t op = 0;
  std::uint32_t message = 0;
  // The window's own handle value, or the thread ID.
  std::uint64_t target = 0;
  std::uint64_t wparam = 0;
  std::int64_t lparam = 0;
  std::uint32_t has_class = 0;
  std::uint32_t has_title = 0;
  char16_t class_name[kRemoteTextLength] = {};
  char16_t title[kRemoteTextLength] = {};
};

struct RemoteReply {
  std::int64_t result = 0;
  std::uint32_t ok = 0;
  std::uint32_t value = 0;
};

// The socket path of `process` in this user's session.
std::string RemoteWindowSocketPath(pid_t process);
// The other processes of this user's session that listen, in ascending order; sockets of
// processes that have ended are removed on the way.
std::vector<pid_t> ListeningProcesses();

// One request to `process`: false when it cannot be reached or did not answer. A reply
// is waited for without limit when `unlimited` (a sent message), else for a few seconds.
bool AskProcess(pid_t process, const RemoteRequest& request, RemoteReply* reply, bool unlimited);

// Whole-struct transfers on a socket; false on a short read or write.
bool ReadWhole(int fd, void* data, std::size_t length);
bool WriteWhole(int fd, const void* data, std::size_t length);
// The process at the other end of a Unix socket, when it runs as this user; else -1.
pid_t SameUserPeer(int fd);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_REMOTE_WINDOW_WIRE_H_
