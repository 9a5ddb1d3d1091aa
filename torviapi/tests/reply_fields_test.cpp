// The table-driven reply parsing: shapes, tags, conversions and the row limit.
#include "torviapi/reply_fields.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "torviapi/packed_fields_for_testing.h"

namespace {

#pragma pack(push, 1)

// Has one field for each conversion in kSingleFields. The packing puts the numbers after the
// odd-sized texts on unaligned addresses, and Guard, which that table leaves out, directly follows
// AccountID so that a write past its 31 bytes shows.
struct test_single_rsp : _ReferenceNoType {
  char AccountID[31] = {};
  char Guard[4] = {};
  WCHAR BankName[51] = {};
  char Symbol[10] = {};
  int Qty = 0;
  long long Volume = 0;
  double Price = 0;
  double Amount = 0;
};

// A list record that owns its row array. The parser fills Items, and the destructor releases it
// with delete[], so the rows must come from new[].
struct test_list_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    char Code[8] = {};
    int Qty = 0;
    double Price = 0;
    int Flag = 7;  // rows are built by their constructor
  };
  // Needed because the deleted copy constructor below suppresses the implicit default one.
  test_list_rsp() = default;
  // A copy would hold the same Items pointer, and both destructors would delete it.
  test_list_rsp(const test_list_rsp&) = delete;
  test_list_rsp& operator=(const test_list_rsp&) = delete;
  ~test_list_rsp() override { delete[] Items; }

  int StartItem = 0;
  _ItemDataStream* Items = nullptr;
};

// Rows as wide as the widest records, whose count alone is no bound on the bytes.
struct test_wide_list_rsp : _ReferenceNoType {
  // Makes each row 4096 bytes, so 65536 rows come to exactly 256 MiB while the row count is still
  // far below one million.
  struct _ItemDataStream {
    char Code[4096] = {};
  };
  ~test_wide_list_rsp() override { delete[] Items; }
  _ItemDataStream* Items = nullptr;
};

