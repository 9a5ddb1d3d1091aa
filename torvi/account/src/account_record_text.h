// Texts into and out of the fixed-width fields of the API's records.

#ifndef TORVI_ACCOUNT_SRC_ACCOUNT_RECORD_TEXT_H_
#define TORVI_ACCOUNT_SRC_ACCOUNT_RECORD_TEXT_H_

#include <cstring>
#include <string>
#include <string_view>

#include "mfc/c_string.h"
#include "mfc/string_conversion.h"

namespace account {

// At most N - 1 characters, the rest of the field zero.
template <std::size_t N>
void StoreText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  text.copy(field, N - 1);
}

// Copies `text` into the field; false, the field untouched, when it does not fit with its
// terminating zero (a cut key would name another record).
template <std::size_t N>
bool FitText(char (&field)[N], std::string_view text) {
  if (text.size() >= N) return false;
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
  return true;
}

// A narrow field as wide text, with the ANSI code page; never past the field.
template <std::size_t N>
CString WideOf(const char (&field)[N]) {
  return CString(field, static_cast<int>(strnlen(field, N)));
}

// A narrow text as wide text, with the ANSI code page.
inline CString WideOf(const std::string& text) { return CString(static_cast<LPWSTR>(CA2W(text.c_str(), CP_ACP))); }

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_ACCOUNT_RECORD_TEXT_H_
