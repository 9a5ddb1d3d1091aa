/*
 * Converts between fixed-width narrow record fields and UTF-16 texts.
 */
#include "split/split_field_texts.h"

#include <algorithm>
#include <cstring>

#include "win32/code_page.h"

namespace split_fields {

CString Wide(const char* field, std::size_t width) {
  // A field filled to its whole width has no terminating zero, so the search stops at the width.
  const char* end = std::find(field, field + width, '\0');
  return CString(win32::MultiByteToWide(std::string_view(field, static_cast<std::size_t>(end - field)), CP_ACP));
}

std::string Narrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                CP_ACP);
}

bool CopyWhole(char* field, std::size_t width, const std::string& text) {
  std::memset(field, 0, width);
  // The terminating zero needs its own byte: a field of 16 takes at most 15 characters.
  if (text.size() + 1 > width) return false;
  std::memcpy(field, text.data(), text.size());
  return true;
}

CString IntText(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

}  // namespace split_fields