// A list that keeps its count in a field of its own.
struct test_own_count_rsp : _ReferenceNoType {
  using _ItemDataStream = test_list_rsp::_ItemDataStream;
  ~test_own_count_rsp() override { delete[] Items; }
  // Receives the announced count in place of the base's TotalItem when the layout's count_offset
  // points here.
  int RecordCount = 0;
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

// Tests address these entries by index: 0 is AccountID, 1 BankName, 4 Volume and 5 Price. Entry 0
// must also stay the record's first own field, because its offset marks where a whole-record
// comparison begins.
const ReplyField kSingleFields[] = {
    REPLY_FIELD(test_single_rsp, AccountID, kText),      REPLY_FIELD(test_single_rsp, BankName, kWideText),
    REPLY_FIELD(test_single_rsp, Symbol, kUpperText),    REPLY_FIELD(test_single_rsp, Qty, kInt),
    REPLY_FIELD(test_single_rsp, Volume, kInt64),        REPLY_FIELD(test_single_rsp, Price, kDouble),
    REPLY_FIELD(test_single_rsp, Amount, kDoubleOrZero),
};
// Flag is left out on purpose: a row that still reads 7 there was constructed properly and not
// overwritten by the fill.
const ReplyField kItemFields[] = {
    REPLY_FIELD(test_list_rsp::_ItemDataStream, Code, kText),
    REPLY_FIELD(test_list_rsp::_ItemDataStream, Qty, kInt),
    REPLY_FIELD(test_list_rsp::_ItemDataStream, Price, kDouble),
};
// Fields read from the ANSWERS element itself, as opposed to those read from each row below it.
const ReplyField kListOwnFields[] = {REPLY_FIELD(test_list_rsp, StartItem, kInt)};

// A document positioned on its answer element, as the dispatcher hands it over.
CMarkup AnswerMarkup(const std::string& answer) {
  CMarkup xml("<TASKREPLY><MSG>" + answer + "</MSG></TASKREPLY>");
  // The three finds land on TASKREPLY, MSG and the answer in turn. The walk stops on the answer
  // without entering it, so its attributes can be read and its children are still ahead.
  xml.FindElem();
  xml.IntoElem();
  xml.FindElem();
  xml.IntoElem();
  xml.FindElem();
  return xml;
}

ParsedReply ParseSingle(const std::string& answer) {
  CMarkup xml = AnswerMarkup(answer);
  // 42 is the reference number the record is expected to carry; lists use 43, so a mix-up would
  // show.
  return ParseSingleReply<test_single_rsp>(xml, 42, kSingleFields);
}

ParsedReply ParseList(const std::string& answer) {
  CMarkup xml = AnswerMarkup(answer);
  return ParseListReply<test_list_rsp>(xml, 43, {kListOwnFields, kItemFields});
}

// Requires a parsed reply that holds a list record, as nothing is checked here. The returned
// reference is valid only while the record lives, so the ParsedReply must outlast it.
test_list_rsp& ListOf(const ParsedReply& parsed) { return *static_cast<test_list_rsp*>(parsed.record.get()); }

TEST(ReplyFieldsTest, TableOffsetsAndWidthsAreTheRecordsOwn) {
  const test_single_rsp probe;
  // Measures the distance between real addresses in a live object, independently of whatever the
  // macro computes.
  EXPECT_EQ(kSingleFields[0].offset, static_cast<size_t>(reinterpret_cast<const char*>(probe.AccountID) -
                                                         reinterpret_cast<const char*>(&probe)));
  EXPECT_EQ(kSingleFields[0].width, 31u);
  // Widths are in bytes, not characters: 51 WCHARs of 2 bytes make 102.
  EXPECT_EQ(kSingleFields[1].width, 102u);
  EXPECT_STREQ(kSingleFields[1].attribute, "BankName");
  // Members off their type's alignment in the packed record.
  EXPECT_EQ(kSingleFields[4].offset,
            static_cast<size_t>(reinterpret_cast<const char*>(&probe.Volume) - reinterpret_cast<const char*>(&probe)));
  EXPECT_EQ(kSingleFields[5].offset,
            static_cast<size_t>(reinterpret_cast<const char*>(&probe.Price) - reinterpret_cast<const char*>(&probe)));
  EXPECT_EQ(kSingleFields[5].width, sizeof(double));
}

TEST(ReplyFieldsTest, SingleRecordConvertsEachKind) {
  // Each attribute exercises one conversion. The four bytes of BankName are two GBK characters,
  // Qty has a leading blank and trailing letters around -17, and Volume is too large for 32 bits.
  const ParsedReply parsed = ParseSingle(
      "<ANSWER API=\"X\" AccountID=\"A1\" BankName=\"\xD6\xD0\xCE\xC4\" Symbol=\"hsi-z5\" "
      "Qty=\" -17abc\" Volume=\"123456789012\" Price=\"1.25\" Amount=\"2.5\"/>");
  ASSERT_TRUE(parsed.record);
  ASSERT_FALSE(parsed.error);
  const auto& record = *static_cast<test_single_rsp*>(parsed.record.get());
  EXPECT_EQ(Value(record.Reference), 42);
  EXPECT_EQ(Value(record.TotalItem), 1);
  EXPECT_STREQ(record.AccountID, "A1");
  EXPECT_EQ(WIDE_TEXT(record.BankName), u"\u4E2D\u6587");
  EXPECT_STREQ(record.Symbol, "HSI-Z5");
  EXPECT_EQ(Value(record.Qty), -17);
  EXPECT_EQ(record.Volume, 123456789012LL);
  EXPECT_DOUBLE_EQ(record.Price, 1.25);
  EXPECT_DOUBLE_EQ(record.Amount, 2.5);
}

// An absent number is not the same for every kind: kDouble marks it with DBL_MAX so that a real 0
// stays distinguishable, while kDoubleOrZero and kInt give 0.
TEST(ReplyFieldsTest, MissingAttributesGiveEmptyZeroOrTheNoValueMark) {
  const ParsedReply parsed = ParseSingle("<ANSWER API=\"X\"/>");
  const auto& record = *static_cast<test_single_rsp*>(parsed.record.get());
  EXPECT_STREQ(record.AccountID, "");
  EXPECT_EQ(Value(record.BankName[0]), 0);
  EXPECT_EQ(Value(record.Qty), 0);
  EXPECT_EQ(Value(record.Price), DBL_MAX);
  EXPECT_EQ(Value(record.Amount), 0.0);
}

TEST(ReplyFieldsTest, AnAttributeFillsEveryFieldOfItsNameAndTheFirstOfTwoWins) {
  // Two entries name the same attribute, so one Qty has to reach both an int and a 64-bit field.
  const ReplyField fields[] = {
      REPLY_FIELD(test_single_rsp, Qty, kInt),
      REPLY_FIELD_FROM(test_single_rsp, Volume, "Qty", kInt64),
      REPLY_FIELD(test_single_rsp, Price, kDouble),
  };
  // A second table filled in the same call. Its name is a prefix of Qty, so matching on the
  // beginning of a name alone would put the wrong text into Symbol. As kText it also keeps the
  // lower-case q.
  const ReplyField more[] = {REPLY_FIELD_FROM(test_single_rsp, Symbol, "Q", kText)};
  CMarkup xml = AnswerMarkup(R"(<ANSWER Q="q" Qty="5" Qty="6"/>)");
  test_single_rsp record;
  // Preset so that the DBL_MAX expected below proves that a missing attribute overwrites an old
  // value instead of leaving it alone.
  record.Price = 1;
  FillReplyFields(&record, {fields, more}, xml);
  EXPECT_EQ(Value(record.Qty), 5);
  EXPECT_EQ(Value(record.Volume), 5);
  EXPECT_EQ(Value(record.Price), DBL_MAX);
  EXPECT_STREQ(record.Symbol, "q");
}

// More fields than one walk over the attributes serves are read one by one, alike.
TEST(ReplyFieldsTest, WideTablesReadAsNarrowOnes) {
  constexpr int kFields = 300;
  std::vector<std::string> names;
  std::string element = "<ANSWER";
  for (int i = 0; i < kFields; ++i) {
    names.push_back("A" + std::to_string(i));
    // Every seventh attribute is left out, starting with A0, so missing fields are spread over the
    // whole table. A present one carries three times its index, such as A299=897.
    if (i % 7 != 0) element += " " + names.back() + "=\"" + std::to_string(i * 3) + "\"";
  }
  element += "/>";
  std::vector<ReplyField> table;
  for (int i = 0; i < kFields; ++i) {
    // The table keeps pointers into the strings of names, so names must be complete before this
    // loop: growing the vector later could move the strings and leave the pointers dangling.
    table.push_back({names[i].c_str(), i * sizeof(int), ReplyFieldKind::kInt, sizeof(int), names[i].size()});
  }
  CMarkup xml = AnswerMarkup(element);
  // -1 is a value no field can end up with, so an entry that was never written differs from one
  // emptied to 0.
  std::vector<int> wide(kFields, -1), split(kFields, -1);
  FillReplyFields(wide.data(), table, xml);
  const ReplyFieldTable all(table);
  // The same 300 entries in smaller portions: two tables of 100 in one call, then the last 100 in
  // another. Both calls use the same base pointer because the offsets count from the start of the
  // whole array.
  FillReplyFields(split.data(), {all.first(100), all.subspan(100, 100)}, xml);
  FillReplyFields(split.data(), all.subspan(200), xml);
  EXPECT_EQ(wide, split);
  EXPECT_EQ(wide[0], 0);
  EXPECT_EQ(wide[1], 3);
  EXPECT_EQ(wide[299], 897);
}

TEST(ReplyFieldsTest, IntegersReadLikeAtoiButSaturate) {
  // Covers leading blanks, a plus sign, trailing text and text without digits, then both int
  // limits and values beyond them. 99999999999 does not fit in 32 bits and must become INT_MAX
  // rather than a wrapped number.
  const struct {
    const char* text;
    int qty;
  } cases[] = {{"42", 42},
               {"  +8x", 8},
               {"-0", 0},
               {"x1", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN},
               {"2147483647", INT_MAX},
               {"-2147483648", INT_MIN}};
  for (const auto& c : cases) {
    const ParsedReply parsed = ParseSingle(std::string("<ANSWER Qty=\"") + c.text + "\"/>");
    EXPECT_EQ(Value(static_cast<test_single_rsp*>(parsed.record.get())->Qty), c.qty) << c.text;
  }
}

// Decimals read as strtod reads them, to the bit (the sign of a zero included), whether the
// texts lie in the parse buffer or the document has been changed since.
TEST(ReplyFieldsTest, DecimalsReadAsStrtodDoes) {
  // Mixes plain decimals with malformed numbers, signs, blanks, exponents, hexadecimal and more
  // digits than a double holds exactly. The last text is written as two literals because a hex
  // escape would otherwise take the following 1 as one more digit.
  std::vector<std::string> texts = {"",
                                    "-",
                                    ".",
                                    "-.",
                                    "5",
                                    "5.",
                                    ".5",
                                    "-.5",
                                    "-0",
                                    "0.1",
                                    "17000.00",
                                    "16990.50",
                                    "12345678",
                                    "-12345678",
                                    "99999999",
                                    "123456789",
                                    "1234567.8",
                                    "-1234567.",
                                    "1234567.89",
                                    "0.30000000",
                                    "00000007",
                                    "1.2.3",
                                    "12a",
                                    "+5",
                                    " 5",
                                    "5 ",
                                    "1e5",
                                    "--1",
                                    "0x10",
                                    "12345678901234.5",
                                    "1234567890123456",
                                    "123456789012345.",
                                    "9007199254740993",
                                    "-0.000001",
                                    "\xD6\xD0",
                                    "7\xFA"
                                    "1"};
  // Digits with the point at every place, at every length the word reading takes and beyond.
  for (int length = 1; length <= 10; ++length) {
    const std::string digits = std::string("9876543210").substr(0, length);
    // For length 2 the digits are 98, which gives .98, 9.8 and 98. and the same three with a minus
    // sign.
    for (int point = 0; point <= length; ++point) {
      texts.push_back(digits.substr(0, point) + "." + digits.substr(point));
      texts.push_back("-" + digits.substr(0, point) + "." + digits.substr(point));
    }
  }
  const ReplyField fields[] = {REPLY_FIELD(test_single_rsp, Price, kDouble)};
  for (const std::string& text : texts) {
    // The empty text is the one exception to strtod, which would return 0: it counts as no value
    // and gives DBL_MAX.
    const double expected = text.empty() ? DBL_MAX : std::strtod(text.c_str(), nullptr);
    CMarkup xml = AnswerMarkup("<ANSWER Price=\"" + text + "\"/>");
    // The unchanged pass has to come first, because the attribute set in the second pass stays in
    // the document.
    for (const bool changed : {false, true}) {
      if (changed) {
        ASSERT_TRUE(xml.SetAttrib("Other", "1"));
      }
      test_single_rsp record;
      FillReplyFields(&record, fields, xml);
      const double read = record.Price;
      // Comparing bytes is stricter than ==, which would accept 0.0 where -0.0 is expected.
      EXPECT_EQ(std::memcmp(&read, &expected, sizeof(read)), 0)
          << '"' << text << "\" read as " << read << (changed ? " after a change" : "");
    }
  }
}

TEST(ReplyFieldsTest, OverlongTextsAreCutInsideTheirFieldOnly) {
  // 40 letters for a 31-byte field: 30 fit before the terminator, and Guard behind it must still
  // be 0.
  const std::string account(40, 'A');
  std::string bank;
  // 60 characters of two GBK bytes each for 51 WCHARs. The cut has to count converted characters,
  // leaving 50 and a terminator.
  for (int index = 0; index < 60; ++index) bank += "\xD6\xD0";
  const ParsedReply parsed = ParseSingle("<ANSWER AccountID=\"" + account + "\" BankName=\"" + bank + "\"/>");
  const auto& record = *static_cast<test_single_rsp*>(parsed.record.get());
  EXPECT_EQ(std::string(record.AccountID), std::string(30, 'A'));
  EXPECT_EQ(record.Guard[0], 0);
  EXPECT_EQ(WIDE_TEXT(record.BankName), std::u16string(50, u'\u4E2D'));
}

// Texts of every length up to beyond the field, each byte kept but the ASCII letters of an
// upper-cased field, the bytes around 'a' and 'z' and those of GBK text included.
TEST(ReplyFieldsTest, TextsOfEveryLengthCopyWholeAndUpperCaseOnlyLetters) {
  struct Texts {
    char Plain[48];
    char Upper[48];
  };
  const ReplyField fields[] = {
      REPLY_FIELD(Texts, Plain, kText),
      REPLY_FIELD_FROM(Texts, Upper, "Plain", kUpperText),
  };
  // Holds the neighbours of the letter ranges (` and {, @ and [) and 0xE1 and 0xFA, which are 'a'
  // and 'z' with the high bit set. The step of 7 shares no factor with the 20 bytes, so any 20
  // consecutive positions use them all, and adding length shifts the start each time.
  const std::string pattern = "az`{@[AZ\xD6\xD0mq09-_~\x7F\xE1\xFA";
  for (size_t length = 0; length <= 60; ++length) {
    std::string text;
    while (text.size() < length) text += pattern[(text.size() * 7 + length) % pattern.size()];
    std::string upper = text;
    // Written out instead of calling toupper, so the expected text cannot depend on the locale or
    // on the sign of char.
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    CMarkup xml = AnswerMarkup("<ANSWER Plain=\"" + text + "\"/>");
    Texts record;
    // Fills the record with a visible byte, so that both a missing terminator and a write behind
    // it can be noticed.
    std::memset(&record, '#', sizeof(record));
    FillReplyFields(&record, fields, xml);
    // 47 characters and a terminator fill the 48 bytes; lengths from 48 to 60 must be cut to that.
    const size_t kept = std::min<size_t>(length, 47);
    EXPECT_EQ(std::string(record.Plain), text.substr(0, kept)) << length;
    EXPECT_EQ(std::string(record.Upper), upper.substr(0, kept)) << length;
    // Nothing written past the terminator.
    if (kept + 1 < sizeof(record.Plain)) {
      // The byte after the terminator must still be the filler. With 47 characters kept there is
      // no such byte inside the array, hence the condition.
      EXPECT_EQ(record.Plain[kept + 1], '#') << length;
      EXPECT_EQ(record.Upper[kept + 1], '#') << length;
    }
  }
}

TEST(ReplyFieldsTest, ErrorAnswerBecomesErrorRecord) {
  // The same ERROR element goes through both parsers, since either kind of request can be answered
  // with one.
  for (const ParsedReply& parsed : {ParseSingle("<ERROR API=\"X\" ErrNo=\"9055\" ErrDesc=\"x\"/>"),
                                    ParseList("<ERROR API=\"X\" ErrNo=\"9055\" ErrDesc=\"x\"/>")}) {
    ASSERT_FALSE(parsed.record);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(Value(parsed.error->ErrNo), 9055);
    EXPECT_STREQ(parsed.error->ErrDesc, "x");
    EXPECT_EQ(Value(parsed.error->TotalItem), 1);
    EXPECT_GT(Value(parsed.error->Reference), 0);
  }
  // An overlong description is cut to 254 characters, not rejected.
  const ParsedReply long_desc = ParseSingle("<ERROR ErrNo=\"1\" ErrDesc=\"" + std::string(300, 'e') + "\"/>");
  EXPECT_EQ(std::strlen(long_desc.error->ErrDesc), 254u);
}

TEST(ReplyFieldsTest, UnexpectedTagBuildsNothing) {
  // Each parser gets the other's tag, and one gets an unknown tag. Neither pointer is set then, so
  // a caller cannot take a missing error to mean that there is a record.
  for (const ParsedReply& parsed :
       {ParseSingle("<ANSWERS TotalItem=\"1\"/>"), ParseList("<ANSWER Code=\"a\"/>"), ParseSingle("<OTHER/>")}) {
    EXPECT_FALSE(parsed.record);
    EXPECT_FALSE(parsed.error);
  }
}

TEST(ReplyFieldsTest, ListRowsFollowTotalItemNotTheChildren) {
  // More announced than sent: the missing row stays as constructed.
  const ParsedReply short_list = ParseList(
      "<ANSWERS TotalItem=\"3\" StartItem=\"5\"><R Code=\"a\" Qty=\"1\"/><ROW Code=\"b\" "
      "Price=\"\"/></ANSWERS>");
  // Rows are taken by position and not by tag: R and ROW both count. Three are announced and two
  // sent, so Items has three entries and the last one never meets the fill.
  const test_list_rsp& first = ListOf(short_list);
  EXPECT_EQ(Value(first.Reference), 43);
  EXPECT_EQ(Value(first.TotalItem), 3);
  EXPECT_EQ(Value(first.StartItem), 5);
  ASSERT_NE(Value(first.Items), nullptr);
  EXPECT_STREQ(first.Items[0].Code, "a");
  EXPECT_EQ(Value(first.Items[0].Qty), 1);
  EXPECT_STREQ(first.Items[1].Code, "b");
  // A present but empty Price gives the same mark as a missing one.
  EXPECT_EQ(Value(first.Items[1].Price), DBL_MAX);
  EXPECT_STREQ(first.Items[2].Code, "");
  EXPECT_EQ(Value(first.Items[2].Flag), 7);

  // More sent than announced: the extra children are ignored.
  const ParsedReply long_list =
      ParseList("<ANSWERS TotalItem=\"1\"><R Code=\"a\"/><R Code=\"b\"/><R Code=\"c\"/></ANSWERS>");
  // TotalItem and the array agree on one row even though three children were sent.
  EXPECT_EQ(Value(ListOf(long_list).TotalItem), 1);
  EXPECT_STREQ(ListOf(long_list).Items[0].Code, "a");
}

TEST(ReplyFieldsTest, ListWithoutPositiveCountHasNoItems) {
  const struct {
    const char* head;
    // A negative count is passed on unchanged but builds no array, and the child row is ignored.
    // Code that reads the record must therefore not treat a nonzero TotalItem as proof that Items
    // is set.
    int total;
  } cases[] = {{"<ANSWERS>", 0}, {"<ANSWERS TotalItem=\"0\">", 0}, {"<ANSWERS TotalItem=\"-2\">", -2}};
  for (const auto& c : cases) {
    const ParsedReply parsed = ParseList(std::string(c.head) + "<R Code=\"a\"/></ANSWERS>");
    ASSERT_TRUE(parsed.record) << c.head;
    EXPECT_EQ(Value(ListOf(parsed).TotalItem), c.total) << c.head;
    EXPECT_EQ(Value(ListOf(parsed).Items), nullptr) << c.head;
  }
}

TEST(ReplyFieldsTest, ListAnnouncingTooManyRowsIsAnErrorNotAnAllocation) {
  // The count comes from the message, so it has to be checked before memory is requested: this one
  // would ask for over two billion rows on the strength of a single child.
  const ParsedReply parsed = ParseList("<ANSWERS TotalItem=\"2147483647\"><R Code=\"a\"/></ANSWERS>");
  EXPECT_FALSE(parsed.record);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(Value(parsed.error->ErrNo), kReplyErrTooManyItems);
  // The error carries the reference passed to the parser, so it can be matched with its request.
  EXPECT_EQ(Value(parsed.error->Reference), 43);

  // One million rows are accepted: at 24 packed bytes each they take 24 MB, well below the limit
  // on bytes.
  const ParsedReply at_cap = ParseList("<ANSWERS TotalItem=\"1000000\"><R Code=\"a\"/></ANSWERS>");
  ASSERT_TRUE(at_cap.record);
  EXPECT_STREQ(ListOf(at_cap).Items[0].Code, "a");

  // Past 256 MiB of rows (65536 of 4 KiB) from a message of a few bytes.
  const ReplyField wide_fields[] = {REPLY_FIELD(test_wide_list_rsp::_ItemDataStream, Code, kText)};
  // Parses the 4096-byte rows with a chosen announced count and a single child. The empty first
  // table means that the list has no fields of its own.
  const auto wide = [&](const char* total) {
    CMarkup xml = AnswerMarkup(std::string("<ANSWERS TotalItem=\"") + total + "\"><R Code=\"a\"/></ANSWERS>");
    return ParseListReply<test_wide_list_rsp>(xml, 44, {{}, wide_fields});
  };
  // One row over the limit: 65537 * 4096 is 268439552 bytes, against 268435456 for 256 MiB.
  const ParsedReply too_wide = wide("65537");
  EXPECT_FALSE(too_wide.record);
  ASSERT_TRUE(too_wide.error);
  EXPECT_EQ(Value(too_wide.error->ErrNo), kReplyErrTooManyItems);
  const ParsedReply within = wide("1000");
  ASSERT_TRUE(within.record);
  EXPECT_STREQ(static_cast<test_wide_list_rsp*>(within.record.get())->Items[0].Code, "a");
}

TEST(ReplyFieldsTest, ListMayKeepItsCountInAFieldOfItsOwn) {
  CMarkup xml = AnswerMarkup("<ANSWERS TotalItem=\"2\"><R Code=\"a\"/><R Code=\"b\"/></ANSWERS>");
  ReplyListLayout layout{{}, kItemFields};
  const test_own_count_rsp probe;
  // Measured on a live object because the record has a base with virtual functions, for which
  // offsetof is not guaranteed to work.
  layout.count_offset =
      static_cast<size_t>(reinterpret_cast<const char*>(&probe.RecordCount) - reinterpret_cast<const char*>(&probe));
  const ParsedReply parsed = ParseListReply<test_own_count_rsp>(xml, 1, layout);
  const auto& record = *static_cast<test_own_count_rsp*>(parsed.record.get());
  // The count goes to one place only, so the base's TotalItem keeps its initial 0.
  EXPECT_EQ(Value(record.TotalItem), 0);
  EXPECT_EQ(Value(record.RecordCount), 2);
  EXPECT_STREQ(record.Items[1].Code, "b");
}

}  // namespace

