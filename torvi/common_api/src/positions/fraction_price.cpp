/*
 * Converts between decimal prices, prices whose decimals count ticks, and exact fractions.
 */
#include "common_api/fraction_price.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

double DecimalScale(int decimals) { return decimals == 2 ? 100.0 : std::pow(10.0, decimals); }

}  // namespace

bool IsPowerOfTen(int ticksPerPoint) {
  // Zero counts as a power of ten and must leave here, since 0 % 10 is 0 and the loop would never
  // end.
  if (ticksPerPoint == 0) return true;
  while (ticksPerPoint % 10 == 0) ticksPerPoint /= 10;
  return ticksPerPoint == 1;
}

// For 110.16 with 32 ticks and 2 decimals, 16/32 reduces to 1/2 and the result is 221/2. A
// ticksPerPoint of 0 makes boost::rational throw.
boost::rational<int> PriceToRational(double price, int ticksPerPoint, int decimals) {
  const int whole = static_cast<int>(price);
  const double tick_value = (price - whole) * DecimalScale(decimals);
  // Printing at six places and reading the integer digits back absorbs the noise of the
  // subtraction: 15.9999999 is 16 ticks, 15.4 is 15.
  char text[512];
  std::snprintf(text, sizeof(text), "%f", tick_value);
  const int ticks = std::atoi(text);
  const boost::rational<int> fraction(ticks, ticksPerPoint);
  return boost::rational<int>(fraction.denominator() * whole + fraction.numerator(), fraction.denominator());
}

// Rescales just the fraction: 110.5 with 32 ticks and 2 decimals gives 110 + 0.32 * 0.5 = 110.16.
double DecimalToTickPrice(double points, int ticksPerPoint, int decimals) {
  const double whole = std::trunc(points);
  const double factor = ticksPerPoint / DecimalScale(decimals);
  return whole + factor * (points - whole);
}
