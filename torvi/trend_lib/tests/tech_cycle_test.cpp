/*
 * Cycle and turnover techniques are checked here against formulas written out a second time as
 * plain functions over a bar array. The table pairs a technique with its reference function, and
 * the parameterized test compares the two over the shared walk, with std::nullopt standing for a
 * bar that has no value. The tests after it use hand-made series. Those on market turnover also
 * write to the library's global index stocks, so the fixture has to leave these empty.
 */
#include "trend_lib/tech/tech_cycle.h"

#include <gtest/gtest.h>

#include "globals_for_testing.h"
#include "tech_test_support.h"
#include "trend_lib/data/stock.h"

namespace {

using namespace tech_test;

// Weights the price ratios over 9, 12, 18 and 24 bars by 1 to 4 and divides by their sum, 10. Flat
// prices give (1 + 2 + 3 + 4) * 100 / 10 = 100. A past close that is not positive counts as a
// ratio of 100, which avoids dividing by it.
Values Cycle(const Bars& b, int n) {
  const int days[] = {9, 12, 18, 24};
  double sum = 0;
  for (int k = 0; k < 4; ++k) {
    if (n - days[k] < 0) return std::nullopt;
    const double back = b[n - days[k]].close;
    sum += (k + 1) * (back > 0 ? b[n].close * 100 / back : 100);
  }
  return One(sum / 10);
}

Values Cyo(const Bars& b, int i) { return i < 24 ? std::nullopt : Cycle(b, i); }

Values Dcyo(const Bars& b, int i) {
  if (i < 24) return std::nullopt;
  double sum = 0;
  // The window starts five bars back and Cycle needs 24 bars before its own, so the first bar with
  // a value is 29, not 24.
  for (int n = i - 5; n <= i; ++n) {
    const Values c = Cycle(b, n);
    if (!c) return std::nullopt;
    sum += (*c)[0];
  }
  return One(sum / 6);
}

// Bars before 24 lack the 24 earlier closes for the mean and count as 0, so they still take part
// in the comparisons of Dper.
double DetrendedAt(const Bars& b, int k) { return k < 24 ? 0 : b[k].close - Mean(b, k - 1, 24); }

Values Dper(const Bars& b, int i) {
  if (i + 1 < 42) return std::nullopt;
  int below = 0;
  // The comparison is strict: among the 30 earlier bars, one with an equal detrended price does
  // not count as below.
  for (int k = i - 30; k < i; ++k) below += DetrendedAt(b, k) < DetrendedAt(b, i);
  return One(below * 100.0 / 30);
}

const ReferenceCase kCycleCases[] = {
    {"CYO", Make<CCYO>(), 1, 0, Cyo},
    {"CYOWithAverage", Make<CCYO>(), 2, 0, WithAverage(Cyo, 6)},
    {"DCYO", Make<CDCYO>(), 1, 0, Dcyo},
    {"HSLWithoutStock", Make<CHSL>(), 1, 0, [](const Bars&, int) { return One(1); }},
    {"HSLAverage", Make<CHSL>(), 1, 5, [](const Bars&, int i) -> Values { return i + 1 < 5 ? std::nullopt : One(1); }},
    {"DPER", Make<CDPER>(), 1, 0, Dper},
    {"DPERWithAverage", Make<CDPER>(), 2, 0, WithAverage(Dper, 6)},
};

class CycleReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(CycleReference, EveryBarOfTheWalkAgreesWithTheDefinition) { ExpectMatchesReference(GetParam(), Walk()); }

INSTANTIATE_TEST_SUITE_P(Cycle, CycleReference, ::testing::ValuesIn(kCycleCases), PrintCase);

TEST(CycleOscillator, FlatPricesGiveAHundred) {
  CKData k = ToKData(ClosesBars(std::vector<double>(40, 12)));
  CCYO cyo(&k);
  double v = 0;
  ASSERT_TRUE(cyo.Calculate(&v, 24, FALSE));
  EXPECT_DOUBLE_EQ(v, 100);
}

TEST(DetrendedPercentage, FlatOrEvenlyRisingPricesGiveNothingBelow) {
  for (double step : {0.0, 0.5}) {
    // With a step of 0.5 the close is 0.5 * 12.5 = 6.25 above the mean of the 24 closes before it.
    // Bar 59 looks at bars 29 to 58, which all have that same value, so none is below. Bar 40 is
    // one short of the 42 bars needed.
    CKData k = ToKData(ClosesBars(Range(10, 60, step)));
    CDPER dper(&k);
    double v = -1;
    EXPECT_FALSE(dper.Calculate(&v, 40, FALSE));
    ASSERT_TRUE(dper.Calculate(&v, 59, FALSE));
    EXPECT_EQ(v, 0) << step;
  }
}

// The library's main index stocks, with one day bar each; emptied again at the end.
class MainChangeHand : public ::testing::Test {
 protected:
  // The index stocks are global, so bars left in them would reach later tests.
  ~MainChangeHand() override {
    AfxGetStockMain(TRV_MARKET_SHSE).Clear();
    AfxGetStockMain(TRV_MARKET_SZSE).Clear();
  }

