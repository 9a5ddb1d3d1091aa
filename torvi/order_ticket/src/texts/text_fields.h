// Copies between texts and fixed-width buffers and record fields that never write past the
// buffer and never cut a character in two: a UTF-16 surrogate pair stays whole, and so does
// a double-byte character of the ANSI code page (GBK). The terminator always lies inside
// the buffer. Narrow fields are read up to their width even when the server filled them
// without a terminator. Stateless; any thread.

#ifndef TORVI_ORDER_TICKET_SRC_TEXTS_TEXT_FIELDS_H_
#define TORVI_ORDER_TICKET_SRC_TEXTS_TEXT_FIELDS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "mfc/c_string.h"
#include "win32/types.h"

namespace order_ticket {

// Writes at most `units` - 1 units of `text` and a terminator into `buffer`; nothing when
// `units` is 0. Answers the units written, terminator not counted.
std::size_t CopyWideText(WCHAR* buffer, std::size_t units, std::u16string_view text);

// `text` in the ANSI code page, at most `size` - 1 bytes of it, and a terminator.
void CopyAnsiText(char* field, std::size_t size, const CString& text);
template <std::size_t N>
void CopyAnsiField(char (&field)[N], const CString& text) {
  CopyAnsiText(field, N, text);
}
template <std::size_t N>
void CopyWideField(char16_t (&field)[N], const CString& text) {
  CopyWideText(field, N, std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

// The bytes of a narrow field up to its first zero or its width.
std::string_view FieldText(const char* field, std::size_t width);
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}
// The same, from the ANSI code page to UTF-16.
CString WideFieldText(const char* field, std::size_t width);
template <std::size_t N>
CString WideFieldText(const char (&field)[N]) {
  return WideFieldText(field, N);
}
// A wide field of a packed record up to its first zero or its width, copied out before use.
template <std::size_t N>
CString WideNameText(const WCHAR (&field)[N]) {
  WCHAR copy[N + 1] = {};
  for (std::size_t at = 0; at < N; ++at) copy[at] = field[at];
  return CString(copy);
}
// A copy of `text` into a narrow field, as it stands.
template <std::size_t N>
void CopyNarrowField(char (&field)[N], std::string_view text) {
  const std::size_t count = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, count);
  field[count] = '\0';
}
// `text` into the field when it fits with its terminator; false, and the field left alone,
// when it does not: a shortened account, symbol or price would name another order.
template <std::size_t N>
bool PutWhole(char (&field)[N], std::string_view text) {
  if (text.size() >= N) return false;
  CopyNarrowField(field, text);
  return true;
}

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_TEXTS_TEXT_FIELDS_H_
