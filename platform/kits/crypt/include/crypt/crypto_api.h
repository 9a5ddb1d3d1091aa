// The cryptography interface of the single sign-on's RSA work, with CryptoAPI's names,
// structures and rules, over OpenSSL.
//
// What is here, and only that: a full-RSA provider; RSA exchange key pairs (generated, or
// imported from key blobs or from X.509 public-key information); key blobs in CryptoAPI's
// layout (little-endian numbers); PKCS#1 version 1.5 encryption and decryption of one block,
// whose cipher bytes come and go least significant byte first as CryptoAPI writes them;
// DER encoding and decoding of X.509 SubjectPublicKeyInfo (X509_PUBLIC_KEY_INFO), PKCS#1
// RSAPrivateKey (PKCS_RSA_PRIVATE_KEY, from and to a PRIVATEKEYBLOB) and PKCS#8 PrivateKeyInfo
// (PKCS_PRIVATE_KEY_INFO); Base64 text in 64-column CRLF lines or in one line.
//
// Rules shared by every call: failure answers FALSE with GetLastError() set (NTE_* codes,
// ERROR_MORE_DATA, ERROR_INVALID_PARAMETER, ERROR_INVALID_DATA). Calls that write into a
// caller's buffer answer the size needed when the buffer pointer is null, and fail with
// ERROR_MORE_DATA and the size needed when it is too small. The structure-decoding calls lay
// the structure out at the start of the caller's buffer with what it points to after it.
// The allocating forms (CRYPT_ENCODE_ALLOC_FLAG, CRYPT_DECODE_ALLOC_FLAG) are not offered.
//
// Key containers are never kept: CRYPT_VERIFYCONTEXT and CRYPT_NEWKEYSET give a fresh
// provider, and opening an existing container (flags 0) answers NTE_BAD_KEYSET, as on a
// machine where it was never made. Handles are checked: a released or destroyed handle, or
// one never handed out, fails with NTE_BAD_UID or NTE_BAD_KEY. A key stays usable until it
// is destroyed, also after its provider is released. Thread-safe.

#ifndef PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_CRYPTO_API_H_
#define PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_CRYPTO_API_H_

#include "win32/types.h"

using HCRYPTPROV = ULONG_PTR;
using HCRYPTKEY = ULONG_PTR;
using HCRYPTHASH = ULONG_PTR;
using ALG_ID = unsigned int;

#define PROV_RSA_FULL 1u

#define CRYPT_VERIFYCONTEXT 0xF0000000u
#define CRYPT_NEWKEYSET 0x00000008u
#define CRYPT_SILENT 0x00000040u

#define AT_KEYEXCHANGE 1u
#define CALG_RSA_KEYX 0x0000A400u
// The key length in bits goes into the upper 16 bits of CryptGenKey's flags.
#define CRYPT_EXPORTABLE 0x00000001u
#define CRYPT_EXPORT_PKCS8_FLAG 0x00008000u

#define PUBLICKEYBLOB 0x6u
#define PRIVATEKEYBLOB 0x7u
#define CUR_BLOB_VERSION 2u

#define X509_ASN_ENCODING 0x00000001u
#define PKCS_7_ASN_ENCODING 0x00010000u
#define X509_PUBLIC_KEY_INFO (reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(8)))
#define PKCS_RSA_PRIVATE_KEY (reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(43)))
#define PKCS_PRIVATE_KEY_INFO (reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(44)))
#define szOID_RSA_RSA "1.2.840.113549.1.1.1"

#define CRYPT_STRING_BASE64HEADER 0x00000000u
#define CRYPT_STRING_BASE64 0x00000001u
#define CRYPT_STRING_BINARY 0x00000002u
#define CRYPT_STRING_BASE64_ANY 0x00000006u
#define CRYPT_STRING_ANY 0x00000007u
#define CRYPT_STRING_NOCRLF 0x40000000u

#define NTE_BAD_UID (static_cast<HRESULT>(0x80090001))
#define NTE_BAD_KEY (static_cast<HRESULT>(0x80090003))
#define NTE_BAD_LEN (static_cast<HRESULT>(0x80090004))
#define NTE_BAD_DATA (static_cast<HRESULT>(0x80090005))
#define NTE_BAD_ALGID (static_cast<HRESULT>(0x80090008))
#define NTE_BAD_FLAGS (static_cast<HRESULT>(0x80090009))
#define NTE_BAD_TYPE (static_cast<HRESULT>(0x8009000A))
#define NTE_BAD_KEY_STATE (static_cast<HRESULT>(0x8009000B))
#define NTE_BAD_HASH (static_cast<HRESULT>(0x80090002))
#define NTE_NO_KEY (static_cast<HRESULT>(0x8009000D))
#define NTE_BAD_PROV_TYPE (static_cast<HRESULT>(0x80090014))
#define NTE_BAD_KEYSET (static_cast<HRESULT>(0x80090016))
#define NTE_FAIL (static_cast<HRESULT>(0x80090020))
#define CRYPT_E_BAD_ENCODE (static_cast<HRESULT>(0x80092002))
#define CRYPT_E_ASN1_BADTAG (static_cast<HRESULT>(0x8009310B))

