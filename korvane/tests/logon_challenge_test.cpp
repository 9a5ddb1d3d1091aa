/*
 * Checks DigestPassword and VerifyLogonChallenge against a second implementation of the same
 * calculation, written here on OpenSSL's SHA-256 and Blowfish. The password digest deciphers eSESS
 * and eRND, the SHA-256 of the deciphered session value becomes a second key, and the deciphered
 * random value enciphered under that key is the answer e2Rnd. The tests compare answers with this
 * reference, play the server's part to decipher them, and fix which error is reported for bad
 * input. Random inputs come from generators with fixed seeds.
 */
#include "korvane/logon_challenge.h"

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The reference below calls OpenSSL directly, so that the expected answers do not come
// from the code under test.
#include <openssl/blowfish.h>
#include <openssl/evp.h>

#include "torviapi/api_helpers.h"

namespace {

using korvane::net::DigestPassword;
using korvane::net::VerifyLogonChallenge;
using Bytes = std::vector<unsigned char>;

// Writes the high half of each byte first, in lower case, so 0xAF gives "af". Comparisons with the
// code under test rely on that case.
std::string ToHex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// Takes two digits at a time in either case and drops an odd last digit. It does not validate:
// std::stoi throws on a pair with no leading number but accepts one such as "1g" as 1, so pass
// only proper hex.
Bytes FromHex(const std::string& text) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    bytes.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return bytes;
}

Bytes Sha256Of(const unsigned char* data, size_t length) {
  Bytes digest(32);
  unsigned int digest_length = 0;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(1, EVP_Digest(data, length, digest.data(), &digest_length, EVP_sha256(), nullptr));
  return digest;
}

// Blowfish-ECB over `data` zero-padded to whole blocks. Blowfish is among OpenSSL 3's
// deprecated calls: their warning is off in this function only (OpenSSL's own switch, a
// macro before its headers, misses them once another source of the batch included them).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
Bytes BlowfishEcb(const Bytes& key, const Bytes& data, int mode) {
  BF_KEY schedule;
  BF_set_key(&schedule, static_cast<int>(key.size()), key.data());
  Bytes padded = data;
  // Rounds up to a multiple of 8: 12 bytes become 16, 21 become 24, and 16 stay 16. The result
  // keeps the padded length, so callers cut it back where the original length matters.
  padded.resize((data.size() + 7) / 8 * 8, 0);
  Bytes out(padded.size());
  for (size_t i = 0; i < padded.size(); i += 8) BF_ecb_encrypt(padded.data() + i, out.data() + i, &schedule, mode);
  return out;
}
#pragma GCC diagnostic pop

// Computes the expected e2Rnd from the raw digest bytes and the two hex texts of the challenge.
// The lengths decide the result for partial blocks, so each cut below has to stay where it is.
std::string ReferenceResponse(const Bytes& first_key, const std::string& eSESS, const std::string& eRND) {
  const Bytes random = FromHex(eRND);
  const Bytes session = FromHex(eSESS);
  Bytes plain_random = BlowfishEcb(first_key, random, BF_DECRYPT);
  Bytes plain_session = BlowfishEcb(first_key, session, BF_DECRYPT);
  // Digests session.size() bytes, not the padded length: a 21-byte eSESS is deciphered over 24
  // bytes, but only the first 21 go into the key.
  Bytes second_key = Sha256Of(plain_session.data(), session.size());
  // Cutting before enciphering matters: for a 12-byte eRND, bytes 13 to 16 of the deciphered block
  // are dropped and BlowfishEcb puts zeros in their place. Keeping them would change the second
  // block of the answer.
  plain_random.resize(random.size());
  Bytes answer = BlowfishEcb(second_key, plain_random, BF_ENCRYPT);
  // The answer is cut to the length of eRND as well, so 12 bytes in give 12 bytes, or 24 digits,
  // out.
  answer.resize(random.size());
  return ToHex(answer);
}

Bytes RandomBytes(std::mt19937& generator, size_t length) {
  // Draws int values because the standard does not allow character types for this distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes bytes(length);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(byte(generator));
  return bytes;
}

std::string UpperCased(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(DigestPasswordTest, IsTheLowerCaseSha256OfThePasswordBytes) {
  EXPECT_EQ("e3b021cf675f0899c37facfd21ee4521f41936ef885fcc8988be15649731e707", DigestPassword(""));
  EXPECT_EQ("ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212", DigestPassword("abc"));
  // Bytes above 0x7F must be digested as they stand; any conversion of the text on the way would
  // change the digest.
  const std::string gbk_password = "\xD6\xD0\xCE\xC4pw";
  EXPECT_EQ(ToHex(Sha256Of(reinterpret_cast<const unsigned char*>(gbk_password.data()), gbk_password.size())),
            DigestPassword(gbk_password));
}

TEST(VerifyLogonChallengeTest, MatchesTheReferenceForWholeAndPartialBlocks) {
  const std::string digest = DigestPassword("Secret#2024");
  // The key is the 32 bytes of the digest, not its 64 hex characters.
  const Bytes first_key = FromHex(digest);
  struct Case {
    std::string eSESS;
    std::string eRND;
  } const cases[] = {
      // 16-byte eRND and eSESS: whole blocks.
      {"8899aabbccddeeff0011223344556677", "00112233445566778899aabbccddeeff"},
      // 12-byte eRND: decrypted over 16 bytes, re-encrypted from its first 12 plus zeros.
      {"8899aabbccddeeff0011223344556677", "00112233445566778899aabb"},
      // 21-byte eSESS: the second key digests only its own 21 decrypted bytes.
      {"0102030405060708090a0b0c0d0e0f101112131415", "00112233445566778899aabbccddeeff"},
      // Upper-case input decodes to the same bytes.
      {"8899AABBCCDDEEFF0011223344556677", "00112233445566778899AABBCCDDEEFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eSESS + " / " + c.eRND);
    std::string e2Rnd;
    std::string error;
    ASSERT_TRUE(VerifyLogonChallenge(digest, c.eSESS, c.eRND, e2Rnd, error)) << error;
    EXPECT_EQ(c.eRND.size(), e2Rnd.size());
    EXPECT_EQ(ReferenceResponse(first_key, c.eSESS, c.eRND), e2Rnd);
    // The answer is in lower case even for the last case, whose challenge is in upper case.
    for (char ch : e2Rnd)
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'a' && ch <= 'f')) << e2Rnd;
  }
}

