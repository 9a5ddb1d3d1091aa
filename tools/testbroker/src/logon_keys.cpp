/*
 * Makes the RSA key pairs of the logon conversations and encrypts and decrypts with them through
 * OpenSSL. A public key travels as text in two layers: its DER form as Base64 between PEM markers,
 * and that whole block as Base64 again. PublicKeyText builds the layers and ImportPublicKeyText
 * undoes them. What EncryptForPublicKeyText makes for a pair's text, that pair's Decrypt reads
 * back, the cipher text being Base64 as well.
 */
#include "testbroker/logon_keys.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <mutex>
#include <vector>

#include "testbroker/broker_options.h"

namespace testbroker {

namespace {

constexpr char kBeginMarker[] = "-----BEGIN PUBLIC KEY-----";
constexpr char kEndMarker[] = "-----END PUBLIC KEY-----";

// These let unique_ptr release OpenSSL's objects, so the early returns below need no clean-up of
// their own.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_PKEY_CTX, ContextFree>;

std::string Base64(const unsigned char* bytes, std::size_t length) {
  // Four characters for each group of three bytes begun, and one for the zero EVP_EncodeBlock
  // adds: 5 bytes need 4 * 2 + 1 = 9, and the resize leaves 8.
  std::string text(4 * ((length + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(length));
  text.resize(written);
  return text;
}

// Whitespace is ignored; false for anything else that is not Base64.
bool FromBase64(const std::string& text, std::vector<unsigned char>* bytes) {
  std::string compact;
  for (char c : text) {
    if (c != '\r' && c != '\n' && c != ' ' && c != '\t') compact += c;
  }
  if (compact.empty() || compact.size() % 4 != 0) return false;
  bytes->assign(compact.size() / 4 * 3, 0);
  const int length = EVP_DecodeBlock(bytes->data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                     static_cast<int>(compact.size()));
  if (length < 0) return false;
  // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" gives a length of 3, and taking
  // off its two padding signs leaves the one real byte.
  std::size_t padding = 0;
  while (padding < 2 && compact[compact.size() - 1 - padding] == '=') ++padding;
  bytes->resize(static_cast<std::size_t>(length) - padding);
  return true;
}

std::string PublicKeyText(EVP_PKEY* key) {
  // Given a null pointer, i2d_PUBKEY allocates the buffer itself, and it must be released with
  // OPENSSL_free.
  unsigned char* der = nullptr;
  const int length = i2d_PUBKEY(key, &der);
  if (length <= 0) return std::string();
  const std::string body = Base64(der, static_cast<std::size_t>(length));
  OPENSSL_free(der);
  std::string pem = std::string(kBeginMarker) + "\n";
  for (std::size_t at = 0; at < body.size(); at += 64) pem += body.substr(at, 64) + "\r\n";
  pem += std::string(kEndMarker) + "\n";
  return Base64(reinterpret_cast<const unsigned char*>(pem.data()), pem.size());
}

Key ImportPublicKeyText(const std::string& text) {
  std::vector<unsigned char> pem_bytes;
  if (!FromBase64(text, &pem_bytes)) return nullptr;
  const std::string pem(pem_bytes.begin(), pem_bytes.end());
  // Text before the begin marker and after the end marker is ignored.
  const std::size_t begin = pem.find(kBeginMarker);
  const std::size_t end = pem.find(kEndMarker);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return nullptr;
  // sizeof counts the literal's closing zero, hence the 1 taken off.
  const std::size_t body = begin + sizeof(kBeginMarker) - 1;
  std::vector<unsigned char> der;
  if (!FromBase64(pem.substr(body, end - body), &der)) return nullptr;
  // d2i_PUBKEY moves the pointer it is given forward, so it gets a copy.
  const unsigned char* cursor = der.data();
  Key key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())));
  // Other key types are refused, since encryption sets an RSA padding on the key.
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return nullptr;
  return key;
}

}  // namespace

