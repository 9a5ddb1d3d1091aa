/*
 * Checks that scrambling changes a text without changing its length, and that unscrambling undoes
 * it up to the first zero byte.
 */
#include "config_store/byte_scramble.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using config_store::ScrambleBytes;
using config_store::UnscrambleBytes;

std::string Scrambled(const std::string& plain) {
  std::string out(plain.size(), '\0');
  ScrambleBytes(reinterpret_cast<const unsigned char*>(plain.data()), reinterpret_cast<unsigned char*>(out.data()),
                static_cast<int>(plain.size()));
  return out;
}

std::string Unscrambled(const std::string& scrambled) {
  return UnscrambleBytes(reinterpret_cast<const unsigned char*>(scrambled.data()), static_cast<int>(scrambled.size()));
}

TEST(ByteScrambleTest, UnscramblingGivesBackTheText) {
  for (const std::string plain : {"", "a", "P@ssw0rd", "\xd5\xc5\xc8\xfd high bytes"}) {
    SCOPED_TRACE(plain);
    const std::string scrambled = Scrambled(plain);
    // An empty text has nothing to change, so only the others must differ.
    if (!plain.empty()) {
      EXPECT_NE(scrambled, plain);
    }
    EXPECT_EQ(Unscrambled(scrambled), plain);
  }
}

TEST(ByteScrambleTest, AZeroByteEndsTheUnscrambledText) {
  // The explicit length keeps all five bytes; from the literal alone the string would already end
  // at "ab".
  const std::string plain("ab\0cd", 5);
  EXPECT_EQ(Unscrambled(Scrambled(plain)), "ab");
}

}  // namespace
