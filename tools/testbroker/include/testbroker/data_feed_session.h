// The data-feed server's side of one connection: it waits for the session code of a
// completed trade logon (SessionVerifyReq), then answers heartbeats and the four price
// requests, and keeps the push registrations whose pushes the price walk drives. An index's
// underlying push answers its registration with the seed's price; the exchange status push
// answers its registration with every seeded state and follows the control command.
//
// Pushes and requests are tables keyed by message name (data_feed_session.cpp).
// Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DATA_FEED_SESSION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DATA_FEED_SESSION_H_

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testbroker/incoming_message.h"
#include "testbroker/reply_document.h"
#include "testbroker/session_verification.h"

namespace testbroker {

class BrokerContext;
class SessionOutput;
struct Quote;
struct SeedExchangeState;

// Whether the records of push `name` carry a price stamp (price_stamps.h).
bool IsPriceRecordPush(const std::string& name);

class DataFeedSession {
 public:
  using State = SessionVerification::State;

  DataFeedSession(BrokerContext& context, SessionOutput& output, std::string peer);
  DataFeedSession(const DataFeedSession&) = delete;
  DataFeedSession& operator=(const DataFeedSession&) = delete;
  ~DataFeedSession();

  void OnDocument(const std::string& xml);
  // The quote moved: the pushes its registrations ask for.
  void DeliverQuote(const Quote& quote);
  // A dotted exchange code's trading state changed: the exchange status push, when registered.
  void DeliverExchangeStatus(const SeedExchangeState& state);
  // One push element in this session's push envelope; only once verified.
  void SendPush(const AnswerElement& push);

  State state() const { return verification_.state(); }
  // The trade logon's session code it verified with; empty before.
  const std::string& session_code() const { return verification_.code(); }
  const std::string& peer() const { return peer_; }

 private:
  // A registration for one symbol, or for the whole feed when `symbol` is empty.
  using Registration = std::pair<std::string, std::string>;

  void OnRequest(const IncomingMessage& message);
  void OnRegistration(const IncomingMessage& message);
  void Reply(const char* type, const IncomingMessage& message, const AnswerElement& answer);
  void Push(const std::string& name, const Quote& quote);
  void Send(const std::string& xml);

  BrokerContext& context_;
  SessionOutput& output_;
  const std::string peer_;
  SessionVerification verification_;
  std::set<Registration> registrations_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DATA_FEED_SESSION_H_
