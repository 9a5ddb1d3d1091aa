// The RSA half of CCryptDecrypt: key pairs, their text forms, and one-block encryption.
#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "korvane/crypt_decrypt.h"

namespace {

constexpr DWORD kKeyBits = 2048;
// PKCS#1 v1.5 padding takes at least 11 bytes of the block.
constexpr DWORD kPaddingBytes = 11;
constexpr std::string_view kPublicKeyBegin = "-----BEGIN PUBLIC KEY-----\n";
constexpr std::string_view kPublicKeyEnd = "-----END PUBLIC KEY-----\n";
// The DER of an absent (NULL) parameter, as rsaEncryption's algorithm identifier has.
BYTE kNullParameters[] = {0x05, 0x00};

class ScopedProvider {
 public:
  ScopedProvider() = default;
  ScopedProvider(const ScopedProvider&) = delete;
  ScopedProvider& operator=(const ScopedProvider&) = delete;
  ~ScopedProvider() {
    if (provider_) CryptReleaseContext(provider_, 0);
  }

  // A full-RSA provider without a persisted key container.
  bool Acquire() {
    if (CryptAcquireContextW(&provider_, nullptr, nullptr, PROV_RSA_FULL, 0)) return true;
    provider_ = 0;
    if (GetLastError() != static_cast<DWORD>(NTE_BAD_KEYSET)) return false;
    if (CryptAcquireContextW(&provider_, nullptr, nullptr, PROV_RSA_FULL, CRYPT_NEWKEYSET)) {
      return true;
    }
    provider_ = 0;
    return false;
  }
  HCRYPTPROV get() const { return provider_; }

 private:
  HCRYPTPROV provider_ = 0;
};

class ScopedCryptKey {
 public:
  explicit ScopedCryptKey(HCRYPTKEY key = 0) : key_(key) {}
  ScopedCryptKey(const ScopedCryptKey&) = delete;
  ScopedCryptKey& operator=(const ScopedCryptKey&) = delete;
  ~ScopedCryptKey() {
    if (key_) CryptDestroyKey(key_);
  }
  HCRYPTKEY get() const { return key_; }
  HCRYPTKEY* receive() { return &key_; }

 private:
  HCRYPTKEY key_;
};

// A caller-owned copy (delete[]) of `bytes`, with `extra` zero bytes after them.
template <typename T>
T* AllocatedCopy(const void* bytes, std::size_t count, std::size_t extra = 0) {
  T* copy = new (std::nothrow) T[count + extra]();
  if (copy && count != 0) std::memcpy(copy, bytes, count);
  return copy;
}

bool EncodeObject(LPCSTR type, const void* structure, std::vector<BYTE>* der) {
  DWORD size = 0;
  if (!CryptEncodeObjectEx(X509_ASN_ENCODING, type, structure, 0, nullptr, nullptr, &size)) {
    return false;
  }
  der->assign(size, 0);
  if (!CryptEncodeObjectEx(X509_ASN_ENCODING, type, structure, 0, nullptr, der->data(), &size)) {
    return false;
  }
  der->resize(size);
  return true;
}

// The decoded structure at the start of `structure` (the buffer is suitably aligned, as
// the storage of a std::vector is).
bool DecodeObject(LPCSTR type, const BYTE* der, DWORD length, std::vector<BYTE>* structure) {
  DWORD size = 0;
  if (!CryptDecodeObjectEx(X509_ASN_ENCODING, type, der, length, 0, nullptr, nullptr, &size)) {
    return false;
  }
  structure->assign(size, 0);
  if (!CryptDecodeObjectEx(X509_ASN_ENCODING, type, der, length, 0, nullptr, structure->data(), &size)) {
    return false;
  }
  structure->resize(size);
  return true;
}

bool ExportPublicKeyInfo(HCRYPTPROV provider, std::vector<BYTE>* der) {
  DWORD size = 0;
  if (!CryptExportPublicKeyInfo(provider, AT_KEYEXCHANGE, X509_ASN_ENCODING, nullptr, &size)) {
    return false;
  }
  std::vector<BYTE> info(size);
  if (!CryptExportPublicKeyInfo(provider, AT_KEYEXCHANGE, X509_ASN_ENCODING,
                                reinterpret_cast<PCERT_PUBLIC_KEY_INFO>(info.data()), &size)) {
    return false;
  }
  return EncodeObject(X509_PUBLIC_KEY_INFO, info.data(), der);
}

bool ExportPrivateKeyInfo(HCRYPTKEY key, std::vector<BYTE>* der) {
  DWORD size = 0;
  if (!CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, nullptr, &size)) return false;
  std::vector<BYTE> blob(size);
  if (!CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, blob.data(), &size)) return false;
  std::vector<BYTE> rsa_private_key;
  if (!EncodeObject(PKCS_RSA_PRIVATE_KEY, blob.data(), &rsa_private_key)) return false;

  CRYPT_PRIVATE_KEY_INFO info{};
  info.Version = 0;
  info.Algorithm.pszObjId = const_cast<LPSTR>(szOID_RSA_RSA);
  info.Algorithm.Parameters = {sizeof kNullParameters, kNullParameters};
  info.PrivateKey = {static_cast<DWORD>(rsa_private_key.size()), rsa_private_key.data()};
  info.pAttributes = nullptr;
  return EncodeObject(PKCS_PRIVATE_KEY_INFO, &info, der);
}

}  // namespace

