/*
 * Checks the language holder against the real tables: translation of names and labels, button
 * texts by row, the fallback to English and the validation messages. The tests share the one
 * CChartLang of the process, so each sets the language it needs and the fixture puts English back
 * afterwards. Most checks compare contents through Text; a few compare raw pointers to show which
 * string came back.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart_engine/chart_lang.h"

namespace {

using chart_engine::DialogButtonTable;
using chart_engine::IndicatorNameTable;
using chart_engine::IndicatorParamNameTable;

// Comparing two LPCWSTR values would compare addresses, so the contents are copied out. Null gets
// a visible text, because a string cannot be built from it.
std::u16string Text(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(u"(null)"); }
std::u16string Text(const CString& text) { return std::u16string(static_cast<LPCWSTR>(text)); }

// Leaves the process-wide language as every test finds it.
class ChartLangTest : public testing::Test {
 protected:
  void TearDown() override { lang().SetLang(0); }
  static CChartLang& lang() { return CChartLang::GetInstance(); }
};

TEST_F(ChartLangTest, OneHolderForTheProcessStartingInEnglish) {
  EXPECT_EQ(&CChartLang::GetInstance(), &CChartLang::GetInstance());
  // English is the member's initial value; if other tests ran earlier in the process, TearDown has
  // restored it.
  EXPECT_EQ(lang().GetLang(), 0);
}

TEST_F(ChartLangTest, IndicatorNamesInEachLanguage) {
  struct Case {
    int lang;
    const char16_t* english;
    const char16_t* expected;
  } cases[] = {
      {1, u"Bollinger Bands", u"布林帶(Bolinger)"},
      {2, u"Bollinger Bands", u"布林带(Bolinger)"},
      {0, u"Bollinger Bands", u"Bollinger Bands"},
      {1, u"MACD", u"背馳指數(MACD)"},
      {1, u"MACD Histogram", u"背馳指數直方圖(MACD)"},
      {2, u"Volume", u"成交量"},
      {2, u"Money Flow Index", u"金钱流指标(MFI)"},
      {1, u"bollinger bands", u"bollinger bands"},  // the comparison counts case
  };
  for (const Case& c : cases) {
    lang().SetLang(c.lang);
    EXPECT_EQ(Text(lang().TranslateIndicatorName(c.english)), c.expected) << c.lang;
  }
  // An English row's own text in language 0 is the table's entry, equal to the one given.
  lang().SetLang(0);
  // This compares pointers: row 11 starts at entry 33, and the result is that entry rather than
  // the argument.
  EXPECT_EQ(lang().TranslateIndicatorName(u"STARC"), IndicatorNameTable[11 * 3]);
}

TEST_F(ChartLangTest, UnknownNamesPassThroughInEveryLanguage) {
  const char16_t* unknown = u"Kagi Chart";
  for (int n : {0, 1, 2}) {
    lang().SetLang(n);
    // Again a pointer comparison: without a match the caller's own pointer comes back, so it lives
    // only as long as the caller's text.
    EXPECT_EQ(lang().TranslateIndicatorName(unknown), unknown) << n;
    EXPECT_EQ(lang().TranslateParamName(unknown), unknown) << n;
    EXPECT_EQ(lang().TranslateIndicatorName(nullptr), nullptr);
  }
}

TEST_F(ChartLangTest, ALanguageWithoutAColumnIsKeptAsEnglish) {
  for (int n : {5, 3, -1}) {
    // Starting from 2 shows that a refused number resets the language to English instead of
    // leaving the previous one in place.
    lang().SetLang(2);
    lang().SetLang(n);
    EXPECT_EQ(lang().GetLang(), 0) << n;
    EXPECT_EQ(Text(lang().TranslateIndicatorName(u"Money Flow Index")), u"Money Flow Index");
    EXPECT_EQ(Text(lang().GetButtonText(chart_engine::kButtonHelp)), u"Help");
  }
}

TEST_F(ChartLangTest, ParameterLabelsAndButtons) {
  lang().SetLang(1);
  EXPECT_EQ(Text(lang().TranslateParamName(u"%K Slowing")), u"%K 減緩");
  EXPECT_EQ(Text(lang().TranslateParamName(u"Long Term")), u"長期");
  EXPECT_EQ(Text(lang().GetButtonText(chart_engine::kButtonApply)), u"確定");
  lang().SetLang(2);
  EXPECT_EQ(Text(lang().TranslateParamName(u"Symbol")), u"产品");
  EXPECT_EQ(Text(lang().GetButtonText(chart_engine::kButtonHelp)), u"帮助");
  EXPECT_EQ(Text(lang().GetButtonText(chart_engine::kButtonCancel)), u"取消");
  // Without the range check, row 3 in language 2 would read entry 11 of a table of 9, and row -1
  // would read entry -1.
  EXPECT_EQ(lang().GetButtonText(3), nullptr);
  EXPECT_EQ(lang().GetButtonText(-1), nullptr);
}

TEST_F(ChartLangTest, EveryTableRowHoldsThreeTexts) {
  struct Table {
    const LPCWSTR* entries;
    int rows;
  } tables[] = {{IndicatorParamNameTable, chart_engine::kIndicatorParamNameRows},
                {DialogButtonTable, chart_engine::kDialogButtonRows},
                {IndicatorNameTable, chart_engine::kIndicatorNameRows}};
  for (const Table& table : tables) {
    for (int i = 0; i < table.rows * 3; ++i) {
      // An initializer list that is too short leaves null entries at the end of the array. The
      // ASSERT stops there, before the next line reads the first character.
      ASSERT_NE(table.entries[i], nullptr) << i;
      EXPECT_NE(table.entries[i][0], 0) << i;
    }
  }
  // Entry 59 is the last of 60, so a text missing or added further up would show here as a shift.
  EXPECT_EQ(Text(IndicatorParamNameTable[19 * 3 + 2]), u"%D 周期");
  EXPECT_EQ(Text(IndicatorNameTable[15 * 3]), u"Volume");
}

TEST_F(ChartLangTest, ValidationMessagesEndInABlankBeforeTheName) {
  const char16_t* longTerm = u"Invalid long term period (8 min) ";
  const char16_t* periods = u"Invalid Periods for indicator ";
  lang().SetLang(2);
  // The English argument is ignored in languages 1 and 2, where the message is chosen by lang - 1;
  // it is returned only in English.
  EXPECT_EQ(Text(lang().GetLongTermErrorText(longTerm)), u"无效的长期指标期(8分鐘) ");
  EXPECT_EQ(Text(lang().GetPeriodErrorText(periods)), u"期间为指标无效 ");
  lang().SetLang(1);
  EXPECT_EQ(Text(lang().GetLongTermErrorText(longTerm)), u"無效的長期指標期(8分鐘) ");
  // The validation message: the translated message, then the translated name.
  CString message = lang().GetPeriodErrorText(periods);
  // Nothing is put between the two parts, so the blank that ends the message is what separates it
  // from the name.
  message += lang().TranslateIndicatorName(u"Relative Strength Index");
  EXPECT_EQ(Text(message), u"期間為指標無效 相對強弱指數(RSI)");
  lang().SetLang(0);
  EXPECT_EQ(Text(lang().GetLongTermErrorText(longTerm)), longTerm);
  EXPECT_EQ(Text(lang().GetPeriodErrorText(periods)), periods);
}

}  // namespace
