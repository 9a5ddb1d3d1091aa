// The table-driven reply parsing: shapes, tags, conversions and the row limit.
#include "torviapi/reply_fields.h"

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "torviapi/packed_fields_for_testing.h"

namespace {

#pragma pack(push, 1)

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

struct test_list_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    char Code[8] = {};
    int Qty = 0;
    double Price = 0;
    int Flag = 7;  // rows are built by their constructor
  };
  test_list_rsp() = default;
  test_list_rsp(const test_list_rsp&) = delete;
  test_list_rsp& operator=(const test_list_rsp&) = delete;
  ~test_list_rsp() override { delete[] Items; }

  int StartItem = 0;
  _ItemDataStream* Items = nullptr;
};

// Rows as wide as the widest records, whose count alone is no bound on the bytes.
struct test_wide_list_rsp : _ReferenceNoType {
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
  int RecordCount = 0;
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

const ReplyField kSingleFields[] = {
    REPLY_FIELD(test_single_rsp, AccountID, kText),
    REPLY_FIELD(test_single_rsp, BankName, kWideText),
    REPLY_FIELD(test_single_rsp, Symbol, kUpperText),
    REPLY_FIELD(test_single_rsp, Qty, kInt),
    REPLY_FIELD(test_single_rsp, Volume, kInt64),
    REPLY_FIELD(test_single_rsp, Price, kDouble),
    REPLY_FIELD(test_single_rsp, Amount, kDoubleOrZero),
};
const ReplyField kItemFields[] = {
    REPLY_FIELD(test_list_rsp::_ItemDataStream, Code, kText),
    REPLY_FIELD(test_list_rsp::_ItemDataStream, Qty, kInt),
    REPLY_FIELD(test_list_rsp::_ItemDataStream, Price, kDouble),
};
const ReplyField kListOwnFields[] = {REPLY_FIELD(test_list_rsp, StartItem, kInt)};

// A document positioned on its answer element, as the dispatcher hands it over.
CMarkup Answer(const std::string& answer) {
  CMarkup xml("<TASKREPLY><MSG>" + answer + "</MSG></TASKREPLY>");
  xml.FindElem();
  xml.IntoElem();
  xml.FindElem();
  xml.IntoElem();
  xml.FindElem();
  return xml;
}

ParsedReply ParseSingle(const std::string& answer) {
  CMarkup xml = Answer(answer);
  return ParseSingleReply<test_single_rsp>(xml, 42, kSingleFields);
}

ParsedReply ParseList(const std::string& answer) {
  CMarkup xml = Answer(answer);
  return ParseListReply<test_list_rsp>(xml, 43, {kListOwnFields, kItemFields});
}

test_list_rsp& ListOf(const ParsedReply& parsed) {
  return *static_cast<test_list_rsp*>(parsed.record.get());
}

TEST(ReplyFieldsTest, TableOffsetsAndWidthsAreTheRecordsOwn) {
  const test_single_rsp probe;
  EXPECT_EQ(kSingleFields[0].offset,
            static_cast<size_t>(reinterpret_cast<const char*>(probe.AccountID) -
                                reinterpret_cast<const char*>(&probe)));
  EXPECT_EQ(kSingleFields[0].width, 31u);
  EXPECT_EQ(kSingleFields[1].width, 102u);
  EXPECT_STREQ(kSingleFields[1].attribute, "BankName");
  // Members off their type's alignment in the packed record.
  EXPECT_EQ(kSingleFields[4].offset,
            static_cast<size_t>(reinterpret_cast<const char*>(&probe.Volume) -
                                reinterpret_cast<const char*>(&probe)));
  EXPECT_EQ(kSingleFields[5].offset,
            static_cast<size_t>(reinterpret_cast<const char*>(&probe.Price) -
                                reinterpret_cast<const char*>(&probe)));
  EXPECT_EQ(kSingleFields[5].width, sizeof(double));
}

TEST(ReplyFieldsTest, SingleRecordConvertsEachKind) {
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
  const ReplyField fields[] = {
      REPLY_FIELD(test_single_rsp, Qty, kInt),
      REPLY_FIELD_FROM(test_single_rsp, Volume, "Qty", kInt64),
      REPLY_FIELD(test_single_rsp, Price, kDouble),
  };
  const ReplyField more[] = {REPLY_FIELD_FROM(test_single_rsp, Symbol, "Q", kText)};
  CMarkup xml = Answer(R"(<ANSWER Q="q" Qty="5" Qty="6"/>)");
  test_single_rsp record;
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
    if (i % 7 != 0)
      element += " " + names.back() + "=\"" + std::to_string(i * 3) + "\"";
  }
  element += "/>";
  std::vector<ReplyField> table;
  for (int i = 0; i < kFields; ++i) {
    table.push_back({names[i].c_str(), i * sizeof(int), ReplyFieldKind::kInt, sizeof(int),
                     names[i].size()});
  }
  CMarkup xml = Answer(element);
  std::vector<int> wide(kFields, -1), split(kFields, -1);
  FillReplyFields(wide.data(), table, xml);
  const ReplyFieldTable all(table);
  FillReplyFields(split.data(), {all.first(100), all.subspan(100, 100)}, xml);
  FillReplyFields(split.data(), all.subspan(200), xml);
  EXPECT_EQ(wide, split);
  EXPECT_EQ(wide[0], 0);
  EXPECT_EQ(wide[1], 3);
  EXPECT_EQ(wide[299], 897);
}

