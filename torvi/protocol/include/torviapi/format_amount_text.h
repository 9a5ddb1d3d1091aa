// FormatAmountText: the one display form of an amount or a price, so that every library
// shows the same figure alike: the no-value marker (DBL_MAX) is the empty text, a value
// within 1e-7 of zero is 0 (or the empty text when zero is not to be shown), the C
// library's rounding at `decimals` places, and with `thousands` a "," every three integer
// digits and no minus sign on a text whose digits are all zero.
//
// Header-only, stateless; any thread. One of the shared protocol headers (torvi_protocol).

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_FORMAT_AMOUNT_TEXT_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_FORMAT_AMOUNT_TEXT_H_

#include <cfloat>
#include <cstdio>
#include <string>

#include "mfc/c_string.h"

inline CStringW FormatAmountText(double value, int decimals, bool zeroAsText, bool thousands) {
  if (value == DBL_MAX) return CStringW();
  bool negative = value < 0;
  if (value > -1e-7 && value < 1e-7) {
    if (!zeroAsText) return CStringW();
    value = 0;
    negative = false;
  }
  char pattern[16];
  std::snprintf(pattern, sizeof(pattern), "%%.%df", decimals);
  char printed[512];
  std::snprintf(printed, sizeof(printed), pattern, value);
  std::string text(printed);
  if (thousands) {
    if (negative && !text.empty() && text[0] == '-') text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::size_t integer_length = point == std::string::npos ? text.size() : point;
    for (std::size_t at = integer_length; at > 3; at -= 3) text.insert(at - 3, ",");
    if (negative && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
  }
  return CStringW(std::u16string(text.begin(), text.end()).c_str());
}

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_FORMAT_AMOUNT_TEXT_H_