namespace {

#pragma pack(push, 1)
// Record for the flag kinds. Strategy starts at -1, so a field left alone can be told from one set
// to 0.
struct test_flags_rsp : _ReferenceNoType {
  double Price = 0;
  int Flags = 0;
  unsigned char HasQty = 0;
  int Qty = 0;
  int Strategy = -1;
};
#pragma pack(pop)

TEST(ReplyFieldsTest, FlagKindsAndAnIntThatOnlyATextChanges) {
  // Price is read twice, as a number and as a source of bit 2, and Qty is read both as a number
  // and as a mark of its presence.
  const ReplyField fields[] = {
      REPLY_FIELD(test_flags_rsp, Price, kDouble),
      REPLY_AO_FLAG(test_flags_rsp, Flags, "Price", 2),
      REPLY_AO_FLAG(test_flags_rsp, Flags, "Bid", 8),
      REPLY_FIELD_FROM(test_flags_rsp, HasQty, "Qty", kPresentFlag),
      REPLY_FIELD(test_flags_rsp, Qty, kInt),
      REPLY_FIELD_FROM(test_flags_rsp, Strategy, "StrategyID", kIntUnlessEmpty),
  };
  // The flag needs exactly AO: neither "ao" nor "AO " with a blank sets its bit. A Price of AO
  // reads as 0.0, because the text is not empty but has no digits. StrategyID="0" stores 0,
  // whereas an empty or missing one keeps -1.
  const struct {
    const char* answer;
    double price;
    int flags;
    int has_qty;
    int qty;
    int strategy;
  } cases[] = {
      {R"(<ANSWER Price="AO" Bid="AO" Qty="3" StrategyID="7"/>)", 0.0, 1 | 2 | 8, 1, 3, 7},
      {R"(<ANSWER Bid="ao" Price="1.5" Qty="" StrategyID=""/>)", 1.5, 1, 0, 0, -1},
      {R"(<ANSWER Price="AO " Bid="AO" StrategyID="0"/>)", 0.0, 1 | 8, 0, 0, 0},
      {R"(<ANSWER/>)", DBL_MAX, 1, 0, 0, -1},
  };
  for (const auto& c : cases) {
    CMarkup xml = AnswerMarkup(c.answer);
    test_flags_rsp record;
    // A bit set beforehand that must survive, since flags are added to the field and not assigned.
    // The first case gives 1 | 2 | 8 = 11, and the last stays at 1.
    record.Flags = 1;
    FillReplyFields(&record, fields, xml);
    EXPECT_EQ(Value(record.Price), c.price) << c.answer;
    EXPECT_EQ(Value(record.Flags), c.flags) << c.answer;
    EXPECT_EQ(record.HasQty, c.has_qty) << c.answer;
    EXPECT_EQ(Value(record.Qty), c.qty) << c.answer;
    EXPECT_EQ(Value(record.Strategy), c.strategy) << c.answer;
  }
}

using Row = test_list_rsp::_ItemDataStream;

// The rows as the one-record fill reads each element by itself, from rows as constructed.
std::vector<Row> RowsReadOneByOne(const std::string& answer, ReplyFieldTable fields) {
  CMarkup xml = AnswerMarkup(answer);
  std::vector<Row> rows;
  // Enters the answer element so that the finds below walk its rows. The number of rows comes from
  // the children here, without looking at TotalItem.
  xml.IntoElem();
  while (xml.FindElem()) {
    // A freshly constructed row for each child, so fields outside the table hold the same defaults
    // as in a parsed list.
    rows.emplace_back();
    FillReplyFields(&rows.back(), fields, xml);
  }
  return rows;
}

// Compares a parsed list with the one-by-one reading. It returns void because the ASSERT macros
// require that.
void ExpectSameRows(const ParsedReply& parsed, const std::vector<Row>& expected) {
  ASSERT_TRUE(parsed.record);
  const test_list_rsp& list = ListOf(parsed);
  ASSERT_EQ(Value(list.TotalItem), static_cast<int>(expected.size()));
  // A byte comparison works because packed rows have no padding, and it covers Flag, which the
  // table does not name.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(std::memcmp(&list.Items[i], &expected[i], sizeof(Row)), 0) << "row " << i;
}

TEST(ReplyFieldsTest, RowsInAnyAttributeOrderWithMissingRepeatedOrUnknownAttributesReadAlike) {
  // Row 0 follows the table's order, row 1 changes it, row 2 lacks Qty, row 3 repeats two names,
  // row 4 starts with an unknown one, row 5 returns to the usual order and row 6 is empty. What
  // one row looked like must not influence how the next is read.
  const std::string answer = R"(<ANSWERS TotalItem="7">)"
                             R"(<R Code="a" Qty="1" Price="1.5"/>)"
                             R"(<R Price="2.5" Code="b" Qty="2"/>)"
                             R"(<R Code="c" Price="3.5"/>)"
                             R"(<R Code="d" Code="x" Qty="4" Qty="9"/>)"
                             R"(<R X="?" Code="e" Qty="5" Price="5.5"/>)"
                             R"(<R Code="f" Qty="6" Price="6.5"/>)"
                             R"(<R/>)"
                             "</ANSWERS>";
  const ParsedReply parsed = ParseList(answer);
  ExpectSameRows(parsed, RowsReadOneByOne(answer, kItemFields));
  const test_list_rsp& list = ListOf(parsed);
  EXPECT_STREQ(list.Items[1].Code, "b");
  EXPECT_EQ(Value(list.Items[1].Price), 2.5);
  EXPECT_EQ(Value(list.Items[2].Qty), 0);
  EXPECT_STREQ(list.Items[3].Code, "d");
  EXPECT_EQ(Value(list.Items[3].Qty), 4);
  EXPECT_EQ(Value(list.Items[3].Price), DBL_MAX);
  EXPECT_STREQ(list.Items[4].Code, "e");
  EXPECT_EQ(Value(list.Items[4].Price), 5.5);
  EXPECT_EQ(Value(list.Items[5].Qty), 6);
  EXPECT_EQ(Value(list.Items[6].Price), DBL_MAX);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Value(list.Items[i].Flag), 7) << "outside the table, row " << i;
}

