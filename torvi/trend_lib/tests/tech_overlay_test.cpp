/*
 * Checks the techniques drawn over the price in two ways: against independent formulas on each bar
 * of the shared walk, and against numbers worked by hand on short series. A table row pairs a
 * factory with a reference function, and the parameterized test hands both to
 * ExpectMatchesReference. A reference returns nullopt where the technique has to refuse, so the
 * first computing bar is tested along with the values. The index test works on static members that
 * outlive it, so it clears them first and detaches its local database at the end.
 */
#include "trend_lib/tech/tech_overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "facade_fixtures.h"
#include "tech_test_support.h"

namespace {

using namespace tech_test;

// The caller owns the new object; ExpectMatchesReference puts it in a unique_ptr. The kind has to
// be set before the first Calculate.
CMA* Ema(CKData* k) {
  auto* ma = new CMA(k);
  ma->m_nKind = CMA::typeEXPMA;
  return ma;
}

Reference SimpleAverage(int n) {
  return [n](const Bars& b, int i) -> Values {
    if (i + 1 < n) return std::nullopt;
    return One(Mean(b, i, n));
  };
}

Reference ExponentialAverage(int n) {
  return [n](const Bars& b, int i) -> Values {
    if (i + 1 < n) return std::nullopt;
    // The recursion starts at the close of bar 0 and not n bars back, so the first n - 1 bars feed
    // the result although they give none themselves. For n = 12 the old value weighs 11/13 and the
    // new close 2/13.
    double e = b[0].close;
    for (int k = 1; k <= i; ++k) e = (n - 1.0) / (n + 1) * e + 2.0 / (n + 1) * b[k].close;
    return One(e);
  };
}

// Rows with 0 days leave the technique's own parameters at their defaults, so constants such as 24
// and 20 in the lambdas have to follow those defaults.
const ReferenceCase kOverlayCases[] = {
    {"MA5", Make<CMA>(), 1, 5, SimpleAverage(5)},
    {"MA20", Make<CMA>(), 1, 20, SimpleAverage(20)},
    {"EMA3", [](CKData* k) { return Ema(k); }, 1, 3, ExponentialAverage(3)},
    {"EMA12", [](CKData* k) { return Ema(k); }, 1, 12, ExponentialAverage(12)},
    {"BBI", Make<CBBI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 24) return std::nullopt;
       return One((Mean(b, i, 3) + Mean(b, i, 6) + Mean(b, i, 12) + Mean(b, i, 24)) / 4);
     }},
    {"BOLL", Make<CBOLL>(), 3, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 20) return std::nullopt;
       const double m = Mean(b, i, 20);
       double squares = 0;
       for (int k = i - 19; k <= i; ++k) squares += (b[k].close - m) * (b[k].close - m);
       const double s = std::sqrt(squares / 19);
       return std::vector<double>{m, m + 2 * s, m - 2 * s};
     }},
    {"PV", Make<CPV>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       const Bar& bar = b[i];
       if (bar.volume <= 1e-8 || bar.amount <= 1e-8) return std::nullopt;
       double p = bar.amount / bar.volume;
       int steps = 0;
       // Powers of ten bring the price into the bar's range, and the shared step counter makes
       // both loops end. In a bar from 95 to 105 a price of 1000 becomes 100, while 50 goes up to
       // 500 and back to 50, still under the low, so the mean of open, high, low and close takes
       // its place.
       for (; p < bar.low && steps < 10; ++steps) p *= 10;
       for (; p > bar.high && steps < 20; ++steps) p /= 10;
       return One(bar.low > p ? (bar.open + bar.high + bar.low + bar.close) / 4 : p);
     }},
};

class OverlayReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(OverlayReference, EveryBarOfTheWalkAgreesWithTheDefinition) { ExpectMatchesReference(GetParam(), Walk()); }

INSTANTIATE_TEST_SUITE_P(Overlay, OverlayReference, ::testing::ValuesIn(kOverlayCases), PrintCase);

TEST(MovingAverage, SimpleNeedsItsDaysThenAveragesThem) {
  CKData k = ToKData(ClosesBars(Range(10, 5)));
  CMA ma(&k);
  double v = 0;
  EXPECT_FALSE(ma.Calculate(&v, 3, 5, FALSE));
  ASSERT_TRUE(ma.Calculate(&v, 4, 5, FALSE));
  EXPECT_DOUBLE_EQ(v, 12);
}

