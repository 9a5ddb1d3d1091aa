// The signed-on module of the amendment tests, with the order pushes of account A1 recorded
// as the terminal receives them: orders are sent through the module's own sender, and their
// rows are made from their pushes, as the order lists make them.

#ifndef TORVI_ORDER_TICKET_TESTS_AMENDMENT_BROKER_FIXTURE_H_
#define TORVI_ORDER_TICKET_TESTS_AMENDMENT_BROKER_FIXTURE_H_

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "amendment_test_support.h"
#include "order_ticket_test_support.h"
#include "testbroker/broker_options.h"
#include "torviapi/trade_push_records.h"

namespace order_ticket_test {

class AmendmentBrokerTest : public SignedOnTest {
 protected:
  using Push = boost::shared_ptr<const tagCLIENT_ORDER_PUSH_RSP>;
  using Row = boost::shared_ptr<COrderItem>;

  ~AmendmentBrokerTest() override;

  // Starts the broker with `options`, signs trader01 on to `account` and follows A1's order
  // pushes.
  void SignOnWith(const testbroker::BrokerOptions& options, const char* account = "A1");

  // The first push after the `skip` earlier ones that `match` takes; null when none comes.
  Push WaitForPush(const std::function<bool(const tagCLIENT_ORDER_PUSH_RSP&)>& match, std::size_t skip = 0);
  // The push that added order `order_no`... or of the next new order of `symbol`.
  Push WaitForNewOrder(const std::string& symbol);
  // The next push of `order_no` after its first `seen` ones.
  Push WaitForChange(const std::string& order_no, std::size_t seen);
  std::size_t PushCount(const std::string& order_no) const;

  // The order row of a new order's push, with its symbol's details, as an order list makes it.
  Row RowOf(const tagCLIENT_ORDER_PUSH_RSP& push);

  // A client order of A1 through the module's sender: its new row.
  Row SendClientOrder(const std::string& symbol, int qty, const std::string& price, int buy_sell = 1);

 private:
  mutable std::mutex lock_;
  std::vector<Push> pushes_;
  std::vector<std::string> taken_;
  int visitor_ = 0;
};

}  // namespace order_ticket_test

#endif  // TORVI_ORDER_TICKET_TESTS_AMENDMENT_BROKER_FIXTURE_H_