TEST(ReplyFieldsTest, RowFieldsThatShareBytesAreWrittenInTableOrderWhenMissing) {
  // Either reading of Qty empties what the other filled when its own attribute is missing,
  // as in a record filled by itself.
  const ReplyField fields[] = {
      REPLY_FIELD(Row, Qty, kInt),
      REPLY_FIELD_FROM(Row, Qty, "OtherQty", kInt),
      REPLY_FIELD(Row, Code, kText),
  };
  const std::string answer = R"(<ANSWERS TotalItem="2"><R Qty="5" Code="a"/><R OtherQty="6" Code="b"/></ANSWERS>)";
  CMarkup xml = AnswerMarkup(answer);
  const ParsedReply parsed = ParseListReply<test_list_rsp>(xml, 1, {{}, fields});
  ExpectSameRows(parsed, RowsReadOneByOne(answer, fields));
  // Row 0 reads 5 from Qty, and then the missing OtherQty empties the shared bytes.
  EXPECT_EQ(Value(ListOf(parsed).Items[0].Qty), 0);
  // Here OtherQty supplies 6, but the missing Qty still ends up emptying it, although its entry
  // stands first in the table. Writing strictly in table order would have left 6.
  EXPECT_EQ(Value(ListOf(parsed).Items[1].Qty), 0);
}

