/*
 * Sends one push, on command, to the signed-on sessions of one port that a target picks out, and
 * returns how many it reached. The target names a login, a session code or a connection, and
 * Reaches puts that question to each session in turn. A price record for the data feed is stamped
 * before the sessions are walked, so all those reached get the same time stamp.
 */
#include "testbroker/switchboard.h"

#include "base/logging.h"
#include "testbroker/broker_context.h"
#include "testbroker/data_feed_session.h"
#include "testbroker/trade_session.h"

namespace testbroker {

namespace {

// A connection name is the first word of the session's peer ("trade#3 127.0.0.1:40000").
bool IsConnection(const std::string& peer, const std::string& name) {
  // The space after the name keeps "trade#3" from matching "trade#31 ...", and the size test keeps
  // that index inside the peer.
  return peer.size() > name.size() && peer.compare(0, name.size(), name) == 0 && peer[name.size()] == ' ';
}

bool Reaches(const PushTarget& target, const std::string& login, const std::string& session_code,
             const std::string& peer) {
  switch (target.kind) {
    case PushTarget::Kind::kLogin:
      // A session without a login is never reached this way, even by an empty target.
      return !login.empty() && SameLogin(login, target.value);
    case PushTarget::Kind::kSessionCode:
      return !session_code.empty() && session_code == target.value;
    case PushTarget::Kind::kConnection:
      return IsConnection(peer, target.value);
  }
  return false;
}

}  // namespace

int SendPushOnCommand(BrokerContext& context, BrokerPort port, const PushTarget& target, AnswerElement push) {
  const std::string api = push.Get("API");
  // A TimeStamp given with the command is kept; only a missing one is taken from the context's
  // stamps for that symbol.
  if (port == BrokerPort::kDataFeed && IsPriceRecordPush(api) && push.Get("TimeStamp").empty()) {
    push.Set("TimeStamp", context.price_stamps().Next(push.Get("BroadcastSymbol")));
  }
  int reached = 0;
  if (port == BrokerPort::kTrade) {
    for (TradeSession* session : context.trade_sessions()) {
      if (session->state() != TradeSession::State::kLoggedOn ||
          !Reaches(target, session->logon_id(), session->session_code(), session->peer())) {
        continue;
      }
      session->SendPush(push);
      ++reached;
    }
  } else {
    for (DataFeedSession* session : context.data_feed_sessions()) {
      if (session->state() != DataFeedSession::State::kVerified ||
          !Reaches(target, context.LoginOf(session->session_code()), session->session_code(), session->peer())) {
        continue;
      }
      session->SendPush(push);
      ++reached;
    }
  }
  // A push without an API attribute is logged by its tag.
  LOG(INFO) << "switchboard: " << (api.empty() ? push.tag() : api) << " pushed to " << reached << " session"
            << (reached == 1 ? "" : "s");
  return reached;
}

}  // namespace testbroker
