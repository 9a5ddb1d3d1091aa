// Cash balance rows, market groups and the account's container: rows kept per currency,
// vouchers applied, and the sums converted into the settlement currency and into HKD.
//
// No figure is rounded: a sum is IEEE double products and additions in row order
// (total = rate x value + total). The fixture rates are binary fractions (HKF: CNY 1.25,
// USD 7.75 HKD; NHK: HKD 0.125, JPY 0.0078125 USD), so every expected figure below is exact
// and worked out by hand; a sum a missing rate enters is the no-value marker.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "currency_account_balance_for_testing.h"
#include "korvane/packet_option.h"
#include "torviapi/context/cash_voucher_order.h"
#include "torviapi/context/currency_cash_balance.h"
#include "torviapi/context/market_amount_cash_balance.h"
#include "torviapi/context/market_amount_cash_balance_container.h"
#include "torviapi/trade_push_records.h"

namespace context_test {
namespace {

using namespace korvane_common;
using Peer = CurrencyAccountBalanceForTesting;
using Table = boost::shared_ptr<const FxRateResult>;
using Rows = std::vector<boost::shared_ptr<const CurrencyCashBalance>>;
constexpr double kNoValue = FxRateResult::kNoRate;

Table FullRates() {
  return boost::make_shared<const FxRateResult>(
      TableOf({{"HKF", "CNY", 1.25}, {"HKF", "USD", 7.75}, {"NHK", "HKD", 0.125}, {"NHK", "JPY", 0.0078125}}));
}

Table RatesWithoutNhkHkd() {
  return boost::make_shared<const FxRateResult>(
      TableOf({{"HKF", "CNY", 1.25}, {"HKF", "USD", 7.75}, {"NHK", "JPY", 0.0078125}}));
}

MarketMarginAccountType MarketType(const std::string& market) {
  return market == "EO" ? MARKET_HK_STOCK_OPTIONS : market == "GFIO" ? MARKET_GLOBAL_FUTURES : MARKET_HK_FUTURES;
}

tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream Item(const char* market, const char* currency, double unsettled,
                                                     double unpresented) {
  tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream item;
  std::strncpy(item.AccountID, "AC1", sizeof(item.AccountID) - 1);
  std::strncpy(item.AccountType, market, sizeof(item.AccountType) - 1);
  std::strncpy(item.Currency, currency, sizeof(item.Currency) - 1);
  item.Unsettled = unsettled;
  item.Unpresented = unpresented;
  return item;
}

boost::shared_ptr<const CashVoucherOrder> Voucher(const char* market, const char* currency, int type, int status,
                                                  double amount) {
  ClientVoucherPushRsp push;
  std::strncpy(push.AccountType, market, sizeof(push.AccountType) - 1);
  std::strncpy(push.Currency, currency, sizeof(push.Currency) - 1);
  push.VoucherType = type;
  push.VoucherStatus = status;
  push.Amount = amount;
  auto order = boost::make_shared<CashVoucherOrder>();
  order->SetFromPush(push);
  return order;
}

struct RowFixture {
  const char* currency;
  double unsettled, unpresented, prev, cash_io;
};

// A group whose rows come as the model builds them: list item, then base balance.
boost::shared_ptr<MarketAmountCashBalance> Group(const char* market, const std::vector<RowFixture>& rows,
                                                 const Table& table) {
  auto group = boost::make_shared<MarketAmountCashBalance>(market);
  for (const RowFixture& row : rows) {
    const auto item = Item(market, row.currency, row.unsettled, row.unpresented);
    group->HandleClientCashBlanceList(&item);
    group->HandleBaseAccountBalance(Peer::Base("AC1", MarketType(market), row.currency, row.prev, row.cash_io));
  }
  group->HandleFxRate(table);
  return group;
}

TEST(CashBalanceValuesTest, GroupSumsConvertIntoTheSettlementCurrencyAndIntoHkd) {
  struct Case {
    const char* name;
    const char* market;
    std::vector<RowFixture> rows;
    Table table;
    const char* currency;
    double prev, unsettled, today_io, available, unpresented, equivalent_hkd, fx_rate;
    // Each row's rate into the settlement currency, in row order.
    std::vector<double> row_rates;
  };
  const Case cases[] = {
      // available per row: HKD 1000-100+200 = 1100, CNY 800, USD 100-10-20 = 70.
      // prev 1000 + 1.25x800 + 7.75x100; unsettled 100 + 7.75x10; io 200 + 7.75x(-20);
      // available 1100 + 1000 + 542.5; unpresented 50 + 1.25x40;
      // HKD equivalent (1100+50) + 1.25x(800+40) + 7.75x70.
      {"HK futures in HKD, CNY and USD",
       "FIO",
       {{"HKD", 100, 50, 1000, 200}, {"CNY", 0, 40, 800, 0}, {"USD", 10, 0, 100, -20}},
       FullRates(),
       "HKD",
       2775,
       177.5,
       45,
       2642.5,
       100,
       2742.5,
       0,
       {1, 1.25, 7.75}},
      // Into USD: prev 500 + 0.125x800 + 0.0078125x128000; unsettled 0.125x80;
      // available 500 + 0.125x720 + 1000. Into HKD through the NHK rates: USD at 1/0.125,
      // JPY at 0.0078125/0.125: 8x500 + 720 + 0.0625x128000. The rate is 1/0.125.
      {"non-HK futures in USD, HKD and JPY",
       "GFIO",
       {{"USD", 0, 0, 500, 0}, {"HKD", 80, 0, 800, 0}, {"JPY", 0, 0, 128000, 0}},
       FullRates(),
       "USD",
       1600,
       10,
       0,
       1590,
       0,
       12720,
       8,
       {1, 0.125, 0.0078125}},
      // EUR has no rate: every sum it enters is unknowable, never 100 or 100 + 10.
      {"a currency without a rate",
       "EO",
       {{"HKD", 0, 0, 100, 0}, {"EUR", 0, 0, 10, 0}},
       FullRates(),
       "HKD",
       kNoValue,
       kNoValue,
       kNoValue,
       kNoValue,
       kNoValue,
       kNoValue,
       0,
       {1, kNoValue}},
      // Without the NHK rate of HKD the USD sums stand; what needs HKD is unknowable.
      {"no rate into HKD",
       "GFIO",
       {{"USD", 0, 0, 500, 0}, {"JPY", 0, 0, 128000, 0}},
       RatesWithoutNhkHkd(),
       "USD",
       1500,
       0,
       0,
       1500,
       0,
       kNoValue,
       kNoValue,
       {1, 0.0078125}},
      {"no rate table", "FIO", {{"HKD", 100, 50, 1000, 200}}, nullptr, "HKD", 0, 0, 0, 0, 0, 0, 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto group = Group(c.market, c.rows, c.table);
    EXPECT_EQ(group->HasBeenReady(), c.table != nullptr);
    EXPECT_EQ(group->currency(), c.currency);
    EXPECT_EQ(group->prev_balance(), c.prev);
    EXPECT_EQ(group->unsettled_withdrawal(), c.unsettled);
    EXPECT_EQ(group->today_io(), c.today_io);
    EXPECT_EQ(group->available(), c.available);
    EXPECT_EQ(group->unpresented_deposit(), c.unpresented);
    EXPECT_EQ(group->equivalent_hkd(), c.equivalent_hkd);
    EXPECT_EQ(group->fx_rate(), c.fx_rate);
    Rows rows;
    group->GetCurrencyCashBalances(&rows);
    std::vector<double> rates;
    for (const auto& row : rows) rates.push_back(row->fx_rate());
    EXPECT_EQ(rates, c.row_rates);
  }
}

// A row takes its rate as a clone: the rows of a snapshot handed out keep the rate they had
// when a later table changes the group's.
TEST(CashBalanceValuesTest, ANewRateTableGivesTheRowsNewRatesLeavingSnapshotsAsTheyWere) {
  auto group = Group("FIO", {{"HKD", 0, 0, 1000, 0}, {"CNY", 0, 0, 800, 0}}, FullRates());
  const boost::shared_ptr<const MarketAmountCashBalance> snapshot = group->Clone();
  group->HandleFxRate(boost::make_shared<const FxRateResult>(TableOf({{"HKF", "CNY", 1.5}})));
  Rows rows;
  group->GetCurrencyCashBalances(&rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->fx_rate(), 1);
  EXPECT_EQ(rows[1]->fx_rate(), 1.5);
  EXPECT_EQ(group->prev_balance(), 2200);
  snapshot->GetCurrencyCashBalances(&rows);
  EXPECT_EQ(rows[1]->fx_rate(), 1.25);
  EXPECT_EQ(snapshot->prev_balance(), 2000);
}

TEST(CashBalanceValuesTest, MarketTextsGiveSettlementCurrencyAndMarketType) {
  EXPECT_EQ(MarketAmountCashBalance("FIO").market_margin_account_type(), MARKET_HK_FUTURES);
  EXPECT_EQ(MarketAmountCashBalance("EO").market_margin_account_type(), MARKET_HK_STOCK_OPTIONS);
  EXPECT_EQ(MarketAmountCashBalance("GFIO").market_margin_account_type(), MARKET_GLOBAL_FUTURES);
  MarketAmountCashBalance other("XX");
  EXPECT_EQ(static_cast<int>(other.market_margin_account_type()), -1);
  EXPECT_EQ(other.currency(), "");
}

TEST(CashBalanceValuesTest, RowsComeAndGoByCurrency) {
  auto group = boost::make_shared<MarketAmountCashBalance>("FIO");
  group->HandleFxRate(FullRates());
  Rows rows;
  // An all-zero base balance of a new currency adds nothing; a zero voucher does.
  group->HandleBaseAccountBalance(Peer::Base("AC1", MARKET_HK_FUTURES, "HKD", 0, 0));
  group->HandleCashVoucherPush(Voucher("FIO", "CNY", 1, 1, 0));
  group->GetCurrencyCashBalances(&rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->currency(), "CNY");
  EXPECT_EQ(rows[0]->account_type(), "FIO");
  // A base balance that leaves the row all zero removes it.
  group->HandleBaseAccountBalance(Peer::Base("AC1", MARKET_HK_FUTURES, "CNY", 0, 0));
  group->GetCurrencyCashBalances(&rows);
  EXPECT_TRUE(rows.empty());

  const auto hkd = Item("FIO", "HKD", 5, 0);
  group->HandleClientCashBlanceList(&hkd);
  group->HandleBaseAccountBalance(Peer::Base("AC1", MARKET_HK_FUTURES, "HKD", 100, 0));
  group->GetCurrencyCashBalances(&rows);
  ASSERT_EQ(rows.size(), 1u);
  const auto before = rows[0];
  EXPECT_EQ(before->available(), 95);
  // A second list item of the currency makes the row anew: its balances restart at 0.
  const auto again = Item("FIO", "HKD", 7, 0);
  group->HandleClientCashBlanceList(&again);
  group->GetCurrencyCashBalances(&rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->prev_balance(), 0);
  EXPECT_EQ(rows[0]->available(), 0);
  EXPECT_EQ(rows[0]->unsettled_withdrawal(), 7);
  // The row handed out before is untouched.
  EXPECT_EQ(before->prev_balance(), 100);
  EXPECT_EQ(before->unsettled_withdrawal(), 5);
}

TEST(CashBalanceValuesTest, VouchersMovePendingAmountsByTypeAndStatus) {
  struct Case {
    int type, status;
    double unsettled, unpresented;
  };
  // From unsettled 100 and unpresented 50, a voucher of 30.
  const Case cases[] = {
      {1, 1, 100, 80},
      {1, 2, 100, 20},
      {1, 12, 100, 20},
      // A fund transfer in counts as a deposit, its amount kept as one.
      {11, 1, 100, 80},
      {11, 3, 100, 20},
      {2, 1, 130, 50},
      {12, 4, 70, 50},
      {2, 5, 100, 50},
      {3, 1, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " status " << c.status);
    MarketAmountCashBalanceContainer container;
    container.InitMarketAmountCashBalance("FIO", FullRates());
    tagCLIENT_CASHBALANCE_LIST_RSP list;
    list.TotalItem = 1;
    list.Items = new tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream[1]{Item("FIO", "HKD", 100, 50)};
    container.HandleClientCashBalanceList(&list);
    container.HandleBaseAccountBalance(Peer::Base("AC1", MARKET_HK_FUTURES, "HKD", 1000, 0));
    container.HandleCashVoucherPush(Voucher("FIO", "HKD", c.type, c.status, 30));
    std::vector<boost::shared_ptr<const MarketAmountCashBalance>> groups;
    container.GetContainer(&groups);
    ASSERT_EQ(groups.size(), 1u);
    Rows rows;
    groups[0]->GetCurrencyCashBalances(&rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->unsettled_withdrawal(), c.unsettled);
    EXPECT_EQ(rows[0]->unpresented_deposit(), c.unpresented);
    // Available waits for the next base balance.
    EXPECT_EQ(rows[0]->available(), 900);
    // The group's sums follow the voucher at once.
    EXPECT_EQ(groups[0]->unsettled_withdrawal(), c.unsettled);
    EXPECT_EQ(groups[0]->equivalent_hkd(), 900 + c.unpresented);
  }
}

TEST(CashBalanceValuesTest, TheContainerReplacesTheGroupsItChanges) {
  MarketAmountCashBalanceContainer container;
  EXPECT_FALSE(container.HasBeenReady());
  container.InitMarketAmountCashBalance("FIO", nullptr);
  container.InitMarketAmountCashBalance("EO", nullptr);
  EXPECT_TRUE(container.HasBeenReady());

  tagCLIENT_CASHBALANCE_LIST_RSP list;
  list.TotalItem = 3;
  list.Items = new tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream[3]{
      Item("EO", "HKD", 0, 10), Item("XX", "HKD", 0, 99), Item("FIO", "CNY", 0, 20)};
  container.HandleClientCashBalanceList(&list);
  const auto snapshot = container.Clone();
  container.HandleBaseAccountBalance(Peer::Base("AC1", MARKET_HK_STOCK_OPTIONS, "HKD", 400, 0));
  // No group of that market: nothing changes.
  container.HandleBaseAccountBalance(Peer::Base("AC1", MARKET_GLOBAL_FUTURES, "USD", 400, 0));
  container.HandleCashVoucherPush(Voucher("GFIO", "USD", 1, 1, 5));
  container.HandleFxRate(FullRates());

  std::vector<boost::shared_ptr<const MarketAmountCashBalance>> groups;
  container.GetContainer(&groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_TRUE(groups[0]->FindIfHelper("FIO"));
  EXPECT_TRUE(groups[1]->FindIfHelper("EO"));
  EXPECT_TRUE(groups[1]->HasBeenReady());
  // EO: available 400 + unpresented 10; FIO: 1.25 x 20.
  EXPECT_EQ(groups[1]->equivalent_hkd(), 410);
  EXPECT_EQ(groups[0]->equivalent_hkd(), 25);

  std::vector<boost::shared_ptr<const MarketAmountCashBalance>> before;
  snapshot->GetContainer(&before);
  snapshot->GetContainer(&before);
  ASSERT_EQ(before.size(), 4u);
  EXPECT_FALSE(before[1]->HasBeenReady());
  Rows rows;
  before[1]->GetCurrencyCashBalances(&rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->prev_balance(), 0);
}

}  // namespace
}  // namespace context_test