TEST(ReplyFieldsTest, NamesAlikeInLengthAndEndsFillTheirOwnFields) {
  // Chosen so that length, first and last characters, or a comparison without case cannot tell the
  // names apart: BidQty and AskQty, TriggerTolerGain and TriggerTolerLoss, B and b. BidQtyX begins
  // with the whole of another name.
  const std::vector<std::string> names = {"BidQty",
                                          "AskQty",
                                          "BidLeavesQty",
                                          "AskLeavesQty",
                                          "TriggerTolerGain",
                                          "TriggerTolerLoss",
                                          "InputDateTime",
                                          "OrderDateTime",
                                          "Q",
                                          "QQ",
                                          "QQQ",
                                          "QQQQ",
                                          "B",
                                          "b",
                                          "Bi",
                                          "iB",
                                          "BidQtyX"};
  std::vector<ReplyField> table;
  for (size_t i = 0; i < names.size(); ++i)
    table.push_back({names[i].c_str(), i * sizeof(int), ReplyFieldKind::kInt, sizeof(int), names[i].size()});
  // In another order than the table's, and one name left out.
  std::string element = "<ANSWER";
  // Counts down from 16 to 1, so BidQty at index 0 is the name left out. AskQty at index 1 gets
  // 101.
  for (size_t i = names.size(); i-- > 1;) element += " " + names[i] + "=\"" + std::to_string(100 + i) + "\"";
  CMarkup xml = AnswerMarkup(element + "/>");
  std::vector<int> values(names.size(), -1);
  FillReplyFields(values.data(), table, xml);
  // 0 rather than the initial -1 shows that the absent field was emptied, and that BidQtyX was not
  // taken for it.
  EXPECT_EQ(values[0], 0) << names[0];
  for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(values[i], static_cast<int>(100 + i)) << names[i];
}

