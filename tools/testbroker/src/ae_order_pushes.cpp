// The account executive's order pushes: each order event of an account an AE code handles, or
// of an order its AE entered, reaches a session of that AE, or of the AE who leads it,
// registered for the code, as the client's order push with the code as its broadcast symbol.
// A registration for the code of an AE the session's user neither is nor leads is taken and
// hears nothing. A market-making order's push says so (MMOrder).
#include "testbroker/trade_pushes.h"

#include "testbroker/broker_context.h"
#include "testbroker/order_terms.h"

namespace testbroker {

bool AeOrderPushWanted(const SeedData& seed, const SeedUser& user, const std::string& ae_code, const Order& order) {
  if (!seed.Covers(user, ae_code)) return false;
  const SeedUser* coded = SameLogin(ae_code, user.ae_id) ? &user : seed.FindAe(ae_code);
  if (SameLogin(order.request_by, coded->ae_id) || SameLogin(order.request_by, coded->logon_id)) return true;
  return seed.Handles(*coded, order.account);
}

AnswerElement AeOrderPushElement(BrokerContext& context, const OrderEvent& event, const std::string& ae_code) {
  AnswerElement push = OrderPushElement(context, event);
  const SeedAccount* account = context.seed().FindAccount(event.order.account);
  push.Set("API", "AE_ORDER_PUSH")
      .Set("BroadcastSymbol", ae_code)
      .Set("HandlingAE", account != nullptr ? account->handling_ae : std::string());
  AddMarketMakingFlag(push, event.order.terms);
  return push;
}

}  // namespace testbroker
