/*
 * Shortens text to fit fixed-size fields by walking it one character at a time, with a surrogate
 * pair taken as one, so that no cut separates its halves.
 */
#include "client_info/client_info_edit_texts.h"

#include <string>

#include "win32/code_page.h"

namespace client_info {

namespace {

bool IsLead(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The length of the character that starts at `at`.
int CharLength(const CString& text, int at) { return at + 1 < text.GetLength() && IsLead(text[at]) ? 2 : 1; }

}  // namespace

CString CutNarrow(const CString& text, std::size_t size, UINT code_page) {
  if (size == 0) return CString();
  std::size_t bytes = 0;
  int at = 0;
  while (at < text.GetLength()) {
    const int length = CharLength(text, at);
    const std::u16string_view one(text.GetString() + at, static_cast<std::size_t>(length));
    const std::size_t more = win32::WideToMultiByte(one, code_page).size();
    // Using >= keeps a byte for the terminator: with size 4 and one-byte letters, "abcd" stops at
    // "abc" because 3 + 1 >= 4.
    if (bytes + more >= size) break;
    bytes += more;
    at += length;
  }
  return text.Left(at);
}

CString CutWide(const CString& text, std::size_t size) {
  if (size == 0) return CString();
  int at = 0;
  while (at < text.GetLength()) {
    const int length = CharLength(text, at);
    if (static_cast<std::size_t>(at + length) >= size) break;
    at += length;
  }
  return text.Left(at);
}

CString CutChars(const CString& text, int chars) {
  int at = 0;
  // CharLength returns 2 only when a second unit exists, so the position cannot pass the end.
  for (int taken = 0; at < text.GetLength() && taken < chars; ++taken) at += CharLength(text, at);
  return text.Left(at);
}

}  // namespace client_info
