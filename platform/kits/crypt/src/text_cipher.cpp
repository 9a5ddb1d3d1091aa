/*
 * Turns text into hex and back, with a check on the way back that the result is what was
 * enciphered. Enciphering makes a tag from an HMAC of the plain text, uses it as the starting
 * counter for AES, and writes the tag followed by the cipher bytes. Deciphering takes the tag from
 * the front, recovers the text and computes the tag again to compare. Both keys derive from one
 * user key and sit in a store shared by the process. The same text under the same key always gives
 * the same output.
 */
#include "crypt/text_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <mutex>

#include "cipher_key_file.h"
#include "hex.h"

namespace {

// Also the AES block size, so a tag fills the counter block exactly.
constexpr size_t kTagBytes = 16;

struct CipherKeys {
  std::string tag;
  std::string stream;
};

std::string HmacSha256(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
            data.size(), out, &size)) {
    return {};
  }
  return {reinterpret_cast<const char*>(out), size};
}

class KeyStore {
 public:
  // The derived keys, reading (or making) the user's key on first use. A failure is not
  // remembered: the next call tries the file again.
  std::optional<CipherKeys> Get() {
    // Held while the file is read too, so threads arriving together derive the keys once. Each
    // caller gets a copy that a later Set does not touch.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!keys_) {
      const std::optional<std::string> user_key =
          crypt_internal::ReadOrCreateCipherKey(crypt_internal::CipherKeyPath());
      if (user_key) keys_ = Derive(*user_key);
    }
    return keys_;
  }

  void Set(std::optional<std::string> user_key) {
    std::lock_guard<std::mutex> lock(mutex_);
    // With no new key the store stays empty, and the next Get goes back to the file.
    keys_.reset();
    if (user_key) keys_ = Derive(*user_key);
  }

 private:
  static CipherKeys Derive(std::string_view user_key) {
    // Different labels give two unrelated keys from one. Each is 32 bytes, the length that AES-256
    // reads in CounterMode.
    return {HmacSha256(user_key, "torvi text cipher: tag"), HmacSha256(user_key, "torvi text cipher: stream")};
  }

  std::mutex mutex_;
  std::optional<CipherKeys> keys_;
};

KeyStore& Store() {
  // Never deleted, so it still works for code that runs during static destruction.
  static KeyStore* store = new KeyStore;
  return *store;
}

// AES-256 in counter mode is its own inverse.
std::optional<std::string> CounterMode(std::string_view key, std::string_view counter, std::string_view in) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string out(in.size(), '\0');
  int written = 0;
  int final_written = 0;
  if (!ctx ||
      !EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ctr(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(counter.data())) ||
      !EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) ||
      !EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &final_written)) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> Encipher(const CipherKeys& keys, std::string_view plain) {
  if (plain.empty()) return std::string();
  const std::string tag = HmacSha256(keys.tag, plain).substr(0, kTagBytes);
  const std::optional<std::string> body = CounterMode(keys.stream, tag, plain);
  if (tag.size() != kTagBytes || !body) return std::nullopt;
  // Five bytes of text become 16 + 5 = 21 bytes, or 42 hex digits.
  return crypt_internal::HexLower(tag + *body);
}

std::optional<std::string> Decipher(const CipherKeys& keys, std::string_view text) {
  if (text.empty()) return std::string();
  const std::optional<std::string> bytes = crypt_internal::FromHex(text);
  if (!bytes || bytes->size() < kTagBytes) return std::nullopt;
  const std::string_view tag = std::string_view(*bytes).substr(0, kTagBytes);
  std::optional<std::string> plain = CounterMode(keys.stream, tag, std::string_view(*bytes).substr(kTagBytes));
  if (!plain) return std::nullopt;
  // The tag covers the plain text, so it can be checked only after decryption; until it matches,
  // nothing is returned.
  const std::string expected = HmacSha256(keys.tag, *plain);
  if (expected.size() < kTagBytes || CRYPTO_memcmp(expected.data(), tag.data(), kTagBytes) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace

bool encryptDecrypt(std::string_view input, std::string& output, int mode) {
  std::optional<std::string> result;
  if (mode == 0 || mode == 1) {
    if (const std::optional<CipherKeys> keys = Store().Get()) {
      result = mode == 1 ? Encipher(*keys, input) : Decipher(*keys, input);
    }
  }
  output = result.value_or(std::string());
  // Empty input also gives empty output, so only the return value tells success from failure.
  return result.has_value();
}

void SetTextCipherKeyForTesting(std::optional<std::string> key) { Store().Set(std::move(key)); }