TEST(MovingAverage, ExponentialFromBarZeroOrOneStepFromTheBarBefore) {
  CKData k = ToKData(ClosesBars({10, 11, 12}));
  CMA ma(&k);
  ma.m_nKind = CMA::typeEXPMA;
  double v = 0;
  EXPECT_FALSE(ma.Calculate(&v, 0, 3, FALSE));
  EXPECT_FALSE(ma.Calculate(&v, 1, 3, FALSE));
  ASSERT_TRUE(ma.Calculate(&v, 2, 3, FALSE));
  EXPECT_DOUBLE_EQ(v, 11.25);  // through 10 and 10.5
  // With TRUE the variable is also an input, here the average of bar 1: half of 10.5 plus half of
  // 12 is 11.25.
  v = 10.5;
  ASSERT_TRUE(ma.Calculate(&v, 2, 3, TRUE));
  EXPECT_DOUBLE_EQ(v, 11.25);
}

TEST(Bollinger, BandsAreTwoSampleDeviationsAroundTheAverage) {
  CKData k = ToKData(ClosesBars(Range(1, 20)));
  CBOLL boll(&k);
  double mid = 0, up = 0, down = 0;
  ASSERT_TRUE(boll.Calculate(&mid, &up, &down, 19, FALSE));
  EXPECT_DOUBLE_EQ(mid, 10.5);
  // The squared distances from 10.5 add up to 665; 665 / 19 is 35, and twice its root is 11.83216.
  EXPECT_NEAR(up, 22.33216, 1e-5);
  EXPECT_NEAR(down, -1.33216, 1e-5);
  EXPECT_FALSE(boll.Calculate(&mid, &up, &down, 18, FALSE));
}

TEST(Bollinger, EqualClosesMakeTheBandsCoincide) {
  CKData k = ToKData(ClosesBars(std::vector<double>(20, 7.5)));
  CBOLL boll(&k);
  double mid = 0, up = 0, down = 0;
  ASSERT_TRUE(boll.Calculate(&mid, &up, &down, 19, FALSE));
  EXPECT_DOUBLE_EQ(mid, 7.5);
  EXPECT_DOUBLE_EQ(up, 7.5);
  EXPECT_DOUBLE_EQ(down, 7.5);
}

TEST(Bollinger, OneDayIsInvalidAndTwentyAreUsedAndKept) {
  CKData k = ToKData(ClosesBars(Range(1, 20)));
  CBOLL boll(&k);
  boll.m_nMADays = 1;
  EXPECT_FALSE(boll.IsValidParameters());
  double mid = 0;
  // Bar 18 has 19 closes, too few for the 20 days that replace the invalid 1. The replacement
  // stays in the member even though this call fails.
  EXPECT_FALSE(boll.Calculate(&mid, nullptr, nullptr, 18, FALSE));
  EXPECT_EQ(boll.m_nMADays, 20);
  ASSERT_TRUE(boll.Calculate(&mid, nullptr, nullptr, 19, FALSE));
  EXPECT_DOUBLE_EQ(mid, 10.5);
}

TEST(AveragePrice, AmountOverVolumeWithinTheBarElseNothing) {
  CKData k = trend_test::Days({trend_test::DayBar(20240102, 100, 105, 95, 101, 10000, 1000000),
                               trend_test::DayBar(20240103, 100, 105, 95, 101, 0, 1000000)});
  CPV pv(&k);
  double v = 0;
  ASSERT_TRUE(pv.Calculate(&v, 0, FALSE));
  EXPECT_DOUBLE_EQ(v, 100);
  EXPECT_FALSE(pv.Calculate(&v, 1, FALSE));
}

TEST(KLine, RangeOfTheBarsWidenedByOnePercent) {
  CKData k =
      trend_test::Days({trend_test::DayBar(20240102, 12, 20, 10, 15), trend_test::DayBar(20240103, 12, 18, 11, 15)});
  CKLine kline(&k);
  double lo = 0, hi = 0;
  ASSERT_TRUE(kline.GetMinMaxInfo(0, 1, &lo, &hi));
  // The one percent is taken of the range, not of each price: from 10 to 20 it is 0.1 on either
  // side.
  EXPECT_DOUBLE_EQ(lo, 9.9);
  EXPECT_DOUBLE_EQ(hi, 20.1);
  EXPECT_FALSE(kline.GetMinMaxInfo(0, 2, &lo, &hi));
}

