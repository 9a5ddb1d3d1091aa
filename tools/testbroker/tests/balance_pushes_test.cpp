// The balances of trader01's accounts as the balance panes ask for them: the margin values
// list by market and currency, the margin values pushes in each currency before and after a
// fill, and the margin deltas of each margin account type after a fill, with an empty delta
// push sent through the switchboard.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "broker_fixture_for_testing.h"
#include "korvane/packet_option.h"
#include "testbroker/broker_model.h"
#include "testbroker/broker_server.h"
#include "testbroker/element_reader.h"
#include "testbroker/switchboard.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;
using MarginValues = tagCLIENT_MARGINVALUES_PUSH_RSP;
using MarginDelta = tagCLIENT_MARGINDELTA_PUSH_RSP;

class BalancePushesTest : public BrokerTest {
 protected:
  void SetUp() override {
    client_ = LogOnTrader();
    ASSERT_TRUE(client_);
  }
  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // "type currency" of each item of the margin values list.
  std::string ValuesList(const std::string& account, int market) {
    client_marginvalues_list_field request;
    PutText(request.AccountID, account);
    request.MarginAccountType = market;
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(client_->api()->Req_client_marginvalues_list(&request), &reply));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string items;
    for (const auto& item : reply.answer.children()) {
      items += (items.empty() ? "" : " ") + item.Get("MarginAccountType") + " " + item.Get("Currency");
    }
    return items;
  }

  // Waits for the broker's confirmation of the registration `from` on.
  ::testing::AssertionResult Registered(const std::string& push, std::size_t* from) {
    ReplyView confirmation;
    if (!client_->WaitForDocument("DFReqReply", push, &confirmation, from)) {
      return ::testing::AssertionFailure() << "no confirmation of " << push;
    }
    return ::testing::AssertionSuccess();
  }

  // Buys `symbol` at a price that crosses the market, so that it fills at once.
  void BuyAtTheMarket(int quantity, const char* symbol = "HSIF4") {
    tagCLIENT_ORDER_REQUESTCREATE order;
    PutText(order.AccountID, "A1");
    order.BuySell = testbroker::SIDE_BUY;
    order.Status = 1;
    order.Qty = quantity;
    PutText(order.Symbol, symbol);
    PutText(order.Exchange, "HKF");
    PutText(order.Price, "99999");
    PutText(order.RequestBy, kTrader);
    ReplyView reply;
    ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_client_order_requestcreate(&order), &reply));
    ASSERT_EQ("8", reply.answer.Get("OrderStatus")) << reply.xml;
  }

  // "class delta" of each row of a delta push, then its sum.
  static std::string DeltaRows(const MarginDelta& delta) {
    std::string rows;
    for (int i = 0; i < Value(delta.SummaryCount); ++i) {
      rows += std::string(delta.Summaries[i].SymbolClass) + " " +
              std::to_string(static_cast<int>(Value(delta.Summaries[i].Delta) * 10)) + "/10 ";
    }
    return rows + "sum " + std::to_string(static_cast<int>(Value(delta.Delta) * 10)) + "/10";
  }

  std::unique_ptr<TradeClientForTesting> client_;
  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

TEST_F(BalancePushesTest, TheValuesListHasAnItemPerCurrencyOfTheMarket) {
  EXPECT_EQ("0 HKD 0 USD 0 CNY", ValuesList("A1", 0)) << "HK futures";
  EXPECT_EQ("1 HKD 1 CNY", ValuesList("A1", 1)) << "stock options";
  EXPECT_EQ("2 HKD 2 USD 2 CNY", ValuesList("A1", 2)) << "global futures: every currency of the account";
  EXPECT_EQ("1 HKD 1 CNY", ValuesList("S1", 1)) << "the account of stock options alone";
  EXPECT_EQ("2 USD 2 HKD 2 EUR", ValuesList("G1", 2)) << "global futures in euros too";
  EXPECT_EQ("0 HKD", ValuesList("A2", 0)) << "an account of one currency";
  EXPECT_EQ("error 8003", ValuesList("B1", 0)) << "another user's account";
}

