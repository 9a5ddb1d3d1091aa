// The previous trading day's lots: the seed's lots open the books' positions with their
// previous net and value, fills close lots of the other side first in first out, and the
// position push carries the lots and the previous figures of its own margin type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "korvane/packet_option.h"
#include "testbroker/broker_model.h"
#include "testbroker/seed_data.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using testbroker::PositionLot;

// "side qty@price" of each open lot, oldest first.
std::string Lots(const testbroker::Position& position) {
  // An empty position gives an empty string. Prices are cut to whole numbers, so a lot at 6.2
  // reads as 6, and a side other than SIDE_BUY reads as S.
  std::string text;
  for (const PositionLot& lot : position.lots) {
    if (!text.empty()) text += " ";
    text += (lot.buy_sell == testbroker::SIDE_BUY ? "B" : "S") + std::to_string(lot.qty) + "@" +
            std::to_string(static_cast<int>(lot.price));
  }
  return text;
}

// The last three values of a fill are its side (1 buys, 2 sells), quantity and price. The expected
// text shows what stays open after all fills of the case have run in order.
TEST(PreviousLotsTest, FillsCloseTheOtherSidesLotsOldestFirst) {
  const struct {
    std::vector<PositionLot> fills;
    const char* lots;
  } kCases[] = {
      {{{"1", "", "", 1, 2, 100}, {"2", "", "", 1, 1, 110}}, "B2@100 B1@110"},
      {{{"1", "", "", 1, 2, 100}, {"2", "", "", 1, 1, 110}, {"3", "", "", 2, 1, 120}}, "B1@100 B1@110"},
      {{{"1", "", "", 1, 2, 100}, {"2", "", "", 1, 1, 110}, {"3", "", "", 2, 3, 120}}, ""},
      {{{"1", "", "", 1, 2, 100}, {"2", "", "", 2, 5, 90}}, "S3@90"},
      {{{"1", "", "", 2, 1, 100}, {"2", "", "", 1, 1, 95}, {"3", "", "", 1, 1, 96}}, "B1@96"},
  };
  // In the second case the sell of 1 takes from the older lot, so B2@100 shrinks to B1@100 and
  // B1@110 is untouched. In the fourth the sell of 5 closes the 2 bought, and the remaining 3 open
  // a lot of their own at the fill's price, S3@90. In the fifth the first buy closes the short and
  // the next one opens B1@96.
  for (const auto& c : kCases) {
    testbroker::Position position;
    // OpenLot both closes and opens, so the position has to start empty for each case and take the
    // fills in their listed order.
    for (const PositionLot& fill : c.fills) testbroker::OpenLot(position, fill);
    EXPECT_EQ(c.lots, Lots(position)) << c.lots;
  }
}

TEST(PreviousLotsTest, TheSeedsLotsOpenTheBooksWithTheirPreviousNetAndValue) {
  testbroker::SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  const testbroker::BrokerModel model(seed, 1, false);
  // Net and value are signed: a short of 2 has a net of -2 and a sum of -12.4. That is 6.2 a unit,
  // which Lots shows as S2@6.
  const struct {
    const char* account;
    const char* symbol;
    int prev_net;
    double prev_sum;
    const char* lots;
  } kCases[] = {{"B1", "HSIF4", 1, 17100, "B1@17100"}, {"A1", "TCH300C4", -2, -12.4, "S2@6"}};
  for (const auto& c : kCases) {
    const testbroker::AccountBook* book = model.FindAccount(c.account);
    ASSERT_NE(nullptr, book);
    const auto found = book->positions.find(c.symbol);
    ASSERT_NE(book->positions.end(), found) << c.account;
    EXPECT_EQ(c.prev_net, found->second.prev_net) << c.account;
    EXPECT_DOUBLE_EQ(c.prev_sum, found->second.prev_sum) << c.account;
    // Today's quantities are counted apart from prev_net, so an overnight position leaves both at
    // zero.
    EXPECT_EQ(0, found->second.long_qty + found->second.short_qty) << "nothing traded today";
    EXPECT_EQ(c.lots, Lots(found->second)) << c.account;
    // An ASSERT, because the next line indexes the first lot.
    ASSERT_EQ(1u, found->second.lots.size());
    EXPECT_EQ("20240129", found->second.lots[0].trade_date);
  }
}

