// The broker's side of the logon's RSA work, written on OpenSSL from the text forms the
// terminal exchanges, independently of the terminal's own key code so that each side
// checks the other:
//   public key text   Base64 (one line) of a PEM public key whose body lines are 64
//                     characters ended by CR LF;
//   cipher text       Base64 (one line) of one RSA block, most significant byte first,
//                     PKCS#1 v1.5 padding.
//
// Objects are immutable after construction and may be used from any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_LOGON_KEYS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_LOGON_KEYS_H_

#include <cstddef>
#include <memory>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;

namespace testbroker {

struct BrokerOptions;

// A 2048-bit key pair made for one logon conversation; its private half never leaves it.
class OneTimeKeyPair {
 public:
  // Null when the key cannot be made.
  static std::unique_ptr<OneTimeKeyPair> Generate();
  OneTimeKeyPair(const OneTimeKeyPair&) = delete;
  OneTimeKeyPair& operator=(const OneTimeKeyPair&) = delete;
  ~OneTimeKeyPair();

  const std::string& public_key_text() const { return public_key_text_; }
  // The plain text of a cipher text made under public_key_text(); false when it is not one.
  bool Decrypt(const std::string& cipher_text, std::string* plain) const;

 private:
  explicit OneTimeKeyPair(EVP_PKEY* key);

  EVP_PKEY* key_;
  std::string public_key_text_;
};

// The key of a new logon conversation: a fresh one, or, when `options` reuse one-time keys,
// the one key this process made at the first ask. Null when the key cannot be made.
std::shared_ptr<const OneTimeKeyPair> OneTimeKeyFor(const BrokerOptions& options);

// `plain` encrypted under a public key text; empty when the text is not a usable public key
// or `plain` is too long for one block.
std::string EncryptForPublicKeyText(const std::string& public_key_text, const std::string& plain);

// True when the text is a usable public key.
bool IsPublicKeyText(const std::string& public_key_text);

// Two lower-case hexadecimal digits per byte, high half first.
std::string LowerHex(const unsigned char* bytes, std::size_t length);

// `byte_count` random bytes in lower-case hexadecimal; for session codes, registration IDs
// and challenges.
std::string RandomHex(int byte_count);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_LOGON_KEYS_H_
