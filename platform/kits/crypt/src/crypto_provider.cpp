// Providers, keys, and the one-block RSA operations of the CryptoAPI interface.
#include <algorithm>
#include <cstring>

#include "crypt/crypto_api.h"
#include "crypto_handles.h"
#include "crypto_result.h"
#include "der.h"
#include "public_key_info.h"
#include "rsa_key.h"

namespace crypt_internal {

// The one size protocol behind the exports and decoders: a null `out` asks for the size and
// succeeds, a short buffer fails with ERROR_MORE_DATA, and *size then holds the size needed in
// both cases. For 140 bytes and *size 100, it becomes 140 and the buffer is not touched.
BOOL CopyOut(std::string_view bytes, void* out, DWORD* size) {
  if (!size) return FailWithError(ERROR_INVALID_PARAMETER);
  const auto needed = static_cast<DWORD>(bytes.size());
  if (!out) {
    *size = needed;
    return TRUE;
  }
  if (*size < needed) {
    *size = needed;
    return FailWithError(ERROR_MORE_DATA);
  }
  std::memcpy(out, bytes.data(), bytes.size());
  *size = needed;
  return TRUE;
}

}  // namespace crypt_internal

namespace {

using crypt_internal::Fail;
using crypt_internal::FailWithError;
using crypt_internal::KeyObject;
using crypt_internal::Keys;
using crypt_internal::ProviderObject;
using crypt_internal::Providers;
using crypt_internal::RsaKey;

constexpr DWORD kAcquireFlags = CRYPT_VERIFYCONTEXT | CRYPT_NEWKEYSET | CRYPT_SILENT;
constexpr unsigned kDefaultKeyBits = 1024;
constexpr unsigned kMinKeyBits = 512;
constexpr unsigned kMaxKeyBits = 16384;

BOOL Acquire(HCRYPTPROV* phProv, DWORD dwProvType, DWORD dwFlags) {
  if (!phProv) return FailWithError(ERROR_INVALID_PARAMETER);
  if (dwProvType != PROV_RSA_FULL) return Fail(NTE_BAD_PROV_TYPE);
  if (dwFlags & ~kAcquireFlags) return Fail(NTE_BAD_FLAGS);
  // No container outlives its provider, so there is never one to open.
  if (!(dwFlags & (CRYPT_VERIFYCONTEXT | CRYPT_NEWKEYSET))) return Fail(NTE_BAD_KEYSET);
  *phProv = Providers().Add(std::make_shared<ProviderObject>());
  return TRUE;
}

// With an owner, the provider and the key table share one KeyObject, and a key generated later
// takes the place of the earlier one in the provider. Imported keys come without an owner, so the
// exports that go through a provider do not see them.
BOOL NewKeyHandle(RsaKey key, bool exportable, HCRYPTKEY* phKey, ProviderObject* owner = nullptr) {
  auto object = std::make_shared<KeyObject>();
  object->key = std::make_shared<const RsaKey>(std::move(key));
  object->exportable = exportable;
  // This must copy the pointer before the move below leaves `object` empty.
  if (owner) owner->exchange_key = object;
  *phKey = Keys().Add(std::move(object));
  return TRUE;
}

}  // namespace

// The container and provider names are ignored, here and in the A form; type and flags alone
// decide.
BOOL CryptAcquireContextW(HCRYPTPROV* phProv, LPCWSTR, LPCWSTR, DWORD dwProvType, DWORD dwFlags) {
  return Acquire(phProv, dwProvType, dwFlags);
}

BOOL CryptAcquireContextA(HCRYPTPROV* phProv, LPCSTR, LPCSTR, DWORD dwProvType, DWORD dwFlags) {
  return Acquire(phProv, dwProvType, dwFlags);
}

// Key handles do not depend on the provider's: they stay in Keys() until CryptDestroyKey. A call
// that already found the provider keeps it alive until it returns.
BOOL CryptReleaseContext(HCRYPTPROV hProv, DWORD dwFlags) {
  if (dwFlags != 0) return Fail(NTE_BAD_FLAGS);
  return Providers().Remove(hProv) ? TRUE : Fail(NTE_BAD_UID);
}

