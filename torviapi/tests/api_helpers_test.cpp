#include "torviapi/api_helpers.h"

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crypt/digest.h"
#include "torviapi/logon_crypto.h"
#include "torviapi/packed_fields.h"

namespace {

TEST(HexEncodeTest, WritesLowerCaseDigitsHighHalfFirst) {
  const unsigned char bytes[] = {0x00, 0xab};
  std::string text = "left over";
  HexEncode(bytes, sizeof(bytes), text);
  EXPECT_EQ("00ab", text);
}

TEST(HexDecodeTest, GivesANewBlockOrNothing) {
  size_t length = 99;
  for (const char* text : {"AB", "ab"}) {
    unsigned char* block = HexDecode(text, length);
    ASSERT_NE(nullptr, block) << text;
    EXPECT_EQ(1u, length);
    EXPECT_EQ(0xab, block[0]);
    std::free(block);
  }
  for (const char* text : {"", "abc", "az", "a b "}) {
    length = 99;
    EXPECT_EQ(nullptr, HexDecode(text, length)) << text;
    EXPECT_EQ(0u, length) << text;
  }
}

TEST(Sha256DigestTest, GivesThe32ByteDigestThatMakesThePasswordDigest) {
  for (const std::string& password : {std::string(), std::string("secret"), std::string(200, 'x')}) {
    unsigned char* digest = nullptr;
    size_t length = 0;
    ASSERT_TRUE(Sha256Digest(password.data(), password.size(), digest, length));
    ASSERT_NE(nullptr, digest);
    EXPECT_EQ(32u, length);
    std::string text;
    HexEncode(digest, length, text);
    std::free(digest);
    char expected[65];
    Sha256(password.data(), password.size(), expected);
    EXPECT_EQ(expected, text) << password.size() << " bytes";
  }
}

TEST(HashLogonPasswordTest, RefusesMissingInputsInOrderAndLeavesTheHashAlone) {
  const std::string block = "0011223344556677";
  struct Case {
    std::string password, eSESS, eRND;
    const char* error;
  } const cases[] = {
      {"", "", "", "Invalid Password"},      {"", block, "", "Invalid Password"},
      {"pw", "", "", "Invalid eSESS"},       {"pw", block, "", "Invalid eRND"},
      {"pw", block, "abc", "Invalid eRND"},  {"pw", block, "zz", "Invalid eRND"},
      {"pw", "abc", block, "Invalid eSESS"}, {"pw", "xyxy", block, "Invalid eSESS"},
  };
  for (const Case& c : cases) {
    std::string hash = "untouched";
    std::string error;
    EXPECT_FALSE(HashLogonPassword(c.password, c.eSESS, c.eRND, hash, error));
    EXPECT_EQ(c.error, error) << c.password << "/" << c.eSESS << "/" << c.eRND;
    EXPECT_EQ("untouched", hash);
  }
}

// The construction written out step by step with the primitives (whose own vectors are
// checked elsewhere): decrypt both values under the password's digest, key a second cipher
// with the digest of the decrypted session value, encrypt the decrypted random value.
std::string ExpectedResponse(const std::string& password, const std::string& eSESS, const std::string& eRND) {
  unsigned char first_key[kSha256DigestLength];
  ComputeSha256(password.data(), password.size(), first_key);
  std::vector<unsigned char> random, session, plain_random, plain_session, answer;
  DecodeHex(eRND, random);
  DecodeHex(eSESS, session);
  CBlowfishEncrypt first;
  first.SetKey(sizeof(first_key), first_key);
  first.Transform(random.data(), random.size(), CBlowfishEncrypt::kDecrypt, plain_random);
  first.Transform(session.data(), session.size(), CBlowfishEncrypt::kDecrypt, plain_session);
  unsigned char second_key[kSha256DigestLength];
  ComputeSha256(plain_session.data(), session.size(), second_key);
  CBlowfishEncrypt second;
  second.SetKey(sizeof(second_key), second_key);
  second.Transform(plain_random.data(), random.size(), CBlowfishEncrypt::kEncrypt, answer);
  std::string text;
  EncodeHexLower(answer.data(), random.size(), text);
  return text;
}

TEST(HashLogonPasswordTest, AnswersTheChallengeFromThePasswordItself) {
  const std::string eSESS = "00112233445566778899AABBCCDDEEFF0102030405";  // 21 bytes
  for (const std::string& eRND :
       {std::string("0f1e2d3c4b5a69788796a5b4c3d2e1f0"), std::string("0f1e2d3c4b5a69788796a5b4")}) {
    std::string hash;
    std::string error = "untouched";
    ASSERT_TRUE(HashLogonPassword("pass word", eSESS, eRND, hash, error));
    EXPECT_EQ(eRND.size(), hash.size());
    EXPECT_EQ(ExpectedResponse("pass word", eSESS, eRND), hash);
    EXPECT_EQ("untouched", error);
  }
}

TEST(SafeStrCopyTest, CopiesAtMostOneLessThanTheFieldAndTerminates) {
  const std::string source(40, 's');
  struct Case {
    size_t field;
    size_t copied;
  } const cases[] = {{31, 30}, {1, 0}, {41, 40}, {64, 40}};
  for (const Case& c : cases) {
    std::vector<char> buffer(c.field + 1, '#');  // one guard byte behind the field
    EXPECT_EQ(buffer.data(), SafeStrCopy(buffer.data(), c.field, source.c_str()));
    EXPECT_EQ(std::string(c.copied, 's'), std::string(buffer.data()));
    EXPECT_EQ('#', buffer[c.field]) << "wrote past a field of " << c.field;
  }
  char untouched = '#';
  SafeStrCopy(&untouched, 0, source.c_str());
  EXPECT_EQ('#', untouched);
}

TEST(SafeWcsCopyTest, CountsTheFieldInBytes) {
  const std::u16string source(40, u'w');
  struct Case {
    size_t bytes;
    size_t copied;
  } const cases[] = {{62, 30}, {63, 30}, {2, 0}, {82, 40}, {200, 40}};
  for (const Case& c : cases) {
    const size_t units = c.bytes / 2;
    std::vector<char16_t> buffer(units + 1, u'#');
    EXPECT_EQ(buffer.data(), SafeWcsCopy(buffer.data(), c.bytes, source.c_str()));
    EXPECT_EQ(std::u16string(c.copied, u'w'), std::u16string(buffer.data()));
    EXPECT_EQ(u'#', buffer[units]) << "wrote past a field of " << c.bytes << " bytes";
  }
  char16_t untouched = u'#';
  SafeWcsCopy(&untouched, 1, source.c_str());
  EXPECT_EQ(u'#', untouched);
}

// Wide fields of the packed records sit at odd addresses, as both the source and the
// destination of a copy.
TEST(SafeWcsCopyTest, CopiesBetweenWideFieldsAtOddAddresses) {
#pragma pack(push, 1)
  struct OddFields {
    char lead = 0;
    char16_t from[6] = {};
    char16_t to[4] = {};
    char after[2] = {'#', '#'};
  };
#pragma pack(pop)
  alignas(8) unsigned char storage[sizeof(OddFields)];
  auto* fields = new (storage) OddFields();
  ASSERT_NE(reinterpret_cast<std::uintptr_t>(fields->from) % alignof(char16_t), 0u);
  ASSERT_NE(reinterpret_cast<std::uintptr_t>(fields->to) % alignof(char16_t), 0u);
  const std::u16string text = u"abcde";
  std::memcpy(fields->from, text.c_str(), (text.size() + 1) * sizeof(char16_t));
  EXPECT_EQ(static_cast<void*>(fields->to),
            static_cast<void*>(SafeWcsCopy(fields->to, sizeof(fields->to), fields->from)));
  // Three units and the terminator, which ends the text inside the field.
  EXPECT_EQ(LoadPackedWideText(fields->to, sizeof(fields->to)), u"abc");
  EXPECT_EQ(std::string(fields->after, 2), "##") << "wrote past the field";
}

TEST(SafeCopyTest, NullArgumentsThrowTheCString) {
  char narrow[4];
  char16_t wide[4];
  auto expect_throw = [](auto copy) {
    try {
      copy();
      ADD_FAILURE() << "no exception";
    } catch (const char* what) {
      EXPECT_STREQ("Invalid argument(s)", what);
    }
  };
  expect_throw([&] { SafeStrCopy(nullptr, 4, "x"); });
  expect_throw([&] { SafeStrCopy(narrow, sizeof(narrow), nullptr); });
  expect_throw([&] { SafeWcsCopy(nullptr, 8, u"x"); });
  expect_throw([&] { SafeWcsCopy(wide, sizeof(wide), nullptr); });
}

// "中文" in GBK and UTF-16.
const char kChineseGbk[] = "\xD6\xD0\xCE\xC4";
const char16_t kChineseUtf16[] = u"\u4E2D\u6587";

TEST(GbkConversionTest, NarrowToWideStopsAtTheFirstInvalidSequence) {
  struct Case {
    std::string narrow;
    std::u16string wide;
  } const cases[] = {
      {"", u""},
      {"Order 12.5", u"Order 12.5"},
      {std::string("A") + kChineseGbk + "B", std::u16string(u"A") + kChineseUtf16 + u"B"},
      {std::string("ab") + kChineseGbk + "\xD6", std::u16string(u"ab") + kChineseUtf16},  // lead byte at the end
      {"ab\xD6\x20"
       "cd",
       u"ab"},  // bad trail byte
      {"ab\xFF"
       "cd",
       u"ab"},
  };
  for (const Case& c : cases) {
    std::u16string output = u"old";
    EXPECT_EQ(c.wide, MultiByteToWString(output, c.narrow));
    EXPECT_EQ(c.wide, output);
    EXPECT_EQ(c.wide, MultiByteToWString(c.narrow));
  }
}

TEST(GbkConversionTest, WideToNarrowStopsAtTheFirstCharacterGbkLacks) {
  struct Case {
    std::u16string wide;
    std::string narrow;
  } const cases[] = {
      {u"", ""},
      {u"ASCII text 1.5", "ASCII text 1.5"},
      {kChineseUtf16, kChineseGbk},  // two bytes per character
      {std::u16string(u"ab") + kChineseUtf16 + u"\uD55C" + u"cd", std::string("ab") + kChineseGbk},
      {u"ab\U0001F600cd", "ab"},
      {u"ab\xD800"
       "cd",
       "ab"},  // an unpaired surrogate
      {std::u16string(u"ab\0cd", 5), "ab"},
  };
  for (const Case& c : cases) {
    std::string output = "old";
    EXPECT_EQ(c.narrow, WStringToMultiByte(output, c.wide));
    EXPECT_EQ(c.narrow, output);
    EXPECT_EQ(c.narrow, WStringToMultiByte(c.wide));
  }
}

TEST(FormatStringTest, FormatsWholeTextsOfAnyLength) {
  std::string narrow = "old";
  FormatString(narrow, "%s=%.2f;%d", "Price", 1234.5, -7);
  EXPECT_EQ("Price=1234.50;-7", narrow);
  const std::string long_text(10000, 'z');
  FormatString(narrow, "[%s]", long_text.c_str());
  EXPECT_EQ("[" + long_text + "]", narrow);

  std::u16string wide = u"old";
  FormatWString(wide, u"%s %d %.1f", u"\u4E2D", 42, 0.25);
  EXPECT_EQ(u"\u4E2D 42 0.2", wide);
}

TEST(ParseDoubleOrMaxTest, EmptyIsTheNoValueMarkerElseTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } const cases[] = {
      {"", DBL_MAX}, {"12.5", 12.5}, {"abc", 0}, {"  -3.25e2xyz", -325}, {"7,5", 7},
  };
  for (const Case& c : cases) {
    double output = -1;
    EXPECT_EQ(c.value, ParseDoubleOrMax(output, c.text)) << '"' << c.text << '"';
    EXPECT_EQ(c.value, output);
    EXPECT_EQ(c.value, ParseDoubleOrMax(c.text));
  }
  EXPECT_EQ(1.7976931348623157e308, ParseDoubleOrMax(""));
}

