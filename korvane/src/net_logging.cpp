// The only source of the library that includes glog (see net_logging.h).
#include "korvane/net_logging.h"

#include <fcntl.h>
#include <glog/logging.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

#include "win32/path_map.h"

namespace korvane {
namespace net {

namespace {

// The "net_" file sink. Lines are written with one write(2) each, unbuffered, so that a
// crash loses nothing and lines of several threads never interleave.
class NetLogFileSink : public google::LogSink {
 public:
  explicit NetLogFileSink(const std::string& folder) {
    const std::string path = folder + "/net_" + FileStamp() + ".log";
    fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  }
  NetLogFileSink(const NetLogFileSink&) = delete;
  NetLogFileSink& operator=(const NetLogFileSink&) = delete;

  void send(google::LogSeverity severity, const char* /*full_filename*/, const char* base_filename, int line,
            const google::LogMessageTime& time, const char* message, size_t message_len) override {
    std::string text = google::LogSink::ToString(severity, base_filename, line, time, message, message_len);
    text += '\n';
    std::lock_guard<std::mutex> hold(lock_);
    if (fd_ < 0) return;
    const char* rest = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t written = write(fd_, rest, left);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      rest += written;
      left -= static_cast<std::size_t>(written);
    }
  }

 private:
  // "<yyyymmdd>-<hhmmss>.<pid>", as glog names its own files.
  static std::string FileStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + "." + std::to_string(getpid());
  }

  std::mutex lock_;
  int fd_ = -1;
};

// Set once by InitNetLogging and never cleared: the sink lives until the process ends,
// since lines may be written from any thread up to the very end.
std::atomic<NetLogFileSink*> g_sink{nullptr};

google::LogSeverity ToGlogSeverity(NetLogSeverity severity) {
  switch (severity) {
    case NET_LOG_WARNING:
      return google::GLOG_WARNING;
    case NET_LOG_ERROR:
      return google::GLOG_ERROR;
    case NET_LOG_INFO:
      break;
  }
  return google::GLOG_INFO;
}

std::atomic<std::size_t> g_lines_begun{0};

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

}  // namespace

void InitNetLogging(const char* program_name, const std::string& folder) {
  static std::once_flag once;
  std::call_once(once, [&] {
    // Lines are stamped with the local time on whatever thread logs; reading the time
    // zone once here keeps those threads from racing to initialise it.
    tzset();
    // glog keeps the pointer it is given, so the name must outlive the call.
    static const std::string name = program_name ? program_name : "";
    if (!google::IsGoogleLoggingInitialized()) google::InitGoogleLogging(name.c_str());
    const std::string native_folder = win32::ToNativePathUtf8(folder);
    static NetLogFileSink* const sink = new NetLogFileSink(native_folder);
    FLAGS_logbuflevel = -1;
    FLAGS_log_dir = native_folder;
    g_sink.store(sink, std::memory_order_release);
  });
}

bool NetLogIsOn() { return g_sink.load(std::memory_order_acquire) != nullptr; }

std::size_t NetLogLinesBegunForTesting() { return g_lines_begun.load(std::memory_order_relaxed); }

NetLogMessage::NetLogMessage(const char* file, int line, NetLogSeverity severity)
    : file_(file), line_(line), severity_(severity) {
  g_lines_begun.fetch_add(1, std::memory_order_relaxed);
}

NetLogMessage::~NetLogMessage() {
  NetLogFileSink* sink = g_sink.load(std::memory_order_acquire);
  if (!sink) return;
  // Not glog's own LogMessage: it cuts messages at 30000 characters, and a received
  // document is logged whole.
  timeval now{};
  gettimeofday(&now, nullptr);
  const google::LogMessageTime time(now.tv_sec, now.tv_sec + now.tv_usec / 1e6);
  const std::string text = stream_.str();
  sink->send(ToGlogSeverity(severity_), file_, BaseName(file_), line_, time, text.data(), text.size());
}

}  // namespace net
}  // namespace korvane