BOOL CryptGenKey(HCRYPTPROV hProv, ALG_ID Algid, DWORD dwFlags, HCRYPTKEY* phKey) {
  const std::shared_ptr<ProviderObject> provider = Providers().Find(hProv);
  if (!provider) return Fail(NTE_BAD_UID);
  if (!phKey) return FailWithError(ERROR_INVALID_PARAMETER);
  if (Algid != AT_KEYEXCHANGE && Algid != CALG_RSA_KEYX) return Fail(NTE_BAD_ALGID);
  // The low 16 bits hold flags, of which only CRYPT_EXPORTABLE is accepted; the high 16 bits hold
  // the key length. 0x0800 in the high half asks for 2048 bits, and 0 gives the default of 1024.
  if (dwFlags & 0xFFFFu & ~CRYPT_EXPORTABLE) return Fail(NTE_BAD_FLAGS);
  unsigned bits = dwFlags >> 16;
  if (bits == 0) bits = kDefaultKeyBits;
  // The length must be a whole number of bytes: 1024 passes, 1028 does not.
  if (bits < kMinKeyBits || bits > kMaxKeyBits || bits % 8 != 0) return Fail(NTE_BAD_FLAGS);
  std::optional<RsaKey> key = RsaKey::Generate(bits);
  if (!key) return Fail(NTE_FAIL);
  // The bare pointer is good for this call because `provider` holds the object, even if another
  // thread releases the handle meanwhile.
  return NewKeyHandle(std::move(*key), dwFlags & CRYPT_EXPORTABLE, phKey, provider.get());
}

// A provider that generated the key keeps its own reference, so its exports still work after the
// handle is gone.
BOOL CryptDestroyKey(HCRYPTKEY hKey) { return Keys().Remove(hKey) ? TRUE : Fail(NTE_BAD_KEY); }

BOOL CryptExportKey(HCRYPTKEY hKey, HCRYPTKEY hExpKey, DWORD dwBlobType, DWORD dwFlags, BYTE* pbData,
                    DWORD* pdwDataLen) {
  const std::shared_ptr<KeyObject> object = Keys().Find(hKey);
  if (!object) return Fail(NTE_BAD_KEY);
  // Blobs are written unencrypted only; a wrapping key is refused, so that no caller takes the
  // result for an encrypted one.
  if (hExpKey != 0) return Fail(NTE_BAD_KEY);
  if (dwFlags != 0) return Fail(NTE_BAD_FLAGS);
  if (dwBlobType != PUBLICKEYBLOB && dwBlobType != PRIVATEKEYBLOB) return Fail(NTE_BAD_TYPE);
  const bool with_private = dwBlobType == PRIVATEKEYBLOB;
  // The exportable mark guards the private numbers alone; the public blob can be had from any key.
  if (with_private && (!object->key->HasPrivate() || !object->exportable)) {
    return Fail(NTE_BAD_KEY_STATE);
  }
  const std::string blob = crypt_internal::ToKeyBlob(object->key->numbers(), with_private);
  if (blob.empty()) return Fail(NTE_BAD_KEY);
  return crypt_internal::CopyOut(blob, pbData, pdwDataLen);
}

BOOL CryptImportKey(HCRYPTPROV hProv, const BYTE* pbData, DWORD dwDataLen, HCRYPTKEY hPubKey, DWORD dwFlags,
                    HCRYPTKEY* phKey) {
  // The provider only has to exist; the new key is not attached to it.
  if (!Providers().Find(hProv)) return Fail(NTE_BAD_UID);
  if (!pbData || !phKey) return FailWithError(ERROR_INVALID_PARAMETER);
  if (hPubKey != 0) return Fail(NTE_BAD_KEY);
  if (dwFlags & ~CRYPT_EXPORTABLE) return Fail(NTE_BAD_FLAGS);
  const std::optional<crypt_internal::RsaNumbers> numbers =
      crypt_internal::FromKeyBlob({reinterpret_cast<const char*>(pbData), dwDataLen});
  if (!numbers) return Fail(NTE_BAD_DATA);
  std::optional<RsaKey> key = RsaKey::FromNumbers(*numbers);
  if (!key) return Fail(NTE_BAD_DATA);
  // Without CRYPT_EXPORTABLE the private part can be used through the handle, but CryptExportKey
  // will not give it out again.
  return NewKeyHandle(std::move(*key), dwFlags & CRYPT_EXPORTABLE, phKey);
}

