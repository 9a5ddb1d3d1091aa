#include "file_database_rows.h"

#include <cstring>

#include "win32/code_page.h"

namespace config_store {

std::u16string WideText(const WCHAR* field, std::size_t width) {
  std::u16string text(width, u'\0');
  std::memcpy(text.data(), field, width * sizeof(WCHAR));
  const std::size_t end = text.find(u'\0');
  if (end != std::u16string::npos) text.resize(end);
  return text;
}

void CopyWide(WCHAR* field, std::size_t width, std::u16string_view text) {
  std::u16string bounded(text.substr(0, width - 1));
  bounded.resize(width, u'\0');
  std::memcpy(field, bounded.data(), width * sizeof(WCHAR));
}

std::string CollapseDoubledApostrophes(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') ++i;
  }
  return result;
}

std::u16string NameToWide(std::string_view text, NameSource source) {
  return source == NameSource::kStored ? win32::Utf8ToUtf16(text) : win32::MultiByteToWide(text, CP_ACP);
}

}  // namespace config_store
