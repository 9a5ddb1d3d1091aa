/*
 * Checks hex coding, SHA-256 and Blowfish against fixed texts, so a change in digit case, byte
 * order, padding or key handling shows up as a readable mismatch. Two small helpers turn hex into
 * bytes and back, and the cipher tests do their comparing on hex strings. In those tests a key is
 * set first and then Transform is called, which returns the byte count and fills the output
 * vector. Output containers are often reused or filled beforehand, to show that a call replaces
 * what they held.
 */
#include "torviapi/logon_crypto.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and don't compile in a
// function that returns one. After a bad literal the test therefore runs on with whatever
// DecodeHex left.
std::vector<unsigned char> HexBytes(const std::string& hex) {
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(DecodeHex(hex, bytes)) << hex;
  return bytes;
}

// Taking a vector lets callers pass a slice as a braced pair of iterators, as in
// Hex({output.begin(), output.begin() + 8}).
std::string Hex(const std::vector<unsigned char>& bytes) {
  std::string text;
  EncodeHexLower(bytes.data(), bytes.size(), text);
  return text;
}

TEST(DecodeHexTest, AcceptsEitherCaseAndRefusesAnythingElse) {
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(DecodeHex("00aBcD7f", bytes));
  EXPECT_EQ((std::vector<unsigned char>{0x00, 0xab, 0xcd, 0x7f}), bytes);

  // "0" and "abc" fail for their odd length. The two-character texts and "12 4" have an even
  // length, so it is the character check that must refuse them, including a space, a sign and the
  // "0x" prefix that number parsers often accept.
  const char* const refused[] = {"", "0", "abc", "0g", "g0", " 0", "0x", "12 4", "+1"};
  for (const char* text : refused) {
    // Filled again before each call, so the emptiness check below proves that a refused text
    // clears the output.
    bytes = {1, 2, 3};
    EXPECT_FALSE(DecodeHex(text, bytes)) << '"' << text << '"';
    EXPECT_TRUE(bytes.empty()) << '"' << text << '"';
  }
  // A bad character at the very end still fails the whole text.
  EXPECT_FALSE(DecodeHex(std::string(62, 'a') + "az", bytes));
}

TEST(EncodeHexLowerTest, WritesTwoLowerCaseDigitsPerByteAndReplacesTheText) {
  // 0x0f and 0xf0 would expose a dropped leading zero or swapped digits.
  const unsigned char bytes[] = {0x00, 0xab, 0x0f, 0xf0, 0xff};
  std::string text = "old";
  EncodeHexLower(bytes, sizeof(bytes), text);
  EXPECT_EQ("00ab0ff0ff", text);
  // A null pointer is allowed with length zero. The text still holds ten digits here, so an empty
  // result shows that it was cleared.
  EncodeHexLower(nullptr, 0, text);
  EXPECT_EQ("", text);
}

// FIPS 180-4 examples.
TEST(ComputeSha256Test, MatchesThePublishedDigests) {
  // The lengths exercise the padding. The 56-byte message leaves no room for the end mark and the
  // 8-byte length in its 64-byte block, so a second block is needed. One million bytes are exactly
  // 15625 blocks, so the padding fills a block of its own.
  struct Case {
    std::string message;
    const char* digest;
  } const cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    unsigned char digest[kSha256DigestLength];
    // Stops on failure, because the digest array is not initialised and must not be encoded.
    ASSERT_TRUE(ComputeSha256(c.message.data(), c.message.size(), digest));
    std::string text;
    EncodeHexLower(digest, sizeof(digest), text);
    EXPECT_EQ(c.digest, text) << c.message.size() << " bytes";
  }
}