// A2 trades HKD alone: a Hong Kong currency it does not trade has zero figures, any other is refused.
TEST_F(BalancePushesTest, AHongKongCurrencyTheAccountDoesNotTradeHasZeroFigures) {
  struct Case {
    const char* currency;
    const char* exchange;
    int margin_type;
    const char* open_balance;  // or the refusal
  } cases[] = {{"HKD", "HKF", 0, "250000"}, {"CNY", "HKF", 3, "0"},          {"CNY", "HKF", 4, "0"},
               {"USD", "HKF", 2, "0"},      {"JPY", "HKF", 0, "error 8003"}, {"CNY", "NHK", 2, "error 8003"}};
  for (const Case& c : cases) {
    ClientMarginQueryValueField request;
    PutText(request.AccountID, "A2");
    PutText(request.Currency, c.currency);
    PutText(request.Exchange, c.exchange);
    request.MarginAccountType = c.margin_type;
    ReplyView reply;
    ASSERT_TRUE(client_->WaitForReply(client_->api()->Req_client_margin_queryvalue(&request), &reply));
    const std::string answered =
        reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("OpenBal");
    EXPECT_EQ(c.open_balance, answered) << c.currency << " " << c.exchange << " " << c.margin_type;
    if (std::string(c.open_balance) == "0") {
      EXPECT_EQ("0", reply.answer.Get("ClientMargin"));
      EXPECT_EQ("0", reply.answer.Get("CreditLimit"));
      EXPECT_EQ("0", reply.answer.Get("PossibleWithdrawAmount"));
    }
  }
}

TEST_F(BalancePushesTest, EachCurrencyHasItsOwnValuesAndAFillMovesTheAccountsOwn) {
  using korvane_common::MARGIN_HK_FUTURES_CNY;
  using korvane_common::MARGIN_HK_FUTURES_HKD;
  std::size_t from = 0;
  broadcast_.RegClientMarginvaluesPush("A1", MARGIN_HK_FUTURES_HKD, "HKD", &visitor_, pushes_.Recorder());
  ASSERT_TRUE(Registered("CLIENT_MARGINVALUES_PUSH", &from));
  const auto hkd = pushes_.Next<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH);
  ASSERT_TRUE(hkd);
  broadcast_.RegClientMarginvaluesPush("A1", MARGIN_HK_FUTURES_CNY, "CNY", &visitor_, pushes_.Recorder());
  ASSERT_TRUE(Registered("CLIENT_MARGINVALUES_PUSH", &from));
  const auto cny = pushes_.Next<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH);
  ASSERT_TRUE(cny);
  EXPECT_STREQ("HKD", hkd->Currency);
  EXPECT_EQ(1000000, Value(hkd->OpenBal)) << "the account's cash is in its own currency";
  EXPECT_STREQ("CNY", cny->Currency);
  EXPECT_EQ(10000, Value(cny->OpenBal)) << "as the margin query answers another currency";

  BuyAtTheMarket(2);
  // One push per registration, each in its currency.
  const auto first = pushes_.Next<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH);
  const auto second = pushes_.Next<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH);
  ASSERT_TRUE(first && second);
  const MarginValues& hkd_after = std::string(first->Currency) == "HKD" ? *first : *second;
  const MarginValues& cny_after = std::string(first->Currency) == "HKD" ? *second : *first;
  EXPECT_EQ(0, Value(hkd_after.CashIO)) << "the HKD future moves its margin, not the cash";
  EXPECT_GT(Value(hkd_after.ClientMargin), 0);
  EXPECT_EQ(1, Value(hkd_after.MarginPercent)) << "all of the margin is required, as the query answers";
  EXPECT_EQ(0.8, Value(hkd_after.MaintainPercent));
  EXPECT_EQ(0, Value(cny_after.CashIO)) << "CNY is untouched";
  EXPECT_EQ(0, Value(cny_after.ClientMargin));
  EXPECT_EQ(10000, Value(cny_after.OpenBal));
}