TEST(VerifyLogonChallengeTest, UpperCaseDigestGivesTheSameAnswer) {
  const std::string digest = DigestPassword("pw");
  const std::string eSESS = "0123456789abcdef0123456789abcdef";
  const std::string eRND = "fedcba9876543210fedcba9876543210";
  std::string lower, upper, error;
  ASSERT_TRUE(VerifyLogonChallenge(digest, eSESS, eRND, lower, error));
  ASSERT_TRUE(VerifyLogonChallenge(UpperCased(digest), eSESS, eRND, upper, error));
  EXPECT_EQ(lower, upper);
}

// The table fixes the order of the checks. Empty values come first: password, eSESS, then eRND.
// Decoding follows in another order: digest, eRND, then eSESS, which is why "zz" with "00-1"
// reports eRND. An odd number of digits is refused like a wrong character, as with the 63-digit
// digest and "001".
TEST(VerifyLogonChallengeTest, RefusesBadInputsInOrderAndLeavesTheAnswerAlone) {
  const std::string digest = DigestPassword("pw");
  const std::string block = "0011223344556677";
  struct Case {
    std::string hashed, eSESS, eRND;
    const char* error;
  } const cases[] = {
      {"", "", block, "Invalid Password"},
      {"", "", "", "Invalid Password"},
      {digest, "", "", "Invalid eSESS"},
      {digest, block, "", "Invalid eRND"},
      {"xyz0", block, block, "Invalid Hashed Password"},
      {digest.substr(1), block, block, "Invalid Hashed Password"},
      {"xyz0", block, "zz", "Invalid Hashed Password"},
      {digest, block, "001", "Invalid eRND"},
      {digest, "zz", "00-1", "Invalid eRND"},
      {digest, "00112233445566g7", block, "Invalid eSESS"},
  };
  for (const Case& c : cases) {
    // A marker value, so that a refusal which cleared or partly filled the answer would be
    // noticed.
    std::string e2Rnd = "as given";
    std::string error;
    EXPECT_FALSE(VerifyLogonChallenge(c.hashed, c.eSESS, c.eRND, e2Rnd, error));
    EXPECT_EQ(c.error, error) << c.hashed << " / " << c.eSESS << " / " << c.eRND;
    EXPECT_EQ("as given", e2Rnd);
  }
}

// The server's side, built here: it enciphers a random R and session value S under the
// password digest; the client's answer must be R enciphered under SHA-256(S).
TEST(VerifyLogonChallengeTest, AnswerDecryptsToTheServersRandomValue) {
  std::mt19937 generator(20240611);
  for (int round = 0; round < 20; ++round) {
    const std::string password = "pw-" + std::to_string(round);
    const Bytes key = FromHex(DigestPassword(password));
    const Bytes random = RandomBytes(generator, 16);
    // Session lengths run through 8, 16, 24 and 32 bytes. Whole blocks mean that enciphering adds
    // no padding, so the server's session value and the deciphered one have the same length and
    // the same digest.
    const Bytes session = RandomBytes(generator, 8 * (1 + round % 4));
    const std::string eRND = ToHex(BlowfishEcb(key, random, BF_ENCRYPT));
    const std::string eSESS = ToHex(BlowfishEcb(key, session, BF_ENCRYPT));

    std::string e2Rnd, error;
    ASSERT_TRUE(VerifyLogonChallenge(DigestPassword(password), eSESS, eRND, e2Rnd, error));
    const Bytes session_key = Sha256Of(session.data(), session.size());
    EXPECT_EQ(ToHex(random), ToHex(BlowfishEcb(session_key, FromHex(e2Rnd), BF_DECRYPT)));

    // The wrong password gives an answer the server refuses.
    std::string wrong;
    // The call still succeeds, because a wrong digest merely deciphers to other bytes; only the
    // differing answer shows it.
    ASSERT_TRUE(VerifyLogonChallenge(DigestPassword(password + "x"), eSESS, eRND, wrong, error));
    EXPECT_NE(e2Rnd, wrong);
  }
}

// HashLogonPassword starts from the password itself and VerifyLogonChallenge from its digest, and
// both must reach the same answer. The 20-byte eSESS and 12-byte eRND end in partial blocks, so
// the two must also agree on padding and cutting.
TEST(VerifyLogonChallengeTest, EqualsThePasswordChangeHashOfThePassword) {
  std::mt19937 generator(7);
  for (const std::string& password : {std::string("a"), std::string("Pass Word 1"), std::string("\xD6\xD0\xCE\xC4")}) {
    const std::string eSESS = ToHex(RandomBytes(generator, 20));
    const std::string eRND = ToHex(RandomBytes(generator, 12));
    std::string from_digest, from_password, error;
    ASSERT_TRUE(VerifyLogonChallenge(DigestPassword(password), eSESS, eRND, from_digest, error));
    ASSERT_TRUE(HashLogonPassword(password, eSESS, eRND, from_password, error));
    EXPECT_EQ(from_digest, from_password);
  }
}

}  // namespace
