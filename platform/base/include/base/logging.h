// The process's debug log and its checks.
//
//   LOG(INFO) << "text";           one line at a severity (INFO, WARNING, ERROR, FATAL)
//   LOG_IF(WARNING, cond) << ...;  only when cond holds
//   VLOG(2) << ...;                verbose, shown when SetMinLogLevel(-2) or lower
//   DLOG(INFO) << ...;             only in builds without NDEBUG
//   CHECK(cond) << ...;            always evaluated; a failure is logged as FATAL
//   CHECK_EQ(a, b), _NE, _LT, _LE, _GT, _GE
//   DCHECK(cond), DCHECK_EQ(a, b) ... and NOTREACHED()
//
// A failed check writes the message "Check failed: <expression>. " followed by whatever
// was streamed into it (the comparison forms add the two values: "a == b (1 vs. 2). ").
// LOG(FATAL) and a failed CHECK abort the process once the line is written. A failed
// DCHECK is written at ERROR severity and the program carries on: code after a debug
// check must still be safe when the check fails. DCHECKs are on unless NDEBUG is defined
// without DCHECK_ALWAYS_ON; when off their expressions still compile but are not
// evaluated.
//
// Every line reads "[pid:tid:MMDD/HHMMSS.mmm:SEVERITY:file.cpp(line)] message". ERROR and
// FATAL lines also go to stderr whatever the destination, so that a failure is never
// silent.
//
// All functions and macros may be used from any thread; lines are written whole.

#ifndef PLATFORM_BASE_INCLUDE_BASE_LOGGING_H_
#define PLATFORM_BASE_INCLUDE_BASE_LOGGING_H_

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#if defined(NDEBUG) && !defined(DCHECK_ALWAYS_ON)
#define DCHECK_IS_ON() 0
#else
#define DCHECK_IS_ON() 1
#endif

#if defined(NDEBUG)
#define BASE_INTERNAL_DLOG_ON 0
#else
#define BASE_INTERNAL_DLOG_ON 1
#endif

namespace logging {

using LogSeverity = int;
// Verbose levels are negative: VLOG(n) logs at -n.
constexpr LogSeverity LOG_VERBOSE = -1;
constexpr LogSeverity LOG_INFO = 0;
constexpr LogSeverity LOG_WARNING = 1;
constexpr LogSeverity LOG_ERROR = 2;
constexpr LogSeverity LOG_FATAL = 3;
constexpr LogSeverity LOG_NUM_SEVERITIES = 4;
// The severity of a failed DCHECK: logged, not fatal.
constexpr LogSeverity LOG_DCHECK = LOG_ERROR;
// Some headers define ERROR as 0, which turns LOG(ERROR) into LOG(0).
constexpr LogSeverity LOG_0 = LOG_ERROR;

enum LoggingDestination {
  LOG_NONE = 0,
  LOG_TO_FILE = 1 << 0,
  // The system debug output is stderr here.
  LOG_TO_SYSTEM_DEBUG_LOG = 1 << 1,
  LOG_TO_ALL = LOG_TO_FILE | LOG_TO_SYSTEM_DEBUG_LOG,
  LOG_DEFAULT = LOG_TO_SYSTEM_DEBUG_LOG,
};

// LOCK_LOG_FILE also locks the file against other processes (flock) while a line is
// written, so that several processes may share one log file. Threads of one process are
// always serialised.
enum LogLockingState { LOCK_LOG_FILE, DONT_LOCK_LOG_FILE };

enum OldFileDeletionState { DELETE_OLD_LOG_FILE, APPEND_TO_OLD_LOG_FILE };

struct LoggingSettings {
  LoggingDestination logging_dest = LOG_DEFAULT;
  // Used with LOG_TO_FILE; null means "debug.log" in the program's folder. The text is
  // copied by InitLogging.
  const char* log_file = nullptr;
  LogLockingState lock_log = LOCK_LOG_FILE;
  OldFileDeletionState delete_old = APPEND_TO_OLD_LOG_FILE;
};

// Sets where lines go from now on; may be called again to change it. Returns false when
// the log file cannot be opened (lines then reach only the other destinations).
bool InitLogging(const LoggingSettings& settings);

// Lines below this severity are not created. FATAL is always logged; the default is INFO.
void SetMinLogLevel(int level);
int GetMinLogLevel();
bool ShouldCreateLogMessage(int severity);
// The highest n for which VLOG(n) is on.
int GetVlogVerbosity();

// Sees every line before it is written: `str` is the whole line with prefix and newline,
// `message_start` the offset of the message text in it. Returning true swallows the line
// (it is not written anywhere). A FATAL line still aborts after the handler.
using LogMessageHandlerFunction = bool (*)(int severity, const char* file, int line, size_t message_start,
                                           const std::string& str);
void SetLogMessageHandler(LogMessageHandlerFunction handler);
LogMessageHandlerFunction GetLogMessageHandler();

// Sees the line of every failed CHECK and DCHECK (the comparison forms and NOTREACHED too),
// with the same arguments, just before the message handler does. A line reaches it because
// a check failed, never because its text reads like one: a logged text that quotes
// "Check failed: " (a value read from a file, say) does not, so a test or a fuzz target can
// treat each call as a broken invariant.
using CheckFailureHandlerFunction = void (*)(int severity, const char* file, int line, size_t message_start,
                                             const std::string& str);
void SetCheckFailureHandler(CheckFailureHandlerFunction handler);
CheckFailureHandlerFunction GetCheckFailureHandler();

// One line under construction; written when it is destroyed.
class LogMessage {
 public:
  LogMessage(const char* file, int line, LogSeverity severity);
  // For a failed CHECK or DCHECK: the message starts "Check failed: <condition>. ".
  LogMessage(const char* file, int line, LogSeverity severity, const char* condition);
  // For a failed comparison check: takes ownership of `result`, the text after
  // "Check failed: ".
  LogMessage(const char* file, int line, LogSeverity severity, std::string* result);
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  ~LogMessage();