BOOL CryptExportPublicKeyInfo(HCRYPTPROV hProv, DWORD dwKeySpec, DWORD dwCertEncodingType, PCERT_PUBLIC_KEY_INFO pInfo,
                              DWORD* pcbInfo) {
  const std::shared_ptr<ProviderObject> provider = Providers().Find(hProv);
  if (!provider) return Fail(NTE_BAD_UID);
  if (!(dwCertEncodingType & X509_ASN_ENCODING)) return FailWithError(ERROR_INVALID_PARAMETER);
  if (dwKeySpec != AT_KEYEXCHANGE) return Fail(NTE_BAD_ALGID);
  // The provider has a key only after CryptGenKey; importing one does not change this.
  if (!provider->exchange_key) return Fail(NTE_NO_KEY);
  return crypt_internal::WritePublicKeyInfo(crypt_internal::RsaPublicKeyInfo(provider->exchange_key->key->numbers()),
                                            pInfo, pcbInfo);
}

BOOL CryptImportPublicKeyInfo(HCRYPTPROV hProv, DWORD dwCertEncodingType, PCERT_PUBLIC_KEY_INFO pInfo,
                              HCRYPTKEY* phKey) {
  if (!Providers().Find(hProv)) return Fail(NTE_BAD_UID);
  if (!pInfo || !phKey || !(dwCertEncodingType & X509_ASN_ENCODING)) {
    return FailWithError(ERROR_INVALID_PARAMETER);
  }
  const CRYPT_ALGORITHM_IDENTIFIER& algorithm = pInfo->Algorithm;
  // Here pszObjId is a real string, unlike the struct types of the encoding calls, so its text is
  // compared.
  if (!algorithm.pszObjId || std::strcmp(algorithm.pszObjId, szOID_RSA_RSA) != 0) {
    return Fail(NTE_BAD_ALGID);
  }
  // An RSA public key is DER and thus made of whole bytes, so no bits may be unused.
  if (pInfo->PublicKey.cUnusedBits != 0 || (!pInfo->PublicKey.pbData && pInfo->PublicKey.cbData)) {
    return Fail(NTE_BAD_DATA);
  }
  const std::optional<crypt_internal::RsaNumbers> numbers = crypt_internal::FromRsaPublicKeyDer(
      {reinterpret_cast<const char*>(pInfo->PublicKey.pbData), pInfo->PublicKey.cbData});
  if (!numbers) return Fail(NTE_BAD_DATA);
  std::optional<RsaKey> key = RsaKey::FromNumbers(*numbers);
  if (!key) return Fail(NTE_BAD_DATA);
  return NewKeyHandle(std::move(*key), false, phKey);
}

// Wraps the provider's generated key in a PKCS #8 structure and leaves layout and size protocol to
// CryptEncodeObjectEx. The object identifier is the caller's and goes in as given.
BOOL CryptExportPKCS8(HCRYPTPROV hCryptProv, DWORD dwKeySpec, LPSTR pszPrivateKeyObjId, DWORD dwFlags, void* pvAuxInfo,
                      BYTE* pbPrivateKeyBlob, DWORD* pcbPrivateKeyBlob) {
  const std::shared_ptr<ProviderObject> provider = Providers().Find(hCryptProv);
  if (!provider) return Fail(NTE_BAD_UID);
  if (dwKeySpec != AT_KEYEXCHANGE) return Fail(NTE_BAD_ALGID);
  if ((dwFlags & ~CRYPT_EXPORT_PKCS8_FLAG) || pvAuxInfo || !pszPrivateKeyObjId) {
    return FailWithError(ERROR_INVALID_PARAMETER);
  }
  const std::shared_ptr<KeyObject> object = provider->exchange_key;
  if (!object) return Fail(NTE_NO_KEY);
  if (!object->exportable) return Fail(NTE_BAD_KEY_STATE);
  // `rsa` and `parameters` own the bytes that `info` points at, so both must live until the
  // encoder returns. They are not const because the blobs take BYTE pointers.
  std::string rsa = crypt_internal::ToRsaPrivateKeyDer(object->key->numbers());
  std::string parameters = crypt_internal::DerItem(crypt_internal::kDerNull, "");
  // The zeroed struct gives version 0 and null pAttributes; the encoder refuses any attributes.
  CRYPT_PRIVATE_KEY_INFO info{};
  info.Algorithm.pszObjId = pszPrivateKeyObjId;
  info.Algorithm.Parameters = {static_cast<DWORD>(parameters.size()), reinterpret_cast<BYTE*>(parameters.data())};
  info.PrivateKey = {static_cast<DWORD>(rsa.size()), reinterpret_cast<BYTE*>(rsa.data())};
  return CryptEncodeObjectEx(X509_ASN_ENCODING, PKCS_PRIVATE_KEY_INFO, &info, 0, nullptr, pbPrivateKeyBlob,
                             pcbPrivateKeyBlob);
}

