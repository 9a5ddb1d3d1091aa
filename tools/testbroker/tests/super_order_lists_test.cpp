// The master order lists: the AE's book split into trigger, unfilled and filled orders,
// narrowed by the request's filter and paged by StartItem and TotalItem (0 for every row);
// only an AE is answered, and the switches answer pages without rows or one error.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_model.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// Chooses which of the three list requests Ask sends; the filter and the paging are the same for
// all of them.
enum class Kind { kTrigger, kUnfilled, kFilled };

// What an answer lists: "error N", or its rows' order numbers, sorted.
std::string Listed(const ReplyView& reply) {
  // An error answer has no rows to compare, so its number becomes the text, and one comparison in
  // a test covers both a list and a refusal.
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  // The set puts the numbers in order, so callers compare what is listed and not the order of the
  // rows. The paging test needs that order and reads the rows itself.
  std::set<std::string> orders;
  for (const auto& row : reply.answer.children()) orders.insert(row.Get("OrderNo"));
  std::string text;
  for (const std::string& order : orders) text += (text.empty() ? "" : " ") + order;
  return text;
}

// Joins expected numbers exactly as Listed joins those of an answer, with one space between them
// and an empty text for none. The two must change together, or every comparison between them
// breaks.
std::string Sorted(const std::set<std::string>& orders) {
  std::string text;
  for (const std::string& order : orders) text += (text.empty() ? "" : " ") + order;
  return text;
}

// The filter's texts, as the request record carries them; From and Others 9 for any.
struct Filter {
  std::string account{};
  std::string symbol{};
  std::string handling_ae{};
  std::string request_by{};
  // In the filter cases 0 lists the order the AE entered and 1 those entered by the client, so
  // zero is a real choice here and cannot serve as the default.
  int from = 9;
  // In the filter cases 1 lists the order requested by "partner02" and 0 the remaining ones.
  int others = 9;
  std::string exchange{};
  std::string symbol_class{};
  std::string account_type{};
};

// Holds two sessions on one broker: the AE, who asks for the lists, and the trader, who places
// most of the orders. Prices are taken relative to the seeded close, since the price decides
// whether an order rests, fills or waits as a trigger.
class SuperOrderListsTest : public BrokerTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    ae_ = LogOn(kAeUser, kAePassword, "AB01", options);
    ASSERT_TRUE(ae_);
    trader_ = broker_.Connect(kTrader, kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
    // Symbol, class and close are read from the seed, so the tests hold for whichever plain future
    // comes first in it.
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(seed());
    ASSERT_TRUE(future);
    symbol_ = future->code;
    symbol_class_ = future->symbol_class;
    close_ = static_cast<int>(future->close);
  }

  // Enters an order of 2 and returns its number; the tests take an empty number as a failed order.
  // The quantity comes back as the FillQty of "2" checked on the filled order.
  std::string Place(TradeClientForTesting& client, const std::string& account, const std::string& request_by, int from,
                    int price) {
    return testsupport::PlaceOrder(client, {account, symbol_, request_by, from, price, 2});
  }

  // A stop-limit order of 4 of A1 waiting far above the market.
  std::string Trigger(const std::string& request_by = kTrader) {
    return testsupport::PlaceTriggerOrder(*trader_, {"A1", symbol_, request_by, 1, close_ * 3, 4});
  }

  // Cancels a trigger order as the trader. The account is fixed because Trigger places its orders
  // on A1, and the reply is returned unjudged, so the caller has to check its tag.
  ReplyView Cancel(const std::string& order_no) {
    TriggerOrderRequestCancelField cancel;
    PutText(cancel.OrderNo, order_no);
    PutText(cancel.AccountID, "A1");
    ReplyView reply;
    EXPECT_TRUE(trader_->WaitForReply(trader_->api()->Req_trigger_order_requestcancel(&cancel), &reply));
    return reply;
  }

  // Fills the common record once, copies it into the request type of the kind and waits for the
  // reply. With the defaults it asks as the AE for every row, unfiltered.
  ReplyView Ask(Kind kind, const Filter& filter = {}, int start = 0, int total = 0,
                TradeClientForTesting* client = nullptr) {
    SuperOrdersList record;
    PutText(record.AccountID, filter.account);
    PutText(record.Symbol, filter.symbol);
    PutText(record.HandlingAE, filter.handling_ae);
    PutText(record.RequestBy, filter.request_by);
    record.From = filter.from;
    record.Others = filter.others;
    record.StartItem = start;
    record.TotalItem = total;
    PutText(record.Exchange, filter.exchange);
    PutText(record.SymbolClass, filter.symbol_class);
    PutText(record.AccountType, filter.account_type);
    // Null stands for the AE; the check that other users are refused passes the trader's client
    // instead.
    TradeClientForTesting& asking = client ? *client : *ae_;
    int id = 0;
    if (kind == Kind::kTrigger) {
      tagSUPER_TRIGGER_ORDERS_LIST typed;
      // Assigning through the base reference copies just the shared SuperOrdersList part; the
      // typed record is needed because each request function takes its own type. A new shared
      // field therefore has to be set only once, above.
      static_cast<SuperOrdersList&>(typed) = record;
      id = asking.api()->Req_super_trigger_orders_list(&typed);
    } else if (kind == Kind::kUnfilled) {
      tagSUPER_ORDERS_LISTUNFILL typed;
      static_cast<SuperOrdersList&>(typed) = record;
      id = asking.api()->Req_super_orders_listunfill(&typed);
    } else {
      tagSUPER_ORDERS_LISTFILL typed;
      static_cast<SuperOrdersList&>(typed) = record;
      id = asking.api()->Req_super_orders_listfill(&typed);
    }
    ReplyView reply;
    // An ASSERT would not compile here, as it returns from a void function only. After a timeout
    // the test goes on with the reply as it stands.
    EXPECT_TRUE(asking.WaitForReply(id, &reply));
    return reply;
  }

  std::string Command(const std::string& line) { return server().RunControlLine(line); }

  std::unique_ptr<TradeClientForTesting> ae_;
  std::unique_ptr<TradeClientForTesting> trader_;
  std::string symbol_;
  std::string symbol_class_;
  int close_ = 0;
};

