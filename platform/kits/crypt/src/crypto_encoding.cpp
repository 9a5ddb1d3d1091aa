// DER encoding and decoding of the three key structures of the CryptoAPI interface.
#include <cstring>

#include "crypt/crypto_api.h"
#include "crypto_result.h"
#include "der.h"
#include "public_key_info.h"
#include "rsa_key.h"

namespace {

using crypt_internal::DerItem;
using crypt_internal::DerReader;
using crypt_internal::Fail;
using crypt_internal::FailWithError;

// The struct types are small integers disguised as string pointers.
enum class Structure { kPublicKeyInfo, kRsaPrivateKey, kPrivateKeyInfo, kUnknown };

// Compares the pointer values and never reads through them, since they need not point at any text.
// A type given as a real string ends as kUnknown.
Structure StructureOf(LPCSTR type) {
  if (type == X509_PUBLIC_KEY_INFO) return Structure::kPublicKeyInfo;
  if (type == PKCS_RSA_PRIVATE_KEY) return Structure::kRsaPrivateKey;
  if (type == PKCS_PRIVATE_KEY_INFO) return Structure::kPrivateKeyInfo;
  return Structure::kUnknown;
}

// A null pointer gives an empty view, whatever cbData says.
std::string_view View(const CRYPTOAPI_BLOB& blob) {
  return {reinterpret_cast<const char*>(blob.pbData), blob.pbData ? blob.cbData : 0};
}

// The parameters are appended as they stand, so the caller must supply them as finished DER. An
// empty blob leaves a sequence with the object identifier alone.
std::optional<std::string> EncodeAlgorithm(const CRYPT_ALGORITHM_IDENTIFIER& algorithm) {
  if (!algorithm.pszObjId) return std::nullopt;
  const std::optional<std::string> oid = crypt_internal::DerObjectId(algorithm.pszObjId);
  if (!oid) return std::nullopt;
  return DerItem(crypt_internal::kDerSequence, *oid + std::string(View(algorithm.Parameters)));
}

// The AlgorithmIdentifier: its object identifier and its parameters' DER.
bool DecodeAlgorithm(DerReader& reader, std::string& oid, std::string& parameters) {
  const std::optional<std::string_view> sequence = reader.Next(crypt_internal::kDerSequence);
  if (!sequence) return false;
  DerReader inner(*sequence);
  const std::optional<std::string_view> id = inner.Next(crypt_internal::kDerObjectId);
  if (!id) return false;
  std::optional<std::string> text = crypt_internal::ObjectIdText(*id);
  if (!text) return false;
  oid = std::move(*text);
  parameters.clear();
  // Parameters may be absent, which leaves the string empty. When present they must be exactly one
  // item that fills the rest of the sequence.
  if (!inner.AtEnd()) {
    const std::optional<std::string_view> item = inner.NextItem();
    if (!item || !inner.AtEnd()) return false;
    parameters.assign(*item);
  }
  return true;
}

// The content of a DER bit string starts with one byte telling how many bits of its last byte are
// unused. That is why cUnusedBits is put before the key bytes, and why a value above 7 is refused.
std::optional<std::string> EncodePublicKeyInfo(const void* structure) {
  const auto* info = static_cast<const CERT_PUBLIC_KEY_INFO*>(structure);
  if (info->PublicKey.cUnusedBits > 7) return std::nullopt;
  const std::optional<std::string> algorithm = EncodeAlgorithm(info->Algorithm);
  if (!algorithm) return std::nullopt;
  const std::string bits = static_cast<char>(info->PublicKey.cUnusedBits) +
                           std::string(reinterpret_cast<const char*>(info->PublicKey.pbData),
                                       info->PublicKey.pbData ? info->PublicKey.cbData : 0);
  return DerItem(crypt_internal::kDerSequence, *algorithm + DerItem(crypt_internal::kDerBitString, bits));
}

// The blob's size is not passed: its header says how long it is.
std::optional<std::string> EncodeRsaPrivateKey(const void* structure) {
  // Reading the size from the header gives FromKeyBlob a bounded view to parse. A size of 0 means
  // there is nothing to parse and ends the encoding.
  const size_t size = crypt_internal::KeyBlobSize(structure);
  if (size == 0) return std::nullopt;
  const std::optional<crypt_internal::RsaNumbers> numbers =
      crypt_internal::FromKeyBlob({static_cast<const char*>(structure), size});
  // A blob with the public numbers alone cannot fill a private key structure.
  if (!numbers || !numbers->HasPrivate()) return std::nullopt;
  return crypt_internal::ToRsaPrivateKeyDer(*numbers);
}

std::optional<std::string> EncodePrivateKeyInfo(const void* structure) {
  const auto* info = static_cast<const CRYPT_PRIVATE_KEY_INFO*>(structure);
  // Attributes are not encoded, so a structure that has them is refused instead of losing them
  // silently.
  if (info->pAttributes) return std::nullopt;
  const std::optional<std::string> algorithm = EncodeAlgorithm(info->Algorithm);
  if (!algorithm) return std::nullopt;
  std::string version;
  // Builds the big-endian bytes from the low end, each one inserted in front: 0x0102 gives 02,
  // then 01 02. Version 0 leaves the string empty when it goes to DerUnsigned.
  for (DWORD v = info->Version; v; v >>= 8) version.insert(version.begin(), static_cast<char>(v));
  return DerItem(crypt_internal::kDerSequence, crypt_internal::DerUnsigned(version) + *algorithm +
                                                   DerItem(crypt_internal::kDerOctetString, View(info->PrivateKey)));
}

// The reverse of EncodePublicKeyInfo. Each part must follow in order, as the reader moves on with
// every item taken, and each structural mismatch is reported as CRYPT_E_ASN1_BADTAG.
BOOL DecodePublicKeyInfo(std::string_view der, void* out, DWORD* size) {
  DerReader outer(der);
  const std::optional<std::string_view> sequence = outer.Next(crypt_internal::kDerSequence);
  if (!sequence) return Fail(CRYPT_E_ASN1_BADTAG);
  DerReader reader(*sequence);
  crypt_internal::PublicKeyInfoParts parts;
  if (!DecodeAlgorithm(reader, parts.oid, parts.parameters)) return Fail(CRYPT_E_ASN1_BADTAG);
  const std::optional<std::string_view> bits = reader.Next(crypt_internal::kDerBitString);
  // The test for an empty item must come before the first byte is looked at. That byte is the
  // count of unused bits, from 0 to 7, and nothing may follow the bit string.
  if (!bits || bits->empty() || static_cast<unsigned char>((*bits)[0]) > 7 || !reader.AtEnd()) {
    return Fail(CRYPT_E_ASN1_BADTAG);
  }
  parts.unused_bits = static_cast<unsigned char>((*bits)[0]);
  // The count byte is left out here; it already went into unused_bits.
  parts.key.assign(bits->substr(1));
  return crypt_internal::WritePublicKeyInfo(parts, out, size);
}

// The result is not a struct with pointers but a private key blob in one run, the same form that
// EncodeRsaPrivateKey takes as its input. CopyOut can therefore hand it over directly.
BOOL DecodeRsaPrivateKey(std::string_view der, void* out, DWORD* size) {
  const std::optional<crypt_internal::RsaNumbers> numbers = crypt_internal::FromRsaPrivateKeyDer(der);
  if (!numbers) return Fail(CRYPT_E_ASN1_BADTAG);
  const std::string blob = crypt_internal::ToKeyBlob(*numbers, true);
  if (blob.empty()) return Fail(CRYPT_E_ASN1_BADTAG);
  return crypt_internal::CopyOut(blob, out, size);
}

BOOL DecodePrivateKeyInfo(std::string_view der, void* out, DWORD* size) {
  DerReader outer(der);
  const std::optional<std::string_view> sequence = outer.Next(crypt_internal::kDerSequence);
  if (!sequence) return Fail(CRYPT_E_ASN1_BADTAG);
  DerReader reader(*sequence);
  const std::optional<std::string_view> version_item = reader.Next(crypt_internal::kDerInteger);
  const std::optional<std::string> version = version_item ? crypt_internal::UnsignedOf(*version_item) : std::nullopt;
  std::string oid;
  std::string parameters;
  // The limit of four version bytes keeps the loop below from shifting high bytes out of the
  // DWORD. DecodeAlgorithm stands last because it reads the item after the version.
  if (!version || version->size() > sizeof(DWORD) || !DecodeAlgorithm(reader, oid, parameters)) {
    return Fail(CRYPT_E_ASN1_BADTAG);
  }
  const std::optional<std::string_view> key = reader.Next(crypt_internal::kDerOctetString);
  if (!key) return Fail(CRYPT_E_ASN1_BADTAG);
  // Attributes and a version 2 public key may follow; they are not carried over.
  DWORD version_value = 0;
  // Big-endian bytes, the highest first: 01 02 becomes 0x0102, which is 258.
  for (unsigned char b : *version) version_value = version_value << 8 | b;
  // One byte more than size() takes in the terminating null. Runs are passed by length, while
  // pszObjId is read as a C string and needs its end.
  const std::string oid_run(oid.c_str(), oid.size() + 1);
  // The pointers in `at` follow the order of the runs in the list: 0 is the object identifier, 1
  // the parameters, 2 the key. A run added or moved there needs the same change in the indexes
  // below.
  return crypt_internal::PackStructure<CRYPT_PRIVATE_KEY_INFO>(
      {oid_run, parameters, *key}, out, size, [&](CRYPT_PRIVATE_KEY_INFO& info, const std::vector<BYTE*>& at) {
        info.Version = version_value;
        info.Algorithm.pszObjId = reinterpret_cast<LPSTR>(at[0]);
        info.Algorithm.Parameters = {static_cast<DWORD>(parameters.size()), at[1]};
        info.PrivateKey = {static_cast<DWORD>(key->size()), at[2]};
        info.pAttributes = nullptr;
      });
}

}  // namespace

