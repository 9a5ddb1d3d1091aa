/*
 * Scales prices to whole units, with a clamp on the decimals and limits on the result so that the
 * integer casts stay in range.
 */
#include "quick/quick_grid.h"

#include <cmath>

#include "order_ticket/price_text.h"

namespace order_ticket {

long long CutScaled(double value, int decimals) {
  const int digits = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
  const double scaled = value * IntPow(10.0, digits);
  // NaN, infinity and sizes beyond long long (about 9.22e18) give 0, since casting them would be
  // undefined.
  if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e18) return 0;
  const double magnitude = std::floor(std::fabs(scaled) + 1e-6);
  return static_cast<long long>(scaled < 0 ? -magnitude : magnitude);
}

int TickUnits(double tick_size, int decimals) {
  const long long units = CutScaled(tick_size, decimals);
  if (units < 1) return 1;
  return units > 1000000000 ? 1000000000 : static_cast<int>(units);
}

}  // namespace order_ticket