TEST_F(BalancePushesTest, AFillMovesTheCashOfItsOwnMarketOnly) {
  using korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD;
  using korvane_common::MARGIN_HK_FUTURES_HKD;
  using korvane_common::MARGIN_STOCK_OPTIONS_HKD;
  // The markets of the balance pane, each in the account's currency, and the futures USD part.
  const struct {
    korvane_common::MarginAccountTypeType type;
    const char* currency;
  } kKeys[] = {{MARGIN_HK_FUTURES_HKD, "HKD"},
               {MARGIN_STOCK_OPTIONS_HKD, "HKD"},
               {MARGIN_GLOBAL_FUTURES_OR_USD, "HKD"},
               {MARGIN_GLOBAL_FUTURES_OR_USD, "USD"}};
  std::size_t from = 0;
  for (const auto& key : kKeys) {
    broadcast_.RegClientMarginvaluesPush("A1", key.type, key.currency, &visitor_, pushes_.Recorder());
    ASSERT_TRUE(Registered("CLIENT_MARGINVALUES_PUSH", &from)) << key.type << " " << key.currency;
    const auto first = pushes_.Next<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH);
    ASSERT_TRUE(first);
    EXPECT_EQ(0, Value(first->CashIO)) << key.type << " " << key.currency;
  }
  // Closing one of A1's two sold TCH300C4 calls pays its premium in the stock options market;
  // then a bought HSI option pays its own in the HK futures market, and a future pays none.
  const struct {
    const char* symbol;
    int moved;  // the margin account type whose HKD cash the fill moves; -1 none
  } kFills[] = {{"TCH300C4", MARGIN_STOCK_OPTIONS_HKD}, {"HSI16400CF", MARGIN_HK_FUTURES_HKD}, {"HSIF4", -1}};
  std::map<std::string, double> cash;
  for (const auto& fill : kFills) {
    SCOPED_TRACE(fill.symbol);
    BuyAtTheMarket(1, fill.symbol);
    std::map<std::string, double> now;
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      const auto push = pushes_.Next<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH);
      ASSERT_TRUE(push) << k;
      now[std::to_string(Value(push->MarginAccountType)) + " " + push->Currency] = Value(push->CashIO);
    }
    ASSERT_EQ(std::size(kKeys), now.size());
    for (const auto& key : kKeys) {
      const std::string name = std::to_string(key.type) + " " + key.currency;
      if (static_cast<int>(key.type) == fill.moved && std::string(key.currency) == "HKD") {
        EXPECT_LT(now[name], cash[name]) << name << ": the premium paid";
      } else {
        EXPECT_EQ(cash[name], now[name]) << name << ": untouched";
      }
    }
    cash = now;
  }
}

TEST_F(BalancePushesTest, AFillPushesTheDeltaOfEachRegisteredMarginTypeByClass) {
  // A1 carries two sold TCH300C4 calls over, and buys two HSIF4 once registered.
  const struct {
    korvane_common::MarginAccountTypeType type;
    const char* delta;
  } kTypes[] = {
      {korvane_common::MARGIN_HK_FUTURES_HKD, "HSI 20/10 sum 20/10"},
      {korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, "sum 0/10"},
      {korvane_common::MARGIN_HK_FUTURES_CNY, "sum 0/10"},
      {korvane_common::MARGIN_STOCK_OPTIONS_HKD, "TCH -10/10 sum -10/10"},
      {korvane_common::MARGIN_STOCK_OPTIONS_CNY, "sum 0/10"},
  };
  std::size_t from = 0;
  for (const auto& type : kTypes) {
    broadcast_.RegClientMargindeltaPush("A1", type.type, &visitor_, pushes_.Recorder());
    ASSERT_TRUE(Registered("CLIENT_MARGINDELTA_PUSH", &from)) << type.type;
  }
  BuyAtTheMarket(2);
  std::map<int, std::string> heard;
  for (std::size_t k = 0; k < std::size(kTypes); ++k) {
    const auto delta = pushes_.Next<MarginDelta>(BT_CLIENT_MARGINDELTA_PUSH);
    ASSERT_TRUE(delta) << k;
    EXPECT_STREQ("A1", delta->BroadcastSymbol);
    heard[Value(delta->MarginAccountType)] = DeltaRows(*delta);
  }
  for (const auto& type : kTypes) EXPECT_EQ(type.delta, heard[type.type]) << type.type;

  // A push without items, as the server sends when the last position of a type closes.
  testbroker::AnswerElement push;
  ASSERT_TRUE(testbroker::ParseElement(
      R"(<ANSWER API="CLIENT_MARGINDELTA_PUSH" BroadcastSymbol="A1" Action="1" MarginAccountType="0" Delta="0"/>)",
      &push));
  EXPECT_EQ(1, server().Push(testbroker::BrokerPort::kTrade, testbroker::PushTarget::Login(kTrader), push));
  const auto empty = pushes_.Next<MarginDelta>(BT_CLIENT_MARGINDELTA_PUSH);
  ASSERT_TRUE(empty);
  EXPECT_EQ(0, Value(empty->SummaryCount));
  EXPECT_EQ(0, Value(empty->MarginAccountType));
}

}  // namespace
}  // namespace testbroker_test
