// Texts into and out of the fixed-width fields of the API's records, and the upper-case
// form the owner tests compare users in.

#ifndef TORVI_ORDER_QUERY_SRC_ORDER_QUERY_TEXT_H_
#define TORVI_ORDER_QUERY_SRC_ORDER_QUERY_TEXT_H_

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "mfc/c_string.h"

namespace order_query {

// At most N - 1 characters, the rest of the field zero.
template <std::size_t N>
void StoreText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  text.copy(field, N - 1);
}

// A narrow field as wide text, with the ANSI code page; never past the field.
template <std::size_t N>
CString WideOf(const char (&field)[N]) {
  return CString(field, static_cast<int>(strnlen(field, N)));
}

inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_ORDER_QUERY_TEXT_H_
