#include "crash_record.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

namespace crash_kit {
namespace {

constexpr int kMaxFrames = 64;

// A fixed buffer that appends texts and numbers without allocating; it keeps what fits.
class FixedText {
 public:
  FixedText(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {
    if (capacity_ > 0) buffer_[0] = '\0';
  }
  void Append(const char* text) {
    for (; *text; ++text) Put(*text);
  }
  void AppendNumber(unsigned long long number) {
    char digits[24];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0);
    while (count > 0) Put(digits[--count]);
  }
  bool complete() const { return !overflowed_; }
  const char* data() const { return buffer_; }
  std::size_t size() const { return size_; }

 private:
  void Put(char c) {
    if (size_ + 1 >= capacity_) {
      overflowed_ = true;
      return;
    }
    buffer_[size_++] = c;
    buffer_[size_] = '\0';
  }
  char* buffer_;
  std::size_t capacity_;
  std::size_t size_ = 0;
  bool overflowed_ = false;
};

const char* SignalName(int signal_number) {
  switch (signal_number) {
    case 0:
      return "terminate";
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGILL:
      return "SIGILL";
    case SIGFPE:
      return "SIGFPE";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "signal";
  }
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Opens a new record file; a second crash of the same process in the same second gets a suffix.
int OpenRecord(const RecordSetting& setting, char* path_out, std::size_t capacity) {
  const unsigned long long seconds = static_cast<unsigned long long>(time(nullptr));
  const unsigned long long pid = static_cast<unsigned long long>(getpid());
  for (unsigned attempt = 1; attempt <= 9; ++attempt) {
    FixedText path(path_out, capacity);
    path.Append(setting.folder);
    path.Append("/crash-");
    path.AppendNumber(seconds);
    path.Append("-");
    path.AppendNumber(pid);
    if (attempt > 1) {
      path.Append("-");
      path.AppendNumber(attempt);
    }
    path.Append(".txt");
    if (!path.complete()) return -1;
    const int fd = open(path_out, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

void PrepareBacktrace() {
  void* frames[1];
  backtrace(frames, 1);
}

bool WriteCrashRecord(const RecordSetting& setting, int signal_number, char* path_out, std::size_t path_capacity) {
  const int fd = OpenRecord(setting, path_out, path_capacity);
  if (fd < 0) return false;
  char line_buffer[160];
  FixedText lines(line_buffer, sizeof(line_buffer));
  lines.Append("signal: ");
  lines.AppendNumber(static_cast<unsigned long long>(signal_number));
  lines.Append(" (");
  lines.Append(SignalName(signal_number));
  lines.Append(")\nthread: ");
  lines.AppendNumber(static_cast<unsigned long long>(syscall(SYS_gettid)));
  lines.Append("\nprocess: ");
  lines.AppendNumber(static_cast<unsigned long long>(getpid()));
  lines.Append("\n");
  bool ok = WriteAll(fd, lines.data(), lines.size()) && WriteAll(fd, setting.header, setting.header_size);
  static const char kBacktrace[] = "backtrace:\n";
  ok = ok && WriteAll(fd, kBacktrace, sizeof(kBacktrace) - 1);
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  backtrace_symbols_fd(frames, count, fd);
  ok = ok && count > 0;
  return close(fd) == 0 && ok;
}

}  // namespace crash_kit
