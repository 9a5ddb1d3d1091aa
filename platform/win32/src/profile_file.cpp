#include "win32/profile_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "win32/code_page.h"
#include "win32/path_map.h"
#include "win32/tchar.h"

namespace {

// The file's text: UTF-16 after its mark (either order), else ANSI.
std::optional<std::u16string> ReadText(LPCWSTR file_name) {
  if (!file_name || !file_name[0]) return std::nullopt;
  std::ifstream file(win32::ToNativePath(file_name), std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    const bool little = byte(0) == 0xFF;
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text.push_back(static_cast<char16_t>(little ? byte(i) | (byte(i + 1) << 8) : (byte(i) << 8) | byte(i + 1)));
    return text;
  }
  if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
    return win32::MultiByteToWide(std::string_view(bytes).substr(3), CP_UTF8);
  return win32::MultiByteToWide(bytes, CP_ACP);
}

std::u16string_view Trim(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::u16string_view a, LPCWSTR b) { return _wcsicmp(std::u16string(a).c_str(), b) == 0; }

// The value of the first key of that name in the first section of that name.
std::optional<std::u16string> FindValue(LPCWSTR section, LPCWSTR key, LPCWSTR file_name) {
  const std::optional<std::u16string> text = ReadText(file_name);
  if (!text) return std::nullopt;
  std::u16string_view rest = *text;
  bool inSection = false;
  bool sectionSeen = false;
  while (!rest.empty()) {
    const size_t end = rest.find(u'\n');
    std::u16string_view line = Trim(rest.substr(0, end));
    rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
    if (line.empty() || line.front() == u';') continue;
    if (line.front() == u'[') {
      const size_t close = line.find(u']');
      const bool match = close != std::u16string_view::npos && SameName(Trim(line.substr(1, close - 1)), section);
      if (inSection && !match) return std::nullopt;  // only the first section of a name counts
      inSection = match && !sectionSeen;
      sectionSeen = sectionSeen || match;
      continue;
    }
    if (!inSection) continue;
    const size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos || !SameName(Trim(line.substr(0, equals)), key)) continue;
    std::u16string_view value = Trim(line.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return std::u16string(value);
  }
  return std::nullopt;
}

}  // namespace

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT default_value, LPCWSTR file_name) {
  if (!section || !key) return static_cast<UINT>(default_value);
  const std::optional<std::u16string> value = FindValue(section, key, file_name);
  if (!value) return static_cast<UINT>(default_value);
  std::u16string_view digits = *value;
  bool negative = false;
  if (!digits.empty() && digits.front() == u'-') {
    negative = true;
    digits.remove_prefix(1);
  }
  unsigned base = 10;
  if (digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  UINT result = 0;
  for (char16_t c : digits) {
    unsigned digit;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (base == 16 && c >= u'a' && c <= u'f') {
      digit = c - u'a' + 10;
    } else if (base == 16 && c >= u'A' && c <= u'F') {
      digit = c - u'A' + 10;
    } else {
      break;
    }
    result = result * base + digit;  // wraps as an unsigned number, as Windows does
  }
  return negative ? 0u - result : result;
}

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR default_value, LPWSTR out, DWORD size,
                               LPCWSTR file_name) {
  if (!out || size == 0) return 0;
  std::u16string value;
  if (section && key) {
    if (std::optional<std::u16string> found = FindValue(section, key, file_name)) {
      value = std::move(*found);
    } else if (default_value) {
      value = default_value;
    }
  }
  const size_t length = std::min<size_t>(value.size(), size - 1);
  std::copy_n(value.data(), length, out);
  out[length] = 0;
  return static_cast<DWORD>(length);
}
