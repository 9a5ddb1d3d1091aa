#include "torviapi/logon_crypto.h"

#include <algorithm>
#include <cstring>

// The server's challenge is defined over Blowfish-ECB, which OpenSSL 3 keeps only among
// its deprecated low-level calls.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

size_t RoundUpToBlocks(size_t length) {
  return (length + kBlowfishBlockLength - 1) / kBlowfishBlockLength * kBlowfishBlockLength;
}

}  // namespace

bool DecodeHex(std::string_view text, std::vector<unsigned char>& bytes) {
  bytes.clear();
  if (text.empty() || text.size() % 2 != 0) return false;
  std::vector<unsigned char> decoded(text.size() / 2);
  for (size_t i = 0; i < decoded.size(); ++i) {
    int high = HexDigitValue(text[2 * i]);
    int low = HexDigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    decoded[i] = static_cast<unsigned char>(high << 4 | low);
  }
  bytes.swap(decoded);
  return true;
}

void EncodeHexLower(const void* bytes, size_t length, std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  text.clear();
  text.reserve(length * 2);
  const auto* data = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < length; ++i) {
    text.push_back(kDigits[data[i] >> 4]);
    text.push_back(kDigits[data[i] & 0x0f]);
  }
}

bool ComputeSha256(const void* bytes, size_t length, unsigned char (&digest)[kSha256DigestLength]) {
  static const unsigned char kNothing = 0;
  unsigned int digest_length = 0;
  if (EVP_Digest(length ? bytes : &kNothing, length, digest, &digest_length, EVP_sha256(), nullptr) == 1 &&
      digest_length == kSha256DigestLength) {
    return true;
  }
  std::memset(digest, 0, kSha256DigestLength);
  return false;
}

struct CBlowfishEncrypt::KeySchedule {
  BF_KEY key;
};

CBlowfishEncrypt::CBlowfishEncrypt() = default;

CBlowfishEncrypt::~CBlowfishEncrypt() {
  if (schedule_) OPENSSL_cleanse(schedule_.get(), sizeof(KeySchedule));
}

bool CBlowfishEncrypt::SetKey(size_t key_length, const void* key) {
  if (schedule_) OPENSSL_cleanse(schedule_.get(), sizeof(KeySchedule));
  schedule_.reset();
  if (key_length == 0 || !key) return false;
  auto schedule = std::make_unique<KeySchedule>();
  BF_set_key(&schedule->key, static_cast<int>(std::min(key_length, kBlowfishMaxKeyLength)),
             static_cast<const unsigned char*>(key));
  schedule_ = std::move(schedule);
  return true;
}

size_t CBlowfishEncrypt::Transform(const void* input, size_t length, Direction direction,
                                   std::vector<unsigned char>& output) const {
  output.clear();
  if (!schedule_ || length == 0 || !input) return 0;
  const size_t padded_length = RoundUpToBlocks(length);
  std::vector<unsigned char> padded(padded_length, 0);
  std::memcpy(padded.data(), input, length);
  output.assign(padded_length, 0);
  const int mode = direction == kEncrypt ? BF_ENCRYPT : BF_DECRYPT;
  for (size_t offset = 0; offset < padded_length; offset += kBlowfishBlockLength)
    BF_ecb_encrypt(padded.data() + offset, output.data() + offset, &schedule_->key, mode);
  OPENSSL_cleanse(padded.data(), padded.size());
  return padded_length;
}

bool AnswerLogonChallenge(const std::vector<unsigned char>& first_key, std::string_view eSESS, std::string_view eRND,
                          std::string& response, std::string& error) {
  std::vector<unsigned char> random;
  if (!DecodeHex(eRND, random)) {
    error = "Invalid eRND";
    return false;
  }
  std::vector<unsigned char> session;
  if (!DecodeHex(eSESS, session)) {
    error = "Invalid eSESS";
    return false;
  }
  CBlowfishEncrypt first;
  if (!first.SetKey(first_key.size(), first_key.data())) {
    error = "Invalid Hashed Password";
    return false;
  }
  std::vector<unsigned char> plain_random;
  std::vector<unsigned char> plain_session;
  first.Transform(random.data(), random.size(), CBlowfishEncrypt::kDecrypt, plain_random);
  first.Transform(session.data(), session.size(), CBlowfishEncrypt::kDecrypt, plain_session);

  // Only the session value's own bytes count, not the padding of its last block.
  unsigned char second_key[kSha256DigestLength];
  bool digested = ComputeSha256(plain_session.data(), session.size(), second_key);
  OPENSSL_cleanse(plain_session.data(), plain_session.size());
  if (!digested) {
    OPENSSL_cleanse(plain_random.data(), plain_random.size());
    error = "Invalid Hashed2 Password";
    return false;
  }
  CBlowfishEncrypt second;
  second.SetKey(sizeof(second_key), second_key);
  OPENSSL_cleanse(second_key, sizeof(second_key));

  std::vector<unsigned char> answer;
  second.Transform(plain_random.data(), random.size(), CBlowfishEncrypt::kEncrypt, answer);
  OPENSSL_cleanse(plain_random.data(), plain_random.size());
  EncodeHexLower(answer.data(), random.size(), response);
  return true;
}
