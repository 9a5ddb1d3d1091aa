// Prices of symbols quoted in points and ticks. A fraction-type symbol (ticks per point not
// 0 and not a power of ten) writes its price's fractional digits as a tick count: with 32
// ticks and two decimals 97.16 is 97 and 16/32 points. The position records compute on the
// exact number of points and write averages back in that notation.
//
// Pure functions; any thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_FRACTION_PRICE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_FRACTION_PRICE_H_

#include <boost/rational.hpp>

// True for 0 and 1, 10, 100, ...: a decimal-type symbol.
bool IsPowerOfTen(int ticksPerPoint);
// The exact points a price in points-and-ticks notation stands for. The tick count is the
// fractional digits rounded to six places and truncated. ticksPerPoint 0 throws
// boost::bad_rational.
boost::rational<int> PriceToRational(double price, int ticksPerPoint, int decimals);
// Points written back in points-and-ticks notation.
double DecimalToTickPrice(double points, int ticksPerPoint, int decimals);

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_FRACTION_PRICE_H_