// Each test starts with B1 logged on and registered for its HKD futures margin positions. Pushes
// collect in pushes_ and are read in order with Next, so a test must take the earlier ones before
// it looks at the one its own trade caused.
class PreviousLotsPushTest : public BrokerTest {
 protected:
  // The registration needs the session, so the logon comes first. Waiting for the confirmation
  // makes sure the broker knows the registration before a test trades; a fill sent earlier could
  // pass without a push.
  void SetUp() override {
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    ASSERT_TRUE(client_);
    broadcast_.RegClientMarginPositionPush("B1", korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &visitor_,
                                           pushes_.Recorder());
    ReplyView confirmation;
    ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_MARGINPOSITION_PUSH", &confirmation));
  }
  // The registration is keyed by the address of visitor_ and records into pushes_. TearDown runs
  // before the fixture's members are destroyed, so both still exist when it is removed.
  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // A buy or sell of HSIF4 at a price that crosses the market, which fills at once.
  void Trade(int buy_sell, int qty) {
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    // A failure here ends Trade, not the test that called it.
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "B1");
    order.BuySell = buy_sell;
    order.Status = 1;
    order.Qty = qty;
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, buy_sell == testbroker::SIDE_BUY ? "99999" : "1");
    testsupport::PutText(order.RequestBy, kSecondTrader);
    ReplyView reply;
    ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    ASSERT_EQ("ANSWER", reply.answer.tag()) << reply.xml;
  }

  std::unique_ptr<TradeClientForTesting> client_;
  // Only its address matters: it identifies the registration when it is removed.
  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

// The quantities add up to nothing: 1 held from the previous day, 2 bought and 3 sold. Each stage
// has a push of its own, read in the order registration, buy, sell.
TEST_F(PreviousLotsPushTest, ThePushCarriesThePreviousLotBesideTodaysAndAClosingSellLeavesNone) {
  // This push has to be taken before the first trade, or the Next after the buy would return it
  // instead.
  auto registered = pushes_.Next<tagCLIENT_MARGINPOSITION_PUSH_RSP>(BT_CLIENT_MARGINPOSITION_PUSH);
  ASSERT_TRUE(registered) << "the held lot follows the registration at once";
  ASSERT_EQ(1, Value(registered->SummaryCount));
  EXPECT_EQ(1, Value(registered->Summaries[0].PrevNet));
  EXPECT_EQ(0, Value(registered->Summaries[0].LongQty));
  ASSERT_EQ(1, Value(registered->PositionCount));
  EXPECT_STREQ("P0000001", registered->Positions[0].OrderNo);

  Trade(testbroker::SIDE_BUY, 2);
  auto bought = pushes_.Next<tagCLIENT_MARGINPOSITION_PUSH_RSP>(BT_CLIENT_MARGINPOSITION_PUSH);
  ASSERT_TRUE(bought);
  ASSERT_EQ(1, Value(bought->SummaryCount)) << "B1's stock holdings' options are no futures";
  const auto& summary = bought->Summaries[0];
  EXPECT_STREQ("HSIF4", summary.Symbol);
  EXPECT_EQ(1, Value(summary.PrevNet));
  EXPECT_EQ(17100, Value(summary.PrevSum));
  EXPECT_EQ(2, Value(summary.LongQty));
  // LongTotalSum counts the previous lot and LongSum only today's buys. Their difference is 1 *
  // 17100 whatever price the buy was filled at, so the check needs no market price.
  EXPECT_EQ(17100, Value(summary.LongTotalSum) - Value(summary.LongSum)) << "the previous lot's value";
  EXPECT_EQ(0, Value(summary.ShortTotalSum));
  ASSERT_EQ(2, Value(bought->PositionCount));
  // Lots are listed oldest first, so the previous day's lot stays at index 0 and today's purchase
  // follows at index 1.
  EXPECT_STREQ("P0000001", bought->Positions[0].OrderNo);
  EXPECT_STREQ("PT000001", bought->Positions[0].TradeNo);
  EXPECT_STREQ("20240129", bought->Positions[0].TradeDate);
  EXPECT_EQ(1, Value(bought->Positions[0].Qty));
  EXPECT_EQ(17100, Value(bought->Positions[0].Price));
  EXPECT_EQ(50, Value(bought->Positions[0].SymbolPL)) << "one HSI contract's profit or loss per point";
  EXPECT_EQ(2, Value(bought->Positions[1].Qty));
  EXPECT_EQ(100, Value(bought->Positions[1].SymbolPL)) << "two contracts, whatever the market did";
  EXPECT_EQ(1, Value(bought->Positions[1].BuySell));
  // Today's date changes with the day of the run, so only its length is checked, eight digits as
  // in 20240129.
  EXPECT_EQ(8u, std::string(bought->Positions[1].TradeDate).size()) << "today, as digits";
  // A lot's factor turns a move of the price into its profit or loss, whatever the market
  // stands at: its quantity times HSI's contract size of 50.
  EXPECT_EQ(50, Value(bought->Positions[0].SymbolPL));
  EXPECT_EQ(100, Value(bought->Positions[1].SymbolPL));

  // Exactly 3 are sold: fewer would leave a lot open, and more would open a short one.
  Trade(testbroker::SIDE_SELL, 3);
  auto closed = pushes_.Next<tagCLIENT_MARGINPOSITION_PUSH_RSP>(BT_CLIENT_MARGINPOSITION_PUSH);
  ASSERT_TRUE(closed);
  ASSERT_EQ(1, Value(closed->SummaryCount));
  // The net is spread over three counts, here 1 + 2 - 3 = 0.
  EXPECT_EQ(0, closed->Summaries[0].PrevNet + closed->Summaries[0].LongQty - closed->Summaries[0].ShortQty);
  // Closing the lots does not take the previous lot's value out of the long total, so the
  // difference is still 17100.
  EXPECT_EQ(17100, Value(closed->Summaries[0].LongTotalSum) - Value(closed->Summaries[0].LongSum));
  EXPECT_EQ(0, Value(closed->PositionCount)) << "every lot closed";
}

