/*
 * Moves text between UTF-16 strings and fixed-width fields, shortening on a character boundary
 * when writing and stopping at the field's width when reading.
 */
#include "texts/text_fields.h"

#include <algorithm>
#include <cstring>

#include "win32/code_page.h"

namespace order_ticket {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The length of the longest prefix of `text` within `limit` bytes that ends on a character
// boundary of the double-byte code page.
std::size_t AnsiPrefix(std::string_view text, std::size_t limit) {
  std::size_t at = 0;
  while (at < text.size()) {
    // Walking from the start is what tells a lead byte from a trail byte. With two double-byte
    // characters and a limit of 3, the first takes `at` to 2, the second would reach 4, and the
    // answer is 2.
    const std::size_t width = IsDBCSLeadByte(static_cast<BYTE>(text[at])) && at + 1 < text.size() ? 2 : 1;
    if (at + width > limit) break;
    at += width;
  }
  return at;
}

}  // namespace

std::size_t CopyWideText(WCHAR* buffer, std::size_t units, std::u16string_view text) {
  if (units == 0) return 0;
  std::size_t count = std::min(text.size(), units - 1);
  // With 3 units of room and "a" followed by a surrogate pair, count starts at 2 and drops to 1,
  // so no half pair is left.
  if (count > 0 && count < text.size() && IsHighSurrogate(text[count - 1])) --count;
  std::copy_n(text.data(), count, buffer);
  buffer[count] = u'\0';
  return count;
}

void CopyAnsiText(char* field, std::size_t size, const CString& text) {
  if (size == 0) return;
  const std::string ansi =
      win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())), CP_ACP);
  const std::size_t count = AnsiPrefix(ansi, size - 1);
  std::memcpy(field, ansi.data(), count);
  field[count] = '\0';
}

std::string_view FieldText(const char* field, std::size_t width) {
  const void* end = std::memchr(field, '\0', width);
  return std::string_view(field, end != nullptr ? static_cast<const char*>(end) - field : width);
}

CString WideFieldText(const char* field, std::size_t width) {
  return CString(win32::MultiByteToWide(FieldText(field, width), CP_ACP));
}

}  // namespace order_ticket
