// The margin call monitor's rows and sets from a query reply: classification, currencies,
// conversion, margin percent, missing values and the totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "monitor/margin_call_data.h"
#include "torviapi/replies/margin_query_replies.h"

namespace {

using Item = tagCLIENT_MARGINCALL_QUERYVALUE_RSP::_ItemDataStream;

// One reply item: an account, its margin account type and its main figures.
struct ItemFigures {
  // The tests fill these members by position, so their order is part of what each brace list
  // means: {"A1", 0, 1000, 0, 100} is type 0 with an open balance of 1000, no cash movement and a
  // client margin of 100. A member put in between shifts the figures of the tests below without a
  // compile error.
  const char* account;
  int margin_type;
  double open_balance = 0;
  double cash_io = 0;
  double client_margin = 0;
  // The default is 1, not 0, because the initial margin is this factor times the client margin; an
  // item that leaves it out then has an initial margin equal to its client margin.
  double margin_percent = 1;
  double transaction_amount = 0;
  double levy = 0;
  double fpl = 0;
  double pl = 0;
  double credit_limit = 0;
};

// Holds the reply for as long as a test needs it; the builder and SetData take it by reference or
// address.
class MarginCallReply {
 public:
  explicit MarginCallReply(const std::vector<ItemFigures>& items) {
    reply_.TotalItem = static_cast<int>(items.size());
    reply_.Items = new Item[items.size()];
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& item = reply_.Items[i];
      const ItemFigures& s = items[i];
      // Copies at most one character less than the field holds, so an ID that is too long is cut
      // and does not run into the next member.
      std::strncpy(item.AccountID, s.account, sizeof(item.AccountID) - 1);
      std::strncpy(item.HandlingAE, "ae01", sizeof(item.HandlingAE) - 1);
      std::strncpy(item.AccountName, "Name", sizeof(item.AccountName) - 1);
      item.MarginAccountType = s.margin_type;
      item.OpenBal = s.open_balance;
      item.CashIO = s.cash_io;
      item.ClientMargin = s.client_margin;
      item.MarginPercent = s.margin_percent;
      item.TransactionAmount = s.transaction_amount;
      item.Levy = s.levy;
      item.FPL = s.fpl;
      item.PL = s.pl;
      item.CreditLimit = s.credit_limit;
      item.Period = 1;
    }
  }
  // The reference is good only while this object lives, which is why the tests keep the reply in a
  // named variable.
  const tagCLIENT_MARGINCALL_QUERYVALUE_RSP& get() const { return reply_; }

 private:
  tagCLIENT_MARGINCALL_QUERYVALUE_RSP reply_;
};

// The pairs are moved into a vector on the heap that the list takes over. Rates({}) is therefore a
// list that exists but has no entries, which is not the same as a default-made FxRateList.
FxRateList Rates(std::vector<std::pair<std::string, double>> pairs) {
  return FxRateList(new std::vector<std::pair<std::string, double>>(std::move(pairs)));
}

TEST(MarginCallDataTest, AccountsFallIntoTheirTypesByExchangeAndMarginType) {
  using Row = AccountTypeClientMarginCall;
  // On HKF the margin type decides, and 5 has no account type. On NHK the type does not matter, so
  // 1 is global futures there although it is stock options on HKF. The last two cases show that
  // the exchange must match in full and in case.
  const struct {
    const char* exchange;
    int margin_type;
    Row::AccountType type;
  } cases[] = {
      {"HKF", 0, Row::kAccountTypeFutures},       {"HKF", 2, Row::kAccountTypeFutures},
      {"HKF", 3, Row::kAccountTypeFutures},       {"HKF", 1, Row::kAccountTypeStockOptions},
      {"HKF", 4, Row::kAccountTypeStockOptions},  {"HKF", 5, Row::kAccountTypeNone},
      {"NHK", 1, Row::kAccountTypeGlobalFutures}, {"NHK", 7, Row::kAccountTypeGlobalFutures},
      {"HKFX", 0, Row::kAccountTypeNone},         {"hkf", 0, Row::kAccountTypeNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Row::ClassifyAccount(c.exchange, c.margin_type), c.type) << c.exchange << " " << c.margin_type;
  }
  // The same number also gives the currency, on a separate scale: 1 is HKD and 4 is CNY though
  // both are stock options on HKF. A number outside 0 to 4, on either side, has an empty code.
  const struct {
    int margin_type;
    const char* code;
  } currencies[] = {{0, "HKD"}, {1, "HKD"}, {2, "USD"}, {3, "CNY"}, {4, "CNY"}, {5, ""}, {-1, ""}};
  for (const auto& c : currencies) EXPECT_EQ(ClientMarginCall::CurrencyOfMarginType(c.margin_type), c.code);
}