TEST(ReplyFieldsTest, RowsOfMoreAttributesThanOneFillTracksFindTheirFieldsAnywhere) {
  // Targets at the start, middle and end of 300 attributes, so a reader that stopped after a fixed
  // number would miss some of them.
  const ReplyField fields[] = {
      REPLY_FIELD_FROM(Row, Code, "P0", kText),
      REPLY_FIELD_FROM(Row, Price, "P150", kDouble),
      REPLY_FIELD_FROM(Row, Qty, "P299", kInt),
  };
  const auto row = [](bool reversed) {
    std::string text = "<R";
    for (int i = 0; i < 300; ++i) {
      // Each attribute's value is its own number. In the reversed row P299 comes first and P0
      // last, so positions seen in the two rows before it no longer apply.
      const int n = reversed ? 299 - i : i;
      text += " P" + std::to_string(n) + "=\"" + std::to_string(n) + "\"";
    }
    return text + "/>";
  };
  const std::string answer = "<ANSWERS TotalItem=\"3\">" + row(false) + row(false) + row(true) + "</ANSWERS>";
  CMarkup xml = AnswerMarkup(answer);
  const ParsedReply parsed = ParseListReply<test_list_rsp>(xml, 1, {{}, fields});
  ExpectSameRows(parsed, RowsReadOneByOne(answer, fields));
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(ListOf(parsed).Items[i].Code, "0") << i;
    EXPECT_EQ(Value(ListOf(parsed).Items[i].Price), 150.0) << i;
    EXPECT_EQ(Value(ListOf(parsed).Items[i].Qty), 299) << i;
  }
}