  std::ostream& stream() { return stream_; }

 private:
  void Init(const char* file, int line);

  LogSeverity severity_;
  std::ostringstream stream_;
  size_t message_start_ = 0;
  const char* file_;
  int line_;
  bool failed_check_ = false;
};

// Lets LAZY_STREAM turn a stream expression into void, so that it fits a conditional.
class LogMessageVoidify {
 public:
  void operator&(std::ostream&) {}
};

namespace internal {

template <typename T>
void WriteCheckOpValue(std::ostream& os, const T& v) {
  if constexpr (requires { os << v; }) {
    os << v;
  } else if constexpr (std::is_enum_v<T>) {
    os << static_cast<std::underlying_type_t<T>>(v);
  } else {
    os << "<unprintable value>";
  }
}

std::string* MakeCheckOpStringFromStream(std::ostringstream& ss);

template <typename A, typename B>
std::string* MakeCheckOpString(const A& a, const B& b, const char* names) {
  std::ostringstream ss;
  ss << names << " (";
  WriteCheckOpValue(ss, a);
  ss << " vs. ";
  WriteCheckOpValue(ss, b);
  ss << "). ";
  return MakeCheckOpStringFromStream(ss);
}

// Integers of mixed signedness compare by value (CHECK_EQ(v.size(), 3) holds for three
// elements and does not warn); everything else uses its own operator.
template <typename T>
constexpr bool kIsPlainInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

#define BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(name, op, cmp)                     \
  template <typename A, typename B>                                           \
  std::string* Check##name##Impl(const A& a, const B& b, const char* names) { \
    bool ok;                                                                  \
    if constexpr (kIsPlainInteger<A> && kIsPlainInteger<B>)                   \
      ok = std::cmp(a, b);                                                    \
    else                                                                      \
      ok = (a op b);                                                          \
    if (ok) [[likely]]                                                        \
      return nullptr;                                                         \
    return MakeCheckOpString(a, b, names);                                    \
  }

BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(EQ, ==, cmp_equal)
BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(NE, !=, cmp_not_equal)
BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(LT, <, cmp_less)
BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(LE, <=, cmp_less_equal)
BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(GT, >, cmp_greater)
BASE_INTERNAL_DEFINE_CHECK_OP_IMPL(GE, >=, cmp_greater_equal)
#undef BASE_INTERNAL_DEFINE_CHECK_OP_IMPL

}  // namespace internal
}  // namespace logging

#define LAZY_STREAM(stream, condition) !(condition) ? (void)0 : ::logging::LogMessageVoidify() & (stream)

