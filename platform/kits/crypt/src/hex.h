// Lower-case hexadecimal text of bytes, and back.

#ifndef PLATFORM_KITS_CRYPT_SRC_HEX_H_
#define PLATFORM_KITS_CRYPT_SRC_HEX_H_

#include <optional>
#include <string>
#include <string_view>

namespace crypt_internal {

std::string HexLower(std::string_view bytes);
// std::nullopt for an odd length or a character that is not a hexadecimal digit.
std::optional<std::string> FromHex(std::string_view text);

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_HEX_H_
