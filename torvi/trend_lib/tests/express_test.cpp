/*
 * Covers arithmetic expressions, user-defined columns built on them, and the spelling codes of
 * stock names. A column replaces the column titles in its text with the values of a stock and
 * hands the result to the expression parser. Callers get two separate answers about a failure:
 * whether a value was missing, and whether the text itself could not be parsed. Columns live in a
 * container that hands out ids and can be stored in an archive.
 */
#include "trend_lib/expr/express.h"

#include <gtest/gtest.h>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/expr/spell_code.h"
#include "trend_test_support.h"

namespace {

using trend_test::Utf8;

// The parser's error code, reached through probes of the protected members.
struct ParserProbe : CMathParser {
  using CMathParser::m_nErrorCode;
};
struct ExpressProbe : CExpress {
  using CExpress::m_parser;
};
// Naming an inherited member through the derived probe gives a pointer to a member of the base
// class, so it works on plain CMathParser and CExpress objects without a cast.
constexpr int CMathParser::*kErrorCode = &ParserProbe::m_nErrorCode;
constexpr CMathParser CExpress::*kParser = &ExpressProbe::m_parser;

// The three figures feed the columns used below: close is 现价, eps is 每股收益 and eps_deduct is
// 扣除每股收益.
CStockInfo Priced(float close, float eps, float epsDeduct) {
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_SHSE, u"600000");
  info.m_fClose = close;
  info.m_base.eps = eps;
  info.m_base.eps_deduct = epsDeduct;
  return info;
}

TEST(Expression, BlanksTabsAndColonsCompileAway) {
  CExpress express;
  double value = 0;
  int failed = -1;
  express.SetExpressString(u" 1 :+\t2\r\n*3 ");
  EXPECT_TRUE(express.GetExpressResult(&value, &failed));
  // Multiplication binds tighter: 1 + 2 * 3 is 7, not 9.
  EXPECT_EQ(value, 7);
  EXPECT_EQ(failed, 0);
  // The text comes back as it was set; only the compiled form loses the blanks.
  EXPECT_EQ(Utf8(express.GetExpressString()), " 1 :+\t2\r\n*3 ");
  // Nothing is left to parse here, which counts as a failure of the text and not as zero.
  express.SetExpressString(u" \t: ");
  EXPECT_FALSE(express.GetExpressResult(&value, &failed));
  EXPECT_EQ(failed, 1);
  express.SetExpressString(u"1+");
  EXPECT_FALSE(express.GetExpressResult(nullptr, &failed));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Utf8(express.GetLastErrorMsg()), "表达式：字符串出现错误。");
}

TEST(Expression, EveryErrorCodeHasItsMessage) {
  const char* const kMessages[] = {
      "",
      "表达式：表达式太长，栈溢出。",
      "表达式：数值超出范围。",
      "表达式：字符串出现错误。",
      "表达式：操作符出现错误。",
      "表达式：左括号出现错误。",
      "表达式：右括号出现错误。",
      "表达式：非法数字。",
      "表达式：数学计算出现错误。",
      "表达式：未知错误。",
  };
  CExpress express;
  // The codes are written straight into the parser, so a message can be checked without an
  // expression that provokes its error. The array index is the code.
  for (int code = 0; code <= 9; ++code) {
    (express.*kParser).*kErrorCode = code;
    EXPECT_EQ(Utf8(express.GetLastErrorMsg()), kMessages[code]) << code;
  }
}

TEST(UserColumn, ColumnTitlesBecomeTheStocksValues) {
  CIndex column;
  CStockInfo stock = Priced(10, 0.5f, 0.4f);
  double value = 0;
  int missing = -1, failed = -1;
  column.SetExpressString(u"现价 / 每股收益");
  EXPECT_TRUE(column.GetExpressResult(&value, stock, &missing, &failed));
  EXPECT_DOUBLE_EQ(value, 20);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(failed, 0);
  // The title inside a longer one is not taken first: "扣除每股收益" is a column of its own.
  column.SetExpressString(u"扣除每股收益*10 + 每股收益");
  EXPECT_TRUE(column.GetExpressResult(&value, stock, &missing, &failed));
  // 0.4 * 10 + 0.5. Replacing the shorter title first would leave 扣除 behind as text that cannot be
  // parsed.
  EXPECT_NEAR(value, 4.5, 1e-6);
  column.SetExpressString(u"五分钟涨幅%+涨幅%");
  EXPECT_FALSE(column.GetExpressResult(&value, stock, &missing, &failed));
  EXPECT_EQ(failed, 0);  // both have no value here, but the text parses
  // A flag and not a count: two titles lack a value and it is still 1.
  EXPECT_EQ(missing, 1);
}

TEST(UserColumn, AMissingValueGivesNothing) {
  CIndex column;
  column.SetExpressString(u"现价/每股收益");
  CStockInfo noEarnings = Priced(10, 0, 0);
  double value = 7;
  int missing = -1, failed = -1;
  // Earnings of zero count as missing, so no division is tried and the caller's value keeps its 7.
  EXPECT_FALSE(column.GetExpressResult(&value, noEarnings, &missing, &failed));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(failed, 0);
  // Validity depends on the text alone, so a column is valid even if a given stock has no figures
  // for it.
  EXPECT_TRUE(column.CheckExpressValid());
  column.SetExpressString(u"现价/");
  EXPECT_FALSE(column.CheckExpressValid());
  column.SetExpressString(u"  ");
  EXPECT_FALSE(column.GetExpressResult(&value, noEarnings, &missing, &failed));
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(failed, 1);
}