TEST_F(SuperOrderListsTest, TheThreeListsSplitTheAesBookIntoTriggerUnfilledAndFilledOrders) {
  // The price picks the list: with a close of 17000 the order at 16900 rests unfilled, while the
  // next one, at 34000, fills at once.
  const std::string working = Place(*trader_, "A1", kTrader, 1, close_ - 100);
  const std::string filled = Place(*trader_, "A1", kTrader, 1, close_ * 2);
  // The AE's own order is on another account and has From 0, yet belongs to the same book as the
  // trader's orders.
  const std::string desk = Place(*ae_, "AB01", kAeId, 0, close_ - 110);
  const std::string waiting = Trigger();
  const std::string cancelled = Trigger();
  ASSERT_FALSE(working.empty() || filled.empty() || desk.empty() || waiting.empty() || cancelled.empty());
  ASSERT_EQ("ANSWER", Cancel(cancelled).answer.tag());

  // A cancelled trigger order stays in the trigger list and does not turn up among the unfilled
  // ones.
  EXPECT_EQ(Sorted({waiting, cancelled}), Listed(Ask(Kind::kTrigger)));
  EXPECT_EQ(Sorted({working, desk}), Listed(Ask(Kind::kUnfilled)));
  EXPECT_EQ(filled, Listed(Ask(Kind::kFilled)));

  const ReplyView triggers = Ask(Kind::kTrigger);
  // This has to stop the test on a wrong count, because the loop over the rows would pass without
  // checking anything if the page were empty.
  ASSERT_EQ("2", triggers.answer.Get("TotalItem")) << triggers.xml;
  EXPECT_EQ("2", triggers.answer.Get("TableTotalItem"));
  EXPECT_EQ("0", triggers.answer.Get("StartItem"));
  for (const auto& row : triggers.answer.children()) {
    EXPECT_EQ("A1", row.Get("AccountID"));
    EXPECT_EQ("Chan Tai Man", row.Get("AccountName"));
    EXPECT_EQ("FIO", row.Get("AccountType"));
    EXPECT_EQ("4", row.Get("Qty"));
    EXPECT_EQ("3", row.Get("TriggerType"));
    // The two orders were placed alike and differ only in status, so the expected status is chosen
    // by order number, whichever row comes first.
    const int status =
        row.Get("OrderNo") == cancelled ? testbroker::ORDER_CANCELLED : testbroker::ORDER_TRIGGER_PENDING;
    EXPECT_EQ(std::to_string(status), row.Get("Status")) << row.Get("OrderNo");
  }
  const ReplyView fills = Ask(Kind::kFilled);
  // Taking front() of an empty list is undefined, so the count is asserted before the row is read.
  ASSERT_EQ(1u, fills.answer.children().size());
  EXPECT_EQ("2", fills.answer.children().front().Get("FillQty"));
  EXPECT_EQ("0", fills.answer.children().front().Get("MutlFillDifPri")) << "one fill";

  EXPECT_EQ("error 8003", Listed(Ask(Kind::kUnfilled, {}, 0, 0, trader_.get()))) << "a user who is no AE";
}

