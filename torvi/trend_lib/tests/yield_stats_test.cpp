#include <gtest/gtest.h>

#include <cmath>

#include "bars_for_testing.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/strategy/yield_stats.h"

namespace {

using trend_test::DayBar;

// `count` day bars on consecutive dates from 2004-01-01 (calendar days: the statistics look at
// positions, and the beta only compares the dates of both arrays), closing at price(i).
template <typename Price>
CKData Series(int count, Price price) {
  CKData k(CKData::ktypeDay);
  CTrvTime day(2004, 1, 1, 0, 0, 0);
  for (int i = 0; i < count; ++i) {
    const float p = static_cast<float>(price(i));
    k.Add(DayBar(day.ToStockTimeDay(), p, p, p, p));
    day += CTrvTimeSpan(1, 0, 0, 0);
  }
  return k;
}

TEST(YieldStatsTest, YearYieldCoversTheWindowsBackToItsStart) {
  // Growth by 0.1 % a record: every 240-record window rises by the same factor.
  CKData k = Series(481, [](int i) { return 10.0 * std::pow(1.001, i); });
  double yield = -1;
  double deviation = -1;
  ASSERT_EQ(CalculateYieldYear(k, &yield, &deviation, 240, -1), 1);
  // The windows end at 480 down to 240: 241 of them, from record 240 to 480.
  const double ratio = std::pow(1.001, 240);
  EXPECT_NEAR(yield, std::pow(ratio, 240.0 / 241) - 1, 1e-4);
  EXPECT_NEAR(deviation, 0.0, 1e-3);
  EXPECT_EQ(CalculateYieldYear(k, &yield, &deviation, 241, -1), 0) << "start 239";
  EXPECT_EQ(CalculateYieldYear(k, &yield, &deviation, -1, -1), 0) << "every record from 0";
  EXPECT_EQ(CalculateYieldYear(k, nullptr, nullptr, 240, 481), 0) << "end beyond the records";
  EXPECT_EQ(CalculateYieldYear(k, nullptr, nullptr, 240, 480), 1) << "null outputs";
}

TEST(YieldStatsTest, ConstantSeriesHasNoYieldAndNoSpread) {
  CKData k = Series(481, [](int) { return 7.5; });
  double yield = -1;
  double deviation = -1;
  ASSERT_EQ(CalculateYieldYear(k, &yield, &deviation, 240, -1), 1);
  EXPECT_DOUBLE_EQ(yield, 0.0);
  EXPECT_DOUBLE_EQ(deviation, 0.0);
  ASSERT_EQ(CalculateYieldDay(k, &yield, &deviation, 240, -1), 1);
  EXPECT_DOUBLE_EQ(yield, 0.0);
  EXPECT_DOUBLE_EQ(deviation, 0.0);
}

TEST(YieldStatsTest, DayYieldAndSpreadOfAlternatingReturns) {
  // Up 10 % and down again: from record 2 to 300, 149 returns of +0.1 and 150 of -1/11.
  CKData k = Series(301, [](int i) { return i % 2 ? 11.0 : 10.0; });
  double yield = 1;
  double deviation = 0;
  ASSERT_EQ(CalculateYieldDay(k, &yield, &deviation, 298, -1), 1);
  EXPECT_NEAR(yield, 0.0, 1e-9) << "first and last close are equal";
  const double up = 0.1;
  const double down = -1.0 / 11;
  const double mean = (149 * up + 150 * down) / 299;
  EXPECT_NEAR(deviation, std::sqrt((149 * up * up + 150 * down * down) / 299 - mean * mean), 1e-6);
  EXPECT_EQ(CalculateYieldDay(k, &yield, &deviation, 300, -1), 0) << "start at the first record";
  // Records without a price give no return: fewer returns than records asked for.
  CKData gaps = Series(301, [](int i) { return i % 10 == 0 ? 0.0 : 10.0; });
  EXPECT_EQ(CalculateYieldDay(gaps, &yield, &deviation, 100, -1), 0);
}

TEST(YieldStatsTest, BetaOfAStockMovingTwiceAsFarAsTheIndex) {
  auto indexPrice = [](int i) { return 1000.0 + 100.0 * std::sin(i / 7.0); };
  CKData index = Series(400, indexPrice);
  CKData stock = Series(400, [&](int i) { return 10.0 + 2 * (indexPrice(i) - 1000.0) / 100.0; });
  double iy = 0;
  double id = 0;
  ASSERT_EQ(CalculateYieldDay(index, &iy, &id, 300, -1), 1);
  double beta = 0;
  ASSERT_EQ(CalculateBeiteDay(stock, index, iy, id, &beta, 300, -1), 1);
  EXPECT_GT(beta, 1.5);
  EXPECT_LT(beta, 2.5);
  ASSERT_EQ(CalculateYieldYear(index, &iy, &id, 100, -1), 1);
  EXPECT_EQ(CalculateBeiteYear(stock, index, iy, id, &beta, 100, -1), 1);
}

TEST(YieldStatsTest, BetaFailsAgainstAnIndexWithoutSpreadOrData) {
  CKData index = Series(400, [](int) { return 1000.0; });
  CKData stock = Series(400, [](int i) { return 10.0 + (i % 3); });
  CKData empty(CKData::ktypeDay);
  double beta = 123;
  EXPECT_EQ(CalculateBeiteDay(stock, index, 0.0, 0.0, &beta, 300, -1), 0);
  EXPECT_EQ(CalculateBeiteYear(stock, index, 0.0, 5e-9, &beta, 100, -1), 0);
  EXPECT_EQ(CalculateBeiteDay(stock, empty, 0.0, 0.1, &beta, 300, -1), 0);
  EXPECT_EQ(CalculateBeiteDay(stock, index, 0.0, 0.1, &beta, 300, 400), 0);
  EXPECT_DOUBLE_EQ(beta, 123);
}

}  // namespace
