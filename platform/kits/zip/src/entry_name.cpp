#include "entry_name.h"

#include "win32/code_page.h"

namespace zip_internal {
namespace {

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t j = 1; j < length; ++j) {
      if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Windows drops a name's trailing dots and blanks, so "..", ". ." and ".. " all climb: a
// component left empty by that rule is refused, except the plain ".".
bool IsClimbing(std::u16string_view component) {
  size_t end = component.size();
  while (end > 0 && (component[end - 1] == u'.' || component[end - 1] == u' ')) --end;
  return end == 0 && component != u".";
}

}  // namespace

std::u16string DecodeEntryName(std::string_view stored, bool marked_utf8) {
  if (marked_utf8 || IsValidUtf8(stored)) return win32::Utf8ToUtf16(stored);
  return win32::MultiByteToWide(stored, CP_ACP);
}

bool EndsWithSeparator(std::u16string_view name) { return !name.empty() && IsSeparator(name.back()); }

std::optional<std::u16string> SafeRelativeName(std::u16string_view name) {
  if (name.empty() || IsSeparator(name[0])) return std::nullopt;
  std::u16string safe;
  for (size_t start = 0; start <= name.size();) {
    size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    const std::u16string_view component = name.substr(start, end - start);
    start = end + 1;
    // A colon names a drive ("C:", "C:name"), which the path mapping would turn into the
    // root; Windows allows it nowhere else in a name.
    if (component.find(u':') != std::u16string_view::npos) return std::nullopt;
    if (component.empty() || component == u".") continue;
    if (IsClimbing(component)) return std::nullopt;
    if (!safe.empty()) safe += u'/';
    safe += component;
  }
  if (safe.empty()) return std::nullopt;
  return safe;
}

}  // namespace zip_internal
