// Rules on prices shared by the bars and the stock information.
#pragma once

namespace trv {

constexpr double kAbsent = 1e-8;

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
