// Copies into fixed-width buffers and record fields: never past the end, never through the
// middle of a character, always terminated inside; and fields the server filled to the brim.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "texts/text_fields.h"

namespace {

using order_ticket::CopyAnsiText;
using order_ticket::CopyWideText;
using order_ticket::FieldText;
using order_ticket::WideFieldText;

TEST(TextFieldsTest, WideTextsStopBeforeTheBufferEndsAndKeepSurrogatePairsWhole) {
  const struct {
    std::u16string text;
    std::size_t units;
    std::u16string kept;
  } kCases[] = {
      {u"abcdef", 4, u"abc"},
      {u"abc", 4, u"abc"},
      // A character outside the basic plane, two units, would be cut by the terminator.
      {u"ab\U0001F600", 4, u"ab"},
      {u"ab\U0001F600", 5, u"ab\U0001F600"},
      {u"", 1, u""},
  };
  for (const auto& c : kCases) {
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(c.kept.size(), CopyWideText(buffer, c.units, c.text));
    EXPECT_EQ(c.kept, std::u16string(buffer)) << c.units;
    EXPECT_EQ(u'#', buffer[c.units]) << "nothing past the room";
  }
  char16_t untouched[2] = {u'#', u'#'};
  EXPECT_EQ(0u, CopyWideText(untouched, 0, u"abc"));
  EXPECT_EQ(u'#', untouched[0]);
}

TEST(TextFieldsTest, AnsiTextsKeepDoubleByteCharactersWhole) {
  // Two Chinese characters are four bytes in the ANSI code page.
  char field[5];
  std::memset(field, '#', sizeof(field));
  CopyAnsiText(field, 4, u"\u4E2D\u6587");
  EXPECT_EQ(2u, std::strlen(field)) << "the second character does not fit beside the terminator";
  EXPECT_EQ('#', field[4]);
  CopyAnsiText(field, 5, u"\u4E2D\u6587");
  EXPECT_EQ(4u, std::strlen(field));
  EXPECT_EQ(CString(u"\u4E2D\u6587"), WideFieldText(field, sizeof(field)));
}

TEST(TextFieldsTest, AFieldFilledToItsWidthIsReadNoFurther) {
  char record[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
  EXPECT_EQ("12345678", FieldText(record));
  EXPECT_EQ("1234", FieldText(record, 4));
  char shorter[8] = "12";
  EXPECT_EQ("12", FieldText(shorter));
}

TEST(TextFieldsTest, AWholeCopyTakesOnlyATextThatFitsWithItsTerminator) {
  char field[5] = "old";
  EXPECT_TRUE(order_ticket::PutWhole(field, "abcd"));
  EXPECT_STREQ("abcd", field);
  EXPECT_FALSE(order_ticket::PutWhole(field, "abcde"));
  EXPECT_STREQ("abcd", field);
  EXPECT_TRUE(order_ticket::PutWhole(field, ""));
  EXPECT_STREQ("", field);
}

}  // namespace
