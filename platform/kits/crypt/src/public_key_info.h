// X.509 SubjectPublicKeyInfo as CERT_PUBLIC_KEY_INFO: its parts, laid out in a caller's buffer.

#ifndef PLATFORM_KITS_CRYPT_SRC_PUBLIC_KEY_INFO_H_
#define PLATFORM_KITS_CRYPT_SRC_PUBLIC_KEY_INFO_H_

#include <string>

#include "crypt/crypto_api.h"
#include "rsa_key.h"

namespace crypt_internal {

struct PublicKeyInfoParts {
  std::string oid;         // dotted text
  std::string parameters;  // DER, "" when absent
  std::string key;         // the bit string's bytes
  DWORD unused_bits = 0;
};

// rsaEncryption with NULL parameters around a PKCS#1 RSAPublicKey.
PublicKeyInfoParts RsaPublicKeyInfo(const RsaNumbers& numbers);
BOOL WritePublicKeyInfo(const PublicKeyInfoParts& parts, void* out, DWORD* size);

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_PUBLIC_KEY_INFO_H_