// Works in place: *pdwDataLen is the plain text's length on entry and the block's on return, while
// dwBufLen is the room in pbData. A null pbData asks for the block size.
BOOL CryptEncrypt(HCRYPTKEY hKey, HCRYPTHASH hHash, BOOL Final, DWORD dwFlags, BYTE* pbData, DWORD* pdwDataLen,
                  DWORD dwBufLen) {
  const std::shared_ptr<KeyObject> object = Keys().Find(hKey);
  if (!object) return Fail(NTE_BAD_KEY);
  if (hHash != 0) return Fail(NTE_BAD_HASH);
  if (dwFlags != 0) return Fail(NTE_BAD_FLAGS);
  if (!Final) return Fail(NTE_BAD_DATA);
  if (!pdwDataLen) return FailWithError(ERROR_INVALID_PARAMETER);
  const size_t block = object->key->ModulusBytes();
  if (!pbData) {
    *pdwDataLen = static_cast<DWORD>(block);
    return TRUE;
  }
  // 11 bytes of the block are kept back from the data: a 1024-bit key has a block of 128 bytes and
  // takes at most 117.
  if (*pdwDataLen > block - 11) return Fail(NTE_BAD_LEN);
  if (dwBufLen < block) {
    *pdwDataLen = static_cast<DWORD>(block);
    return FailWithError(ERROR_MORE_DATA);
  }
  // The result goes into a string of its own, so a failure leaves the caller's plain text as it
  // was.
  std::optional<std::string> cipher = object->key->Encrypt({reinterpret_cast<const char*>(pbData), *pdwDataLen});
  if (!cipher || cipher->size() != block) return Fail(NTE_FAIL);
  // CryptoAPI hands the block out least significant byte first.
  std::reverse_copy(cipher->begin(), cipher->end(), pbData);
  *pdwDataLen = static_cast<DWORD>(block);
  return TRUE;
}

BOOL CryptDecrypt(HCRYPTKEY hKey, HCRYPTHASH hHash, BOOL Final, DWORD dwFlags, BYTE* pbData, DWORD* pdwDataLen) {
  const std::shared_ptr<KeyObject> object = Keys().Find(hKey);
  if (!object) return Fail(NTE_BAD_KEY);
  if (hHash != 0) return Fail(NTE_BAD_HASH);
  if (dwFlags != 0) return Fail(NTE_BAD_FLAGS);
  if (!Final) return Fail(NTE_BAD_DATA);
  if (!pbData || !pdwDataLen) return FailWithError(ERROR_INVALID_PARAMETER);
  if (!object->key->HasPrivate()) return Fail(NTE_NO_KEY);
  // Exactly one block is taken; longer data has to be split by the caller.
  if (*pdwDataLen != object->key->ModulusBytes()) return Fail(NTE_BAD_LEN);
  std::string cipher(reinterpret_cast<const char*>(pbData), *pdwDataLen);
  // Undoes the byte order of CryptEncrypt. Working on a copy keeps pbData unchanged when
  // decryption fails.
  std::reverse(cipher.begin(), cipher.end());
  const std::optional<std::string> plain = object->key->Decrypt(cipher);
  if (!plain) return Fail(NTE_BAD_DATA);
  // The plain text of one RSA block is no longer than the block, so it fits where the cipher text
  // was.
  std::memcpy(pbData, plain->data(), plain->size());
  *pdwDataLen = static_cast<DWORD>(plain->size());
  return TRUE;
}
