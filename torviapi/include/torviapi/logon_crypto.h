// The primitives of the logon challenge: hexadecimal text, SHA-256 and the Blowfish block
// cipher in ECB mode with zero padding, as the trade server's challenge requires them.
//
// They are kept once, here, for both the network library's logon (korvane/
// logon_challenge.h) and this library's password-change hash (torviapi/api_helpers.h).
// Blowfish-ECB is what the server speaks; nothing else should use it. Nothing here logs,
// and no function keeps state between calls: any thread may call them.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_LOGON_CRYPTO_H_
#define TORVIAPI_INCLUDE_TORVIAPI_LOGON_CRYPTO_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t kSha256DigestLength = 32;
constexpr size_t kBlowfishBlockLength = 8;
// Longer keys are cut to this length, as the cipher's key schedule defines.
constexpr size_t kBlowfishMaxKeyLength = 72;

// Two hexadecimal digits (either case) per byte, high half first. Fails, leaving `bytes`
// empty, on an empty text, an odd length or any other character.
bool DecodeHex(std::string_view text, std::vector<unsigned char>& bytes);

// Clears `text`, then writes two lower-case digits per byte, high half first.
void EncodeHexLower(const void* bytes, size_t length, std::string& text);

// The SHA-256 digest of `length` bytes (`bytes` may be null when `length` is 0). False only
// when the digest cannot be computed at all; `digest` is then zero.
bool ComputeSha256(const void* bytes, size_t length, unsigned char (&digest)[kSha256DigestLength]);

// The Blowfish block cipher (16 rounds, blocks read and written most significant byte
// first) applied to whole buffers block by block, with no chaining. Lives on the caller's
// stack for one computation; not shared between threads.
class CBlowfishEncrypt {
 public:
  enum Direction { kDecrypt = 0, kEncrypt = 1 };

  CBlowfishEncrypt();
  CBlowfishEncrypt(const CBlowfishEncrypt&) = delete;
  CBlowfishEncrypt& operator=(const CBlowfishEncrypt&) = delete;
  // Wipes the key schedule.
  virtual ~CBlowfishEncrypt();

  // Keys the cipher with the first kBlowfishMaxKeyLength bytes of `key`. False, leaving
  // the object without a key, when `key_length` is 0.
  bool SetKey(size_t key_length, const void* key);

  // Pads the input with zero bytes to whole blocks and runs each block through the cipher.
  // `output` receives the padded length (a multiple of 8; 0 for no input), which is also
  // the result. An object without a key transforms nothing and returns 0.
  size_t Transform(const void* input, size_t length, Direction direction, std::vector<unsigned char>& output) const;

 private:
  struct KeySchedule;
  std::unique_ptr<KeySchedule> schedule_;
};

// The challenge response from its first Blowfish key on, shared by the logon and the
// password change: decrypt eRND (R) and eSESS (S) under `first_key`, key a second cipher
// with the SHA-256 of the decrypted S cut to S's length, and encrypt the decrypted R, cut
// to R's length. `response` receives the result cut to R's length in lower-case
// hexadecimal. The texts must not be empty (the callers test them first, in their own
// order). On failure `response` is left as it was and `error` names the input at fault:
// "Invalid eRND", "Invalid eSESS", "Invalid Hashed Password" (no usable first key) or
// "Invalid Hashed2 Password" (no second digest).
bool AnswerLogonChallenge(const std::vector<unsigned char>& first_key, std::string_view eSESS, std::string_view eRND,
                          std::string& response, std::string& error);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_LOGON_CRYPTO_H_