TEST(MarginCallDataTest, AnAccountsCurrenciesAreConvertedIntoOneRow) {
  // A1 has an HKD and a USD item, A2 a CNY item the list has no rate for.
  const MarginCallReply reply({{"A1", 0, 1000, 0, 100}, {"A1", 2, 10, 0, 0}, {"A2", 3, 50}, {"X", 5, 999}});
  // Items are grouped by account ID within their type, so these four give two rows: both A1 items
  // share one, A2 has its own and X has none.
  const MarginCallSets sets = BuildMarginCallSets("HKF", Rates({{"HKD", 1.0}, {"USD", 7.8}}), reply.get());
  const auto& futures = sets[AccountTypeClientMarginCall::kAccountTypeFutures]->GetRows();
  ASSERT_EQ(futures.size(), 2u) << "the type 5 item is dropped";
  const auto& a1 = *futures[0];
  EXPECT_EQ(a1.GetAccountID(), "A1");
  EXPECT_EQ(a1.GetHandlingAE(), "ae01");
  ASSERT_EQ(a1.GetItems().size(), 2u);
  EXPECT_EQ(a1.GetItems()[0]->GetCurrencyCode(), "HKD");
  EXPECT_EQ(a1.GetItems()[1]->GetCurrencyCode(), "USD");
  // The HKD item counts 1000 x 1.0 and the USD item 10 x 7.8, together 1078.
  EXPECT_DOUBLE_EQ(a1.GetCashBalance(), 1000 + 10 * 7.8);
  EXPECT_DOUBLE_EQ(a1.GetInitialMargin(), 100);
  EXPECT_DOUBLE_EQ(a1.GetMarginPercent(), (1000 + 78) / 100.0 * 100) << "net asset value over initial margin";
  EXPECT_DOUBLE_EQ(futures[1]->GetCashBalance(), 50) << "no rate: 1.0";
  // DBL_MAX is the mark for "no value"; it stands here in place of a division by an initial margin
  // of 0.
  EXPECT_EQ(futures[1]->GetMarginPercent(), DBL_MAX) << "no initial margin";
  EXPECT_TRUE(sets[AccountTypeClientMarginCall::kAccountTypeStockOptions]->GetRows().empty());
  // Index 0 is the futures set again. Its totals add up the converted rows, not the raw items.
  EXPECT_DOUBLE_EQ(sets[0]->GetTotalCashBalance(), 1078 + 50);
  EXPECT_DOUBLE_EQ(sets[0]->GetTotalInitialMargin(), 100);
}

TEST(MarginCallDataTest, StockOptionsTakeTransactionAmountAndCashOverInitialMargin) {
  // By position: open balance 200, cash movement 300, client margin 50, margin factor 2,
  // transaction amount 1000, levy and floating profit 0, profit 40.
  const MarginCallReply reply({{"S1", 1, 200, 300, 50, 2, 1000, 0, 0, 40}});
  const MarginCallSets sets = BuildMarginCallSets("HKF", Rates({}), reply.get());
  const auto& rows = sets[AccountTypeClientMarginCall::kAccountTypeStockOptions]->GetRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0]->GetInitialMargin(), 100) << "margin percent x client margin";
  // The transaction amount of 1000 and the cash of 200 + 300 over the initial margin of 2 x 50
  // give 1500 percent.
  EXPECT_DOUBLE_EQ(rows[0]->GetMarginPercent(), (1000 + 500) / 100.0 * 100);
  EXPECT_DOUBLE_EQ(rows[0]->GetProfitLoss(), 40);
}

TEST(MarginCallDataTest, AnNhkAccountOfMarginTypeOneIsGlobalFuturesInHkd) {
  const MarginCallReply reply({{"G1", 1, 100}});
  // The dollar is the base in this list, so the item's 100 HKD become 100 x 0.128 = 12.8.
  const MarginCallSets sets = BuildMarginCallSets("NHK", Rates({{"USD", 1.0}, {"HKD", 0.128}}), reply.get());
  const auto& rows = sets[AccountTypeClientMarginCall::kAccountTypeGlobalFutures]->GetRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetItems()[0]->GetCurrencyCode(), "HKD");
  EXPECT_DOUBLE_EQ(rows[0]->GetCashBalance(), 12.8);
}

