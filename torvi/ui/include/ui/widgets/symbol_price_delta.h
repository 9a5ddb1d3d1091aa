// SymbolPriceDelta: one step of a price on its symbol's price grid. Built on the stack for
// one operation, which works on the held price, stores its result back and returns it.
//
// The grid: ticks per point 0 or a power of ten means decimal pricing (steps of the tick
// size, or of one unit of the last decimal place when there is none); any other value,
// a negative one too, means fraction pricing in the decimal-coded form, where the digits
// after the point count the numerator (with 32 ticks per point and two places 99.31 is
// 99 31/32 and 99.32 is no price; negative prices are mirrored). The tick size is written
// in the same form (one 32nd with two places is 0.01). Comparisons allow 1e-7.
//
// A fraction whose digits are not a whole numerator (a price off the grid) leaves
// NextPrice and PrevPrice without effect and makes GetValidPrice answer 0.0. No step
// checks that its result lies on the grid or above 0. No shared state: any thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_SYMBOL_PRICE_DELTA_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_SYMBOL_PRICE_DELTA_H_

#include <string>

class SymbolPriceDelta {
 public:
  SymbolPriceDelta(double price, int ticksPerPoint, double tickSize, int decimalPlaces);
  virtual ~SymbolPriceDelta();

  // One tick up, one tick down.
  double NextPrice();
  double PrevPrice();
  // The price pulled towards 0 onto the tick grid (a fraction numerator that reaches the
  // denominator carries into whole points: 99.35 in 32nds is 100.03); 0.0 on failure.
  double GetValidPrice();
  // The held price with as many decimals as the decimal places ("100.00").
  std::string GetPriceText() const;

  double GetPrice() const { return m_price; }
  // 0, or a power of ten (trailing decimal zeros stripped, it is 1).
  static bool IsDecimalTickPerPoint(int ticksPerPoint);

 private:
  bool IsDecimal() const { return IsDecimalTickPerPoint(m_ticksPerPoint); }

  double m_price;
  int m_ticksPerPoint;
  double m_tickSize;
  int m_decimalPlaces;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_SYMBOL_PRICE_DELTA_H_