// A set is shared by every fill of its message, on any thread, whatever the order of the
// attributes of each element.
TEST(ReplyFieldsTest, ASetFillsAsItsTablesDoWhateverTheOrderOnEveryThread) {
  // Reads Qty a second time, as text into Guard, so one attribute has to fill fields from both
  // tables of the set.
  const ReplyField more[] = {REPLY_FIELD_FROM(test_single_rsp, Guard, "Qty", kText)};
  // Built once before the second thread starts, then used by both threads at the same time without
  // a lock.
  const ReplyFieldSet set{kSingleFields, more};
  const std::string answers[] = {
      R"(<ANSWER AccountID="A1" Symbol="hsi" Qty="5" Price="1.5" Volume="7"/>)",
      R"(<ANSWER Price="2.5" Qty="6" Symbol="mhi" AccountID="A2"/>)",
      R"(<ANSWER Qty="7" Extra="x" AccountID="A3" Qty="8"/>)",
      R"(<ANSWER/>)",
  };
  // The reference results come from the plain tables on one thread, finished before the shared set
  // is used.
  std::vector<test_single_rsp> expected(std::size(answers));
  for (size_t i = 0; i < std::size(answers); ++i) {
    CMarkup xml = AnswerMarkup(answers[i]);
    FillReplyFields(&expected[i], {kSingleFields, more}, xml);
  }
  const auto fill_all = [&](size_t first, int* differences) {
    for (int round = 0; round < 200; ++round) {
      // The starting points differ by one, so the threads tend to work on differently ordered
      // answers, and consecutive fills on one thread always change the order.
      const size_t i = (first + static_cast<size_t>(round)) % std::size(answers);
      CMarkup xml = AnswerMarkup(answers[i]);
      test_single_rsp record;
      FillReplyFields(&record, set, xml);
      // The fields, from the first: the base before them holds the record's virtual table.
      const size_t first_field = kSingleFields[0].offset;
      *differences += std::memcmp(reinterpret_cast<const char*>(&record) + first_field,
                                  reinterpret_cast<const char*>(&expected[i]) + first_field,
                                  sizeof(test_single_rsp) - first_field) != 0;
    }
  };
  int differences[2] = {0, 0};
  std::thread other(fill_all, 1, &differences[1]);
  fill_all(0, &differences[0]);
  // The join has to come before the counters are read, as the other thread writes its own until it
  // ends.
  other.join();
  EXPECT_EQ(differences[0], 0);
  EXPECT_EQ(differences[1], 0);
  EXPECT_STREQ(expected[1].Symbol, "MHI");
  // The third answer repeats Qty with 8. The first value, 7, must win for the number and for the
  // text in Guard alike.
  EXPECT_EQ(Value(expected[2].Qty), 7);
  EXPECT_STREQ(expected[2].Guard, "7");
}

}  // namespace
