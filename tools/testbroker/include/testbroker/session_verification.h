// The session-code check of the data-feed and market-data ports: the terminal proves its
// connection with "SessionVerifyReq" and the code of a completed trade logon, then keeps it
// with heartbeats. A refused code is answered with Result 0 and ends the connection.
//
// Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SESSION_VERIFICATION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SESSION_VERIFICATION_H_

#include <string>

#include "testbroker/incoming_message.h"

namespace testbroker {

class AnswerElement;
class BrokerContext;
class SessionOutput;

class SessionVerification {
 public:
  enum class State {
    kAwaitingSessionCode,
    kVerified,
    // The session code was refused; the connection closes.
    kRefused,
  };

  SessionVerification(BrokerContext& context, SessionOutput& output, const std::string& peer);

  // Answers SessionVerifyReq and HeartBeat; false, answering nothing, for any other message.
  bool Handle(const IncomingMessage& message);
  // The session is verified and the message carries its code.
  bool Admits(const IncomingMessage& message) const;

  State state() const { return state_; }
  const std::string& code() const { return code_; }

 private:
  void Reply(const char* type, const IncomingMessage& message, const AnswerElement& answer);

  BrokerContext& context_;
  SessionOutput& output_;
  const std::string& peer_;
  State state_ = State::kAwaitingSessionCode;
  std::string code_;
};

// The answer to a heartbeat whose session code is, or is not, admitted.
AnswerElement HeartBeatAnswer(bool admitted);

// Logs and sends one document on `output`.
void SendDocument(SessionOutput& output, const std::string& peer, const std::string& xml);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SESSION_VERIFICATION_H_
