// The push switchboard: any trade or data-feed push, its attributes and rows given by the
// caller, sent on command to the sessions of one login or to one connection, whether or not
// they registered for it. Tests call it through BrokerServer::Push; a running broker through
// the push-trade and push-feed control commands.
//
// The broker sends the element as given, inside the push envelope of each session. A price
// push without a "TimeStamp" gets the symbol's next price stamp (price_stamps.h); one with a
// stamp keeps it, so that a test can send a stale one.
//
// The broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SWITCHBOARD_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SWITCHBOARD_H_

#include <string>

#include "testbroker/reply_document.h"

namespace testbroker {

class BrokerContext;

// The ports whose sessions a command reaches; pushes go to the trade and data-feed ones.
enum class BrokerPort { kTrade, kDataFeed, kMarketData };

// Who a push on command goes to.
struct PushTarget {
  enum class Kind { kLogin, kSessionCode, kConnection };

  // Every logged-on trade session of the login (in any letter case), or every data-feed
  // session verified with the session code of such a logon.
  static PushTarget Login(std::string login) { return {Kind::kLogin, std::move(login)}; }
  // The trade session of that logon, or the data-feed sessions verified with it.
  static PushTarget SessionCode(std::string code) { return {Kind::kSessionCode, std::move(code)}; }
  // One connection, named as the log names it ("trade#3", "data-feed#4").
  static PushTarget Connection(std::string name) { return {Kind::kConnection, std::move(name)}; }

  Kind kind = Kind::kLogin;
  std::string value;
};

// Sends `push` to the sessions of `port` that `target` names; answers how many it reached
// (sessions not logged on or not verified are never reached).
int SendPushOnCommand(BrokerContext& context, BrokerPort port, const PushTarget& target, AnswerElement push);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SWITCHBOARD_H_