struct CRYPTOAPI_BLOB {
  DWORD cbData;
  BYTE* pbData;
};
using CRYPT_OBJID_BLOB = CRYPTOAPI_BLOB;
using CRYPT_DER_BLOB = CRYPTOAPI_BLOB;
using CRYPT_ATTR_BLOB = CRYPTOAPI_BLOB;

struct CRYPT_BIT_STRING {
  DWORD cbData;
  BYTE* pbData;
  DWORD cUnusedBits;
};

struct CRYPT_ALGORITHM_IDENTIFIER {
  LPSTR pszObjId;
  CRYPT_OBJID_BLOB Parameters;  // DER of the parameters; empty when absent
};

struct CERT_PUBLIC_KEY_INFO {
  CRYPT_ALGORITHM_IDENTIFIER Algorithm;
  CRYPT_BIT_STRING PublicKey;  // for RSA: the DER of a PKCS#1 RSAPublicKey
};
using PCERT_PUBLIC_KEY_INFO = CERT_PUBLIC_KEY_INFO*;

struct CRYPT_ATTRIBUTE {
  LPSTR pszObjId;
  DWORD cValue;
  CRYPT_ATTR_BLOB* rgValue;
};
struct CRYPT_ATTRIBUTES {
  DWORD cAttr;
  CRYPT_ATTRIBUTE* rgAttr;
};

// PKCS#8 PrivateKeyInfo. Attributes are neither written nor read: pAttributes must be null
// when encoding and is null after decoding.
struct CRYPT_PRIVATE_KEY_INFO {
  DWORD Version;
  CRYPT_ALGORITHM_IDENTIFIER Algorithm;
  CRYPT_DER_BLOB PrivateKey;  // for RSA: the DER of a PKCS#1 RSAPrivateKey
  CRYPT_ATTRIBUTES* pAttributes;
};

// Key blobs: BLOBHEADER, RSAPUBKEY, then the numbers little-endian. A PUBLICKEYBLOB holds the
// modulus; a PRIVATEKEYBLOB the modulus, prime1, prime2, exponent1, exponent2, coefficient
// (half the modulus length each) and the private exponent.
struct BLOBHEADER {
  BYTE bType;
  BYTE bVersion;
  WORD reserved;
  ALG_ID aiKeyAlg;
};
struct RSAPUBKEY {
  DWORD magic;  // "RSA1" public, "RSA2" private
  DWORD bitlen;
  DWORD pubexp;
};

struct CRYPT_ENCODE_PARA;
struct CRYPT_DECODE_PARA;
using PCRYPT_ENCODE_PARA = CRYPT_ENCODE_PARA*;
using PCRYPT_DECODE_PARA = CRYPT_DECODE_PARA*;

// Providers. Only PROV_RSA_FULL; the container and provider names are not used.
BOOL CryptAcquireContextW(HCRYPTPROV* phProv, LPCWSTR szContainer, LPCWSTR szProvider, DWORD dwProvType, DWORD dwFlags);
BOOL CryptAcquireContextA(HCRYPTPROV* phProv, LPCSTR szContainer, LPCSTR szProvider, DWORD dwProvType, DWORD dwFlags);
#define CryptAcquireContext CryptAcquireContextW
BOOL CryptReleaseContext(HCRYPTPROV hProv, DWORD dwFlags);

// Keys. Algid AT_KEYEXCHANGE or CALG_RSA_KEYX; the length (512 to 16384 bits, a multiple of
// 8; 1024 when 0) in the upper 16 bits of dwFlags, CRYPT_EXPORTABLE in the lower ones. The
// new pair becomes the provider's exchange key.
BOOL CryptGenKey(HCRYPTPROV hProv, ALG_ID Algid, DWORD dwFlags, HCRYPTKEY* phKey);
BOOL CryptDestroyKey(HCRYPTKEY hKey);
// PUBLICKEYBLOB of any key; PRIVATEKEYBLOB of an exportable key pair (NTE_BAD_KEY_STATE
// otherwise). hExpKey must be 0 and dwFlags 0.
BOOL CryptExportKey(HCRYPTKEY hKey, HCRYPTKEY hExpKey, DWORD dwBlobType, DWORD dwFlags, BYTE* pbData,
                    DWORD* pdwDataLen);