std::unique_ptr<OneTimeKeyPair> OneTimeKeyPair::Generate() {
  // Of three primes: a peer sees the same 2048-bit public key, which OpenSSL makes in a
  // quarter of the time of a key of two primes, and every logon conversation makes one.
  Context context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
  EVP_PKEY* key = nullptr;
  if (!context || EVP_PKEY_keygen_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), 2048) <= 0 ||
      EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), 3) <= 0 || EVP_PKEY_keygen(context.get(), &key) <= 0) {
    return nullptr;
  }
  // The pair owns the raw key from here on, so the return below frees it too.
  std::unique_ptr<OneTimeKeyPair> pair(new OneTimeKeyPair(key));
  if (pair->public_key_text_.empty()) return nullptr;
  return pair;
}

// Without reuse each call makes a new pair; with it, callers share one. Null means that the key
// could not be made.
std::shared_ptr<const OneTimeKeyPair> OneTimeKeyFor(const BrokerOptions& options) {
  if (!options.reuse_one_time_key) return OneTimeKeyPair::Generate();
  // Made once, and kept to the process's end (never freed after OpenSSL's own clean-up); a
  // failure is tried again at the next ask.
  static std::mutex lock;
  static auto* const shared = new std::shared_ptr<const OneTimeKeyPair>;
  // Held while the key is made, so that callers arriving together at first wait and get the same
  // pair.
  std::lock_guard hold(lock);
  if (!*shared) *shared = OneTimeKeyPair::Generate();
  return *shared;
}

OneTimeKeyPair::OneTimeKeyPair(EVP_PKEY* key) : key_(key), public_key_text_(PublicKeyText(key)) {}

OneTimeKeyPair::~OneTimeKeyPair() { EVP_PKEY_free(key_); }

// Expects the cipher text in Base64, and leaves `plain` untouched on failure.
bool OneTimeKeyPair::Decrypt(const std::string& cipher_text, std::string* plain) const {
  std::vector<unsigned char> cipher;
  if (!FromBase64(cipher_text, &cipher)) return false;
  Context context(EVP_PKEY_CTX_new(key_, nullptr));
  std::size_t length = 0;
  if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
      EVP_PKEY_decrypt(context.get(), nullptr, &length, cipher.data(), cipher.size()) <= 0) {
    return false;
  }
  // The call above, given no output buffer, only told the largest size needed. The next one sets
  // `length` to the true size, and only that many bytes are copied out.
  std::vector<unsigned char> out(length);
  if (EVP_PKEY_decrypt(context.get(), out.data(), &length, cipher.data(), cipher.size()) <= 0) {
    return false;
  }
  plain->assign(reinterpret_cast<const char*>(out.data()), length);
  return true;
}

// Gives an empty string on failure. The padding takes at least 11 bytes, so a 2048-bit key holds
// at most 256 - 11 = 245 bytes of plain text, and longer text fails. The padding is random, so the
// same text encrypts differently each time.
std::string EncryptForPublicKeyText(const std::string& public_key_text, const std::string& plain) {
  Key key = ImportPublicKeyText(public_key_text);
  if (!key) return std::string();
  Context context(EVP_PKEY_CTX_new(key.get(), nullptr));
  std::size_t length = 0;
  const auto* input = reinterpret_cast<const unsigned char*>(plain.data());
  if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
      EVP_PKEY_encrypt(context.get(), nullptr, &length, input, plain.size()) <= 0) {
    return std::string();
  }
  std::vector<unsigned char> out(length);
  if (EVP_PKEY_encrypt(context.get(), out.data(), &length, input, plain.size()) <= 0) {
    return std::string();
  }
  return Base64(out.data(), length);
}

// Runs the full import, so matching markers around something other than an RSA key are not enough.
bool IsPublicKeyText(const std::string& public_key_text) { return ImportPublicKeyText(public_key_text) != nullptr; }

std::string RandomHex(int byte_count) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(byte_count));
  RAND_bytes(bytes.data(), byte_count);
  return LowerHex(bytes.data(), bytes.size());
}

std::string LowerHex(const unsigned char* bytes, std::size_t length) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < length; ++i) {
    // The high half comes first: byte 0xA7 becomes "a7", and the text is twice as long as the
    // bytes.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

}  // namespace testbroker
