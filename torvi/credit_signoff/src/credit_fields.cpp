/*
 * Converts between the records' fixed-width fields and text. Reading stops at the first zero or at
 * the field's width, so a field filled to its last character needs no terminator. Writing takes
 * ANSI bytes, and CopyWhole stores them whole or not at all.
 */
#include "credit_fields.h"

#include <algorithm>
#include <cstring>

#include "win32/code_page.h"

namespace credit_fields {

CString Wide(const char* field, std::size_t width) {
  const char* end = std::find(field, field + width, '\0');
  return CString(win32::MultiByteToWide(std::string_view(field, static_cast<std::size_t>(end - field)), CP_ACP));
}

CString WideField(const WCHAR* field, std::size_t width) {
  const WCHAR* end = std::find(field, field + width, u'\0');
  return CString(std::u16string_view(field, static_cast<std::size_t>(end - field)));
}

std::string Narrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                CP_ACP);
}

std::string NarrowCut(const CString& text, std::size_t bytes) {
  std::u16string_view rest(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  std::string out;
  // Character by character (a surrogate pair as one), so that a multi-byte character is
  // never split.
  while (!rest.empty()) {
    std::size_t take = 1;
    if (rest.size() > 1 && rest[0] >= 0xD800 && rest[0] < 0xDC00) take = 2;
    const std::string piece = win32::WideToMultiByte(rest.substr(0, take), CP_ACP);
    // The whole piece must fit. With a limit of 5 and three two-byte characters, the sizes run 2,
    // 4, 6, so the third is dropped and 4 bytes come back.
    if (out.size() + piece.size() > bytes) break;
    out += piece;
    rest.remove_prefix(take);
  }
  return out;
}

bool CopyWhole(char* field, std::size_t width, const std::string& text) {
  std::memset(field, 0, width);
  // One byte is kept for the zero: a field of 8 takes at most 7 bytes.
  if (text.size() + 1 > width) return false;
  std::memcpy(field, text.data(), text.size());
  return true;
}

}  // namespace credit_fields