TEST(MarginCallDataTest, MissingValuesCountAsZeroAndASumOfNoneHasNone) {
  // B1: no CashIO and no Levy on its first item; B2: no credit limit on either item.
  const MarginCallReply reply({{"B1", 0, 500, DBL_MAX, 0, 1, 0, DBL_MAX},
                               {"B1", 0, 20, 5},
                               {"B2", 0, 1, 0, 0, 1, 0, 0, 0, 0, DBL_MAX},
                               {"B2", 0, 1, 0, 0, 1, 0, 0, 0, 0, DBL_MAX}});
  // DBL_MAX in the reply means that the figure is missing. Added like a number it would swallow
  // the 500 beside it, so it has to be left out of each sum.
  const MarginCallSets sets = BuildMarginCallSets("HKF", Rates({}), reply.get());
  const auto& b1 = *sets[0]->GetRows().at(0);
  EXPECT_DOUBLE_EQ(b1.GetCashBalance(), 500 + 25) << "cash balance is the open balance without CashIO";
  // With no margin and no profit the buying power equals the cash balance, so a missing levy that
  // got into the charges would show here at once.
  EXPECT_DOUBLE_EQ(b1.GetBuyingPower(), 525) << "a missing Levy leaves the charges a number";
  const auto& b2 = *sets[0]->GetRows().at(1);
  EXPECT_EQ(b2.GetCreditLimit(), DBL_MAX) << "none of its parts has a value";
  // B2 has no credit limit at all and is passed over; adding its mark would turn the total into
  // DBL_MAX.
  EXPECT_DOUBLE_EQ(sets[0]->GetTotalCreditLimit(), 0) << "B1's credit limits are 0";
}

TEST(MarginCallDataTest, AnAccountIdMatchesExactlyAndTheSecondFillKeepsTheFirstProfits) {
  const MarginCallReply reply({{"a1", 0, 1}, {"A1", 0, 2}});
  const MarginCallSets sets = BuildMarginCallSets("HKF", Rates({}), reply.get());
  EXPECT_EQ(sets[0]->GetRows().size(), 2u);

  // The last two figures are the floating profit and the profit: 30 and 10 in the first fill, 99
  // and 20 in the second.
  const MarginCallReply first({{"C1", 0, 0, 0, 0, 1, 0, 0, 30, 10}});
  const MarginCallReply second({{"C1", 0, 0, 0, 0, 1, 0, 0, 99, 20}});
  ClientMarginCall call;
  call.SetData(&first.get(), 0);
  call.SetData(&second.get(), 0);
  // The second fill replaces the profit, 10 by 20, but keeps the floating profit of 30. Had it
  // taken the new 99, the sum would be 119.
  EXPECT_DOUBLE_EQ(call.GetProfitLoss(), 20 + 30) << "the floating profit of the first fill";
  EXPECT_DOUBLE_EQ(call.GetTodayProfitLoss(), 10);
  // The reply has one item, so 0 is its only valid index.
  call.SetData(&second.get(), 1);
  EXPECT_DOUBLE_EQ(call.GetProfitLoss(), 50) << "an index outside the reply changes nothing";
}

TEST(MarginCallDataTest, ARowIsFoundByItsAccountIdAfterReorderingAndNotAfterItsRemoval) {
  // Types 0 and 2 are both futures on HKF, so the two A2 items meet in one row and the set has
  // three rows, not four.
  const MarginCallReply reply({{"A1", 0, 1}, {"A2", 2, 2}, {"A3", 0, 3}, {"A2", 0, 4}});
  const MarginCallSets sets = BuildMarginCallSets("HKF", Rates({}), reply.get());
  AccountTypeClientMarginCallSet& set = *sets[0];
  ASSERT_EQ(set.size(), 3u);
  // The rows are moved through plain iterators, without a call that tells the set of it. A lookup
  // that trusted positions noted when the rows were added would now answer with the wrong row.
  std::reverse(set.begin(), set.end());
  for (const char* id : {"A1", "A2", "A3"}) {
    ASSERT_TRUE(set.FindRow(id)) << id;
    EXPECT_EQ(set.FindRow(id)->GetAccountID(), id);
  }
  EXPECT_EQ(set.FindRow("A2")->GetItems().size(), 2u) << "both of its items";
  EXPECT_FALSE(set.FindRow("a1")) << "exact and case-sensitive";
  EXPECT_FALSE(set.FindRow(""));
  set.erase(set.begin());  // A3, first after the reversal
  EXPECT_FALSE(set.FindRow("A3"));
  EXPECT_TRUE(set.FindRow("A1"));

  // Rows added by hand may share an account ID: the first of them in the set's order.
  AccountTypeClientMarginCallSet shared;
  AccountTypeClientMarginCallSet::Row first(new AccountTypeClientMarginCall);
  AccountTypeClientMarginCallSet::Row second(new AccountTypeClientMarginCall);
  // Init gives the row the account ID that FindRow looks for. The names differ only to tell the
  // two rows apart; the checks below compare the row pointers themselves.
  first->Init(AccountTypeClientMarginCall::kAccountTypeFutures, Rates({}), "ae01", "B1", "First");
  second->Init(AccountTypeClientMarginCall::kAccountTypeFutures, Rates({}), "ae01", "B1", "Second");
  shared.AddRow(first);
  shared.AddRow(second);
  EXPECT_EQ(shared.FindRow("B1"), first);
  // After the swap the other row is found, so the order that counts is the present one and not the
  // order of adding.
  std::swap(shared[0], shared[1]);
  EXPECT_EQ(shared.FindRow("B1"), second);
  shared.erase(shared.begin());
  EXPECT_EQ(shared.FindRow("B1"), first);
}

}  // namespace