// A PUBLICKEYBLOB or PRIVATEKEYBLOB; hPubKey must be 0; dwFlags 0 or CRYPT_EXPORTABLE.
BOOL CryptImportKey(HCRYPTPROV hProv, const BYTE* pbData, DWORD dwDataLen, HCRYPTKEY hPubKey, DWORD dwFlags,
                    HCRYPTKEY* phKey);
// The public half of the provider's AT_KEYEXCHANGE key as X.509 public-key information
// (algorithm szOID_RSA_RSA with NULL parameters).
BOOL CryptExportPublicKeyInfo(HCRYPTPROV hProv, DWORD dwKeySpec, DWORD dwCertEncodingType, PCERT_PUBLIC_KEY_INFO pInfo,
                              DWORD* pcbInfo);
BOOL CryptImportPublicKeyInfo(HCRYPTPROV hProv, DWORD dwCertEncodingType, PCERT_PUBLIC_KEY_INFO pInfo,
                              HCRYPTKEY* phKey);
// The provider's exportable AT_KEYEXCHANGE key pair as the DER of a PKCS#8 PrivateKeyInfo
// (version 0, algorithm pszPrivateKeyObjId with NULL parameters, a PKCS#1 RSAPrivateKey).
// dwFlags 0 or CRYPT_EXPORT_PKCS8_FLAG; pvAuxInfo null.
BOOL CryptExportPKCS8(HCRYPTPROV hCryptProv, DWORD dwKeySpec, LPSTR pszPrivateKeyObjId, DWORD dwFlags, void* pvAuxInfo,
                      BYTE* pbPrivateKeyBlob, DWORD* pcbPrivateKeyBlob);

// One RSA block with PKCS#1 version 1.5 padding: Final TRUE, hHash 0, dwFlags 0.
// CryptEncrypt takes *pdwDataLen plain bytes (at most the modulus length less 11) in a buffer
// of dwBufLen bytes and leaves the modulus length of cipher bytes there, least significant
// first; with pbData null it answers that length. CryptDecrypt takes such a block (of exactly
// the modulus length) and leaves the plain bytes; it needs the private key.
BOOL CryptEncrypt(HCRYPTKEY hKey, HCRYPTHASH hHash, BOOL Final, DWORD dwFlags, BYTE* pbData, DWORD* pdwDataLen,
                  DWORD dwBufLen);
BOOL CryptDecrypt(HCRYPTKEY hKey, HCRYPTHASH hHash, BOOL Final, DWORD dwFlags, BYTE* pbData, DWORD* pdwDataLen);

// DER. dwCertEncodingType must include X509_ASN_ENCODING; dwFlags 0; the para pointers null.
// X509_PUBLIC_KEY_INFO: a CERT_PUBLIC_KEY_INFO. PKCS_RSA_PRIVATE_KEY: a PRIVATEKEYBLOB.
// PKCS_PRIVATE_KEY_INFO: a CRYPT_PRIVATE_KEY_INFO.
BOOL CryptEncodeObjectEx(DWORD dwCertEncodingType, LPCSTR lpszStructType, const void* pvStructInfo, DWORD dwFlags,
                         CRYPT_ENCODE_PARA* pEncodePara, void* pvEncoded, DWORD* pcbEncoded);
BOOL CryptDecodeObjectEx(DWORD dwCertEncodingType, LPCSTR lpszStructType, const BYTE* pbEncoded, DWORD cbEncoded,
                         DWORD dwFlags, CRYPT_DECODE_PARA* pDecodePara, void* pvStructInfo, DWORD* pcbStructInfo);

// Base64. CRYPT_STRING_BASE64 writes lines of 64 characters, each ended by CR LF (the last,
// shorter one too); with CRYPT_STRING_NOCRLF one line without a line end. *pcchString is the
// buffer's size in characters; it receives the length written without the terminating zero,
// or, with pszString null, the size needed with it.
BOOL CryptBinaryToStringA(const BYTE* pbBinary, DWORD cbBinary, DWORD dwFlags, LPSTR pszString, DWORD* pcchString);
// cchString 0 reads up to the terminating zero. CRYPT_STRING_BASE64 ignores blanks and line
// ends; CRYPT_STRING_BASE64HEADER decodes what stands between a "-----BEGIN ...-----" line and
// its "-----END ...-----" line; CRYPT_STRING_BINARY copies the bytes; CRYPT_STRING_BASE64_ANY
// tries the header form, then plain Base64; CRYPT_STRING_ANY then also the bytes.
// *pdwSkip (optional) receives where the decoded text starts, *pdwFlags (optional) the form
// that matched.
BOOL CryptStringToBinaryA(LPCSTR pszString, DWORD cchString, DWORD dwFlags, BYTE* pbBinary, DWORD* pcbBinary,
                          DWORD* pdwSkip, DWORD* pdwFlags);

#endif  // PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_CRYPTO_API_H_
