// The PIN digests of two requests: lower-case hexadecimal text of an MD5 or SHA-256 digest.
// Thread-safe.

#ifndef PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_DIGEST_H_
#define PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_DIGEST_H_

#include <cstddef>
#include <string>
#include <string_view>

// 32 lower-case hexadecimal characters: the MD5 digest of the text's bytes.
std::string MD5Encode(std::string_view text);

extern "C" {
// Writes the SHA-256 digest of `length` bytes at `data` into `output` as 64 lower-case
// hexadecimal characters and a terminating zero: `output` must hold 65 bytes. `data` may be
// null when `length` is 0.
void Sha256(const char* data, size_t length, char* output);
}

#endif  // PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_DIGEST_H_
