#include "testbroker/session_verification.h"

#include "base/logging.h"
#include "testbroker/broker_context.h"
#include "testbroker/reply_document.h"
#include "testbroker/session_output.h"
#include "testbroker/trade_session.h"
#include "testbroker/traffic_log.h"

namespace testbroker {

SessionVerification::SessionVerification(BrokerContext& context, SessionOutput& output, const std::string& peer)
    : context_(context), output_(output), peer_(peer) {}

bool SessionVerification::Handle(const IncomingMessage& message) {
  if (message.type == "SessionVerifyReq") {
    const bool accepted = state_ != State::kRefused && context_.IsAdmitted(message.session);
    AnswerElement answer("ANSWER", "");
    answer.Set("Result", accepted ? 1 : 0);
    Reply("SessionVerifyReply", message, answer);
    if (!accepted) {
      LOG(WARNING) << peer_ << " refused: unknown session code";
      state_ = State::kRefused;
      output_.Close();
      return true;
    }
    code_ = message.session;
    state_ = State::kVerified;
    return true;
  }
  if (message.type != "HeartBeat") return false;
  Reply("HeartBeatReply", message, HeartBeatAnswer(Admits(message)));
  return true;
}

bool SessionVerification::Admits(const IncomingMessage& message) const {
  return state_ == State::kVerified && message.session == code_;
}

void SessionVerification::Reply(const char* type, const IncomingMessage& message, const AnswerElement& answer) {
  SendDocument(output_, peer_, ReplyDocument(type, message.session, message.reference, answer));
}

AnswerElement HeartBeatAnswer(bool admitted) {
  if (!admitted) return ErrorElement("", ERR_LOGON_CODE, "");
  AnswerElement answer("ANSWER", "");
  answer.Set("Result", 1);
  return answer;
}

void SendDocument(SessionOutput& output, const std::string& peer, const std::string& xml) {
  LogSent(peer, xml);
  output.SendXml(xml);
}

}  // namespace testbroker