// Window 4: lows 10, 9, 11, 12 and highs 12, 13, 14, 15 start an up trend at bar 3; bar 4's
// low of 9 is below the continued SAR (9 + 0.02 x (15 - 9) = 9.12), a turn; bar 5 starts the
// down trend at the highest high of bars 2 to 5.
CKData SarTurn() {
  return trend_test::Days({
      trend_test::DayBar(20240102, 11, 12, 10, 11),
      trend_test::DayBar(20240103, 11, 13, 9, 12),
      trend_test::DayBar(20240104, 12, 14, 11, 13),
      trend_test::DayBar(20240105, 13, 15, 12, 14),
      trend_test::DayBar(20240108, 14, 16, 9, 10),
      trend_test::DayBar(20240109, 10, 14, 8, 9),
  });
}

TEST(StopAndReverse, StartsAtTheWindowsLowestLowThenFollowsAndTurns) {
  CKData k = SarTurn();
  CSAR sar(&k);
  double v = 0;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(sar.Calculate(&v, i, FALSE)) << i;
  ASSERT_TRUE(sar.Calculate(&v, 3, FALSE));
  EXPECT_DOUBLE_EQ(v, 9);
  // TRUE continues from the call before, so the bars must be asked in the order 3, 4, 5.
  ASSERT_TRUE(sar.Calculate(&v, 4, TRUE));
  EXPECT_DOUBLE_EQ(v, 9.12);
  ASSERT_TRUE(sar.Calculate(&v, 5, TRUE));
  EXPECT_DOUBLE_EQ(v, 16);
}

TEST(StopAndReverse, SignalsTheTurnOutOfAnUpTrend) {
  CKData k = SarTurn();
  CSAR sar(&k);
  UINT code = 0;
  EXPECT_EQ(sar.GetSignal(3, &code), 0);
  EXPECT_EQ(sar.GetSignal(4, &code), -10);
  EXPECT_EQ(code, CTechnique::BearTrend);
  EXPECT_EQ(sar.GetSignal(5, &code), 0);
  // The whole run is rebuilt on every call, whatever was computed before.
  double v = 0;
  ASSERT_TRUE(sar.Calculate(&v, 5, FALSE));
  EXPECT_DOUBLE_EQ(v, 16);
}

TEST(IndexOverlay, PreparesBothIndexesAndReloadsThemWhenTheStockChanges) {
  trend_test::FacadeForTesting db;
  trend_test::FixtureStore* store = db.SetMain(new trend_test::FixtureStore);
  store->days = trend_test::DaysFrom(trend_test::At(2005, 6, 1), 20);
  // The count runs over the store's whole log, so loads() is a running total: 4 after the first
  // call, 6 more after the change of stock.
  const auto loads = [store] { return std::count(store->asked.begin(), store->asked.end(), "kdata"); };
  CDJ dj;
  // These statics may still hold what an earlier test left, which would upset the load counts
  // below.
  CDJ::m_strCodeOrg.Empty();
  CDJ::m_stockSha.Clear();
  CDJ::m_stockSzn.Clear();
  // The day and one-minute bars of both indexes, then nothing more while the code stays.
  EXPECT_TRUE(dj.PrepareStockData(&db, u"600000", CKData::ktypeDay, 2, 1, 0, 0));
  EXPECT_EQ(loads(), 4);
  EXPECT_TRUE(dj.PrepareStockData(&db, u"600000", CKData::ktypeDay, 2, 1, 0, 0));
  EXPECT_EQ(loads(), 4);
  EXPECT_EQ(CDJ::m_stockSha.GetKDataDay().GetCurFormat(), CKData::formatXDRup);
  // Another stock reloads both, the week bars of the plain format from the store.
  EXPECT_TRUE(dj.PrepareStockData(&db, u"000001", CKData::ktypeWeek, 1, 3, 0, 0));
  EXPECT_EQ(loads(), 10);
  EXPECT_EQ(CDJ::m_stockSha.GetKDataWeek().GetMaindataType(), CKData::mdtypeAverage);
  EXPECT_EQ(trend_test::Utf8(CDJ::m_stockSha.GetStockCode()), "1A0001");
  EXPECT_EQ(CDJ::m_stockSzn.GetStockInfo().GetMarket(), TRV_MARKET_SZSE);
  EXPECT_EQ(trend_test::Utf8(CDJ::m_stockSzn.GetStockCode()), "399001");
  EXPECT_EQ(trend_test::Utf8(CDJ::m_strCodeOrg), "000001");
  // The static stocks live on after db is destroyed, so they must not keep its address.
  CDJ::m_stockSha.SetDatabase(nullptr);
  CDJ::m_stockSzn.SetDatabase(nullptr);
}

}  // namespace
