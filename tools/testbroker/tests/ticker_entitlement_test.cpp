// The data feed's trades and the accounts' entitlements: a symbol's registration (a spread's
// two legs each) gets plain tickers of one trade with the terminal's 17-digit stamp, an
// exchange's registration gets the exchange's trades as lists with a deal source per item;
// the associated-account records carry the seed's entitlement bits.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/ticker_pushes.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"

namespace testbroker_test {
namespace {

using TickerEntitlementTest = BrokerTest;

testbroker::BrokerOptions ManualPrices() {
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  return options;
}

bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_F(TickerEntitlementTest, ASymbolsTradesComePlainAndAnExchangesAsListsOfDealSources) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader(ManualPrices());
  ASSERT_TRUE(trader);
  std::string code;
  ASSERT_TRUE(trader->WaitForSessionCode(&code));
  auto feed = std::make_unique<DataFeedClientForTesting>(data_feed_port(), code);
  ASSERT_TRUE(feed->WaitFor(FeedEvent::kConnect));
  // The legs of the spread HSIF4-G4, as a pane showing the spread registers them.
  const char* legs[] = {"HSIF4", "HSIG4"};
  feed->api()->register_symbol_ticker(1, legs, 2);
  _RegSymbolInfo exchange;
  std::strncpy(exchange.Exchange, "HKF", sizeof(exchange.Exchange) - 1);
  feed->api()->register_symbol_ticker(1, &exchange);

  // Each registration of a symbol is answered with a trade as the quote stands.
  std::set<std::string> plain;
  std::size_t plain_cursor = 0;
  FeedEvent event;
  for (int leg = 0; leg < 2; ++leg) {
    ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_TICKER, &event, &plain_cursor));
    const auto ticker = std::static_pointer_cast<tagSYMBOL_TICKER_RSP>(event.push);
    SCOPED_TRACE(ticker->Symbol);
    EXPECT_EQ(ticker->TotalItem, 1);
    EXPECT_EQ(ticker->Items, nullptr) << "no item list";
    const std::string stamp = ticker->TimeStamp;
    EXPECT_EQ(stamp.size(), 17u);
    EXPECT_TRUE(IsDigits(stamp)) << stamp;
    plain.insert(ticker->Symbol);
  }
  // The walk moves some of the exchange's quotes within a few steps.
  for (int step = 0; step < 10; ++step) server().StepPrices();
  std::size_t list_cursor = 0;
  ASSERT_TRUE(feed->WaitForPush(BT_EXCHANGE_TICKER_DATA, &event, &list_cursor));
  const auto list = std::static_pointer_cast<tagSYMBOL_TICKER_RSP>(event.push);
  EXPECT_STREQ(list->Exchange, "HKF");
  ASSERT_EQ(list->TotalItem, 2);
  ASSERT_NE(list->Items, nullptr);
  EXPECT_STREQ(list->Items[0].DealSrc, testbroker::kTickerDealSources[0]);
  EXPECT_STREQ(list->Items[1].DealSrc, testbroker::kTickerDealSources[1]);
  EXPECT_EQ(list->Items[0].BuySell, 1);
  EXPECT_EQ(list->Items[1].BuySell, 2);
  EXPECT_EQ(list->Volume, list->Items[0].DealQty) << "the buy side's quantity";
  EXPECT_EQ(std::string(list->TimeStamp).size(), 17u);
  EXPECT_EQ(plain, (std::set<std::string>{"HSIF4", "HSIG4"})) << "both legs";
}

TEST_F(TickerEntitlementTest, AssociatedAccountsCarryTheirEntitlementBits) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto flag = [&](const char* account) {
    tagASSOCIATED_ACCOUNT_LIST request;
    std::strncpy(request.HandlingAE, "AE01", sizeof(request.HandlingAE) - 1);
    std::strncpy(request.AccountID, account, sizeof(request.AccountID) - 1);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_ae_associated_account_list(&request), &reply));
    return reply.answer.children().empty() ? std::string("none") : reply.answer.children()[0].Get("AccountTypeFlag");
  };
  EXPECT_EQ(flag("A1"), "7") << "HKF futures, stock options and NHK futures";
  EXPECT_EQ(flag("A2"), "5") << "no stock options";
  EXPECT_EQ(flag("A3"), "1") << "the seed gives none: HKF futures";
}

}  // namespace
}  // namespace testbroker_test