bool CCryptDecrypt::Base64EncodeA(char** text, DWORD* length, const BYTE* bytes, DWORD count, bool line_breaks) {
  *text = nullptr;
  *length = 0;
  const DWORD flags = CRYPT_STRING_BASE64 | (line_breaks ? 0 : CRYPT_STRING_NOCRLF);
  DWORD size = 0;
  if (!CryptBinaryToStringA(bytes, count, flags, nullptr, &size)) return false;
  char* encoded = new (std::nothrow) char[size]();
  if (!encoded) return false;
  if (!CryptBinaryToStringA(bytes, count, flags, encoded, &size)) {
    delete[] encoded;
    return false;
  }
  *text = encoded;
  *length = size;
  return true;
}

bool CCryptDecrypt::Base64DecodeA(BYTE** bytes, DWORD* count, const char* text, DWORD length) {
  *bytes = nullptr;
  *count = 0;
  if (!text) return false;
  DWORD size = 0;
  if (!CryptStringToBinaryA(text, length, CRYPT_STRING_ANY, nullptr, &size, nullptr, nullptr)) {
    return false;
  }
  BYTE* decoded = new (std::nothrow) BYTE[size + 1]();
  if (!decoded) return false;
  if (!CryptStringToBinaryA(text, length, CRYPT_STRING_ANY, decoded, &size, nullptr, nullptr)) {
    delete[] decoded;
    return false;
  }
  decoded[size] = 0;
  *bytes = decoded;
  *count = size;
  return true;
}

bool CCryptDecrypt::GenerateKeys(BYTE** public_key, DWORD* public_length, BYTE** private_key, DWORD* private_length) {
  *public_key = nullptr;
  *private_key = nullptr;
  *public_length = 0;
  *private_length = 0;
  ScopedProvider provider;
  if (!provider.Acquire()) return false;
  ScopedCryptKey key;
  if (!CryptGenKey(provider.get(), AT_KEYEXCHANGE, (kKeyBits << 16) | CRYPT_EXPORTABLE, key.receive())) {
    return false;
  }
  std::vector<BYTE> public_der;
  std::vector<BYTE> private_der;
  if (!ExportPublicKeyInfo(provider.get(), &public_der) || !ExportPrivateKeyInfo(key.get(), &private_der)) {
    return false;
  }
  BYTE* public_copy = AllocatedCopy<BYTE>(public_der.data(), public_der.size());
  BYTE* private_copy = AllocatedCopy<BYTE>(private_der.data(), private_der.size());
  // The private key's own bytes are not left behind in freed memory.
  std::fill(private_der.begin(), private_der.end(), 0);
  if (!public_copy || !private_copy) {
    delete[] public_copy;
    delete[] private_copy;
    return false;
  }
  *public_key = public_copy;
  *public_length = static_cast<DWORD>(public_der.size());
  *private_key = private_copy;
  *private_length = static_cast<DWORD>(private_der.size());
  return true;
}

bool CCryptDecrypt::ConvertPublicKey(const BYTE* public_key, DWORD length, std::string* text) {
  char* lines = nullptr;
  DWORD lines_length = 0;
  if (!Base64EncodeA(&lines, &lines_length, public_key, length, true)) return false;
  std::string pem(kPublicKeyBegin);
  pem.append(lines, lines_length);
  pem.append(kPublicKeyEnd);
  delete[] lines;

  char* encoded = nullptr;
  DWORD encoded_length = 0;
  if (!Base64EncodeA(&encoded, &encoded_length, reinterpret_cast<const BYTE*>(pem.data()),
                     static_cast<DWORD>(pem.size()), false)) {
    return false;
  }
  text->assign(encoded, encoded_length);
  delete[] encoded;
  return true;
}

