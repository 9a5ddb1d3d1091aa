// The K-line side of the market-data port: after the session-code check (as on the data
// feed), each 48-byte request (packet option 11) gets one packet (option 11) of a 48-byte
// header and the bars, ascending (kline_history.h).
//
// Request and header, little-endian: reference number (0, 4), symbol (4, 30), K type (36,
// 4), first trade date (40, 4), last trade date (44, 4). The header echoes the request with
// today's trade date at offset 40. Bar, 48 bytes: time (0, 4), open (8), close (16), high
// (24), low (32) as doubles, volume (40, 4).
//
// A request before the check, or one not 48 bytes long, ends the connection. Single-threaded:
// the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_KLINE_SESSION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_KLINE_SESSION_H_

#include <string>

#include "testbroker/session_verification.h"

namespace testbroker {

class BrokerContext;
class SessionOutput;

inline constexpr unsigned char kKLinePacketOption = 11;
inline constexpr std::size_t kKLineRecordSize = 48;

class KLineSession {
 public:
  KLineSession(BrokerContext& context, SessionOutput& output, const std::string& peer);
  KLineSession(const KLineSession&) = delete;
  KLineSession& operator=(const KLineSession&) = delete;

  void OnMessage(const IncomingMessage& message);
  void OnStream(unsigned char option, const std::string& payload);

 private:
  std::string Answer(const std::string& request) const;

  BrokerContext& context_;
  SessionOutput& output_;
  const std::string& peer_;
  SessionVerification verification_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_KLINE_SESSION_H_
