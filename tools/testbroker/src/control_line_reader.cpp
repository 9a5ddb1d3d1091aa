#include "testbroker/control_line_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "base/logging.h"

namespace testbroker {

namespace {

// How long the reader sleeps between looks at a file that has not grown, and at most
// between looks at whether it is stopped.
constexpr std::chrono::milliseconds kPollInterval{100};
// A longer line is no command; it is dropped up to its line end.
constexpr std::size_t kLineLimit = 1 << 20;

}  // namespace

std::unique_ptr<ControlLineReader> ControlLineReader::FollowFile(const std::string& path, LineHandler handler) {
  const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) throw std::runtime_error("cannot open the control file " + path + ": " + std::strerror(errno));
  // Lines written before this broker started are not for it.
  lseek(fd, 0, SEEK_END);
  return std::unique_ptr<ControlLineReader>(new ControlLineReader(fd, true, true, std::move(handler)));
}

std::unique_ptr<ControlLineReader> ControlLineReader::ReadStream(int fd, LineHandler handler) {
  return std::unique_ptr<ControlLineReader>(new ControlLineReader(fd, false, false, std::move(handler)));
}

ControlLineReader::ControlLineReader(int fd, bool owned, bool follow, LineHandler handler)
    : fd_(fd), owned_(owned), follow_(follow), handler_(std::move(handler)), thread_([this] { Run(); }) {}

ControlLineReader::~ControlLineReader() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  stop_changed_.notify_all();
  thread_.join();
  if (owned_) close(fd_);
}

bool ControlLineReader::Pause() {
  std::unique_lock<std::mutex> hold(lock_);
  return !stop_changed_.wait_for(hold, kPollInterval, [this] { return stopping_; });
}

void ControlLineReader::Run() {
  char buffer[4096];
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (stopping_) return;
    }
    // A stream is waited on in short slices, so that a stop is seen; a file is always ready.
    pollfd ready{fd_, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(kPollInterval.count()));
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    const ssize_t bytes = polled < 0 ? -1 : read(fd_, buffer, sizeof(buffer));
    if (bytes > 0) {
      pending_.append(buffer, static_cast<std::size_t>(bytes));
      TakeLines();
      continue;
    }
    if (bytes < 0 && errno != EINTR && errno != EAGAIN) return;
    if (!follow_) {
      // The last line of a stream needs no line end.
      if (!pending_.empty() && !discarding_) handler_(pending_);
      return;
    }
    struct stat status {};
    if (fstat(fd_, &status) == 0 && status.st_size < lseek(fd_, 0, SEEK_CUR)) {
      lseek(fd_, 0, SEEK_SET);
      pending_.clear();
    }
    if (!Pause()) return;
  }
}

void ControlLineReader::TakeLines() {
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (discarding_) {
      discarding_ = false;
      continue;
    }
    handler_(line);
  }
  if (pending_.size() > kLineLimit) {
    if (!discarding_) LOG(WARNING) << "a control line of more than " << kLineLimit << " bytes dropped";
    discarding_ = true;
    pending_.clear();
  }
}

}  // namespace testbroker
