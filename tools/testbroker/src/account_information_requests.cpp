// ACCOUNT_INFORMATION_LIST: an account's information rows for one account type, as the main
// frame asks for them after the sign-on ("FIO" and "GFIO") and the account document for its
// client information tab, with all 39 fields of the row. The texts and limits come from the
// seed's account; each number field takes the value the seed gives the account's row for
// that type by name ("MMOrderType" 1), or its default.
#include <map>
#include <string>
#include <vector>

#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

struct NumberField {
  const char* name;
  int fallback;
};

// The number fields in row order, each with its value when the seed's row has none.
constexpr NumberField kNumberFields[] = {
    {"AccountNature", 1},
    {"AccountControl", 0},
    {"Status", 1},
    {"ServiceType", 1},
    {"FIFO", 0},
    {"TradeLotLimit", 0},
    {"MonthLimitType", 0},
    {"StrategyType", 0},
    {"BullBearType", 0},
    {"PriceDepthType", 0},
    {"AllInOneMarginRights", 0},
    {"AllInOneMargin", 0},
    {"PingPongType", 0},
    {"MMOrderType", 0},
    {"PingPong_2Type", 0},
    {"EOS_MarginType", 0},
    {"AutoReverseType", 0},
    {"AutoRearrangeCoverCallType", 0},
    {"KVNasCoverCallType", 0},
    {"ClientFeeType", 0},
};

void AccountInformationList(TradeRequest& request) {
  if (AsksForSessionAe(request)) {
    Answer(request, List(request, 0));
    return;
  }
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::string type = request.message.Get("AccountType");
  const auto found = account->information.find(type);
  const std::vector<std::map<std::string, int>> rows =
      found != account->information.end() ? found->second : std::vector<std::map<std::string, int>>(1);
  AnswerElement answer = List(request, rows.size());
  for (const std::map<std::string, int>& row : rows) {
    AnswerElement& element = answer.AddChild();
    element.Set("AccountID", account->id)
        .Set("AccountType", type)
        .Set("AccountName", Gbk(account->name))
        .Set("AccountChineseName", Gbk(account->chinese_name))
        .Set("HandlingAE", account->handling_ae)
        .Set("MarginClassID", "STD")
        .Set("CommissionClassID", "STD")
        .Set("MaxMarginLimit", account->credit_limit * 2)
        .Set("CreditLimit", account->credit_limit)
        .Set("PositionLimit", 1000.0)
        .Set("OrderLimit", 100.0)
        .Set("Comment", "")
        .Set("ShortKey", account->id)
        .Set("PositionClassID", "STD")
        .Set("SymbolClassAllowID", "ALL")
        .Set("RoutingClassID", "LOCAL")
        .Set("AccountOpenDate", "2020-01-02")
        .Set("AccountClosedDate", "")
        .Set("Currency", account->currency);
    // The texts the client information changed.
    for (const auto& [name, text] : account->information_texts) element.Set(name, Gbk(text));
    for (const NumberField& field : kNumberFields) {
      const auto value = row.find(field.name);
      element.Set(field.name, value != row.end() ? value->second : field.fallback);
    }
  }
  Answer(request, answer);
}

}  // namespace

RequestHandler FindAccountInformationRequestHandler(const std::string& name) {
  return name == "ACCOUNT_INFORMATION_LIST" ? &AccountInformationList : nullptr;
}

}  // namespace testbroker
