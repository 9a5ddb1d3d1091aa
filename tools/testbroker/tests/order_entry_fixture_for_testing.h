// The fixture of the broker tests that enter and amend orders: trader01 logged on to the
// account A1, whose order pushes are recorded from the broker's confirmation of their
// registration on; and the order requests as the order module fills them, each a plain value
// the caller owns and may change before it sends it. On the test's thread.

#ifndef TOOLS_TESTBROKER_TESTS_ORDER_ENTRY_FIXTURE_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_ORDER_ENTRY_FIXTURE_FOR_TESTING_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "broker_fixture_for_testing.h"
#include "testsupport/push_log_for_testing.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {

class OrderEntryFixture : public ClientTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The next order push of A1; null, and a failure where the caller asserts it, when none
  // comes.
  boost::shared_ptr<tagCLIENT_ORDER_PUSH_RSP> NextOrderPush();

  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

// A limit order to buy `qty` of `symbol` at `price` for `account`, on no exchange named.
tagCLIENT_ORDER_REQUESTCREATE BuyRequest(const std::string& account, const std::string& symbol, int qty,
                                         const std::string& price);
// The same buy waiting for a trigger of `type`; the trigger's own fields are left empty.
tagTRIGGER_ORDER_REQUESTCREATE TriggerBuyRequest(const std::string& account, const std::string& symbol, int type,
                                                 int qty, const std::string& price);
// A change of the values of the trigger order `order_no` (Action 7) to `price`, the rest
// left empty.
tagTRIGGER_ORDER_REQUESTAMEND TriggerAmendRequest(const std::string& account, const std::string& order_no, int type,
                                                  const std::string& price);
// A market-making quote of `qty` a side, bidding `bid` and asking `ask`.
tagMARKET_MAKING_REQUESTCREATE_FIELD QuoteRequest(const std::string& account, const std::string& symbol,
                                                  const std::string& bid, const std::string& ask, int qty);

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_ORDER_ENTRY_FIXTURE_FOR_TESTING_H_
