// MD5Encode and Sha256 against the published test vectors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "crypt/crypt.h"

namespace {

TEST(Digest, Md5MatchesRfc1321) {
  // The 62-character text leaves no room for padding and the 8-byte length in its 64-byte block,
  // so they spill into a second one; the 80-character text crosses the block edge with its data.
  const struct {
    const char* text;
    const char* digest;
  } kVectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890123456789012345678901234567890123456789012345678901234567890123456"
       "7890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& v : kVectors) EXPECT_EQ(MD5Encode(v.text), v.digest) << v.text;
}

TEST(Digest, Sha256MatchesFips180) {
  // `text` is a std::string so that the million-character vector can be built in place. The
  // 56-character one spills too: 56 + 1 + 8 = 65 bytes.
  const struct {
    std::string text;
    const char* digest;
  } kVectors[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
  };
  for (const auto& v : kVectors) {
    char out[68];
    // The filler makes an overrun visible: 64 digits and a terminator use indexes 0 to 64, so the
    // last three bytes must still be X.
    std::memset(out, 'X', sizeof out);
    Sha256(v.text.data(), v.text.size(), out);
    EXPECT_STREQ(out, v.digest) << v.text.substr(0, 20);
    EXPECT_EQ(std::string(out + 65, 3), "XXX") << "nothing is written after the terminator";
  }
}

// The PIN is bytes: its count decides, not a terminator, and a null pointer is the empty PIN.
TEST(Digest, Sha256TakesTheGivenBytes) {
  char with_nul[68];
  // If hashing stopped at the NUL, this would equal the digest of "a" alone.
  Sha256("a\0b", 3, with_nul);
  char plain[68];
  Sha256("a", 1, plain);
  EXPECT_STRNE(with_nul, plain);
  char empty[68];
  Sha256(nullptr, 0, empty);
  EXPECT_STREQ(empty, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
