// The report parameters: list settings with codes and defaults, the parameter IDs of a
// report, the values a request sends and a print list shows, the value limit, the print
// list's first code and the print states.
#include <gtest/gtest.h>

#include <cstdio>

#include "report_desk/report_params.h"
#include "torviapi/report_records.h"

namespace {

using report_desk::ParamCodeMap;

// Fills the record that ParseReportSetting reads. The name and description come from the ID, so 4
// gives "P4" and "the 4", and `kind` decides how the list text is read. snprintf cuts a text that
// does not fit its array and still terminates it.
report_settings_item_t Setting(int id, int kind, const char* values, const char* fallback) {
  report_settings_item_t item{};
  item.ParamID = id;
  std::snprintf(item.ParamName, sizeof(item.ParamName), "P%d", id);
  std::snprintf(item.ParamDesc, sizeof(item.ParamDesc), "the %d", id);
  item.IsCombo = kind;
  std::snprintf(item.ValuesList, sizeof(item.ValuesList), "%s", values);
  std::snprintf(item.DefaultValue, sizeof(item.DefaultValue), "%s", fallback);
  return item;
}

// The display a person picks and the code/display text the request carries are tied by the map
// that ParseReportSetting fills, so parsing has to come before ParamRequestValue, with the same
// map.
TEST(ReportParamsTest, AListShowsItsDisplaysAndItsDefaultNamesAnEntryByCodeTheLastOneWhole) {
  struct Case {
    const char* fallback;
    const char16_t* shown_default;
  };
  // The last entry answers to its whole text and not to its bare code: "2/No" shows No, while "2"
  // matches nothing and is shown as it came. The earlier entry is found by its code, so "1" shows
  // Yes.
  const Case cases[] = {{"1", u"Yes"}, {"2/No", u"No"}, {"2", u"2"}, {"", u""}};
  for (const Case& c : cases) {
    // A new map for each case, so no case can pass on codes that an earlier one left.
    ParamCodeMap codes;
    const auto param = report_desk::ParseReportSetting(Setting(4, 1, "1/Yes,2/No", c.fallback), codes);
    EXPECT_EQ(param.Values, (std::vector<CString>{u"Yes", u"No"}));
    EXPECT_EQ(param.DefaultValue, CString(c.shown_default)) << c.fallback;
    EXPECT_EQ(param.Name, CString(u"P4"));
    EXPECT_EQ(param.Description, CString(u"the 4"));
    const COleDateTime any;
    EXPECT_EQ(report_desk::ParamRequestValue(param, u"No", any, codes), CString(u"2/No"));
    EXPECT_EQ(report_desk::ParamShownValue(param, u"No", any), CString(u"No"));
  }
  ParamCodeMap codes;
  const auto plain = report_desk::ParseReportSetting(Setting(3, 1, "HKF,NHK,EO", "NHK"), codes);
  EXPECT_EQ(plain.Values, (std::vector<CString>{u"HKF", u"NHK", u"EO"}));
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(report_desk::ParamRequestValue(plain, u"EO", COleDateTime(), codes), CString(u"EO")) << "a list without /";
  // An empty list text gives no entries, not one empty entry.
  EXPECT_TRUE(report_desk::ParseReportSetting(Setting(5, 1, "", "x"), codes).Values.empty());
  const auto text = report_desk::ParseReportSetting(Setting(6, 0, "a,b", "A1"), codes);
  EXPECT_EQ(text.Values, std::vector<CString>{u"a,b"}) << "another kind keeps the whole text";
}

TEST(ReportParamsTest, DatesAreSentAsTheServerReadsThemAndLongValuesAreRefused) {
  ParamCodeMap codes;
  // Kind 2 is sent as a date and kind 3 as a date with its time. Both take the COleDateTime
  // argument and ignore the text beside it.
  const auto date = report_desk::ParseReportSetting(Setting(2, 2, "", ""), codes);
  const auto stamp = report_desk::ParseReportSetting(Setting(7, 3, "", ""), codes);
  const COleDateTime when(2024, 1, 31, 9, 30, 0);
  EXPECT_EQ(report_desk::ParamRequestValue(date, u"ignored", when, codes), CString(u"2024-01-31"));
  EXPECT_EQ(report_desk::ParamRequestValue(stamp, u"ignored", when, codes), CString(u"2024-01-31 09:30:00"));
  // The limit of 253 counts code page bytes, not characters: 126 of the two-byte characters below
  // make 252 and fit, 127 make 254 and do not.
  EXPECT_TRUE(report_desk::ParamValueFits(CString(u'x', 253)));
  EXPECT_FALSE(report_desk::ParamValueFits(CString(u'x', 254)));
  EXPECT_FALSE(report_desk::ParamValueFits(CString(u'\x4E2D', 127))) << "254 bytes in the code page";
  EXPECT_TRUE(report_desk::ParamValueFits(CString(u'\x4E2D', 126)));
}

TEST(ReportParamsTest, ParameterIdsPrintListValuesAndStates) {
  // Empty pieces and pieces that are no number are skipped, and the IDs around them keep their
  // order.
  EXPECT_EQ(report_desk::SplitParameterIds(u"3,,5,"), (std::vector<int>{3, 5}));
  EXPECT_EQ(report_desk::SplitParameterIds(u""), std::vector<int>{});
  EXPECT_EQ(report_desk::SplitParameterIds(u"1,x,2"), (std::vector<int>{1, 2}));
  EXPECT_EQ(report_desk::StripFirstCode(u"A/All,2024-01-31"), CString(u"All,2024-01-31"));
  // The code removed is the first one found, not one in the first piece: "x" has no slash and
  // stays, and A/ goes from the second piece.
  EXPECT_EQ(report_desk::StripFirstCode(u"x,A/All,2024-01-31"), CString(u"x,All,2024-01-31"));
  EXPECT_EQ(report_desk::StripFirstCode(u"A/All,B/Both"), CString(u"All,B/Both")) << "the first code only";
  EXPECT_EQ(report_desk::StripFirstCode(u"plain,values"), CString(u"plain,values"));
  // Server states 1 and 2 change places here, so a server status must not be used as a print state
  // directly.
  EXPECT_EQ(report_desk::PrintStateOfServerStatus(1), 2);
  EXPECT_EQ(report_desk::PrintStateOfServerStatus(2), 1);
  EXPECT_EQ(report_desk::PrintStateOfServerStatus(3), 0);
}

}  // namespace
