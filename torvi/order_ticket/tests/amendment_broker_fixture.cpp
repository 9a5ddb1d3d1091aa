/*
 * Signs a test on to the test broker and keeps the client order records pushed for A1 in a list
 * that the waiting helpers search. Sending an order leads to a push, the push is waited for while
 * messages are pumped, and a COrderItem row is built from it. SignOnWith has to run first, since
 * nothing is recorded before it registers the handler. The list only grows, so a push keeps its
 * place among those of its order, and lock_ is held wherever the list is read or written.
 */
#include "amendment_broker_fixture.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "common_api/module_exports.h"
#include "order_ticket/adv_order_obj.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"

namespace order_ticket_test {

AmendmentBrokerTest::~AmendmentBrokerTest() {
  // module_ is null when SignOnWith never got as far as creating it, and then no handler was
  // registered. The address of visitor_ is the key given at registration, so the same one must be
  // used here.
  if (module_) GetBroadcastManageInstance()->UnregisterVistorBroadcast(&visitor_);
}

void AmendmentBrokerTest::SignOnWith(const testbroker::BrokerOptions& options, const char* account) {
  broker_.Start(options);
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, account));
  GetBroadcastManageInstance()->RegClientOrderPush(
      "A1", &visitor_, [this](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>*) {
        auto order = boost::dynamic_pointer_cast<const tagCLIENT_ORDER_PUSH_RSP>(push);
        if (!order) return;
        std::lock_guard<std::mutex> hold(lock_);
        pushes_.push_back(order);
      });
}

AmendmentBrokerTest::Push AmendmentBrokerTest::WaitForPush(
    const std::function<bool(const tagCLIENT_ORDER_PUSH_RSP&)>& match, std::size_t skip) {
  Push found;
  testsupport::PumpUntil([&] {
    std::lock_guard<std::mutex> hold(lock_);
    std::size_t matched = 0;
    for (const Push& push : pushes_) {
      if (!match(*push)) continue;
      // The count is compared before it is raised: with a skip of 1 the first match compares 0 and
      // is passed over, the second compares 1 and is returned.
      if (matched++ == skip) {
        found = push;
        return true;
      }
    }
    return false;
  });
  return found;
}

AmendmentBrokerTest::Push AmendmentBrokerTest::WaitForNewOrder(const std::string& symbol) {
  Push push = WaitForPush([&](const tagCLIENT_ORDER_PUSH_RSP& p) {
    // Order numbers returned before are passed over, so a second order of the same symbol is not
    // answered with the first one's push.
    return Value(p.Action) == 1 && FieldString(p.Symbol) == symbol &&
           std::find(taken_.begin(), taken_.end(), FieldString(p.OrderNo)) == taken_.end();
  });
  if (push) taken_.push_back(FieldString(push->OrderNo));
  return push;
}

AmendmentBrokerTest::Push AmendmentBrokerTest::WaitForChange(const std::string& order_no, std::size_t seen) {
  return WaitForPush([&](const tagCLIENT_ORDER_PUSH_RSP& p) { return FieldString(p.OrderNo) == order_no; }, seen);
}

std::size_t AmendmentBrokerTest::PushCount(const std::string& order_no) const {
  std::lock_guard<std::mutex> hold(lock_);
  return static_cast<std::size_t>(std::count_if(
      pushes_.begin(), pushes_.end(), [&](const Push& push) { return FieldString(push->OrderNo) == order_no; }));
}

AmendmentBrokerTest::Row AmendmentBrokerTest::RowOf(const tagCLIENT_ORDER_PUSH_RSP& push) {
  auto row = boost::make_shared<COrderItem>();
  row->SetByOrderPush(&push);
  if (const testbroker::SeedSymbol* symbol = broker_.seed().FindSymbol(FieldString(push.Symbol))) {
    row->ApplySymbolDetail(testsupport::SymbolDatabaseForTesting::RecordOf(broker_.seed(), *symbol));
  }
  // Comes last, after the push and the symbol's details are in the row.
  row->BuildColumnTexts();
  return row;
}

AmendmentBrokerTest::Row AmendmentBrokerTest::SendClientOrder(const std::string& symbol, int qty,
                                                              const std::string& price, int buy_sell) {
  tagCLIENT_ORDER_REQUESTCREATE order;
  testsupport::PutText(order.AccountID, "A1");
  testsupport::PutText(order.Symbol, symbol);
  testsupport::PutText(order.Exchange, "HKF");
  testsupport::PutText(order.Price, price);
  order.BuySell = buy_sell;
  order.Status = 1;
  order.Qty = qty;
  CAdvOrderObj::Instance().SendOrder(&order, nullptr);
  Push added = WaitForNewOrder(symbol);
  return added ? RowOf(*added) : Row();
}

}  // namespace order_ticket_test