// The published Blowfish test vectors (key, plain text, cipher text), which also pin the
// byte order of the blocks.
TEST(CBlowfishEncryptTest, MatchesThePublishedVectorsBothWays) {
  // The keys are 8 bytes long except the last, which has 24, so a key longer than one cipher block
  // is covered too.
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  } const cases[] = {
      {"0000000000000000", "0000000000000000", "4ef997456198dd78"},
      {"ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
      {"3000000000000000", "1000000000000001", "7d856f9a613063f2"},
      {"1111111111111111", "1111111111111111", "2466dd878b963c9d"},
      {"0123456789abcdef", "1111111111111111", "61f9c3802281b096"},
      {"fedcba9876543210", "0123456789abcdef", "0aceab0fc6a0a28d"},
      {"f0e1d2c3b4a5968778695a4b3c2d1e0f0011223344556677", "fedcba9876543210", "05044b62fa52d080"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new cipher for each case keeps one key's state from hiding a fault in setting the next.
    CBlowfishEncrypt cipher;
    std::vector<unsigned char> key = HexBytes(c.key);
    ASSERT_TRUE(cipher.SetKey(key.size(), key.data()));
    std::vector<unsigned char> plain = HexBytes(c.plain);
    std::vector<unsigned char> output;
    EXPECT_EQ(8u, cipher.Transform(plain.data(), plain.size(), CBlowfishEncrypt::kEncrypt, output));
    EXPECT_EQ(c.cipher, Hex(output));
    std::vector<unsigned char> encrypted = HexBytes(c.cipher);
    // Reuses the vector that holds the cipher text. If Transform appended, the result would be 16
    // bytes and the comparison would fail.
    EXPECT_EQ(8u, cipher.Transform(encrypted.data(), encrypted.size(), CBlowfishEncrypt::kDecrypt, output));
    EXPECT_EQ(c.plain, Hex(output));
  }
}

TEST(CBlowfishEncryptTest, PadsWithZerosToWholeBlocksAndChainsNothing) {
  CBlowfishEncrypt cipher;
  const std::vector<unsigned char> key = HexBytes("0123456789abcdef");
  ASSERT_TRUE(cipher.SetKey(key.size(), key.data()));

  // 12 bytes become two blocks: the second is the first four bytes and four zeros.
  const std::vector<unsigned char> input = HexBytes("111111111111111122334455");
  std::vector<unsigned char> output;
  // The returned count is the padded size: 12 bytes round up to 16.
  ASSERT_EQ(16u, cipher.Transform(input.data(), input.size(), CBlowfishEncrypt::kEncrypt, output));
  EXPECT_EQ("61f9c3802281b096", Hex({output.begin(), output.begin() + 8}));
  const std::vector<unsigned char> last_block = HexBytes("2233445500000000");
  std::vector<unsigned char> expected_last;
  // Encrypting the padded block by itself must give the same bytes as encrypting it second, which
  // proves both the zero padding and the independence of the blocks.
  cipher.Transform(last_block.data(), 8, CBlowfishEncrypt::kEncrypt, expected_last);
  EXPECT_EQ(Hex(expected_last), Hex({output.begin() + 8, output.end()}));

  // Decryption gives the padding back.
  std::vector<unsigned char> decrypted;
  // All 16 bytes come back, so the original length of 12 is lost. A caller that needs it has to
  // carry it separately.
  cipher.Transform(output.data(), output.size(), CBlowfishEncrypt::kDecrypt, decrypted);
  EXPECT_EQ(
      "111111111111111122334455"
      "00000000",
      Hex(decrypted));

  // No chaining: equal blocks give equal cipher blocks wherever they stand.
  const std::vector<unsigned char> repeated = HexBytes("11111111111111111111111111111111");
  cipher.Transform(repeated.data(), repeated.size(), CBlowfishEncrypt::kEncrypt, output);
  EXPECT_EQ(
      "61f9c3802281b096"
      "61f9c3802281b096",
      Hex(output));

  // The output still holds 16 bytes from the call above, so this also shows that empty input
  // clears it.
  EXPECT_EQ(0u, cipher.Transform(input.data(), 0, CBlowfishEncrypt::kEncrypt, output));
  EXPECT_TRUE(output.empty());
}

TEST(CBlowfishEncryptTest, KeyIsCutTo72BytesAndAnEmptyKeyIsRefused) {
  std::vector<unsigned char> long_key(100);
  // Multiplying by the odd number 7 gives 100 different byte values, so no part of the key repeats
  // another and a cut at the wrong place changes the cipher text.
  for (size_t i = 0; i < long_key.size(); ++i) long_key[i] = static_cast<unsigned char>(i * 7 + 3);
  CBlowfishEncrypt with_long_key;
  CBlowfishEncrypt with_cut_key;
  CBlowfishEncrypt with_shorter_key;
  ASSERT_TRUE(with_long_key.SetKey(long_key.size(), long_key.data()));
  ASSERT_TRUE(with_cut_key.SetKey(kBlowfishMaxKeyLength, long_key.data()));
  ASSERT_TRUE(with_shorter_key.SetKey(kBlowfishMaxKeyLength - 1, long_key.data()));
  const std::vector<unsigned char> plain = HexBytes("0123456789abcdef0011223344556677");
  std::vector<unsigned char> a, b, c;
  with_long_key.Transform(plain.data(), plain.size(), CBlowfishEncrypt::kEncrypt, a);
  with_cut_key.Transform(plain.data(), plain.size(), CBlowfishEncrypt::kEncrypt, b);
  with_shorter_key.Transform(plain.data(), plain.size(), CBlowfishEncrypt::kEncrypt, c);
  EXPECT_EQ(Hex(a), Hex(b));
  // The last byte within the limit must still count. Without this check, a cut one byte too early
  // would pass the comparison above.
  EXPECT_NE(Hex(b), Hex(c));

  CBlowfishEncrypt unkeyed;
  // The pointer is valid, so it is the zero length that is refused.
  EXPECT_FALSE(unkeyed.SetKey(0, long_key.data()));
  std::vector<unsigned char> output = {1};
  // Without an accepted key, Transform returns 0 and empties the output, although it was given 16
  // bytes of input.
  EXPECT_EQ(0u, unkeyed.Transform(plain.data(), plain.size(), CBlowfishEncrypt::kEncrypt, output));
  EXPECT_TRUE(output.empty());
}

}  // namespace
