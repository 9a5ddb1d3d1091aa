#include "cfg_manager_ciphers.h"

#include "base/logging.h"
#include "crypt/text_cipher.h"
#include "win32/code_page.h"

namespace config_store {
namespace {

constexpr std::u16string_view kEncipheredPasswordMarker = u"{enc1}";

constexpr int kEncipher = 1;
constexpr int kDecipher = 0;

constexpr UINT kNameCodePage = 936;

// `text` in `code_page`, or nothing when it is not valid there.
std::optional<std::u16string> StrictlyWide(std::string_view text, UINT code_page) {
  if (text.empty()) return std::u16string();
  const int length = static_cast<int>(text.size());
  const int needed = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), needed);
  return wide;
}

}  // namespace

std::string ToNameNarrow(std::u16string_view text) { return win32::WideToMultiByte(text, kNameCodePage); }

CString FromNameNarrow(std::string_view text) {
  if (std::optional<std::u16string> name = StrictlyWide(text, kNameCodePage)) return CString(*name);
  return CString(win32::MultiByteToWide(text, CP_THREAD_ACP));
}

// The stored text is the cipher's hexadecimal, the same in every code page.
std::optional<CString> EncipherUserName(std::string_view narrow_name) {
  std::string stored;
  if (!encryptDecrypt(narrow_name, stored, kEncipher)) return std::nullopt;
  return CString(win32::Utf8ToUtf16(stored));
}

std::optional<std::string> DecipherUserName(std::u16string_view stored) {
  std::string name;
  if (!encryptDecrypt(win32::Utf16ToUtf8(stored), name, kDecipher)) return std::nullopt;
  return name;
}

CString StoredProxyPassword(std::u16string_view password) {
  if (password.empty()) return CString();
  std::string enciphered;
  if (!encryptDecrypt(win32::Utf16ToUtf8(password), enciphered, kEncipher)) {
    LOG(WARNING) << "The proxy password could not be enciphered and is not stored";
    return CString();
  }
  return CString(std::u16string(kEncipheredPasswordMarker) + win32::Utf8ToUtf16(enciphered));
}

namespace {

// The password behind a marked value; nothing when it does not decipher.
std::optional<std::string> DecipherProxyPassword(std::u16string_view enciphered) {
  std::string password;
  if (!encryptDecrypt(win32::Utf16ToUtf8(enciphered), password, kDecipher)) return std::nullopt;
  return password;
}

}  // namespace

CString ProxyPasswordFromStored(std::u16string_view stored) {
  if (!stored.starts_with(kEncipheredPasswordMarker)) return CString(stored);
  stored.remove_prefix(kEncipheredPasswordMarker.size());
  const std::optional<std::string> password = DecipherProxyPassword(stored);
  if (!password) {
    LOG(WARNING) << "The stored proxy password does not decipher; it is left empty and kept";
    return CString();
  }
  return CString(win32::Utf8ToUtf16(*password));
}

bool IsForeignProxyPassword(std::u16string_view stored) {
  if (!stored.starts_with(kEncipheredPasswordMarker)) return false;
  stored.remove_prefix(kEncipheredPasswordMarker.size());
  return !DecipherProxyPassword(stored);
}

}  // namespace config_store