TEST(ReplyFieldsTest, IntegersReadLikeAtoiButSaturate) {
  const struct {
    const char* text;
    int qty;
  } cases[] = {{"42", 42},          {"  +8x", 8},           {"-0", 0},
               {"x1", 0},           {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
               {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
  for (const auto& c : cases) {
    const ParsedReply parsed = ParseSingle(std::string("<ANSWER Qty=\"") + c.text + "\"/>");
    EXPECT_EQ(Value(static_cast<test_single_rsp*>(parsed.record.get())->Qty), c.qty) << c.text;
  }
}

TEST(ReplyFieldsTest, OverlongTextsAreCutInsideTheirFieldOnly) {
  const std::string account(40, 'A');
  std::string bank;
  for (int index = 0; index < 60; ++index)
    bank += "\xD6\xD0";
  const ParsedReply parsed = ParseSingle("<ANSWER AccountID=\"" + account + "\" BankName=\"" +
                                         bank + "\"/>");
  const auto& record = *static_cast<test_single_rsp*>(parsed.record.get());
  EXPECT_EQ(std::string(record.AccountID), std::string(30, 'A'));
  EXPECT_EQ(record.Guard[0], 0);
  EXPECT_EQ(WIDE_TEXT(record.BankName), std::u16string(50, u'\u4E2D'));
}

TEST(ReplyFieldsTest, ErrorAnswerBecomesErrorRecord) {
  for (const ParsedReply& parsed :
       {ParseSingle("<ERROR API=\"X\" ErrNo=\"9055\" ErrDesc=\"x\"/>"),
        ParseList("<ERROR API=\"X\" ErrNo=\"9055\" ErrDesc=\"x\"/>")}) {
    ASSERT_FALSE(parsed.record);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(Value(parsed.error->ErrNo), 9055);
    EXPECT_STREQ(parsed.error->ErrDesc, "x");
    EXPECT_EQ(Value(parsed.error->TotalItem), 1);
    EXPECT_GT(Value(parsed.error->Reference), 0);
  }
  const ParsedReply long_desc = ParseSingle("<ERROR ErrNo=\"1\" ErrDesc=\"" + std::string(300, 'e') + "\"/>");
  EXPECT_EQ(std::strlen(long_desc.error->ErrDesc), 254u);
}

TEST(ReplyFieldsTest, UnexpectedTagBuildsNothing) {
  for (const ParsedReply& parsed :
       {ParseSingle("<ANSWERS TotalItem=\"1\"/>"), ParseList("<ANSWER Code=\"a\"/>"),
        ParseSingle("<OTHER/>")}) {
    EXPECT_FALSE(parsed.record);
    EXPECT_FALSE(parsed.error);
  }
}

TEST(ReplyFieldsTest, ListRowsFollowTotalItemNotTheChildren) {
  // More announced than sent: the missing row stays as constructed.
  const ParsedReply short_list = ParseList(
      "<ANSWERS TotalItem=\"3\" StartItem=\"5\"><R Code=\"a\" Qty=\"1\"/><ROW Code=\"b\" "
      "Price=\"\"/></ANSWERS>");
  const test_list_rsp& first = ListOf(short_list);
  EXPECT_EQ(Value(first.Reference), 43);
  EXPECT_EQ(Value(first.TotalItem), 3);
  EXPECT_EQ(Value(first.StartItem), 5);
  ASSERT_NE(Value(first.Items), nullptr);
  EXPECT_STREQ(first.Items[0].Code, "a");
  EXPECT_EQ(Value(first.Items[0].Qty), 1);
  EXPECT_STREQ(first.Items[1].Code, "b");
  EXPECT_EQ(Value(first.Items[1].Price), DBL_MAX);
  EXPECT_STREQ(first.Items[2].Code, "");
  EXPECT_EQ(Value(first.Items[2].Flag), 7);

  // More sent than announced: the extra children are ignored.
  const ParsedReply long_list =
      ParseList("<ANSWERS TotalItem=\"1\"><R Code=\"a\"/><R Code=\"b\"/><R Code=\"c\"/></ANSWERS>");
  EXPECT_EQ(Value(ListOf(long_list).TotalItem), 1);
  EXPECT_STREQ(ListOf(long_list).Items[0].Code, "a");
}

TEST(ReplyFieldsTest, ListWithoutPositiveCountHasNoItems) {
  const struct {
    const char* head;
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
  const ParsedReply parsed = ParseList("<ANSWERS TotalItem=\"2147483647\"><R Code=\"a\"/></ANSWERS>");
  EXPECT_FALSE(parsed.record);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(Value(parsed.error->ErrNo), kReplyErrTooManyItems);
  EXPECT_EQ(Value(parsed.error->Reference), 43);

  const ParsedReply at_cap = ParseList("<ANSWERS TotalItem=\"1000000\"><R Code=\"a\"/></ANSWERS>");
  ASSERT_TRUE(at_cap.record);
  EXPECT_STREQ(ListOf(at_cap).Items[0].Code, "a");

  // Past 256 MiB of rows (65536 of 4 KiB) from a message of a few bytes.
  const ReplyField wide_fields[] = {REPLY_FIELD(test_wide_list_rsp::_ItemDataStream, Code, kText)};
  const auto wide = [&](const char* total) {
    CMarkup xml = Answer(std::string("<ANSWERS TotalItem=\"") + total + "\"><R Code=\"a\"/></ANSWERS>");
    return ParseListReply<test_wide_list_rsp>(xml, 44, {{}, wide_fields});
  };
  const ParsedReply too_wide = wide("65537");
  EXPECT_FALSE(too_wide.record);
  ASSERT_TRUE(too_wide.error);
  EXPECT_EQ(Value(too_wide.error->ErrNo), kReplyErrTooManyItems);
  const ParsedReply within = wide("1000");
  ASSERT_TRUE(within.record);
  EXPECT_STREQ(static_cast<test_wide_list_rsp*>(within.record.get())->Items[0].Code, "a");
}

TEST(ReplyFieldsTest, ListMayKeepItsCountInAFieldOfItsOwn) {
  CMarkup xml = Answer("<ANSWERS TotalItem=\"2\"><R Code=\"a\"/><R Code=\"b\"/></ANSWERS>");
  ReplyListLayout layout{{}, kItemFields};
  const test_own_count_rsp probe;
  layout.count_offset = static_cast<size_t>(reinterpret_cast<const char*>(&probe.RecordCount) -
                                            reinterpret_cast<const char*>(&probe));
  const ParsedReply parsed = ParseListReply<test_own_count_rsp>(xml, 1, layout);
  const auto& record = *static_cast<test_own_count_rsp*>(parsed.record.get());
  EXPECT_EQ(Value(record.TotalItem), 0);
  EXPECT_EQ(Value(record.RecordCount), 2);
  EXPECT_STREQ(record.Items[1].Code, "b");
}

}  // namespace
