// How secrets of the configuration files are stored: user names and the proxy password go
// through the user's text cipher (encryptDecrypt), never in the clear.

#ifndef TORVI_CONFIG_STORE_SRC_CFG_MANAGER_CIPHERS_H_
#define TORVI_CONFIG_STORE_SRC_CFG_MANAGER_CIPHERS_H_

#include <optional>
#include <string>
#include <string_view>

#include "mfc/c_string.h"

namespace config_store {

// The narrow form of a user name is GBK (code page 936), named here as the protocol's text
// names it, so that a Chinese name survives whatever the thread's code page is, and
// SaveLoginInfo's narrow names compare in it. Reading also takes the names an earlier
// version wrote in the thread's code page: text that is not valid GBK is read in that page.
std::string ToNameNarrow(std::u16string_view text);
CString FromNameNarrow(std::string_view text);

// The stored (enciphered) text of a narrow user name, or nothing when the cipher fails.
std::optional<CString> EncipherUserName(std::string_view narrow_name);
// The narrow user name behind a stored text, or nothing when it does not decipher.
std::optional<std::string> DecipherUserName(std::u16string_view stored);

// The proxy password as "ProxySettingInfo.xml" holds it: a marker, then the enciphered
// UTF-8 text. Empty when there is no password or the cipher fails.
CString StoredProxyPassword(std::u16string_view password);
// The password behind a stored value. A value without the marker was written in the clear
// by an earlier version and is taken as it stands; a marked one that does not decipher
// gives an empty password.
CString ProxyPasswordFromStored(std::u16string_view stored);
// Whether a stored password is marked enciphered but does not decipher here (enciphered
// under another user's key): it is then kept in the file as it stands.
bool IsForeignProxyPassword(std::u16string_view stored);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_CFG_MANAGER_CIPHERS_H_