bool CCryptDecrypt::ConvertPrivateKey(const BYTE* private_key, DWORD length, std::string* text) {
  char* encoded = nullptr;
  DWORD encoded_length = 0;
  if (!Base64EncodeA(&encoded, &encoded_length, private_key, length, false)) return false;
  text->assign(encoded, encoded_length);
  delete[] encoded;
  return true;
}

bool CCryptDecrypt::ImportPublicKey(const std::string& text, HCRYPTKEY* key) {
  *key = 0;
  BYTE* pem = nullptr;
  DWORD pem_length = 0;
  if (text.empty() || !Base64DecodeA(&pem, &pem_length, text.data(), static_cast<DWORD>(text.size()))) {
    return false;
  }
  BYTE* der = nullptr;
  DWORD der_length = 0;
  const bool decoded =
      pem_length != 0 && Base64DecodeA(&der, &der_length, reinterpret_cast<const char*>(pem), pem_length);
  delete[] pem;
  if (!decoded) return false;
  std::vector<BYTE> info;
  const bool parsed = DecodeObject(X509_PUBLIC_KEY_INFO, der, der_length, &info);
  delete[] der;
  if (!parsed) return false;

  ScopedProvider provider;
  return provider.Acquire() && CryptImportPublicKeyInfo(provider.get(), X509_ASN_ENCODING,
                                                        reinterpret_cast<PCERT_PUBLIC_KEY_INFO>(info.data()), key);
}

bool CCryptDecrypt::ImportPrivateKey(const std::string& text, HCRYPTKEY* key) {
  *key = 0;
  BYTE* der = nullptr;
  DWORD der_length = 0;
  if (text.empty() || !Base64DecodeA(&der, &der_length, text.data(), static_cast<DWORD>(text.size()))) {
    return false;
  }
  std::vector<BYTE> info;
  const bool parsed = DecodeObject(PKCS_PRIVATE_KEY_INFO, der, der_length, &info);
  std::fill(der, der + der_length, 0);
  delete[] der;
  if (!parsed) return false;
  const auto* private_key_info = reinterpret_cast<const CRYPT_PRIVATE_KEY_INFO*>(info.data());
  std::vector<BYTE> blob;
  const bool unpacked = DecodeObject(PKCS_RSA_PRIVATE_KEY, private_key_info->PrivateKey.pbData,
                                     private_key_info->PrivateKey.cbData, &blob);
  std::fill(info.begin(), info.end(), 0);
  if (!unpacked) return false;

  ScopedProvider provider;
  const bool imported = provider.Acquire() && CryptImportKey(provider.get(), blob.data(),
                                                             static_cast<DWORD>(blob.size()), 0, CRYPT_EXPORTABLE, key);
  std::fill(blob.begin(), blob.end(), 0);
  return imported;
}

bool CCryptDecrypt::Encrypt(HCRYPTKEY key, const std::string& text, char** cipher) {
  ScopedCryptKey owned(key);
  *cipher = nullptr;
  DWORD block_size = static_cast<DWORD>(text.size());
  if (!CryptEncrypt(key, 0, TRUE, 0, nullptr, &block_size, 0) || block_size < kPaddingBytes ||
      text.size() > block_size - kPaddingBytes) {
    return false;
  }
  std::vector<BYTE> block(block_size, 0);
  std::memcpy(block.data(), text.data(), text.size());
  DWORD length = static_cast<DWORD>(text.size());
  if (!CryptEncrypt(key, 0, TRUE, 0, block.data(), &length, block_size)) return false;
  block.resize(length);
  // The provider writes the block least significant byte first; the text form is the
  // other way round.
  std::reverse(block.begin(), block.end());
  char* encoded = nullptr;
  DWORD encoded_length = 0;
  if (!Base64EncodeA(&encoded, &encoded_length, block.data(), length, false)) return false;
  *cipher = encoded;
  return true;
}

bool CCryptDecrypt::Decrypt(HCRYPTKEY key, const std::string& cipher, char** plain) {
  ScopedCryptKey owned(key);
  *plain = nullptr;
  BYTE* block = nullptr;
  DWORD length = 0;
  if (cipher.empty() || !Base64DecodeA(&block, &length, cipher.data(), static_cast<DWORD>(cipher.size()))) {
    return false;
  }
  std::reverse(block, block + length);
  const bool decrypted = CryptDecrypt(key, 0, TRUE, 0, block, &length) != FALSE;
  if (decrypted) *plain = AllocatedCopy<char>(block, length, 1);
  std::fill(block, block + length, 0);
  delete[] block;
  return decrypted && *plain;
}
