#include "ui/widgets/symbol_price_delta.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr double kDeltaEpsilon = 1e-7;

// The grid of one operation, from the held values (n decimal places, D ticks per point).
struct Grid {
  double unit;          // u = 0.1 to the power n
  long long scale;      // s = 10 to the power n, truncated
  double wrap;          // W = "0." followed by the digits of D: one past the largest numerator
  long long tickUnits;  // the tick size times s, truncated
};

Grid GridOf(int ticksPerPoint, double tickSize, int decimalPlaces) {
  Grid grid{};
  grid.unit = std::pow(0.1, decimalPlaces);
  grid.scale = static_cast<long long>(std::pow(10.0, decimalPlaces));
  char text[32];
  std::snprintf(text, sizeof(text), "0.%d", ticksPerPoint);
  grid.wrap = std::strtod(text, nullptr);
  grid.tickUnits = static_cast<long long>(tickSize * static_cast<double>(grid.scale));
  return grid;
}

// Prices whose whole part has no integer (the missing-price value among them) have no
// numerator either: the fraction steps leave them alone.
bool HasWholePart(double price) { return std::isfinite(price) && std::fabs(price) < 9.0e18; }

long long Truncated(double price) { return static_cast<long long>(std::trunc(price)); }

// The whole part, taking a price just below its ceiling as the ceiling.
long long NearWhole(double price) {
  const double ceiling = std::ceil(price);
  return ceiling - price < kDeltaEpsilon ? static_cast<long long>(ceiling) : Truncated(price);
}

bool AtWholePoint(double price) {
  return std::fabs(price - static_cast<double>(NearWhole(price))) < kDeltaEpsilon ||
         std::ceil(price) - price < kDeltaEpsilon;
}

// The numerator the digits of `value` stand for, read as a person reads the number's
// six-digit general form (31.999999999999996 is 32); none when that is no whole number.
std::optional<long long> Numerator(double value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%g", value);
  errno = 0;
  char* end = nullptr;
  const long long numerator = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || errno != 0) return std::nullopt;
  return numerator;
}

}  // namespace

SymbolPriceDelta::SymbolPriceDelta(double price, int ticksPerPoint, double tickSize, int decimalPlaces)
    : m_price(price), m_ticksPerPoint(ticksPerPoint), m_tickSize(tickSize), m_decimalPlaces(decimalPlaces) {}

SymbolPriceDelta::~SymbolPriceDelta() = default;

bool SymbolPriceDelta::IsDecimalTickPerPoint(int ticksPerPoint) {
  if (ticksPerPoint == 0) return true;
  if (ticksPerPoint < 0) return false;
  while (ticksPerPoint % 10 == 0) ticksPerPoint /= 10;
  return ticksPerPoint == 1;
}

double SymbolPriceDelta::NextPrice() {
  const Grid grid = GridOf(m_ticksPerPoint, m_tickSize, m_decimalPlaces);
  if (IsDecimal()) {
    m_price += (m_ticksPerPoint != 0 || m_tickSize != 0.0) ? m_tickSize : grid.unit;
    return m_price;
  }
  if (!HasWholePart(m_price)) return m_price;
  if (m_price > 0) {
    const long long whole = Truncated(m_price);
    const auto numerator =
        Numerator((m_price - static_cast<double>(whole) + m_tickSize) * static_cast<double>(grid.scale));
    if (!numerator) return m_price;
    m_price = *numerator < m_ticksPerPoint ? m_price + m_tickSize : static_cast<double>(whole + 1);
  } else if (std::fabs(m_price) < kDeltaEpsilon) {
    m_price = m_tickSize;
  } else if (AtWholePoint(m_price)) {
    m_price = static_cast<double>(NearWhole(m_price) + 1) - (grid.wrap - m_tickSize);
  } else {
    m_price += m_tickSize;
  }
  return m_price;
}

double SymbolPriceDelta::PrevPrice() {
  const Grid grid = GridOf(m_ticksPerPoint, m_tickSize, m_decimalPlaces);
  if (IsDecimal()) {
    m_price -= (m_ticksPerPoint != 0 || m_tickSize != 0.0) ? m_tickSize : grid.unit;
    return m_price;
  }
  if (!HasWholePart(m_price)) return m_price;
  if (m_price > 0 && AtWholePoint(m_price)) {
    m_price = static_cast<double>(NearWhole(m_price) - 1) + grid.wrap - m_tickSize;
  } else if (m_price >= 0) {
    m_price -= m_tickSize;
  } else {
    const long long whole = Truncated(m_price);
    const auto numerator =
        Numerator((m_price - static_cast<double>(whole) - m_tickSize) * static_cast<double>(grid.scale));
    if (!numerator) return m_price;
    m_price = std::llabs(*numerator) >= m_ticksPerPoint ? static_cast<double>(whole - 1) : m_price - m_tickSize;
  }
  return m_price;
}

double SymbolPriceDelta::GetValidPrice() {
  const Grid grid = GridOf(m_ticksPerPoint, m_tickSize, m_decimalPlaces);
  const double scale = static_cast<double>(grid.scale);
  if (!HasWholePart(m_price * scale)) return 0.0;
  if (IsDecimal()) {
    const double scaled = m_price * scale;
    const double ceiling = std::ceil(scaled);
    long long units = static_cast<long long>(ceiling - scaled < kDeltaEpsilon ? ceiling : scaled);
    if (grid.tickUnits != 0) units -= units % grid.tickUnits;
    m_price = grid.scale != 0 ? static_cast<double>(units) / scale : static_cast<double>(units);
    return m_price;
  }
  if (AtWholePoint(m_price)) m_price = static_cast<double>(NearWhole(m_price));
  const auto numerator = Numerator((m_price - static_cast<double>(Truncated(m_price))) * scale);
  if (!numerator) return 0.0;
  const long long k = *numerator;
  const long long r = grid.tickUnits != 0 ? k % grid.tickUnits : 0;
  const long long q = m_ticksPerPoint != 0 ? k / m_ticksPerPoint : 0;
  const long long whole = NearWhole(m_price);
  if (r == 0 && q == 0) return m_price;
  if (q != 0) {
    m_price = static_cast<double>(k - q * m_ticksPerPoint - r) * grid.unit + static_cast<double>(whole + q);
    return m_price;
  }
  if (grid.tickUnits <= r) return 0.0;
  m_price = static_cast<double>(whole) + static_cast<double>(k - r) * grid.unit;
  return m_price;
}

std::string SymbolPriceDelta::GetPriceText() const {
  char format[16];
  std::snprintf(format, sizeof(format), "%%0.%df", m_decimalPlaces);
  char text[400];
  std::snprintf(text, sizeof(text), format, m_price);
  return text;
}