TEST_F(SuperOrderListsTest, EachFilterAttributeNarrowsTheListsAndAnEmptyOneLetsEveryOrderThrough) {
  // The other three orders each differ from this one in a way a filter can pick out: desk by
  // account and From, partner by RequestBy, other_account by account alone. All are priced below
  // the close, so they stay in the unfilled list.
  const std::string client = Place(*trader_, "A1", kTrader, 1, close_ - 100);
  const std::string desk = Place(*ae_, "AB01", kAeId, 0, close_ - 110);
  const std::string partner = Place(*trader_, "A1", "partner02", 1, close_ - 120);
  const std::string other_account = Place(*trader_, "A2", kTrader, 1, close_ - 130);
  ASSERT_FALSE(client.empty() || desk.empty() || partner.empty() || other_account.empty());
  struct Case {
    const char* what;
    Filter filter;
    std::set<std::string> listed;
  };
  // Attributes a case does not name keep the Filter defaults. The partner's order shows that From
  // and Others are independent: it was entered with From 1, so it is listed as a client's, and
  // also as another broker's.
  const Case cases[] = {
      {"no filter", {}, {client, desk, partner, other_account}},
      {"account", {.account = "A1"}, {client, partner}},
      {"account in lower case", {.account = "ab01"}, {desk}},
      {"symbol", {.symbol = symbol_}, {client, desk, partner, other_account}},
      {"another symbol", {.symbol = "NOSUCH"}, {}},
      {"handling AE", {.handling_ae = kAeId}, {client, desk, partner, other_account}},
      {"another handling AE", {.handling_ae = "AE02"}, {}},
      {"request by", {.request_by = "partner02"}, {partner}},
      {"entered by the AE", {.from = 0}, {desk}},
      {"entered by the client", {.from = 1}, {client, partner, other_account}},
      {"other brokers' orders", {.others = 1}, {partner}},
      {"own broker's orders", {.others = 0}, {client, desk, other_account}},
      {"exchange", {.exchange = "HKF"}, {client, desk, partner, other_account}},
      {"another exchange", {.exchange = "NHK"}, {}},
      {"underlying", {.symbol_class = symbol_class_}, {client, desk, partner, other_account}},
      {"another underlying", {.symbol_class = "NOSUCH"}, {}},
      {"account type", {.account_type = "GFIO"}, {client, partner, other_account}},
      {"another account type", {.account_type = "EO"}, {}},
      {"account and exchange", {.account = "A1", .exchange = "NHK"}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sorted(c.listed), Listed(Ask(Kind::kUnfilled, c.filter))) << c.what;
  }
}

TEST_F(SuperOrderListsTest, PagesFollowStartItemAndTotalItemAndTheSwitchesAnswerEmptyPagesOrOneError) {
  // Kept in the order of placing, which is the order the pages are expected to follow.
  std::vector<std::string> orders;
  for (int i = 0; i < 5; ++i) orders.push_back(Trigger());
  for (const std::string& order : orders) ASSERT_FALSE(order.empty());
  struct Case {
    int start;
    int total;
    std::vector<std::string> rows;
  };
  // StartItem counts from zero: start 2 with total 2 gives the third and fourth orders, and start
  // 4 the one that is left. A start at or past the end, 5 or 9 here, gives an empty page and no
  // error.
  const Case cases[] = {
      {0, 2, {orders[0], orders[1]}},
      {2, 2, {orders[2], orders[3]}},
      {4, 2, {orders[4]}},
      {5, 2, {}},
      {9, 2, {}},
      {0, 0, orders},
  };
  for (const Case& c : cases) {
    const ReplyView page = Ask(Kind::kTrigger, {}, c.start, c.total);
    std::vector<std::string> rows;
    for (const auto& row : page.answer.children()) rows.push_back(row.Get("OrderNo"));
    EXPECT_EQ(c.rows, rows) << "start " << c.start << " total " << c.total;
    // TotalItem counts the rows of this page and TableTotalItem the whole list: for start 4 and
    // total 2 they are 1 and 5. StartItem repeats the request, even when it lies past the end.
    EXPECT_EQ(std::to_string(c.rows.size()), page.answer.Get("TotalItem"));
    EXPECT_EQ(std::to_string(c.start), page.answer.Get("StartItem"));
    EXPECT_EQ("5", page.answer.Get("TableTotalItem"));
  }

  EXPECT_EQ("empty-super-pages: the master order list pages come without rows", Command("empty-super-pages on"));
  // The switch takes away only the rows and their count; the table total still reports the five
  // orders.
  const ReplyView empty = Ask(Kind::kTrigger, {}, 0, 2);
  EXPECT_EQ("0", empty.answer.Get("TotalItem"));
  EXPECT_EQ("5", empty.answer.Get("TableTotalItem"));
  EXPECT_TRUE(empty.answer.children().empty());
  EXPECT_EQ("empty-super-pages: the master order list pages hold their rows", Command("empty-super-pages off"));
  EXPECT_EQ("error: empty-super-pages: expected on or off", Command("empty-super-pages maybe"));

  // The command names one request and holds for its next answer only. The unfilled list asked in
  // between neither fails nor uses it up, and the second request for fills gets its normal answer,
  // empty because all five orders are triggers.
  Command("fail-next-answer SUPER_ORDERS_LISTFILL 8003");
  EXPECT_EQ("error 8003", Listed(Ask(Kind::kFilled)));
  EXPECT_EQ("", Listed(Ask(Kind::kUnfilled))) << "the other lists are answered";
  EXPECT_EQ("", Listed(Ask(Kind::kFilled))) << "once";
}

}  // namespace
}  // namespace testbroker_test
