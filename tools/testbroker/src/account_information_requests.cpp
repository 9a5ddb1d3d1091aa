// ACCOUNT_INFORMATION_LIST: an account's information rows for one account type, as the main
// frame asks for them after the sign-on ("FIO" and "GFIO"), with the order-type and margin
// fields the seed gives the account for that type.
#include <map>
#include <string>
#include <vector>

#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

constexpr const char* kSwitchFields[] = {"BullBearType",  "PriceDepthType",       "AllInOneMarginRights",
                                         "AllInOneMargin", "PingPongType",         "MMOrderType",
                                         "PingPong_2Type", "AutoReverseType"};

void AccountInformationList(TradeRequest& request) {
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
        .Set("AccountName", account->name)
        .Set("HandlingAE", account->handling_ae)
        .Set("Currency", account->currency)
        .Set("CreditLimit", account->credit_limit);
    for (const char* field : kSwitchFields) {
      const auto value = row.find(field);
      element.Set(field, value != row.end() ? value->second : 0);
    }
  }
  Answer(request, answer);
}

}  // namespace

RequestHandler FindAccountInformationRequestHandler(const std::string& name) {
  return name == "ACCOUNT_INFORMATION_LIST" ? &AccountInformationList : nullptr;
}

}  // namespace testbroker
