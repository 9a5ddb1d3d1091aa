/*
 * Compares the display strings returned for numeric ids and for Chinese names with literal
 * expectations. Id lookups are probed at the ends of their valid range and just outside, so a row
 * added to or dropped from a table shows up as a failure. The tests share no state and can run in
 * any order.
 */
#include "trend_lib/data/display_names.h"

#include <gtest/gtest.h>

#include "trend_test_support.h"

namespace {

TEST(DisplayNamesTest, KTypesAndMainDataKinds) {
  // Valid ids run from 1 to 9, so 0 and 10 are the nearest values outside.
  EXPECT_EQ(AfxGetKTypeString(0), u"Unknown");
  EXPECT_EQ(AfxGetKTypeString(10), u"Unknown");
  EXPECT_EQ(AfxGetKTypeString(1), u"1 Min K-Line");
  EXPECT_EQ(AfxGetKTypeString(6), u"60 Min K-Line");
  EXPECT_EQ(AfxGetKTypeString(9), u"Month K-Line");
  EXPECT_EQ(AfxGetMaindataTypeString(1), u"收盘价");
  EXPECT_EQ(AfxGetMaindataTypeString(3), u"平均价");
  EXPECT_EQ(AfxGetMaindataTypeString(4), u"未知");
}

TEST(DisplayNamesTest, ColumnTitlesAndDescriptions) {
  EXPECT_EQ(AfxGetSLHTitle(0), u"");
  EXPECT_EQ(AfxGetSLHTitle(80), u"");
  EXPECT_EQ(AfxGetSLHTitle(1), u"代码");
  EXPECT_EQ(AfxGetSLHTitle(11), u"涨幅%");
  EXPECT_EQ(AfxGetSLHTitle(13), u"成交量(手)");
  EXPECT_EQ(AfxGetSLHTitle(52), u"上市日期");
  EXPECT_EQ(AfxGetSLHTitle(76), u"β值");
  EXPECT_EQ(AfxGetSLHTitle(79), u"省份");
  // No id from 1 to 79 may lack a title; the failing id is printed.
  for (UINT id = 1; id <= 79; ++id) EXPECT_FALSE(AfxGetSLHTitle(id).IsEmpty()) << id;
  // An empty description is a normal answer: column 1 has a title but nothing to explain.
  EXPECT_EQ(AfxGetSLHDescript(1), u"");
  EXPECT_EQ(AfxGetSLHDescript(33), u"每股价格比每股收益");
  EXPECT_EQ(AfxGetSLHDescript(77), u"年收益率比标准差");
  EXPECT_EQ(AfxGetSLHDescript(78), u"");
}

TEST(DisplayNamesTest, AcceleratorsWithAndWithoutTheirPadding) {
  EXPECT_EQ(AfxGetAccelerator(34, 8), u"");
  EXPECT_EQ(AfxGetAccelerator(0, 8), u"");
  EXPECT_EQ(AfxGetAccelerator(1, 8), u"01      热键F1");
  // The second argument is the width the key is padded to: "01" gets six blanks at 8 and none at
  // 0.
  EXPECT_EQ(AfxGetAccelerator(1, 0), u"01热键F1");
  EXPECT_EQ(AfxGetAccelerator(32, 0), u"LBDK量比（多空）");
  EXPECT_EQ(AfxGetAccelerator(11, 3), u"1上A报价");
  EXPECT_EQ(AfxGetAccelerator(33, 8), u"MMLD    买卖力道（涨跌率）");
}

TEST(DisplayNamesTest, Districts) {
  CTrvStringArray districts;
  // Filled beforehand to show that the call replaces the content; appending would give 23 entries.
  districts.Add(u"left over");
  AfxGetAllDistrict(districts);
  ASSERT_EQ(districts.GetSize(), 22);
  EXPECT_EQ(districts[0], u"澳大利亚");
  EXPECT_EQ(districts[8], u"中国香港");
  EXPECT_EQ(districts[18], u"中国台湾");
  EXPECT_EQ(districts[21], u"其他");
}

TEST(DisplayNamesTest, RoughEnglishNames) {
  struct Case {
    const char16_t* chinese;
    const char16_t* english;
  } cases[] = {
      {u"上证指数", u"Shanghai  Index"}, {u"银行业", u"Bank"},
      {u"中国银行", u"China  Bank"},     {u"深证转债", u"Shenzhen  Convertible Bond"},
      {u"基金其他", u"Fund  Other"},     {u"ABC", u"ABC"},
  };
  // Text without a known word comes back unchanged, as "ABC" does. The two blanks between
  // translated words belong to the result.
  for (const Case& c : cases) {
    EXPECT_EQ(AfxFaintlyChsToEnu(trend_test::Gbk(c.chinese).c_str()), c.english)
        << trend_test::Utf8(CTrvString(c.chinese));
  }
  EXPECT_EQ(AfxFaintlyChsToEnu(nullptr), u"");
}

}  // namespace
