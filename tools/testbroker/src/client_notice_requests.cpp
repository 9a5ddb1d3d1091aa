// The client notices an account executive sends (CLIENT_ONLINE_UPDATE): Action 4 to the
// accounts AccountID lists (separated by ","), Action 5 to every client; each addressed
// session registered for CLIENT_ONLINE_PUSH of its account gets the notice with the broker's
// time stamp and the sender as the session's AE code says, whatever the request names.
// Anyone but an AE is refused (8003), another Action or an empty list with 4 too (8102).
// Action 3, the sign-off of a login channel, is the client information requests'.
#include <set>
#include <sstream>
#include <string>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_requests.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

constexpr int kToListed = 4;
constexpr int kToAll = 5;

std::set<std::string> Recipients(const std::string& list) {
  std::set<std::string> accounts;
  std::istringstream words(list);
  std::string account;
  while (std::getline(words, account, ',')) {
    if (!account.empty()) accounts.insert(account);
  }
  return accounts;
}

void ClientOnlineUpdate(TradeRequest& request) {
  if (std::atoi(request.message.Get("Action").c_str()) == 3) return ClientOnlineSignOff(request);
  const std::string ae = SessionAe(request);
  if (ae.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  const int action = std::atoi(request.message.Get("Action").c_str());
  const std::set<std::string> listed = Recipients(request.message.Get("AccountID"));
  if ((action != kToListed && action != kToAll) || (action == kToListed && listed.empty())) {
    request.session.ReplyError(request.message, 8102);
    return;
  }
  const std::string stamp = TimeStampText();
  for (TradeSession* session : request.context.trade_sessions()) {
    const std::string& account = session->account();
    if (account.empty() || (action == kToListed && listed.count(account) == 0)) continue;
    if (!session->IsRegisteredFor("CLIENT_ONLINE_PUSH", account)) continue;
    AnswerElement push("ANSWERS", "CLIENT_ONLINE_PUSH");
    push.Set("AccountID", account)
        .Set("EServiceType", 0)
        .Set("Action", action)
        .Set("Message2Client", request.message.Get("Message2Client"))
        .Set("Subject", request.message.Get("Subject"))
        .Set("PromptMsgNow", request.message.Get("PromptMsgNow"))
        .Set("RequestBy", ae)
        .Set("TimeStamp", stamp);
    session->SendPush(push);
  }
  AnswerElement answer("ANSWER", request.message.step);
  answer.Set("Result", 1);
  request.session.Reply(request.message, answer);
}

}  // namespace

RequestHandler FindClientNoticeHandler(const std::string& name) {
  return name == "CLIENT_ONLINE_UPDATE" ? &ClientOnlineUpdate : nullptr;
}

}  // namespace testbroker