TEST(ParseDoubleOrMaxTest, ReadsEveryOtherTextBitForBitAsStrtodDoes) {
  // The process locale of the tests is "C", so strtod is the reference.
  const char* const texts[] = {
      "19800.125",
      "0.1",
      "-0.1",
      "1e5",
      "2.5E-3",
      "123456789012345678901234567890",
      "0.30000000000000004",
      "4.9406564584124654e-324",
      "1e-400",
      "1e400",
      "-1e400",
      "+1.5",
      " 7",
      "1.5 ",
      "0x1A",
      "0x1p3",
      "inf",
      "-Infinity",
      "nan",
      "1e",
      "1e+",
      ".5",
      "5.",
      "-",
      ".",
      "--1",
      "1.2.3",
      "00012",
      "-0",
      // Short plain decimals, and the longer ones beside them.
      "17250.00",
      "-17250.5",
      "-0.0",
      "0.000000000000001",
      "0.123456789012345",
      "12345678.1234567",
      "123456789012345",
      "1234567890123456",
      "999999999999999.9",
      "9007199254740993",
      "-.25",
      "3.14159265358979",
      "0.1234567890123456",
  };
  for (const char* text : texts) {
    const double expected = std::strtod(text, nullptr);
    const double read = ParseDoubleOrMax(text);
    EXPECT_EQ(std::memcmp(&expected, &read, sizeof read), 0)
        << '"' << text << "\" gives " << read << " instead of " << expected;
  }
}

}  // namespace
