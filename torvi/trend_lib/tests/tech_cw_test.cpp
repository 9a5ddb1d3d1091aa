/*
 * Checks the chip distribution, which spreads the volume of each bar over its price range and adds
 * the bars up per price level. The tests go from one bar by hand to the choice of the window,
 * whole windows compared with the independent sum in Chips, and the statistics drawn from finished
 * levels. Price levels travel as whole thousandths in arrays parallel to their volumes. Most
 * windows come from the same 400-bar walk.
 */
#include "trend_lib/tech/tech_cw.h"

#include <gtest/gtest.h>

#include "tech_test_support.h"

namespace {

using namespace tech_test;

// The chips at a price: each bar's volume spread as a triangle over its range.
double Chips(const Bars& b, int first, int last, double price, double step) {
  double sum = 0;
  for (int i = first; i <= last; ++i) {
    const double r = b[i].high - b[i].low;
    // A bar without a range has no triangle and would divide by zero below. The low and the high
    // themselves hold nothing.
    if (r <= 1e-8 || price <= b[i].low || price >= b[i].high) continue;
    // One level gets the part of the volume that its step covers, or all of it when the step is as
    // wide as the bar.
    const double v = step < r ? b[i].volume * step / r : b[i].volume;
    // The factor 4 makes the weight 2 at the middle and 0 at both ends, 1 on average, so the
    // levels together come to about the bar's volume.
    sum += v * 4 * std::min(price - b[i].low, b[i].high - price) / r;
  }
  return sum;
}

TEST(ChipDistribution, OneBarMakesATrianglePeakingAtTheMiddle) {
  CKData k = trend_test::Days({trend_test::DayBar(20240102, 11, 12, 10, 11, 1000)});
  CCW cw(&k);
  double chips = -1;
  ASSERT_TRUE(cw.CalculateCW(&chips, 0, 0, 11, 0.1));
  EXPECT_DOUBLE_EQ(chips, 100);  // 1000 x 0.1 / 2 x 4 x 1 / 2
  for (double end : {10.0, 12.0}) {
    ASSERT_TRUE(cw.CalculateCW(&chips, 0, 0, end, 0.1));
    EXPECT_EQ(chips, 0);
  }
  EXPECT_FALSE(cw.CalculateCW(&chips, 0, 1, 11, 0.1));
  EXPECT_FALSE(cw.PrepareCache(0, -1, FALSE));
}

TEST(ChipDistribution, TheWindowReachesBackUntilTheFloatTurnedOver) {
  CKData k = ToKData(Walk());
  CCW cw(&k);
  CStockInfo unknown;
  int start = -1, end = 99;
  ASSERT_TRUE(cw.GetRange(start, end, unknown));
  EXPECT_EQ(start, 0);  // 150 bars are never exceeded
  end = 299;
  ASSERT_TRUE(cw.GetRange(start, end, unknown));
  // The bar that takes the count past 150 is part of the window: 149 to 299 are 151 bars.
  EXPECT_EQ(start, 149);
  // An end beyond the data is pulled back to the last bar, so the argument is also an output.
  end = 5000;
  ASSERT_TRUE(cw.GetRange(start, end, unknown));
  EXPECT_EQ(end, 399);

  // With the float known the bars weigh their volumes: 1.5 x 1,000,000 shares.
  CStockInfo known;
  known.SetStockCode(TRV_MARKET_SHSE, u"600000");
  known.m_base.share_count_a = 1000000;
  Bars heavy = Walk();
  // Larger volumes let the turnover be reached within the last 100 bars.
  for (Bar& bar : heavy) bar.volume *= 10;
  CKData heavyData = ToKData(heavy);
  cw.SetKData(&heavyData);
  end = 399;
  ASSERT_TRUE(cw.GetRange(start, end, known));
  double traded = 0;
  // Walks back from the last bar and stops at the one that lifts the sum over 1,500,000; that bar
  // still counts.
  int expected = 399;
  while ((traded += heavy[expected].volume) <= 1500000) --expected;
  EXPECT_EQ(start, expected);
  EXPECT_GT(start, 300);
}

TEST(ChipDistribution, TheWholeWindowLevelByLevel) {
  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CCW cw(&k);
  CStockInfo unknown;
  CTrvDWordArray prices, volumes;
  double lo = 0, hi = 0, total = 0, percent = 0;
  ASSERT_TRUE(cw.CalculateCW(10, 39, unknown, 0.05, prices, volumes, &lo, &hi, &total, &percent));
  double low = walk[10].low, high = walk[10].high;
  for (int i = 10; i <= 39; ++i) {
    low = std::min(low, walk[i].low);
    high = std::max(high, walk[i].high);
  }
  double least = 1e300, most = -1e300, sum = 0;
  int levels = 0;
  // The bounds are narrowed to float before stepping, because prices and volumes are truncated to
  // whole numbers and a tiny difference could change one. The high itself is not a level.
  for (; static_cast<float>(low) + levels * 0.05 < static_cast<float>(high); ++levels) {
    const double price = static_cast<float>(low) + levels * 0.05;
    const double chips = Chips(walk, 10, 39, price, 0.05);
    ASSERT_LT(levels, prices.GetSize());
    EXPECT_EQ(prices[levels], static_cast<DWORD>(price * 1000));
    EXPECT_EQ(volumes[levels], static_cast<DWORD>(chips));
    least = std::min(least, chips);
    most = std::max(most, chips);
    sum += chips;
  }
  EXPECT_EQ(prices.GetSize(), levels);
  EXPECT_NEAR(total, sum, 1e-6);
  // The range gets a margin of 1 percent on each side, and its upper end is kept at least 3 above
  // the lower.
  EXPECT_NEAR(lo, least - std::fabs(least) * 0.01, 1e-6);
  EXPECT_NEAR(hi, std::max(most + std::fabs(most) * 0.01, lo + 3), 1e-6);
  // Without a share count 100 times the window's mean chips stand for the float: 30 bars of
  // the 150 that turn it over.
  EXPECT_NEAR(percent, 0.2, 1e-12);
}

TEST(ChipDistribution, ThePastWindowAndWhatOfItIsStillHeld) {
  CKData k = ToKData(Walk());
  CCW cw(&k);
  CStockInfo unknown;
  CTrvDWordArray prices, volumes;
  double percent = 0;
  ASSERT_TRUE(cw.CalculatePastCW(299, 50, unknown, 0.05, prices, volumes, nullptr, nullptr, nullptr, &percent));
  // 50 bars traded since, of the 150 that turn the float over.
  EXPECT_NEAR(percent, 1 - 50.0 / 150, 1e-12);
  EXPECT_GT(prices.GetSize(), 0);
  // Going back 300 bars from bar 299 would end the window before the first bar.
  EXPECT_FALSE(cw.CalculatePastCW(299, 300, unknown, 0.05, prices, volumes, nullptr, nullptr, nullptr, &percent));
  EXPECT_FALSE(cw.CalculateRecentCW(399, 401, unknown, 0.05, prices, volumes, nullptr, nullptr, nullptr, nullptr));
  // 400 bars ending at 399 start exactly at bar 0, while 401 would start at -1. Outputs not needed
  // may be null.
  EXPECT_TRUE(cw.CalculateRecentCW(399, 400, unknown, 0.05, prices, volumes, nullptr, nullptr, nullptr, nullptr));
}

TEST(ChipDistribution, VolumeRangeOverPriceLevels) {
  CKData k = trend_test::Days({trend_test::DayBar(20240102, 11, 12, 10, 11, 1000)});
  CCW cw(&k);
  double lo = 0, hi = 0;
  ASSERT_TRUE(cw.GetMinMaxInfo(0, 0, 10, 12, 0.5, &lo, &hi));
  EXPECT_DOUBLE_EQ(lo, 0);           // at 10
  EXPECT_DOUBLE_EQ(hi, 500 * 1.01);  // 1000 x 0.5 / 2 x 4 x 1 / 2 at 11
  // An empty price range and a step of zero are refused.
  EXPECT_FALSE(cw.GetMinMaxInfo(0, 0, 12, 12, 0.5, &lo, &hi));
  EXPECT_FALSE(cw.GetMinMaxInfo(0, 0, 10, 12, 0, &lo, &hi));
}

TEST(ChipStatistics, GainCostAndMass) {
  CTechDayArray prices{10000, 10100, 10200, 10300};
  CTechDayArray volumes{0, 5, 15, 0};
  double v = -1;
  ASSERT_TRUE(CCW::StatGainPercent(&v, prices, volumes, 9));
  EXPECT_EQ(v, 0);
  ASSERT_TRUE(CCW::StatGainPercent(&v, prices, volumes, 11));
  EXPECT_EQ(v, 1);
  // The level at the given price counts as gained: 5 of 20.
  ASSERT_TRUE(CCW::StatGainPercent(&v, prices, volumes, 10.1));
  EXPECT_DOUBLE_EQ(v, 0.25);
  ASSERT_TRUE(CCW::StatCostAverage(&v, prices, volumes));
  // Weighted by volume: (50.5 + 153) / 20 = 10.175.
  EXPECT_DOUBLE_EQ(v, (10.1 * 5 + 10.2 * 15) / 20);
  double lower = 0, upper = 0, mass = 0;
  // Even for the whole volume the empty outer levels are left out. The mass is the width of that
  // band over the full price span, 0.1 / 0.3.
  ASSERT_TRUE(CCW::StatMass(&lower, &upper, &mass, prices, volumes, 1));
  EXPECT_DOUBLE_EQ(lower, 10.1);
  EXPECT_DOUBLE_EQ(upper, 10.2);
  EXPECT_NEAR(mass, 0.1 / 0.3, 1e-12);
  EXPECT_FALSE(CCW::StatMass(&lower, &upper, &mass, prices, volumes, 1.5));
  CTechDayArray shorter{1};
  EXPECT_FALSE(CCW::StatMass(&lower, &upper, &mass, prices, shorter, 0.5));
  CTrvDWordArray none;
  // Empty arrays succeed, unlike arrays of different lengths.
  EXPECT_TRUE(CCW::StatMass(&lower, &upper, &mass, none, none, 0.5));
}

}  // namespace