// pEncodePara and flags are refused, so output goes only into the caller's buffer: a null
// pvEncoded asks for the size, a second call fills it. Misuse of the call gives
// ERROR_INVALID_PARAMETER, while a structure that cannot be expressed gives CRYPT_E_BAD_ENCODE.
BOOL CryptEncodeObjectEx(DWORD dwCertEncodingType, LPCSTR lpszStructType, const void* pvStructInfo, DWORD dwFlags,
                         CRYPT_ENCODE_PARA* pEncodePara, void* pvEncoded, DWORD* pcbEncoded) {
  if (!(dwCertEncodingType & X509_ASN_ENCODING) || dwFlags != 0 || pEncodePara || !pvStructInfo || !pcbEncoded) {
    return FailWithError(ERROR_INVALID_PARAMETER);
  }
  std::optional<std::string> der;
  // The type picks the struct that pvStructInfo is cast to. Nothing can check that the two agree,
  // so the caller must pass a matching pair.
  switch (StructureOf(lpszStructType)) {
    case Structure::kPublicKeyInfo:
      der = EncodePublicKeyInfo(pvStructInfo);
      break;
    case Structure::kRsaPrivateKey:
      der = EncodeRsaPrivateKey(pvStructInfo);
      break;
    case Structure::kPrivateKeyInfo:
      der = EncodePrivateKeyInfo(pvStructInfo);
      break;
    case Structure::kUnknown:
      return FailWithError(ERROR_INVALID_PARAMETER);
  }
  if (!der) return Fail(CRYPT_E_BAD_ENCODE);
  return crypt_internal::CopyOut(*der, pvEncoded, pcbEncoded);
}

