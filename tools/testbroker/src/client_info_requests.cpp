// The client information tab's requests: the account's kinds (ACCOUNT_TYPE_LIST), its client
// values (CLIENT_VALUES_LIST: type 1 the credit limits, type 2 the margin limits, per
// currency) and their changes (CLIENT_STATUS_UPDATE), the class lists a market's limits
// choose from, and the notice and EKYC settings with their updates. All changes live in
// memory only.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// The currencies of each margin account type (0 futures HKD, 1 stock options HKD, 2 futures
// USD, 3 futures CNY, 4 stock options CNY) and the market they belong to.
struct ValueCurrency {
  int margin_account_type;
  const char* currency;
};
constexpr ValueCurrency kFuturesCurrencies[] = {{0, "HKD"}, {3, "CNY"}, {2, "USD"}};
constexpr ValueCurrency kStockOptionCurrencies[] = {{1, "HKD"}, {4, "CNY"}};

constexpr int kCreditAction = 12;
constexpr int kMarginAction = 13;
constexpr int kTotalMarginAction = 26;

std::string ValueKey(int margin_account_type, int action) {
  return std::to_string(margin_account_type) + " " + std::to_string(action);
}

// A value CLIENT_STATUS_UPDATE set, else the seed's: the HKD credit limit is the account's,
// its margin limit twice that, and the other currencies have none.
double ClientValue(const SeedAccount& account, int margin_account_type, int action) {
  const auto found = account.client_values.find(ValueKey(margin_account_type, action));
  if (found != account.client_values.end()) return found->second;
  const bool hkd = margin_account_type == 0 || margin_account_type == 1;
  if (!hkd) return 0;
  return action == kCreditAction ? account.credit_limit : account.credit_limit * 2;
}

void AccountTypeList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = List(request, account->account_types.size());
  for (const std::string& type : account->account_types) {
    answer.AddChild()
        .Set("AccountID", account->id)
        .Set("AccountType", type)
        .Set("MarginableAccount", "Y")
        .Set("OpenDate", "20200102")
        .Set("ClosedDate", "")
        .Set("AccountVIP", 0);
  }
  Answer(request, answer);
}

void ClientValuesList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const int value_type = request.message.GetInt("ValueType");
  const bool stock_options = request.message.GetInt("MarginAccountType") == 1;
  const auto add = [&](AnswerElement& answer, const ValueCurrency& currency) {
    AnswerElement& row = answer.AddChild();
    row.Set("AccountID", account->id)
        .Set("AccountType", stock_options ? "EO" : "FIO")
        .Set("Currency", currency.currency);
    // The value the type does not ask for is left out, which reads as none.
    if (value_type == 1) row.Set("CreditLimit", ClientValue(*account, currency.margin_account_type, kCreditAction));
    if (value_type == 2) row.Set("MaxMarginLimit", ClientValue(*account, currency.margin_account_type, kMarginAction));
  };
  if (stock_options) {
    AnswerElement answer = List(request, std::size(kStockOptionCurrencies));
    for (const ValueCurrency& currency : kStockOptionCurrencies) add(answer, currency);
    Answer(request, answer);
  } else {
    AnswerElement answer = List(request, std::size(kFuturesCurrencies));
    for (const ValueCurrency& currency : kFuturesCurrencies) add(answer, currency);
    Answer(request, answer);
  }
}

void ClientStatusUpdate(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account) return;
  const int type = request.message.GetInt("MarginAccountType", -1);
  const int action = request.message.GetInt("Action", -1);
  const bool known =
      type >= 0 && type <= 4 && (action == kCreditAction || action == kMarginAction || action == kTotalMarginAction);
  if (!known) {
    request.session.ReplyError(request.message, ERR_MALFORMED_REQUEST);
    return;
  }
  const double value = std::stod("0" + request.message.Get("LimitValue"));
  // The total margin limit is the HKD one the account's information shows.
  account->client_values[ValueKey(type, action == kTotalMarginAction ? kMarginAction : action)] = value;
  if ((type == 0 || type == 1) && action == kCreditAction) account->credit_limit = value;
  AnswerResult(request, 1);
}

// A class list with the seed's one class of each kind; the routing list names one class
// twice, as servers do.
void ClassList(TradeRequest& request, const char* field, std::vector<std::string> classes) {
  AnswerElement answer = List(request, classes.size());
  for (const std::string& id : classes) {
    answer.AddChild().Set("Exchange", request.message.Get("Exchange")).Set(field, id);
  }
  Answer(request, answer);
}