TEST(UserColumns, IdsNamesAndEdits) {
  CIndexContainer columns;
  // Ids start at 10000 in an empty list. Later ones follow the largest id in use, so the gap
  // between 10000 and 10007 is not filled.
  EXPECT_EQ(columns.GetNextID(), 10000u);
  CIndex first;
  first.m_nID = 10000;
  first.m_strName = u"PE";
  CIndex second = first;
  second.m_nID = 10007;
  second.m_strName = u"Yield";
  columns.Add(first);
  columns.Add(second);
  EXPECT_EQ(columns.GetNextID(), 10008u);
  // A lookup that finds nothing still returns a column, so callers have to test its id. Names,
  // unlike domain names, are matched with their case.
  EXPECT_TRUE(columns.GetIndex(12345).IsInvalidID());
  EXPECT_TRUE(columns.GetIndex(CTrvString(u"pe")).IsInvalidID());
  EXPECT_EQ(columns.GetIndex(CTrvString(u"Yield")).m_nID, 10007);
  second.m_strDescript = u"edited";
  EXPECT_TRUE(columns.EditIndex(second));
  EXPECT_EQ(Utf8(columns.GetIndex(10007).m_strDescript), "edited");
  second.m_nID = 10001;
  // Edits go by id; the name Yield is in the list, but no column has id 10001.
  EXPECT_FALSE(columns.EditIndex(second));
  columns.RemoveIndex(10000);
  EXPECT_EQ(columns.GetSize(), 1);
  // Small ids count as unsigned: a column without an id is the largest.
  CIndex none;
  columns.Add(none);
  // With that largest id present there is no next one, and numbering falls back to the start.
  EXPECT_EQ(columns.GetNextID(), 10000u);
}

TEST(UserColumns, StoreAndLoad) {
  trend_test::TempFolder folder;
  CIndexContainer columns;
  CIndex column;
  column.m_nID = 10003;
  column.m_strName = u"每股价格比";
  column.m_strDescript = u"d";
  column.m_strReserved = u"r";
  column.m_nReserved = 42;
  column.SetExpressString(u"现价/每股收益");
  columns.Add(column);
  CIndexContainer loaded;
  EXPECT_EQ(trend_test::StoreThenLoad(
                folder.WindowsPath("columns.bin"), [&](CTrvArchive& ar) { columns.FileSerialize(ar); },
                [&](CTrvArchive& ar) { loaded.FileSerialize(ar); }),
            0);
  ASSERT_EQ(loaded.GetSize(), 1);
  CIndex& back = loaded.GetIndex(10003);
  EXPECT_EQ(Utf8(back.m_strName), "每股价格比");
  // Joined so that one comparison covers both fields.
  EXPECT_EQ(Utf8(back.m_strDescript + back.m_strReserved), "dr");
  EXPECT_EQ(back.m_nReserved, 42);
  CStockInfo stock = Priced(10, 0.5f, 0);
  double value = 0;
  // The loaded text can be evaluated at once, and both flags may be left out by passing null.
  EXPECT_TRUE(back.GetExpressResult(&value, stock, nullptr, nullptr));
  EXPECT_DOUBLE_EQ(value, 20);

  // A count beyond the data leaves the list empty instead of allocating for it.
  folder.Write("damaged.bin", std::string("\xFF\xFF\xFF\x7F", 4));
  CTrvFile file;
  ASSERT_TRUE(file.Open(folder.WindowsPath("damaged.bin"), CTrvFile::modeRead));
  CTrvArchive ar(&file, CTrvArchive::load);
  loaded.FileSerialize(ar);
  // The list held one column before, so the failed load has cleared it; the archive keeps the
  // error for the caller.
  EXPECT_EQ(loaded.GetSize(), 0);
  EXPECT_NE(ar.GetLastErrorCode(), 0);
}

TEST(SpellCode, NamesGiveTheirPinyin) {
  struct Case {
    const char16_t* text;
    int flags;
    const char* code;
  } cases[] = {
      {u"中国", 0, "ZG"},
      {u"中国", spellFullSyllables, "ZhongGuo"},
      {u"A股", 0, "AG"},
      {u"α", 0, "A"},
      {u"ΘΨ", 0, "THPS"},
      {u"浦发银行", 0, "PFYH"},
      {u"深发展Ａ", 0, "SFZA"},
      {u"Ｇ１ｂ", 0, "G1b"},
      {u"①⑽Ⅻ", 0, "11012"},
      {u"中-国 a_1", 0, "ZG a1"},
      {u"中-国", spellKeepAll, "Z-G"},
      {u"中※", 0, "Z"},
      {u"中※", spellMarkUnknown, "Z?"},
      {u"绿", spellFullSyllables, "Lv"},
  };
  // Without flags a Chinese character gives its initial, full-width letters and digits become
  // plain ones, and enclosed or Roman numbers are written out: 1, 10 and 12 join to "11012".
  // Blanks stay, while dashes and underscores go unless spellKeepAll is set.
  for (const Case& c : cases) {
    CTrvString text(c.text);
    EXPECT_EQ(Utf8(AfxMakeSpellCode(text, c.flags)), c.code) << Utf8(text) << " " << c.flags;
  }
}

}  // namespace
