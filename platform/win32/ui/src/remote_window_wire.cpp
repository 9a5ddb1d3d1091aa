/*
 * Carries window requests between processes of one user over Unix sockets, and packs a process ID
 * and a window handle into one HWND. Each process listens on a socket whose name ends in its
 * process ID, so listing the folder shows whom to ask. AskProcess makes one connection per
 * request, writes a fixed-size request and reads a fixed-size reply, so both ends must agree on
 * the layout of those structures.
 */
#include "remote_window_wire.h"

#include <dirent.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "../../src/session.h"

namespace win32::internal {
namespace {

constexpr char kFolder[] = "/dev/shm/";
constexpr int kAnswerSeconds = 5;

// Listeners and callers both build their paths from this prefix, which keeps other users and
// sessions out of the listing.
std::string SocketPrefix() { return "torvi-" + std::to_string(getuid()) + "-" + SessionTag() + "w-"; }

// Signal 0 delivers nothing and just tests for existence. Other errors, such as a lack of
// permission, mean that the process is still there.
bool ProcessEnded(pid_t process) { return kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace

HWND MakeRemoteWindow(pid_t process, std::uint32_t handle) {
  // The handle fills the low 32 bits and the process ID starts at bit 32: process 5 with handle
  // 0x10 gives 0x500000010 plus the tag.
  const std::uint64_t value = kRemoteWindowTag | (static_cast<std::uint64_t>(process) << 32) | handle;
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
}

bool SplitRemoteWindow(HWND window, pid_t* process, std::uint32_t* handle) {
  const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
  if (!(value & kRemoteWindowTag)) return false;
  *process = static_cast<pid_t>((value & ~kRemoteWindowTag) >> 32);
  *handle = static_cast<std::uint32_t>(value);
  return *process > 0;
}

std::string RemoteWindowSocketPath(pid_t process) { return kFolder + SocketPrefix() + std::to_string(process); }

std::vector<pid_t> ListeningProcesses() {
  std::vector<pid_t> processes;
  const std::string prefix = SocketPrefix();
  DIR* folder = opendir(kFolder);
  if (!folder) return processes;
  while (dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // std::stol throws on a name without a leading number, so other names are dropped first.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
    const auto process = static_cast<pid_t>(std::stol(digits));
    if (process == getpid()) continue;
    if (ProcessEnded(process)) {
      unlink((kFolder + name).c_str());
      continue;
    }
    processes.push_back(process);
  }
  closedir(folder);
  // readdir gives no fixed order, and sorting makes repeated searches ask in the same one.
  std::sort(processes.begin(), processes.end());
  return processes;
}

bool ReadWhole(int fd, void* data, std::size_t length) {
  auto* at = static_cast<char*>(data);
  while (length > 0) {
    const ssize_t got = recv(fd, at, length, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the other end closed early, and an expired receive limit arrives as an
    // error. Either way the structure is incomplete.
    if (got <= 0) return false;
    at += got;
    length -= static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteWhole(int fd, const void* data, std::size_t length) {
  const auto* at = static_cast<const char*>(data);
  while (length > 0) {
    // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE and by default end this
    // process.
    const ssize_t put = send(fd, at, length, MSG_NOSIGNAL);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    length -= static_cast<std::size_t>(put);
  }
  return true;
}

pid_t SameUserPeer(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
    return -1;
  }
  return peer.pid;
}

bool AskProcess(pid_t process, const RemoteRequest& request, RemoteReply* reply, bool unlimited) {
  const std::string path = RemoteWindowSocketPath(process);
  struct stat st;
  // lstat doesn't follow a symbolic link, so a link under this name is turned down too.
  if (lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != getuid()) {
    return false;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  timeval limit{kAnswerSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  // unlimited lifts just the wait for the reply, and sending keeps its limit.
  if (!unlimited) setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  bool answered = false;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // The listener of that process, not one that took its name.
    answered =
        SameUserPeer(fd) == process && WriteWhole(fd, &request, sizeof request) && ReadWhole(fd, reply, sizeof *reply);
  } else if (errno == ECONNREFUSED && ProcessEnded(process)) {
    // A refusal alone isn't enough to remove the name: a live listener refuses connections between
    // its bind and its listen.
    unlink(path.c_str());
  }
  close(fd);
  return answered;
}

}  // namespace win32::internal
