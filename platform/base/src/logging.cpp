#include "base/logging.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <mutex>

#include "base/path_service.h"

namespace logging {
namespace {

constexpr const char* kSeverityNames[LOG_NUM_SEVERITIES] = {"INFO", "WARNING", "ERROR", "FATAL"};

std::atomic<int> g_min_log_level{LOG_INFO};
std::atomic<LogMessageHandlerFunction> g_message_handler{nullptr};
std::atomic<CheckFailureHandlerFunction> g_check_failure_handler{nullptr};

// Everything below is guarded by the mutex, which also keeps lines of different threads
// from interleaving.
struct LogState {
  std::mutex mutex;
  int destination = LOG_DEFAULT;
  std::string file_path;
  int file_fd = -1;
  bool lock_file = true;
};

LogState& State() {
  // Never destroyed: lines may be logged from static destructors and exiting threads.
  static LogState* state = new LogState;
  return *state;
}

// Beside the program as the path service answers it, so that a moved program's log moves too.
std::string DefaultLogFilePath() {
  base::FilePath folder;
  if (!base::PathService::Get(base::DIR_EXE, &folder) || folder.empty()) return "debug.log";
  return folder.Append("debug.log").value();
}

void WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t written = write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    left -= static_cast<size_t>(written);
  }
}

void WriteLine(LogSeverity severity, const std::string& line) {
  LogState& state = State();
  std::lock_guard<std::mutex> hold(state.mutex);
  if ((state.destination & LOG_TO_SYSTEM_DEBUG_LOG) || severity >= LOG_ERROR) WriteAll(STDERR_FILENO, line);
  if (!(state.destination & LOG_TO_FILE) || state.file_fd < 0) return;
  if (state.lock_file) flock(state.file_fd, LOCK_EX);
  WriteAll(state.file_fd, line);
  if (state.lock_file) flock(state.file_fd, LOCK_UN);
}

void WritePrefix(std::ostream& out, LogSeverity severity, const char* file, int line) {
  timeval now;
  gettimeofday(&now, nullptr);
  time_t seconds = now.tv_sec;
  tm local;
  localtime_r(&seconds, &local);

  const char* base_name = std::strrchr(file, '/');
  base_name = base_name ? base_name + 1 : file;

  out << '[' << getpid() << ':' << gettid() << ':' << std::setfill('0') << std::setw(2) << local.tm_mon + 1
      << std::setw(2) << local.tm_mday << '/' << std::setw(2) << local.tm_hour << std::setw(2) << local.tm_min
      << std::setw(2) << local.tm_sec << '.' << std::setw(3) << now.tv_usec / 1000 << std::setfill(' ') << ':';
  if (severity >= 0)
    out << kSeverityNames[severity < LOG_NUM_SEVERITIES ? severity : LOG_FATAL];
  else
    out << "VERBOSE" << -severity;
  out << ':' << base_name << '(' << line << ")] ";
}

}  // namespace

bool InitLogging(const LoggingSettings& settings) {
  LogState& state = State();
  std::lock_guard<std::mutex> hold(state.mutex);
  if (state.file_fd >= 0) {
    close(state.file_fd);
    state.file_fd = -1;
  }
  state.destination = settings.logging_dest;
  state.lock_file = settings.lock_log == LOCK_LOG_FILE;
  if (!(settings.logging_dest & LOG_TO_FILE)) return true;
  state.file_path = settings.log_file ? settings.log_file : DefaultLogFilePath();
  if (settings.delete_old == DELETE_OLD_LOG_FILE) unlink(state.file_path.c_str());
  state.file_fd = open(state.file_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return state.file_fd >= 0;
}

void SetMinLogLevel(int level) {
  g_min_log_level.store(level < LOG_FATAL ? level : LOG_FATAL, std::memory_order_relaxed);
}

int GetMinLogLevel() { return g_min_log_level.load(std::memory_order_relaxed); }

bool ShouldCreateLogMessage(int severity) { return severity >= GetMinLogLevel() || severity >= LOG_FATAL; }

int GetVlogVerbosity() {
  int verbosity = LOG_INFO - GetMinLogLevel();
  return verbosity > -1 ? verbosity : -1;
}

void SetLogMessageHandler(LogMessageHandlerFunction handler) { g_message_handler.store(handler); }

LogMessageHandlerFunction GetLogMessageHandler() { return g_message_handler.load(); }

void SetCheckFailureHandler(CheckFailureHandlerFunction handler) { g_check_failure_handler.store(handler); }

CheckFailureHandlerFunction GetCheckFailureHandler() { return g_check_failure_handler.load(); }

LogMessage::LogMessage(const char* file, int line, LogSeverity severity)
    : severity_(severity), file_(file), line_(line) {
  Init(file, line);
}

LogMessage::LogMessage(const char* file, int line, LogSeverity severity, const char* condition)
    : severity_(severity), file_(file), line_(line), failed_check_(true) {
  Init(file, line);
  stream_ << "Check failed: " << condition << ". ";
}

LogMessage::LogMessage(const char* file, int line, LogSeverity severity, std::string* result)
    : severity_(severity), file_(file), line_(line), failed_check_(true) {
  Init(file, line);
  stream_ << "Check failed: " << *result;
  delete result;
}

void LogMessage::Init(const char* file, int line) {
  WritePrefix(stream_, severity_, file, line);
  message_start_ = static_cast<size_t>(stream_.tellp());
}

LogMessage::~LogMessage() {
  stream_ << '\n';
  std::string line = stream_.str();
  if (failed_check_) {
    if (CheckFailureHandlerFunction check_handler = GetCheckFailureHandler())
      check_handler(severity_, file_, line_, message_start_, line);
  }
  LogMessageHandlerFunction handler = GetLogMessageHandler();
  bool swallowed = handler && handler(severity_, file_, line_, message_start_, line);
  if (!swallowed) WriteLine(severity_, line);
  if (severity_ >= LOG_FATAL) std::abort();
}

namespace internal {

std::string* MakeCheckOpStringFromStream(std::ostringstream& ss) { return new std::string(ss.str()); }

}  // namespace internal
}  // namespace logging