void PositionClassList(TradeRequest& request) { ClassList(request, "PositionClassID", {"STD", "HIGH"}); }
void SymbolClassAllowIdList(TradeRequest& request) { ClassList(request, "SymbolClassAllowID", {"ALL", "FUT"}); }
void TradeRoutingClassList(TradeRequest& request) { ClassList(request, "RoutingClassID", {"LOCAL", "LOCAL", "DMA"}); }

void MarginClassList(TradeRequest& request) {
  AnswerElement answer = List(request, 2);
  for (const char* id : {"STD", "HIGH"}) {
    answer.AddChild()
        .Set("Exchange", request.message.Get("Exchange"))
        .Set("MarginClassID", id)
        .Set("DayMarginPercent", 100.0)
        .Set("NightMarginPercent", 120.0);
  }
  Answer(request, answer);
}

void AccountSettingList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = Single(request);
  answer.Set("AccountID", account->id).Set("StatusFlag", account->ekyc ? "1" : "0");
  Answer(request, answer);
}

void AccountSettingUpdate(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account) return;
  if (request.message.Get("ActionType") != "EKYC") return AnswerResult(request, 0);
  account->ekyc = request.message.GetInt("ActionValue") == 1 ? 1 : 0;
  AnswerResult(request, 1);
}

void AccountNoticeSettingList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = Single(request);
  answer.Set("AccountID", account->id).Set("RecAEInputOrder", account->notices_include_ae_orders);
  Answer(request, answer);
}

void AccountNoticeSettingUpdate(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account) return;
  account->notices_include_ae_orders = request.message.GetInt("EnableAEOrder") == 1 ? 1 : 0;
  AnswerResult(request, 1);
}

// Notice type 3 the trade execution mails, 0 the logon notices.
// One setting on the message element, or one a ROW (the account settings pane sends both
// kinds at once); an unknown kind refuses them all.
void ClientNoticeUpdate(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account) return;
  std::vector<std::pair<int, int>> settings;
  if (request.message.rows.empty()) {
    settings.emplace_back(request.message.GetInt("NoticeType", -1), request.message.GetInt("NotReceive"));
  }
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    int type = -1;
    int not_receive = 0;
    for (const auto& [name, value] : row) {
      if (name == "NoticeType") type = std::atoi(value.c_str());
      if (name == "NotReceive") not_receive = std::atoi(value.c_str());
    }
    settings.emplace_back(type, not_receive);
  }
  for (const auto& setting : settings) {
    if (setting.first != 0 && setting.first != 3) return AnswerResult(request, 0);
  }
  for (const auto& [type, not_receive] : settings) {
    (type == 3 ? account->exe_not_receive : account->logon_not_receive) = not_receive != 0 ? 1 : 0;
  }
  AnswerResult(request, 1);
}

}  // namespace

RequestHandler FindClientInfoRequestHandler(const std::string& name) {
  static constexpr RequestHandlerEntry kEntries[] = {
      {"ACCOUNT_TYPE_LIST", &AccountTypeList},
      {"CLIENT_VALUES_LIST", &ClientValuesList},
      {"CLIENT_STATUS_UPDATE", &ClientStatusUpdate},
      {"POSITION_CLASS_LIST", &PositionClassList},
      {"SYMBOLCLASS_ALLOWID_LIST", &SymbolClassAllowIdList},
      {"TRADEROUTING_CLASS_LIST", &TradeRoutingClassList},
      {"MARGINCLASS_LIST", &MarginClassList},
      {"ACCOUNT_SETTING_LIST", &AccountSettingList},
      {"ACCOUNT_SETTING_UPDATE", &AccountSettingUpdate},
      {"ACCOUNT_NOTICESETTING_LIST", &AccountNoticeSettingList},
      {"ACCOUNT_NOTICESETTING_UPDATE", &AccountNoticeSettingUpdate},
      {"CLIENT_NOTICE_UPDATE", &ClientNoticeUpdate},
  };
  if (RequestHandler handler = FindRequestHandlerIn(kEntries, name)) return handler;
  if (RequestHandler handler = FindClientInfoUpdateRequestHandler(name)) return handler;
  if (RequestHandler handler = FindClientInfoRowRequestHandler(name)) return handler;
  if (RequestHandler handler = FindClientInfoChannelRequestHandler(name)) return handler;
  return FindClientInfoListRequestHandler(name);
}

}  // namespace testbroker