  // Bar prices 1000 and an amount, on `date`, for the index of the market.
  void IndexBar(DWORD market, DWORD date, float amount) {
    AfxGetStockMain(market).GetKDataDay().Add(trend_test::DayBar(date, 1000, 1000, 1000, 1000, 1, amount));
    series_.Add(trend_test::DayBar(date, 10, 10, 10, 10, 5000, 50000));
  }

  CKData series_{CKData::ktypeDay};
};

TEST_F(MainChangeHand, TheShanghaiShareBaseGrowsEightPercentAYear) {
  struct Case {
    DWORD date;
    double shares;
  };
  const Case cases[] = {
      {20050519, 631800000},  // 365 days after 19 May 2004
      {20040519, 585000000},
      {19930606, (1 - 1000.0 / 2000) * 200342465.75342467},  // 4000 days before
  };
  for (const Case& c : cases) {
    AfxGetStockMain(TRV_MARKET_SHSE).Clear();
    series_.RemoveAll();
    IndexBar(TRV_MARKET_SHSE, c.date, 6.0e9f);
    EXPECT_NEAR(CHSL::GetMainChangeHand(TRV_MARKET_SHSE, series_, 0), double{6.0e9f} * 100 / (1000 * c.shares), 1e-9)
        << c.date;
  }
}

TEST_F(MainChangeHand, ShenzhenHasAFixedBaseAndOtherIndexesNone) {
  IndexBar(TRV_MARKET_SZSE, 20050519, 4.1e9f);
  // The expected value is 4.1e11 / 4.1e10 = 10. Index 1 on the next line is past the single bar of
  // the series and gives 0.
  EXPECT_NEAR(CHSL::GetMainChangeHand(TRV_MARKET_SZSE, series_, 0), double{4.1e9f} * 100 / (1000 * 41000000.0), 1e-9);
  EXPECT_EQ(CHSL::GetMainChangeHand(TRV_MARKET_SZSE, series_, 1), 0);
  CStock& shanghai = AfxGetStockMain(TRV_MARKET_SHSE);
  shanghai.SetStockCode(TRV_MARKET_SHSE, u"600000");
  shanghai.GetKDataDay().Add(trend_test::DayBar(20050519, 1000, 1000, 1000, 1000, 1, 4.1e9f));
  EXPECT_EQ(CHSL::GetMainChangeHand(TRV_MARKET_SHSE, series_, 0), 0);
  series_.SetAt(0, trend_test::DayBar(20050520, 10, 10, 10, 10));
  EXPECT_EQ(CHSL::GetMainChangeHand(TRV_MARKET_SHSE, series_, 0), 0);
}

TEST_F(MainChangeHand, AStocksTurnoverAgainstItsIndex) {
  IndexBar(TRV_MARKET_SHSE, 20050519, 6.0e9f);
  CHSL hsl(&series_);
  hsl.m_stockinfo.SetStockCode(TRV_MARKET_SHSE, u"600000");
  hsl.m_stockinfo.m_base.share_count_a = 1000000;
  double v = 0;
  ASSERT_TRUE(hsl.Calculate(&v, 0, FALSE));
  // The stock's own turnover is 0.5 and the index's about 0.95, so v is about 0.526.
  const double ratio = 5000 * 100 / 1000000.0;
  EXPECT_NEAR(v, ratio / (double{6.0e9f} * 100 / (1000 * 631800000.0)), 1e-9);
  // Without its index bar the stock's turnover has nothing to be measured against.
  AfxGetStockMain(TRV_MARKET_SHSE).Clear();
  // A second object takes over just the stock data, so no result that hsl may have kept for bar 0
  // can answer the call.
  CHSL alone(&series_);
  alone.m_stockinfo = hsl.m_stockinfo;
  EXPECT_FALSE(alone.Calculate(&v, 0, FALSE));
}

}  // namespace
