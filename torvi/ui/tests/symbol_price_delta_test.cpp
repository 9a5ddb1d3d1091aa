// The price stepper on decimal and fraction grids, one table of cases: a step up, a step
// down, or a price pulled onto the grid.
#include <gtest/gtest.h>

#include "ui/widgets/symbol_price_delta.h"

namespace {

enum class Step { kNext, kPrev, kValid };

struct PriceCase {
  const char* name;
  Step step;
  double price;
  int ticks_per_point;
  double tick;
  int places;
  double expected;
  // The held price afterwards, when it is not the result.
  double held = -1e300;
};

const PriceCase kCases[] = {
    // Decimal pricing.
    {"no tick: one unit of two places", Step::kNext, 1.23, 0, 0.0, 2, 1.24},
    {"no tick: one unit of three places", Step::kNext, 1.234, 0, 0.0, 3, 1.235},
    {"no tick: down one unit", Step::kPrev, 1.24, 0, 0.0, 2, 1.23},
    {"tick 0.05", Step::kNext, 12.30, 0, 0.05, 2, 12.35},
    {"100 ticks per point is decimal", Step::kNext, 5.3, 100, 0.1, 1, 5.4},
    {"100 ticks per point is decimal, down", Step::kPrev, 5.3, 100, 0.1, 1, 5.2},
    {"10 ticks per point is decimal", Step::kNext, 5.3, 10, 0.1, 1, 5.4},
    {"-10 ticks per point is a fraction", Step::kNext, 5.3, -10, 0.1, 1, 6.0},
    {"decimal grid moves down to the tick", Step::kValid, 12.347, 0, 0.05, 2, 12.30},
    {"decimal grid towards 0 below 0", Step::kValid, -12.347, 0, 0.05, 2, -12.30},
    {"decimal price just under a unit", Step::kValid, 12.3499999999, 0, 0.05, 2, 12.35},
    {"decimal price just under a cent", Step::kValid, 12.3499999999, 0, 0.01, 2, 12.35},
    {"decimal grid without a tick: only cut to the places", Step::kValid, 12.3478, 0, 0.0, 2, 12.34},
    // 32nds, two places, one 32nd a tick.
    {"32nds: last numerator carries", Step::kNext, 99.31, 32, 0.01, 2, 100.00},
    {"32nds: one up", Step::kNext, 99.30, 32, 0.01, 2, 99.31},
    {"32nds: whole point down", Step::kPrev, 99.00, 32, 0.01, 2, 98.31},
    {"32nds: one down", Step::kPrev, 99.05, 32, 0.01, 2, 99.04},
    {"32nds: zero down", Step::kPrev, 0.00, 32, 0.01, 2, -0.01},
    {"32nds: zero up", Step::kNext, 0.00, 32, 0.01, 2, 0.01},
    {"32nds: below 0 down one", Step::kPrev, -0.01, 32, 0.01, 2, -0.02},
    {"32nds: below 0 down across the point", Step::kPrev, -0.31, 32, 0.01, 2, -1.00},
    {"32nds: below 0 up across the point", Step::kNext, -1.00, 32, 0.01, 2, -0.31},
    {"32nds: below 0 up one", Step::kNext, -0.02, 32, 0.01, 2, -0.01},
    {"32nds: below -1 down one", Step::kPrev, -1.00, 32, 0.01, 2, -1.01},
    {"quarters in one place: whole point down", Step::kPrev, 5.0, 4, 0.1, 1, 4.3},
    {"quarters in one place: last carries", Step::kNext, 4.3, 4, 0.1, 1, 5.0},
    {"off the grid: no numerator, no step up", Step::kNext, 99.305, 32, 0.01, 2, 99.305},
    {"off the grid below 0: no step down", Step::kPrev, -0.305, 32, 0.01, 2, -0.305},
    {"32nds: on the grid stays", Step::kValid, 99.31, 32, 0.01, 2, 99.31},
    {"32nds: numerator past 31 carries", Step::kValid, 99.35, 32, 0.01, 2, 100.03},
    {"32nds: mirrored below 0", Step::kValid, -99.35, 32, 0.01, 2, -100.03},
    {"32nds by 2: down to the tick", Step::kValid, 99.31, 32, 0.02, 2, 99.30},
    {"32nds: just under a point is the point", Step::kValid, 99.9999999999, 32, 0.01, 2, 100.0},
    {"32nds: 101 and 16/32 stays", Step::kValid, 101.16, 32, 0.01, 2, 101.16},
    {"32nds: 40/32 is a point and 8/32", Step::kValid, 101.40, 32, 0.01, 2, 102.08},
    {"32nds by 2: 15/32 down to 14/32", Step::kValid, 101.15, 32, 0.02, 2, 101.14},
    {"32nds: no numerator", Step::kValid, 99.305, 32, 0.01, 2, 0.0, 99.305},
    {"32nds: a negative tick", Step::kValid, 99.31, 32, -0.02, 2, 0.0, 99.31},
    // The missing price has no grid.
    {"missing price: no fraction step", Step::kNext, 1.7976931348623157e308, 32, 0.01, 2, 1.7976931348623157e308},
    {"missing price: nothing to pull", Step::kValid, 1.7976931348623157e308, 0, 0.01, 2, 0.0, 1.7976931348623157e308},
};

class SymbolPriceDeltaTest : public testing::TestWithParam<PriceCase> {};

TEST_P(SymbolPriceDeltaTest, StepsAndPullsPricesOnTheGrid) {
  const PriceCase& c = GetParam();
  SymbolPriceDelta delta(c.price, c.ticks_per_point, c.tick, c.places);
  double result = 0;
  switch (c.step) {
    case Step::kNext:
      result = delta.NextPrice();
      break;
    case Step::kPrev:
      result = delta.PrevPrice();
      break;
    case Step::kValid:
      result = delta.GetValidPrice();
      break;
  }
  EXPECT_NEAR(result, c.expected, 1e-9);
  EXPECT_NEAR(delta.GetPrice(), c.held == -1e300 ? c.expected : c.held, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolPriceDeltaTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PriceCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(SymbolPriceDeltaTextTest, ThePriceIsWrittenWithItsDecimalPlaces) {
  EXPECT_EQ(SymbolPriceDelta(100, 0, 0.01, 2).GetPriceText(), "100.00");
  EXPECT_EQ(SymbolPriceDelta(99.31, 32, 0.01, 2).GetPriceText(), "99.31");
}

TEST(SymbolPriceDeltaTextTest, DecimalTicksPerPointAreZeroAndPowersOfTen) {
  for (int d : {0, 1, 10, 100, 1000}) EXPECT_TRUE(SymbolPriceDelta::IsDecimalTickPerPoint(d)) << d;
  for (int d : {-10, -1, 4, 8, 32, 64, 128, 20, 110}) EXPECT_FALSE(SymbolPriceDelta::IsDecimalTickPerPoint(d)) << d;
}

}  // namespace
