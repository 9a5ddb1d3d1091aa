// The per-login store of CCryptDecrypt in the current user's registry.
#include <string_view>

#include "crypt/text_cipher.h"
#include "korvane/crypt_decrypt.h"
#include "win32/code_page.h"
#include "win32/registry.h"

namespace {

constexpr int kEncipher = 1;
constexpr int kDecipher = 0;
// Names in the registry are at most 254 characters.
constexpr DWORD kKeyNameBuffer = 255;
constexpr char kClientCodeValue[] = "ClientCode";
constexpr char kPrivateKeyValue[] = "TorviKey";

class ScopedKey {
 public:
  ScopedKey() = default;
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;
  ~ScopedKey() {
    if (key_) RegCloseKey(key_);
  }
  HKEY get() const { return key_; }
  PHKEY receive() { return &key_; }

 private:
  HKEY key_ = nullptr;
};

// Registry names and values are plain ASCII here (the cipher text is hexadecimal); the
// value names are the callers', narrow protocol text.
std::u16string Wide(std::string_view text) { return win32::MultiByteToWide(text, 936); }
std::string Narrow(std::u16string_view text) { return win32::WideToMultiByte(text, 936); }

std::u16string RootPath(const std::string& root_name) { return u"Software\\" + Wide(root_name); }

// The login's key path, or false when the login ID is empty or does not encipher. An
// empty ID would name the root itself, and deleting it would lose every saved login.
bool LoginKeyPath(const std::string& root_name, const std::string& login_id, std::u16string* path) {
  std::string enciphered;
  if (login_id.empty() || !encryptDecrypt(login_id, enciphered, kEncipher) || enciphered.empty()) {
    return false;
  }
  *path = RootPath(root_name) + u"\\" + Wide(enciphered);
  return true;
}

bool OpenLoginKey(const std::string& root_name, const std::string& login_id, REGSAM access, ScopedKey* key) {
  std::u16string path;
  return LoginKeyPath(root_name, login_id, &path) &&
         RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, access, key->receive()) == ERROR_SUCCESS;
}

// "Software" always exists on Windows; the emulated tree makes it on first use.
bool CreateLoginKey(const std::string& root_name, const std::string& login_id, REGSAM access, ScopedKey* key) {
  std::u16string path;
  DWORD disposition = 0;
  return LoginKeyPath(root_name, login_id, &path) &&
         RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        key->receive(), &disposition) == ERROR_SUCCESS;
}

bool WriteEncipheredValue(HKEY key, const std::string& name, const std::string& value) {
  std::string enciphered;
  if (!encryptDecrypt(value, enciphered, kEncipher)) return false;
  const std::u16string data = Wide(enciphered);
  const std::u16string wide_name = Wide(name);
  const DWORD size = static_cast<DWORD>((data.size() + 1) * sizeof(char16_t));
  return RegSetValueEx(key, wide_name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()), size) ==
         ERROR_SUCCESS;
}

bool ReadEncipheredValue(HKEY key, const std::string& name, std::string* value) {
  const std::u16string wide_name = Wide(name);
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueEx(key, wide_name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0) {
    return false;
  }
  std::u16string data(size / sizeof(char16_t) + 1, u'\0');
  if (RegQueryValueEx(key, wide_name.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size) !=
      ERROR_SUCCESS) {
    return false;
  }
  data.resize(data.find(u'\0'));
  return encryptDecrypt(Narrow(data), *value, kDecipher);
}

}  // namespace

CCryptDecrypt::CCryptDecrypt() : root_name_("TORVICLIENTG") {}

bool CCryptDecrypt::WriteValueToRegistry(const std::string& login_id, const std::string& name,
                                         const std::string& value) {
  ScopedKey key;
  return CreateLoginKey(root_name_, login_id, KEY_READ | KEY_WRITE, &key) &&
         WriteEncipheredValue(key.get(), name, value);
}

bool CCryptDecrypt::LoadValueFromRegistry(const std::string& login_id, const std::string& name, std::string* value) {
  ScopedKey key;
  std::string loaded;
  if (OpenLoginKey(root_name_, login_id, KEY_READ, &key) && ReadEncipheredValue(key.get(), name, &loaded)) {
    *value = loaded;
  }
  return true;
}

bool CCryptDecrypt::LoginExistInRegistry(const std::string& login_id) {
  ScopedKey key;
  return OpenLoginKey(root_name_, login_id, KEY_WRITE, &key);
}

bool CCryptDecrypt::DeleteRegistry(const std::string& login_id) {
  std::u16string path;
  return LoginKeyPath(root_name_, login_id, &path) && RegDeleteTree(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS;
}

bool CCryptDecrypt::CopyRegistry(const std::string& old_login_id, const std::string& new_login_id) {
  ScopedKey old_key;
  ScopedKey new_key;
  // The change-ID dialog deletes the old login next, so a copy that failed must say so.
  return OpenLoginKey(root_name_, old_login_id, KEY_ALL_ACCESS, &old_key) &&
         CreateLoginKey(root_name_, new_login_id, KEY_ALL_ACCESS, &new_key) &&
         RegCopyTree(old_key.get(), nullptr, new_key.get()) == ERROR_SUCCESS;
}

void CCryptDecrypt::ReadLoginIDFromRegistry(std::vector<std::string>* login_ids) {
  ScopedKey root;
  const std::u16string root_path = RootPath(root_name_);
  if (RegOpenKeyEx(HKEY_CURRENT_USER, root_path.c_str(), 0, KEY_READ, root.receive()) != ERROR_SUCCESS) {
    return;
  }
  DWORD count = 0;
  if (RegQueryInfoKey(root.get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr) != ERROR_SUCCESS) {
    return;
  }
  for (DWORD index = 0; index < count; ++index) {
    char16_t name[kKeyNameBuffer];
    DWORD length = kKeyNameBuffer;
    if (RegEnumKeyEx(root.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      continue;
    }
    std::string login_id;
    if (!encryptDecrypt(Narrow(std::u16string_view(name, length)), login_id, kDecipher)) continue;
    std::string client_code;
    LoadValueFromRegistry(login_id, kClientCodeValue, &client_code);
    if (!client_code.empty()) login_ids->push_back(login_id);
  }
}

bool CCryptDecrypt::WritePrivateKeyToRegistry(const std::string& login_id, const BYTE* key, DWORD count) {
  char* text = nullptr;
  DWORD length = 0;
  if (!Base64EncodeA(&text, &length, key, count, false)) return false;
  const std::string encoded(text, length);
  delete[] text;
  return WriteValueToRegistry(login_id, kPrivateKeyValue, encoded);
}
