// The user's key of the text cipher, kept in a file of their own configuration folder.

#ifndef PLATFORM_KITS_CRYPT_SRC_CIPHER_KEY_FILE_H_
#define PLATFORM_KITS_CRYPT_SRC_CIPHER_KEY_FILE_H_

#include <optional>
#include <string>

namespace crypt_internal {

// The key file's path: "<user config folder>/torvi/text-cipher.key".
std::string CipherKeyPath();

// Reads the key at `path`, creating the folder (0700) and a new random key (0600) when the
// file does not exist. Two processes creating it at once agree on one key. std::nullopt when
// the file cannot be made or does not hold a key.
std::optional<std::string> ReadOrCreateCipherKey(const std::string& path);

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_CIPHER_KEY_FILE_H_
