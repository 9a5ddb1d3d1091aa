#include "cfg_manager_ciphers.h"

#include "base/logging.h"
#include "crypt/text_cipher.h"
#include "win32/code_page.h"

namespace config_store {
namespace {

constexpr std::u16string_view kEncipheredPasswordMarker = u"{enc1}";

constexpr int kEncipher = 1;
constexpr int kDecipher = 0;

}  // namespace

std::string ToThreadNarrow(std::u16string_view text) {
  return win32::WideToMultiByte(text, CP_ACP);
}

CString FromThreadNarrow(std::string_view text) {
  return CString(win32::MultiByteToWide(text, CP_ACP));
}

std::optional<CString> EncipherUserName(std::string_view narrow_name) {
  std::string stored;
  if (!encryptDecrypt(narrow_name, stored, kEncipher)) return std::nullopt;
  return CString(win32::MultiByteToWide(stored, CP_ACP));
}

std::optional<std::string> DecipherUserName(std::u16string_view stored) {
  std::string name;
  if (!encryptDecrypt(ToThreadNarrow(stored), name, kDecipher)) return std::nullopt;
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

CString ProxyPasswordFromStored(std::u16string_view stored) {
  if (!stored.starts_with(kEncipheredPasswordMarker)) return CString(stored);
  stored.remove_prefix(kEncipheredPasswordMarker.size());
  std::string password;
  if (!encryptDecrypt(win32::Utf16ToUtf8(stored), password, kDecipher)) {
    LOG(WARNING) << "The stored proxy password does not decipher; it is left empty";
    return CString();
  }
  return CString(win32::Utf8ToUtf16(password));
}

}  // namespace config_store
