// One connection of the market-data port. The terminal's K-line and report sessions share
// the port; a connection is a K-line one when its first document is "SessionVerifyReq" and
// a report one otherwise (the report session never verifies). A K-line request before any
// document is one before the session check, and ends the connection.
//
// XML comes in frames of the XML options and, from the report session, of option 12.
// Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_MARKET_DATA_SESSION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_MARKET_DATA_SESSION_H_

#include <memory>
#include <string>

namespace testbroker {

class BrokerContext;
class KLineSession;
class ReportSession;
class SessionOutput;

inline constexpr unsigned char kReportRequestOption = 12;

class MarketDataSession {
 public:
  MarketDataSession(BrokerContext& context, SessionOutput& output, std::string peer);
  MarketDataSession(const MarketDataSession&) = delete;
  MarketDataSession& operator=(const MarketDataSession&) = delete;
  ~MarketDataSession();

  void OnDocument(const std::string& xml);
  void OnStream(unsigned char option, const std::string& payload);

 private:
  BrokerContext& context_;
  SessionOutput& output_;
  const std::string peer_;
  std::unique_ptr<KLineSession> kline_;
  std::unique_ptr<ReportSession> report_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_MARKET_DATA_SESSION_H_
