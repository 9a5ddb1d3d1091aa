#include "text_convert.h"

#include <algorithm>

#include "win32/code_page.h"

namespace win32::internal {

std::u16string FromAnsi(LPCSTR text) {
  if (!text || !*text) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (length <= 0) return {};
  std::u16string result(static_cast<size_t>(length), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, result.data(), length);
  result.resize(static_cast<size_t>(length - 1));
  return result;
}

std::string ToAnsi(std::u16string_view text) {
  if (text.empty()) return {};
  const std::u16string owned(text);
  const int length = WideCharToMultiByte(CP_ACP, 0, owned.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string result(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, owned.c_str(), -1, result.data(), length, nullptr, nullptr);
  result.resize(static_cast<size_t>(length - 1));
  return result;
}

bool IsAtomName(LPCWSTR name) { return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0; }

WideClassName::WideClassName(LPCSTR name) : name_(reinterpret_cast<LPCWSTR>(name)) {
  if (name && !IsAtomName(name_)) {
    text_ = FromAnsi(name);
    name_ = text_.c_str();
  }
}

std::u16string_view View(LPCWSTR text) {
  if (!text || IsAtomName(text)) return {};
  return std::u16string_view(text);
}

std::u16string NameKey(LPCWSTR name) {
  if (!name) return {};
  if (IsAtomName(name)) {
    std::string digits = "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    return std::u16string(digits.begin(), digits.end());
  }
  return std::u16string(name);
}

namespace {
char16_t Fold(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}
}  // namespace

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return Fold(x) == Fold(y); });
}

bool StartsWithName(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && NamesEqual(text.substr(0, prefix.size()), prefix);
}

int CopyOut(std::u16string_view text, LPWSTR buffer, int count) {
  if (!buffer || count <= 0) return 0;
  const int copied = std::min(static_cast<int>(text.size()), count - 1);
  std::copy_n(text.data(), copied, buffer);
  buffer[copied] = u'\0';
  return copied;
}

int CopyOutAnsi(std::u16string_view text, LPSTR buffer, int count) {
  if (!buffer || count <= 0) return 0;
  const std::string narrow = ToAnsi(text);
  const int copied = std::min(static_cast<int>(narrow.size()), count - 1);
  std::copy_n(narrow.data(), copied, buffer);
  buffer[copied] = '\0';
  return copied;
}

}  // namespace win32::internal
