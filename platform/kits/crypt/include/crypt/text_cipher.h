// encryptDecrypt: the reversible text cipher behind saved user names, registry key names and
// registry values.
//
// Properties the callers rely on: the same text always gives the same cipher text under the
// same key (a login ID names its registry key), the cipher text is storable anywhere (XML
// character data, registry key names and REG_SZ data), and deciphering gives back exactly the
// enciphered bytes.
//
// Format: lower-case hexadecimal (0-9, a-f) of a 16-byte tag followed by the cipher bytes, so
// the text is 32 + 2 x (input length) characters; the empty text enciphers to the empty text.
// The tag is the first 16 bytes of HMAC-SHA-256 of the plain text, and the cipher bytes are
// the plain text under AES-256 in counter mode with the tag as the initial counter block
// (a synthetic-IV construction: deterministic, yet equal prefixes do not show). Both keys are
// derived from the user's key with HMAC-SHA-256. Deciphering checks the tag, so a damaged or
// foreign text is refused instead of turning into garbage.
//
// The key is the user's own, never the program's: 32 random bytes kept as 64 hexadecimal
// characters in "$XDG_CONFIG_HOME/torvi/text-cipher.key" (~/.config when the variable is not
// set), created with mode 0600 on first use. A key file that exists but does not hold a key is
// an error, not a reason to make a new one: that would orphan every saved text. Texts saved
// under another user's key do not decipher.
//
// Thread-safe.

#ifndef PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_TEXT_CIPHER_H_
#define PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_TEXT_CIPHER_H_

#include <optional>
#include <string>
#include <string_view>

// mode 1 enciphers `input`, mode 0 deciphers it; `output` receives the result and may be the
// same string as `input`. False, with `output` emptied, when the key cannot be had, the mode is
// another value, or the text to decipher is not one this cipher made under this key.
bool encryptDecrypt(std::string_view input, std::string& output, int mode);

// Replaces the user's key with `key` (any bytes) for the rest of the process; std::nullopt
// forgets it, so that the next call reads the key file again (from the then current
// $XDG_CONFIG_HOME).
void SetTextCipherKeyForTesting(std::optional<std::string> key);

#endif  // PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_TEXT_CIPHER_H_