#define LOG_MESSAGE_AT(severity) ::logging::LogMessage(__FILE__, __LINE__, severity)
#define LOG_STREAM(severity) LOG_MESSAGE_AT(::logging::LOG_##severity).stream()
#define LOG_IS_ON(severity) (::logging::ShouldCreateLogMessage(::logging::LOG_##severity))

#define LOG(severity) LAZY_STREAM(LOG_STREAM(severity), LOG_IS_ON(severity))
#define LOG_IF(severity, condition) LAZY_STREAM(LOG_STREAM(severity), LOG_IS_ON(severity) && (condition))

#define VLOG_IS_ON(verbose_level) ((verbose_level) <= ::logging::GetVlogVerbosity())
#define VLOG(verbose_level) LAZY_STREAM(LOG_MESSAGE_AT(-(verbose_level)).stream(), VLOG_IS_ON(verbose_level))

#define DLOG(severity) LAZY_STREAM(LOG_STREAM(severity), (BASE_INTERNAL_DLOG_ON) && LOG_IS_ON(severity))

#define CHECK(condition) \
  LAZY_STREAM(::logging::LogMessage(__FILE__, __LINE__, ::logging::LOG_FATAL, #condition).stream(), !(condition))

// `switch` keeps a following `else` of the caller's from binding to the inner `if`.
#define BASE_INTERNAL_CHECK_OP(enabled, severity, name, names, val1, val2)                                     \
  switch (0)                                                                                                   \
  case 0:                                                                                                      \
  default:                                                                                                     \
    if (!(enabled)) {                                                                                          \
    } else if (std::string* base_check_result = ::logging::internal::Check##name##Impl((val1), (val2), names); \
               !base_check_result) {                                                                           \
    } else                                                                                                     \
      ::logging::LogMessage(__FILE__, __LINE__, severity, base_check_result).stream()

#define CHECK_EQ(val1, val2) BASE_INTERNAL_CHECK_OP(true, ::logging::LOG_FATAL, EQ, #val1 " == " #val2, val1, val2)
#define CHECK_NE(val1, val2) BASE_INTERNAL_CHECK_OP(true, ::logging::LOG_FATAL, NE, #val1 " != " #val2, val1, val2)
#define CHECK_LT(val1, val2) BASE_INTERNAL_CHECK_OP(true, ::logging::LOG_FATAL, LT, #val1 " < " #val2, val1, val2)
#define CHECK_LE(val1, val2) BASE_INTERNAL_CHECK_OP(true, ::logging::LOG_FATAL, LE, #val1 " <= " #val2, val1, val2)
#define CHECK_GT(val1, val2) BASE_INTERNAL_CHECK_OP(true, ::logging::LOG_FATAL, GT, #val1 " > " #val2, val1, val2)
#define CHECK_GE(val1, val2) BASE_INTERNAL_CHECK_OP(true, ::logging::LOG_FATAL, GE, #val1 " >= " #val2, val1, val2)

#define DCHECK(condition)                                                                            \
  LAZY_STREAM(::logging::LogMessage(__FILE__, __LINE__, ::logging::LOG_DCHECK, #condition).stream(), \
              DCHECK_IS_ON() ? !(condition) : false)

#define BASE_INTERNAL_DCHECK_OP(name, names, val1, val2) \
  BASE_INTERNAL_CHECK_OP(DCHECK_IS_ON(), ::logging::LOG_DCHECK, name, names, val1, val2)
#define DCHECK_EQ(val1, val2) BASE_INTERNAL_DCHECK_OP(EQ, #val1 " == " #val2, val1, val2)
#define DCHECK_NE(val1, val2) BASE_INTERNAL_DCHECK_OP(NE, #val1 " != " #val2, val1, val2)
#define DCHECK_LT(val1, val2) BASE_INTERNAL_DCHECK_OP(LT, #val1 " < " #val2, val1, val2)
#define DCHECK_LE(val1, val2) BASE_INTERNAL_DCHECK_OP(LE, #val1 " <= " #val2, val1, val2)
#define DCHECK_GT(val1, val2) BASE_INTERNAL_DCHECK_OP(GT, #val1 " > " #val2, val1, val2)
#define DCHECK_GE(val1, val2) BASE_INTERNAL_DCHECK_OP(GE, #val1 " >= " #val2, val1, val2)

#define NOTREACHED() DCHECK(false)

#endif  // PLATFORM_BASE_INCLUDE_BASE_LOGGING_H_
