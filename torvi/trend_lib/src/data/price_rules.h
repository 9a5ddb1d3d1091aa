// Rules on prices shared by the bars, the stock information and the stock-list columns.

#ifndef TORVI_TREND_LIB_SRC_DATA_PRICE_RULES_H_
#define TORVI_TREND_LIB_SRC_DATA_PRICE_RULES_H_

#include <cmath>

namespace trv {

constexpr double kAbsent = 1e-8;
// The no-value marker of the annual gains and the beta of a stock.
constexpr double kUnset = 2147483648.0;

// When a stored value counts as present: above 1e-8, not 0, always, or not the marker.
enum class ValueTest { kPositive, kNonZero, kAlways, kSet };

inline bool IsPresent(ValueTest test, double v) {
  switch (test) {
    case ValueTest::kPositive:
      return v > kAbsent;
    case ValueTest::kNonZero:
      return std::fabs(v) > kAbsent;
    case ValueTest::kSet:
      return std::fabs(kUnset - v) > kAbsent;
    default:
      return true;
  }
}

// amount / volume brought into the bar's range: with volumes counted in hands of 100 shares,
// or amounts in thousands, the plain quotient is off by powers of ten. Multiplied by 10 while
// below the low (at most 10 times), then divided while above the high (20 steps in all); a
// value still below the low gives the mean of the four prices.
inline double ScaledAverage(double average, double open, double high, double low, double close) {
  int steps = 0;
  for (; average < low && steps < 10; ++steps) average *= 10;
  for (; average > high && steps < 20; ++steps) average /= 10;
  if (average < low) average = (open + high + low + close) * 0.25;
  return average;
}

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_DATA_PRICE_RULES_H_
