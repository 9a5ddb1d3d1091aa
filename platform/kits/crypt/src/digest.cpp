/*
 * Computes MD5 and SHA-256 digests in one OpenSSL call each and gives them as lower-case hex.
 */
#include "crypt/digest.h"

#include <openssl/evp.h>

#include <cstring>

#include "hex.h"

namespace {

std::string HexDigest(const EVP_MD* md, const void* data, size_t length) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(data, length, digest, &size, md, nullptr)) return {};
  return crypt_internal::HexLower({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

std::string MD5Encode(std::string_view text) { return HexDigest(EVP_md5(), text.data(), text.size()); }

void Sha256(const char* data, size_t length, char* output) {
  static const char kEmpty = 0;
  // Empty input may come with a null pointer, so a real address stands in for it.
  const std::string hex = HexDigest(EVP_sha256(), length ? data : &kEmpty, length);
  // Copies the terminator too: `output` needs 65 bytes.
  std::memcpy(output, hex.c_str(), hex.size() + 1);
}
