// The balance figures of one account, currency and market, from fixture margin-values
// records. Every figure is IEEE double arithmetic in the order the formulas give, with no
// rounding to cents; whole-number fixtures compare exactly, the one quotient (margin
// percent) is compared with the same division written out.
#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "currency_account_balance_for_testing.h"
#include "korvane/packet_option.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace korvane_common;
using Peer = CurrencyAccountBalanceForTesting;

// The cases fill this by position, so the order of the fields is part of every table row:
// inserting or moving one silently shifts the numbers after it. The seventh value is the opening
// balance, the eleventh the credit limit.
struct Fixture {
  double levy, exchange_fee, commission, pl, fpl, client_margin, open_bal, margin_percent, maintain_percent, cash_io,
      credit_limit, adjusted_premium, transaction_amount, contract_value;
};

// Copies a fixture into the push record the balance reads, field by field.
tagCLIENT_MARGINVALUES_PUSH_RSP Record(const Fixture& f) {
  tagCLIENT_MARGINVALUES_PUSH_RSP record;
  record.Levy = f.levy;
  record.ExchangeFee = f.exchange_fee;
  record.Commission = f.commission;
  record.PL = f.pl;
  record.FPL = f.fpl;
  record.ClientMargin = f.client_margin;
  record.OpenBal = f.open_bal;
  record.MarginPercent = f.margin_percent;
  record.MaintainPercent = f.maintain_percent;
  record.CashIO = f.cash_io;
  record.CreditLimit = f.credit_limit;
  record.AdjustedPremium = f.adjusted_premium;
  record.TransactionAmount = f.transaction_amount;
  record.ContractValue = f.contract_value;
  // Period and the maximum margin are the same in every record. Both differ from what a test would
  // see by accident (a new balance has period 1), so finding 2 and 77 later shows the record was
  // taken over.
  record.Period = 2;
  record.EqtHKD_MaxMargin = 77;
  return record;
}

// The rate starts at 1.0, so an unconverted amount stays as it is. The two readiness flags are
// separate: Fill sets the first one directly, and a later test sees the second one true after
// UpdateTodayPL.
TEST(CurrencyAccountBalanceTest, ANewBalanceHasNoValuesYet) {
  CurrencyAccountBalance balance;
  EXPECT_EQ(balance.GetTodayProfitLoss(), 0);
  EXPECT_EQ(balance.GetCurrencyRate(), 1.0);
  EXPECT_EQ(balance.GetPreiod(), 1);
  EXPECT_FALSE(balance.HasBeenReady());
  EXPECT_FALSE(balance.IsNAVReady());
}

