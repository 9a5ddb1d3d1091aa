/*
 * Logs a trader on, subscribes to the order pushes of A1 and builds the requests that the order
 * tests send. SetUp returns only after the broker's CLIENT_ORDER_PUSH reply, so a test can't enter
 * an order before its pushes are registered. The recorder given at registration feeds `pushes_`,
 * which NextOrderPush reads, and the address of `visitor_` ties the registration to its removal in
 * TearDown. Plain and trigger buys are filled by one template, since their records share field
 * names.
 */
#include "order_entry_fixture_for_testing.h"

#include "testbroker/broker_model.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"

namespace testbroker_test {

void OrderEntryFixture::SetUp() {
  client_ = LogOnTrader();
  // A failed assertion here makes GoogleTest skip the test's body, so tests may use `client_`
  // without checking it; TearDown still runs.
  ASSERT_TRUE(client_);
  broadcast_.RegClientOrderPush("A1", &visitor_, pushes_.Recorder());
  ReplyView confirmation;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_ORDER_PUSH", &confirmation));
}

void OrderEntryFixture::TearDown() { broadcast_.UnregisterVistorBroadcast(&visitor_); }

boost::shared_ptr<tagCLIENT_ORDER_PUSH_RSP> OrderEntryFixture::NextOrderPush() {
  // The record type and the broadcast id have to belong together; change them as a pair.
  return pushes_.Next<tagCLIENT_ORDER_PUSH_RSP>(BT_CLIENT_ORDER_PUSH);
}

namespace {

// What a plain and a trigger order's request share.
template <class Request>
Request BuyOf(const std::string& account, const std::string& symbol, int qty, const std::string& price) {
  // Works for any request with these field names. Exchange stays unset, so a test that needs one
  // puts it in afterwards.
  Request order;
  testsupport::PutText(order.AccountID, account);
  order.BuySell = testbroker::SIDE_BUY;
  order.Status = 1;
  order.Qty = qty;
  testsupport::PutText(order.Symbol, symbol);
  testsupport::PutText(order.Price, price);
  return order;
}

}  // namespace

tagCLIENT_ORDER_REQUESTCREATE BuyRequest(const std::string& account, const std::string& symbol, int qty,
                                         const std::string& price) {
  return BuyOf<tagCLIENT_ORDER_REQUESTCREATE>(account, symbol, qty, price);
}

tagTRIGGER_ORDER_REQUESTCREATE TriggerBuyRequest(const std::string& account, const std::string& symbol, int type,
                                                 int qty, const std::string& price) {
  auto order = BuyOf<tagTRIGGER_ORDER_REQUESTCREATE>(account, symbol, qty, price);
  order.TriggerType = type;
  return order;
}

tagTRIGGER_ORDER_REQUESTAMEND TriggerAmendRequest(const std::string& account, const std::string& order_no, int type,
                                                  const std::string& price) {
  tagTRIGGER_ORDER_REQUESTAMEND amend;
  testsupport::PutText(amend.AccountID, account);
  testsupport::PutText(amend.OrderNo, order_no);
  amend.TriggerType = type;
  // A caller that changes the order's status instead overwrites this with 4 and sets FromStatus
  // and ToStatus.
  amend.Action = 7;
  testsupport::PutText(amend.Price, price);
  return amend;
}

tagMARKET_MAKING_REQUESTCREATE_FIELD QuoteRequest(const std::string& account, const std::string& symbol,
                                                  const std::string& bid, const std::string& ask, int qty) {
  tagMARKET_MAKING_REQUESTCREATE_FIELD order;
  testsupport::PutText(order.AccountID, account);
  testsupport::PutText(order.Symbol, symbol);
  testsupport::PutText(order.BidPrice, bid);
  order.BidQty = qty;
  testsupport::PutText(order.AskPrice, ask);
  order.AskQty = qty;
  return order;
}

}  // namespace testbroker_test