TEST_F(PreviousLotsPushTest, AnotherCurrencysRegistrationCarriesNoneOfTheHkdPositions) {
  // A visitor and a log of its own keep this registration's pushes apart from those of the
  // fixture.
  int cny_visitor = 0;
  testsupport::PushLogForTesting cny;
  broadcast_.RegClientMarginPositionPush("B1", korvane_common::MARGIN_HK_FUTURES_CNY, "CNY", &cny_visitor,
                                         cny.Recorder());
  // The broker has it once it confirmed it, after the fixture's own registration.
  std::size_t from = 0;
  // The search position moves on with each document found. It starts at the beginning, so the
  // first pass finds the fixture's confirmation again and the second waits for the CNY one. A
  // single pass would let the trade start too early.
  ReplyView confirmation;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_MARGINPOSITION_PUSH", &confirmation, &from));
  }
  Trade(testbroker::SIDE_BUY, 1);
  auto hkd = pushes_.Next<tagCLIENT_MARGINPOSITION_PUSH_RSP>(BT_CLIENT_MARGINPOSITION_PUSH);
  ASSERT_TRUE(hkd);
  EXPECT_EQ(1, Value(hkd->SummaryCount));
  // The fill reaches every registration of the account; HSIF4 is an HKD product.
  auto other = cny.Next<tagCLIENT_MARGINPOSITION_PUSH_RSP>(BT_CLIENT_MARGINPOSITION_PUSH);
  ASSERT_TRUE(other);
  // The CNY registration still gets a push, named for its currency, but with no rows in it.
  EXPECT_STREQ("CNY", other->Currency);
  EXPECT_EQ(0, Value(other->SummaryCount));
  EXPECT_EQ(0, Value(other->PositionCount));
  // TearDown removes only the fixture's registration. This one refers to locals, so it has to go
  // before they leave scope.
  broadcast_.UnregisterVistorBroadcast(&cny_visitor);
}

}  // namespace
}  // namespace testbroker_test