TEST(CurrencyAccountBalanceTest, FiguresOfFixtureBalancesWorkedOutByHand) {
  struct Case {
    const char* name;
    MarginAccountTypeType margin_type;
    double maintain_margin_percent;
    Fixture record;
    // Expected results, again by position and in the order in which the loop below checks them.
    double cash_balance, charges, initial_margin, maintain_margin, nav, nav_no_pl, buying_power, margin_call,
        margin_percent;
  };
  // In the first row the charges are 10 + 5 + 35 = 50 and the cash balance is 10000 + 2000 =
  // 12000. The initial margin is 1000 * 1.5 = 1500 and the maintenance margin 1500 * 0.8 = 1200,
  // taken from the record's own percent because the balance's setting is 0. That setting counts in
  // whole percent (80), the record's in fractions (0.8).
  const Case cases[] = {
      // t = 12000 - 50 = 11950; NAV = ((200 + 11950) - 100) + 500; no-PL NAV = 500 + 11950;
      // BP = 500 + ((100 + (3000 + 12000 - 50)) - 1500); no call (1500 - 12550 < 0).
      {"equity, covered",
       MARGIN_HK_FUTURES_HKD,
       0,
       {10, 5, 35, 200, -100, 1000, 10000, 1.5, 0.8, 2000, 3000, 0, 0, 500},
       12000,
       50,
       1500,
       1200,
       12550,
       12450,
       14050,
       0,
       12550.0 / 1500 * 100},
      // t = 500; NAV = (-300 + 500) + 0 + 0 (contract value DBL_MAX reads 0);
      // BP = ((-300 + 500) - 1000); call = 1000 - 200; maintenance 80% of 1000.
      {"equity, margin call",
       MARGIN_HK_FUTURES_CNY,
       80,
       {0, 0, 0, -300, 0, 1000, 500, 1, 0, 0, 0, 0, 0, DBL_MAX},
       500,
       0,
       1000,
       800,
       200,
       500,
       -800,
       800,
       20},
      // Stock options: t = 1200 - 10; no-PL NAV = 300 + 1190; NAV = option value 0 + 1490;
      // percent = ((200 + 1000) + 300) / 2000 * 100; BP = (-400 + (200 + 1200 - 10)) - 2000;
      // call = -(-1010 - 200).
      {"stock options",
       MARGIN_STOCK_OPTIONS_HKD,
       0,
       {1, 2, 7, 50, 0, 2000, 1000, 1, 0, 200, 200, -400, 300, 0},
       1200,
       10,
       2000,
       0,
       1490,
       1490,
       -1010,
       1210,
       75},
      {"stock options in CNY",
       MARGIN_STOCK_OPTIONS_CNY,
       0,
       {1, 2, 7, 50, 0, 2000, 1000, 1, 0, 200, 200, -400, 300, 0},
       1200,
       10,
       2000,
       0,
       1490,
       1490,
       -1010,
       1210,
       75},
      // The same record under the equity formulas: NAV = (50 + 1190) + 0 + 0;
      // BP = ((50 + 1390) - 2000); call = 2000 - 1240.
      {"same record, HK futures in CNY",
       MARGIN_HK_FUTURES_CNY,
       0,
       {1, 2, 7, 50, 0, 2000, 1000, 1, 0, 200, 200, -400, 300, 0},
       1200,
       10,
       2000,
       0,
       1240,
       1190,
       -560,
       760,
       62},
      // No initial margin: no percent; DBL_MAX charges and PL read 0.
      {"no margin",
       MARGIN_GLOBAL_FUTURES_OR_USD,
       0,
       {DBL_MAX, 0, 0, DBL_MAX, DBL_MAX, 0, 100, 0, 0, 0, 0, 0, 0, 0},
       100,
       0,
       0,
       0,
       100,
       100,
       100,
       0,
       DBL_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrencyAccountBalance balance;
    // The margin type picks the formula set and the maintenance percent enters the figures, so
    // both have to be set before Fill computes anything.
    balance.SetMarginType(c.margin_type);
    balance.SetMaintainMargnPercent(c.maintain_margin_percent);
    Peer::Fill(balance, Record(c.record));
    EXPECT_EQ(balance.GetCashBalance(), c.cash_balance);
    EXPECT_EQ(balance.GetCharges(), c.charges);
    EXPECT_EQ(balance.GetInitialMargin(), c.initial_margin);
    EXPECT_EQ(balance.GetMaintainMargin(), c.maintain_margin);
    EXPECT_EQ(balance.GetNetAssetValue(), c.nav);
    EXPECT_EQ(balance.GetNetAssetValue_NoProfitLoss(), c.nav_no_pl);
    EXPECT_EQ(balance.GetBuyingPower(), c.buying_power);
    EXPECT_EQ(balance.GetMarginCall(), c.margin_call);
    // Without an initial margin there is nothing to divide by, and the getter reports DBL_MAX as
    // "no percent" rather than 0 or infinity.
    EXPECT_EQ(balance.GetMarginPercent(), c.margin_percent);
    EXPECT_EQ(balance.GetPreiod(), 2);
    EXPECT_EQ(balance.GetEqtHKDMaxMargin(), 77);
  }
}

// The peer writes the inputs straight into the balance and runs only the margin call step, so rows
// can combine values that no single record would produce.
TEST(CurrencyAccountBalanceTest, MarginCallByFormulaSet) {
  struct Case {
    MarginAccountTypeType type;
    double buying_power, credit_limit, initial_margin, nav, expected;
  };
  // Stock options start from the buying power: -(-500 - 200) = 700. The futures types start from
  // the margin: 1000 - 800 = 200. The last row carries the buying power and credit limit of the
  // first and still gives 200, since futures ignore both. A result below zero becomes 0, as with a
  // buying power of 100 or a net asset value of 1200.
  const Case cases[] = {
      {MARGIN_STOCK_OPTIONS_HKD, -500, 200, 0, 0, 700},
      // A credit limit that is not positive is not subtracted.
      {MARGIN_STOCK_OPTIONS_HKD, -500, -200, 0, 0, 500},
      {MARGIN_STOCK_OPTIONS_CNY, 100, 0, 0, 0, 0},
      {MARGIN_HK_FUTURES_HKD, 0, 0, 1000, 800, 200},
      {MARGIN_HK_FUTURES_HKD, 0, 0, 1000, 1200, 0},
      {MARGIN_GLOBAL_FUTURES_OR_USD, -500, 200, 1000, 800, 200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Peer::MarginCall(c.type, c.buying_power, c.credit_limit, c.initial_margin, c.nav), c.expected)
        << c.type << " " << c.buying_power << " " << c.credit_limit;
  }
}

TEST(CurrencyAccountBalanceTest, LivePositionsOverrideTheFloatingFigureOfLaterRecords) {
  CurrencyAccountBalance balance;
  // By position: PL 200, FPL -100, opening balance 1000.
  const Fixture fixture{0, 0, 0, 200, -100, 0, 1000, 0, 0, 0, 0, 0, 0, 0};
  Peer::Fill(balance, Record(fixture));
  // Before any live figure arrives, the record's own floating value counts: 200 - 100 = 100.
  // Today's figure leaves it out and is 200.
  EXPECT_EQ(balance.GetProfitLoss(), 100);
  EXPECT_EQ(balance.GetTodayProfitLoss(), 200);
  // The first argument takes the place of the record's floating value, 200 + 40 = 240; the second
  // is added to today's figure, 200 + 15 = 215.
  balance.UpdateTodayPL(40, 15);
  EXPECT_TRUE(balance.IsNAVReady());
  EXPECT_EQ(balance.GetProfitLoss(), 240);
  EXPECT_EQ(balance.GetTodayProfitLoss(), 215);
  // NAV = ((200 + 1000) + 40) + 0.
  EXPECT_EQ(balance.GetNetAssetValue(), 1240);

  Fixture next = fixture;
  next.pl = 300;
  // A value that would show up at once if used: the profit would be 300 - 999 = -699 instead of
  // 300 + 40 = 340.
  next.fpl = -999;
  Peer::Fill(balance, Record(next));
  EXPECT_EQ(balance.GetProfitLoss(), 340);
  // Still 200 + 15: a later record's PL does not move today's figure once UpdateTodayPL has set
  // it.
  EXPECT_EQ(balance.GetTodayProfitLoss(), 215);
  EXPECT_EQ(balance.GetNetAssetValue(), 1340);
}

TEST(CurrencyAccountBalanceTest, OptionValueEntersTheStockOptionNav) {
  CurrencyAccountBalance balance;
  balance.SetMarginType(MARGIN_STOCK_OPTIONS_HKD);
  // Both query record types must lead to the same option value, and the later one replaces the
  // earlier: 100, then 250, not 350.
  Peer::SetOptionValue<tagCLIENT_MARGINCALL_QUERYVALUE_RSP::_ItemDataStream>(balance, 100);
  EXPECT_EQ(balance.GetOptionValue(), 100);
  Peer::SetOptionValue<ClientMarginQueryValueRsp>(balance, 250);
  Peer::Fill(balance, Record({0, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(balance.GetOptionValue(), 250);
  // The 1000 opening balance plus the option value of 250.
  EXPECT_EQ(balance.GetNetAssetValue(), 1250);
  // For a stock option account the second argument becomes the option value, even a negative one,
  // so the net asset value falls to 1000 - 50 = 950.
  balance.UpdateTodayPL(0, -50);
  EXPECT_EQ(balance.GetOptionValue(), -50);
  EXPECT_EQ(balance.GetNetAssetValue(), 950);
}

TEST(CurrencyAccountBalanceTest, RecordFiguresKeptAsTheyComeAndClonesAreIndependent) {
  CurrencyAccountBalance balance;
  Fixture fixture{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, DBL_MAX, 0, 0, 0};
  Peer::Fill(balance, Record(fixture));
  // The credit limit keeps DBL_MAX as it came, whereas charges, PL and the contract value read 0
  // for it in the table above. Whoever uses the limit has to expect that value.
  EXPECT_EQ(balance.GetCreditLimit(), DBL_MAX);
  // Called only to make the net asset value ready, so that the clone has a set flag to carry over.
  balance.UpdateTodayPL(0, 0);
  balance.SetAccountID("A1");
  auto clone = balance.Clone();
  EXPECT_TRUE(clone->IsNAVReady());
  EXPECT_TRUE(clone->HasBeenReady());
  EXPECT_EQ(clone->GetEqtHKDMaxMargin(), 77);
  clone->SetAccountID("B2");
  // Changes the clone after the copy; the original must keep "A1" and 77, which shows that the two
  // share no state.
  clone->SetEqtHKDMaxMargin(5);
  EXPECT_EQ(balance.GetAccountID(), "A1");
  EXPECT_EQ(balance.GetEqtHKDMaxMargin(), 77);
}

}  // namespace
