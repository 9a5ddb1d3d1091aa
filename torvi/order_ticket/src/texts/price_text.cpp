#include "order_ticket/price_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "win32/tchar.h"

namespace {

constexpr double kZero = 1e-7;
constexpr int kMostDecimals = 15;

int ClampedDecimals(int decimals) { return std::clamp(decimals, 0, kMostDecimals); }

// printf's "%.<decimals>f" of the value in the C locale, as long as it needs to be:
// std::to_chars writes the same digits without the C library's formatter.
std::string Printed(double value, int decimals) {
  char text[64];
  if (std::isfinite(value)) {
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    if (written.ec == std::errc()) return std::string(text, written.ptr);
  }
  const int length = std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  if (length < static_cast<int>(sizeof(text))) return std::string(text, static_cast<std::size_t>(length));
  std::string grown(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(grown.data(), grown.size(), "%.*f", decimals, value);
  grown.resize(static_cast<std::size_t>(length));
  return grown;
}

// A "," every three digits left of `end`, which is where the integer part ends.
void GroupDigits(std::string& text, std::size_t begin, std::size_t end) {
  for (std::size_t at = end; at > begin + 3; at -= 3) text.insert(at - 3, ",");
}

std::u16string Widened(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::u16string FormatPriceText(double value, int decimals, bool show_zero, bool grouping) {
  if (value == DBL_MAX) return std::u16string();
  const int places = ClampedDecimals(decimals);
  bool negative = value < 0;
  if (value > -kZero && value < kZero) {
    if (!show_zero) return std::u16string();
    value = 0;
    negative = false;
  }
  std::string text = Printed(value, places);
  if (!grouping) return Widened(text);
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  GroupDigits(text, 0, point == std::string::npos ? text.size() : point);
  // A value whose magnitude stays below one unit of the last place would show as a signed
  // zero: the sign goes, unless the value is that unit itself.
  const double unit = std::pow(0.1, places);
  const bool below_unit = value > -unit && std::fabs(std::fabs(value) - unit) >= DBL_EPSILON;
  if (negative && !below_unit) text.insert(0, "-");
  return Widened(text);
}

std::u16string FormatPriceText(double value, int decimals, bool show_zero_and_grouping) {
  return FormatPriceText(value, decimals, show_zero_and_grouping, show_zero_and_grouping);
}

std::u16string FormatShortestPriceText(double value) {
  std::string text = Printed(value, 10);
  const std::size_t point = text.find('.');
  std::size_t last = text.find_last_not_of('0');
  if (point != std::string::npos && last <= point) last = point + 1;
  const int count = point == std::string::npos ? 0 : static_cast<int>(last - point);
  return FormatPriceText(value, count, false, false);
}

double TruncateToDecimals(double value, int decimals) {
  std::string text = Printed(value, ClampedDecimals(decimals) + 1);
  if (!text.empty()) text.pop_back();
  return std::atof(text.c_str());
}

double WStringToDoubleNoCommas(const std::u16string& text) {
  std::u16string digits;
  digits.reserve(text.size());
  for (const char16_t c : text) {
    if (c != u',') digits.push_back(c);
  }
  return _wtof(digits.c_str());
}

double IntPow(double base, int exponent) { return exponent == 2 ? base * base : std::pow(base, exponent); }
