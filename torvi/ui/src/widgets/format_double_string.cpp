#include "ui/widgets/format_double_string.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <string>

namespace {

// "," before every group of three digits of `digits`, counted from its end.
std::string GroupThousandDigits(std::string digits) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace

std::u16string FormatDoubleString(std::u16string& out, double value, int decimals, bool show_zero, bool separators) {
  out.clear();
  if (value == DBL_MAX) return out;
  const bool about_zero = value > -1e-7 && value < 1e-7;
  if (about_zero && !show_zero) return out;
  if (about_zero) value = 0;
  decimals = std::clamp(decimals, 0, 15);
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  // A loss too small to show at these decimals reads as zero, never as a gain: only a text
  // of nothing but zeros loses its sign.
  const bool all_zero = text.find_first_not_of("0.") == std::string::npos;
  if (separators) {
    const std::size_t point = text.find('.');
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    text = GroupThousandDigits(text.substr(0, whole)) + text.substr(whole);
  }
  if (negative && !all_zero) text.insert(0, "-");
  out.assign(text.begin(), text.end());
  return out;
}

std::u16string FormatDoubleString(std::u16string& out, double value, int decimals, bool flag) {
  return FormatDoubleString(out, value, decimals, flag, flag);
}

std::u16string FormatDoubleString(double value, int decimals, bool show_zero, bool separators) {
  std::u16string out;
  return FormatDoubleString(out, value, decimals, show_zero, separators);
}

std::u16string FormatDoubleToString(double value, int decimals, bool show_zero, bool separators) {
  return FormatDoubleString(value, decimals, show_zero, separators);
}

std::u16string FormatIntegerToString(int value, bool show_zero) {
  if (value == 0) return show_zero ? u"0" : u"";
  std::string text = std::to_string(value);
  const int first_digit = value < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > first_digit; at -= 3) {
    text.insert(static_cast<std::size_t>(at), ",");
  }
  return std::u16string(text.begin(), text.end());
}
