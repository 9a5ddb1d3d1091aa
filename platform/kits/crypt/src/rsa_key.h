// An RSA key (a public key, or a pair) and the forms it travels in: CryptoAPI key blobs and
// the PKCS#1 DER structures.

#ifndef PLATFORM_KITS_CRYPT_SRC_RSA_KEY_H_
#define PLATFORM_KITS_CRYPT_SRC_RSA_KEY_H_

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace crypt_internal {

// Unsigned big-endian numbers without leading zero bytes. The private members are empty for
// a public key.
struct RsaNumbers {
  std::string n, e;
  std::string d, p, q, dp, dq, qinv;
  bool HasPrivate() const { return !d.empty(); }
};

class RsaKey {
 public:
  static std::optional<RsaKey> Generate(unsigned bits);
  static std::optional<RsaKey> FromNumbers(const RsaNumbers& numbers);

  const RsaNumbers& numbers() const { return numbers_; }
  bool HasPrivate() const { return numbers_.HasPrivate(); }
  // The modulus length: the size of one cipher block.
  size_t ModulusBytes() const { return numbers_.n.size(); }

  // PKCS#1 version 1.5, one block, most significant byte first.
  std::optional<std::string> Encrypt(std::string_view plain) const;
  std::optional<std::string> Decrypt(std::string_view cipher) const;

 private:
  RsaKey(std::shared_ptr<EVP_PKEY> pkey, RsaNumbers numbers) : pkey_(std::move(pkey)), numbers_(std::move(numbers)) {}

  std::shared_ptr<EVP_PKEY> pkey_;
  RsaNumbers numbers_;
};

// CryptoAPI blobs (PUBLICKEYBLOB, PRIVATEKEYBLOB) of RSA numbers, and back: "" when the
// numbers do not fit the layout (a public exponent wider than 32 bits). Reading checks the
// header and that the bytes are all there.
std::string ToKeyBlob(const RsaNumbers& numbers, bool with_private);
std::optional<RsaNumbers> FromKeyBlob(std::string_view blob);
// The length of the blob at `blob` by its header (which must be readable), or 0 when the
// header is not that of an RSA key blob.
size_t KeyBlobSize(const void* blob);

// PKCS#1 RSAPublicKey and RSAPrivateKey DER.
std::string ToRsaPublicKeyDer(const RsaNumbers& numbers);
std::string ToRsaPrivateKeyDer(const RsaNumbers& numbers);
std::optional<RsaNumbers> FromRsaPublicKeyDer(std::string_view der);
std::optional<RsaNumbers> FromRsaPrivateKeyDer(std::string_view der);

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_RSA_KEY_H_
