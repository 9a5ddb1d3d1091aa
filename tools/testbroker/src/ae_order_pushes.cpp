// The account executive's order pushes: each order event of an account the AE handles, or of
// an order the AE entered, reaches a session of the AE registered for its own AE code, as the
// client's order push with the AE's code as its broadcast symbol.
#include "testbroker/trade_pushes.h"

#include "testbroker/broker_context.h"

namespace testbroker {

bool AeOrderPushWanted(const SeedData& seed, const SeedUser& user, const std::string& ae_code, const Order& order) {
  if (user.ae_id.empty() || !SameLogin(ae_code, user.ae_id)) return false;
  if (SameLogin(order.request_by, user.ae_id) || SameLogin(order.request_by, user.logon_id)) return true;
  const SeedAccount* account = seed.FindAccount(order.account);
  return account != nullptr && SameLogin(account->handling_ae, user.ae_id);
}

AnswerElement AeOrderPushElement(BrokerContext& context, const OrderEvent& event, const std::string& ae_code) {
  AnswerElement push = OrderPushElement(context, event);
  const SeedAccount* account = context.seed().FindAccount(event.order.account);
  push.Set("API", "AE_ORDER_PUSH")
      .Set("BroadcastSymbol", ae_code)
      .Set("HandlingAE", account != nullptr ? account->handling_ae : std::string());
  return push;
}

}  // namespace testbroker
