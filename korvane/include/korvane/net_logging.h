// The network log: the one log of the network library, kept apart from the process's
// debug log.
//
//   NET_LOG(INFO) << prefix << "Connected.";
//   NET_LOG(ERROR) << "Decompress Error!";
//   NET_LOG(INFO) << RedactXmlForLog(xml);
//
// Lines go to one file, "net_<date>-<time>.<pid>.log" in the folder given to
// InitNetLogging, and nowhere else; until InitNetLogging has run they are discarded
// without being formatted. Each line carries its severity, time, thread and source
// position, and is written out whole at once, however long it is. NET_LOG may be used
// from any thread.
//
// Passwords, PINs, keys and session codes never go into a line as they stand: XML texts
// pass through RedactXmlForLog, and a session code appears as SessionCodeFingerprint.
//
// This header deliberately does not include glog: its LOG and CHECK would collide with
// the debug log's.

#ifndef KORVANE_INCLUDE_KORVANE_NET_LOGGING_H_
#define KORVANE_INCLUDE_KORVANE_NET_LOGGING_H_

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "torviapi/log_redaction.h"

namespace korvane {
namespace net {

enum NetLogSeverity {
  NET_LOG_INFO = 0,
  NET_LOG_WARNING = 1,
  NET_LOG_ERROR = 2,
};

// Switches the network log on: initialises glog with `program_name`, creates the log
// file in `folder` (a native or Windows path, UTF-8) and routes every line of the
// network library to it from then on. The main program calls it once, before any
// session exists; later calls change nothing (glog accepts one initialisation per
// process, and a session's lines must not move between files).
void InitNetLogging(const char* program_name, const std::string& folder);

// True once InitNetLogging has run.
bool NetLogIsOn();

// The number of lines begun in this process (NET_LOG statements whose text was formatted),
// for the tests that show a log that is off formats nothing.
std::size_t NetLogLinesBegunForTesting();

// One line under construction, written when it is destroyed. Use NET_LOG.
class NetLogMessage {
 public:
  NetLogMessage(const char* file, int line, NetLogSeverity severity);
  NetLogMessage(const NetLogMessage&) = delete;
  NetLogMessage& operator=(const NetLogMessage&) = delete;
  ~NetLogMessage();

  std::ostream& stream() { return stream_; }

 private:
  const char* file_;
  int line_;
  NetLogSeverity severity_;
  std::ostringstream stream_;
};

// Lets NET_LOG's stream expression fit a conditional.
class NetLogVoidify {
 public:
  void operator&(std::ostream&) {}
};

// The redaction of XML texts and session codes (torviapi/log_redaction.h), shared with
// the trading API's own log lines.
using ::RedactXmlForLog;
using ::SessionCodeFingerprint;

}  // namespace net
}  // namespace korvane

#define NET_LOG(severity)                 \
  !::korvane::net::NetLogIsOn()           \
      ? (void)0                           \
      : ::korvane::net::NetLogVoidify() & \
            ::korvane::net::NetLogMessage(__FILE__, __LINE__, ::korvane::net::NET_LOG_##severity).stream()

#endif  // KORVANE_INCLUDE_KORVANE_NET_LOGGING_H_