BOOL CryptDecodeObjectEx(DWORD dwCertEncodingType, LPCSTR lpszStructType, const BYTE* pbEncoded, DWORD cbEncoded,
                         DWORD dwFlags, CRYPT_DECODE_PARA* pDecodePara, void* pvStructInfo, DWORD* pcbStructInfo) {
  if (!(dwCertEncodingType & X509_ASN_ENCODING) || dwFlags != 0 || pDecodePara || (!pbEncoded && cbEncoded) ||
      !pcbStructInfo) {
    return FailWithError(ERROR_INVALID_PARAMETER);
  }
  // A null pointer gets here only with a length of 0, and becomes an empty view.
  const std::string_view der(reinterpret_cast<const char*>(pbEncoded), pbEncoded ? cbEncoded : 0);
  switch (StructureOf(lpszStructType)) {
    case Structure::kPublicKeyInfo:
      return DecodePublicKeyInfo(der, pvStructInfo, pcbStructInfo);
    case Structure::kRsaPrivateKey:
      return DecodeRsaPrivateKey(der, pvStructInfo, pcbStructInfo);
    case Structure::kPrivateKeyInfo:
      return DecodePrivateKeyInfo(der, pvStructInfo, pcbStructInfo);
    case Structure::kUnknown:
      break;
  }
  return FailWithError(ERROR_INVALID_PARAMETER);
}
