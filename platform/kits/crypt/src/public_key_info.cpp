/*
 * Gathers the fields of a public key description and packs them into one caller-supplied buffer,
 * following PackStructure's size-query rules.
 */
#include "public_key_info.h"

#include "crypto_result.h"
#include "der.h"

namespace crypt_internal {

PublicKeyInfoParts RsaPublicKeyInfo(const RsaNumbers& numbers) {
  return {szOID_RSA_RSA, DerItem(kDerNull, ""), ToRsaPublicKeyDer(numbers), 0};
}

BOOL WritePublicKeyInfo(const PublicKeyInfoParts& parts, void* out, DWORD* size) {
  const std::string oid(parts.oid.c_str(), parts.oid.size() + 1);  // with its terminator
  return PackStructure<CERT_PUBLIC_KEY_INFO>(
      {oid, parts.parameters, parts.key}, out, size, [&](CERT_PUBLIC_KEY_INFO& info, const std::vector<BYTE*>& at) {
        // The pointers lead into the caller's buffer, behind the structure, so they hold only
        // while that buffer stays in place.
        info.Algorithm.pszObjId = reinterpret_cast<LPSTR>(at[0]);
        info.Algorithm.Parameters = {static_cast<DWORD>(parts.parameters.size()), at[1]};
        info.PublicKey = {static_cast<DWORD>(parts.key.size()), at[2], parts.unused_bits};
      });
}

}  // namespace crypt_internal
