// Fixed-width narrow texts of the request records the balance models fill.

#ifndef TORVI_COMMON_API_SRC_BALANCES_RECORD_FIELD_TEXT_H_
#define TORVI_COMMON_API_SRC_BALANCES_RECORD_FIELD_TEXT_H_

#include <algorithm>
#include <cstring>
#include <string>

// `text` into the field, cut to its width less the terminator; the rest zero.
template <std::size_t N>
void SetFieldText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

#endif  // TORVI_COMMON_API_SRC_BALANCES_RECORD_FIELD_TEXT_H_
