// The price alerts the trade server keeps for an account: ACCOUNT_PRICEALERT_LIST answers
// the account's alerts, _CREATE adds one to the account logged on to, _AMEND and _DELETE
// change the status of one of the user's alerts. Each change is kept, so that the next list
// shows it. A switch answers the next create or amend with Result 0, changing nothing.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// An alert the user does not have is unknown, as an order of another account is.
constexpr int kUnknownAlert = ORDER_ERR_UNKNOWN_ORDER;

double RealOf(const IncomingMessage& message, const char* name) { return std::atof(message.Get(name).c_str()); }

// Whether the switch for Result 0 is on, turning it off.
bool TakeResultZero(TradeRequest& request) {
  bool& zero = request.context.faults().next_price_alert_result_zero;
  const bool taken = zero;
  zero = false;
  return taken;
}

// The alert of that ID among the accounts of the session's user; null (and refused) when
// there is none.
SeedPriceAlert* OwnAlert(TradeRequest& request) {
  const int id = request.message.GetInt("ID", 0);
  for (SeedAccount& account : request.context.seed().accounts) {
    if (!request.session.OwnsAccount(account.id)) continue;
    for (SeedPriceAlert& alert : account.price_alerts) {
      if (alert.id == id) return &alert;
    }
  }
  request.session.ReplyError(request.message, kUnknownAlert);
  return nullptr;
}

void PriceAlertList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = List(request, account->price_alerts.size(), "ANSWER");
  for (const SeedPriceAlert& alert : account->price_alerts) {
    answer.AddChild()
        .Set("ID", alert.id)
        .Set("AccountID", account->id)
        .Set("AlertType", alert.alert_type)
        .Set("Exchange", alert.exchange)
        .Set("Symbol", alert.symbol)
        .Set("AboveOrEqual", alert.above)
        .Set("BelowOrEqual", alert.below)
        .Set("Side", alert.side)
        .Set("Status", alert.status)
        .Set("TriggerPrice", alert.trigger_price)
        .Set("CreatedTime", alert.created_time)
        .Set("AlertedTime", alert.alerted_time)
        .Set("UpdateDateTime", alert.update_time);
  }
  Answer(request, answer);
}

void PriceAlertCreate(TradeRequest& request) {
  auto& accounts = request.context.seed().accounts;
  const auto found = std::find_if(accounts.begin(), accounts.end(),
                                  [&](const SeedAccount& any) { return any.id == request.session.account(); });
  SeedAccount* account = found != accounts.end() ? &*found : nullptr;
  if (!account || !request.session.OwnsAccount(account->id)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  AnswerElement answer = Single(request);
  if (TakeResultZero(request)) {
    Answer(request, answer.Set("Result", 0).Set("ID", 0));
    return;
  }
  int largest = 0;
  for (const SeedAccount& any : request.context.seed().accounts) {
    for (const SeedPriceAlert& alert : any.price_alerts) largest = std::max(largest, alert.id);
  }
  const IncomingMessage& message = request.message;
  SeedPriceAlert alert;
  alert.id = largest + 1;
  alert.alert_type = message.GetInt("AlertType", 0);
  alert.exchange = message.Get("Exchange");
  alert.symbol = message.Get("Symbol");
  alert.above = RealOf(message, "AbovePrice");
  alert.below = RealOf(message, "BelowPrice");
  alert.side = message.GetInt("Side", 0);
  alert.status = message.GetInt("Status", 0);
  alert.trigger_price = RealOf(message, "TriggerPrice");
  alert.created_time = TimeStampText();
  alert.update_time = alert.created_time;
  account->price_alerts.push_back(alert);
  Answer(request, answer.Set("Result", 1).Set("ID", alert.id));
}

void PriceAlertAmend(TradeRequest& request) {
  SeedPriceAlert* alert = OwnAlert(request);
  if (!alert) return;
  AnswerElement answer = Single(request);
  if (TakeResultZero(request)) {
    Answer(request, answer.Set("Result", 0).Set("UpdateDateTime", alert->update_time));
    return;
  }
  alert->status = request.message.GetInt("NewStatus", alert->status);
  alert->trigger_price = RealOf(request.message, "AlertPrice");
  alert->update_time = TimeStampText();
  if (alert->status == 2) alert->alerted_time = alert->update_time;
  Answer(request, answer.Set("Result", 1).Set("UpdateDateTime", alert->update_time));
}

void PriceAlertDelete(TradeRequest& request) {
  SeedPriceAlert* alert = OwnAlert(request);
  if (!alert) return;
  alert->status = request.message.GetInt("NewStatus", 4);
  alert->update_time = TimeStampText();
  AnswerElement answer("ANSWERS", request.message.step);
  Answer(request, answer.Set("Result", 1).Set("UpdateDateTime", alert->update_time));
}

}  // namespace

RequestHandler FindPriceAlertRequestHandler(const std::string& name) {
  if (name == "ACCOUNT_PRICEALERT_LIST") return &PriceAlertList;
  if (name == "ACCOUNT_PRICEALERT_CREATE") return &PriceAlertCreate;
  if (name == "ACCOUNT_PRICEALERT_AMEND") return &PriceAlertAmend;
  if (name == "ACCOUNT_PRICEALERT_DELETE") return &PriceAlertDelete;
  return nullptr;
}

}  // namespace testbroker
