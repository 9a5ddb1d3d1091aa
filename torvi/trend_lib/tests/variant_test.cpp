/*
 * Checks the columns of the stock list: their names, ids, values, sort order, display texts and
 * colours, for built-in ids below 80 and for user columns from 10000 on. Most tests take one
 * quoted stock, change a field and ask the AfxGetVariant functions about it. Names and user
 * columns come from the shared settings profile, which the fixture puts back after each test.
 * Values of user columns can also be kept in a CStockContainer, and the last test follows when
 * such a kept value is used instead of a new evaluation.
 */
#include "trend_lib/data/variant.h"

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "globals_for_testing.h"
#include "trend_lib/data/stock_container.h"

namespace {

using trend_test::Utf8;

// The settings profile's day counts and user columns as the test leaves them: back to their
// defaults afterwards.
class Variants : public ::testing::Test {
 protected:
  // The profile outlives the test, so day counts or columns left in it would change the names and
  // ids the next test sees. As a destructor this also runs after a failed ASSERT.
  ~Variants() override {
    CStProfile& profile = AfxGetProfile();
    profile.SetDiffDays(-1);
    profile.SetRatioChangeHandDays(-1);
    profile.GetSListColumnsUser().RemoveAll();
  }

  // Returns the element inside the profile's container, not the local column, so a test can change
  // the expression later and the lookups see it.
  static CIndex& AddUserColumn(UINT id, LPCWSTR name, LPCWSTR expression) {
    CIndex column;
    column.m_nID = static_cast<int>(id);
    column.m_strName = name;
    column.SetExpressString(expression);
    CIndexContainer& columns = AfxGetProfile().GetSListColumnsUser();
    return columns[columns.Add(column)];
  }

  // A Shanghai A share quoted on 30 June 2005: last close 10, close 11, with earnings.
  static CStockInfo Quoted(float eps = 0.5f) {
    // The figures are picked for easy results: a change of (11 - 10) / 10 = 10 %, a price/earnings
    // ratio of 11 / 0.5 = 22, and a volume of 12345 that shows as 123.45 in hundreds.
    CStockInfo info = trend_test::StockOf(TRV_MARKET_SHSE, u"600000", CStockInfo::typeshA, u"浦发银行");
    info.m_datetech = 20050630;
    info.m_fLast = 10;
    info.m_fOpen = 10.5f;
    info.m_fHigh = 11.5f;
    info.m_fLow = 9.5f;
    info.m_fClose = 11;
    info.m_fVolume = 12345;
    info.m_fAmount = 135795;
    info.m_base.eps = eps;
    info.m_reporttype = 4;
    return info;
  }
};

TEST_F(Variants, NamesWithTheirDays) {
  EXPECT_EQ(Utf8(AfxGetVariantName(11, FALSE)), "涨幅%");
  // A setting of 0 days still gives a name with one day.
  AfxGetProfile().SetDiffDays(0);
  EXPECT_EQ(Utf8(AfxGetVariantName(10, TRUE)), "涨跌-1日");
  AfxGetProfile().SetRatioChangeHandDays(20);
  EXPECT_EQ(Utf8(AfxGetVariantName(38, TRUE)), "换手率%-20日");
  EXPECT_EQ(Utf8(AfxGetVariantName(74, TRUE)), "年平均收益率%-720日");
  EXPECT_EQ(Utf8(AfxGetVariantName(6, TRUE)), "现价");
  // Neither the ids around the built-in range nor 10000 have a name here, as no user column has
  // been added yet.
  for (UINT none : {0u, 80u, 9999u, 10000u}) EXPECT_EQ(Utf8(AfxGetVariantName(none, TRUE)), "") << none;
  CTrvStringArray names;
  EXPECT_TRUE(AfxGetVariantNameArray(names, FALSE));
  // The array is indexed by column id, so ids that are not offered stay in it as empty strings and
  // keep the later ones in place.
  ASSERT_EQ(names.GetSize(), 80);
  EXPECT_TRUE(names[1].IsEmpty());
  EXPECT_TRUE(names[52].IsEmpty());
  EXPECT_EQ(Utf8(names[33]), "市盈率");
  EXPECT_EQ(Utf8(AfxGetVariantVarName(33)), "pe");
  EXPECT_EQ(Utf8(AfxGetVariantVarName(CTrvString(u"β值"), FALSE)), "beta");
  EXPECT_EQ(Utf8(AfxGetVariantVarName(2)), "");
}

TEST_F(Variants, ColumnsAreFoundByTitleBeforeUserColumns) {
  EXPECT_EQ(AfxGetVariantID(CTrvString(u"涨幅%"), FALSE), 11u);
  // The title has to be in the form the flag asks for: with days, column 11 is called "涨幅%-1日". No
  // match gives UINT(-1), not 0.
  EXPECT_EQ(AfxGetVariantID(CTrvString(u"涨幅%"), TRUE), UINT(-1));
  EXPECT_EQ(AfxGetVariantID(CTrvString(u"涨幅%-1日"), TRUE), 11u);
  EXPECT_EQ(AfxGetVariantID(CTrvString(u"a股-万"), FALSE), 54u);
  // Shares its title with built-in column 6, which must win the lookup.
  AddUserColumn(10000, u"现价", u"close");
  AddUserColumn(10001, u"Mine", u"close");
  EXPECT_EQ(AfxGetVariantID(CTrvString(u"现价"), FALSE), 6u);
  EXPECT_EQ(AfxGetVariantID(CTrvString(u"Mine"), FALSE), 10001u);
  EXPECT_EQ(Utf8(AfxGetVariantName(10001, FALSE)), "Mine");
}

TEST_F(Variants, ValuesAndWhetherTheStockHasThem) {
  CStockInfo info = Quoted();
  double v = 0;
  EXPECT_TRUE(AfxGetVariantValue(13, info, &v, nullptr));
  EXPECT_DOUBLE_EQ(v, 123.45);
  EXPECT_TRUE(AfxGetVariantValue(11, info, &v, nullptr));
  EXPECT_NEAR(v, 10, 1e-9);
  EXPECT_TRUE(AfxGetVariantValue(33, info, &v, nullptr));
  EXPECT_NEAR(v, 22, 1e-6);
  info.m_fBuyPrice[2] = 10.8f;
  EXPECT_TRUE(AfxGetVariantValue(20, info, &v, nullptr));
  EXPECT_FLOAT_EQ(static_cast<float>(v), 10.8f);
  // Only the price at index 2 was set, and column 21 reads another one; a price not quoted counts
  // as no value, not as 0.
  EXPECT_FALSE(AfxGetVariantValue(21, info, &v, nullptr));
  info.m_fSellVolume[2] = 500;
  EXPECT_TRUE(AfxGetVariantValue(31, info, &v, nullptr));
  EXPECT_DOUBLE_EQ(v, 5);
  // Never a number for the text and date columns; always one for the share counts.
  for (UINT text : {1u, 2u, 3u, 32u, 52u, 78u, 79u, 0u, 80u})
    EXPECT_FALSE(AfxGetVariantValue(text, info, &v, nullptr)) << text;
  EXPECT_TRUE(AfxGetVariantValue(54, info, &v, nullptr));
  EXPECT_FALSE(AfxGetVariantValue(53, info, &v, nullptr));
  // Column 13 has a value, as shown above, but without a place to put it the call fails.
  EXPECT_FALSE(AfxGetVariantValue(13, info, nullptr, nullptr));
  // The annual gains carry the no-value marker until set.
  EXPECT_FALSE(AfxGetVariantValue(74, info, &v, nullptr));
  EXPECT_EQ(Utf8(AfxGetVariantDispString(74, info, nullptr)), "-");
  info.m_fAnngainsAverage = 12.5f;
  EXPECT_TRUE(AfxGetVariantValue(74, info, &v, nullptr));
  EXPECT_EQ(Utf8(AfxGetVariantDispString(74, info, nullptr)), "12.50");
}

// For price/earnings the order is no value, then 11, then 22, then the negative ratio of 11 / -1 =
// -11, so losses come after every profit. Two stocks without a value are equal.
TEST_F(Variants, SortingByAColumn) {
  CStockInfo noEarnings = Quoted(0);
  CStockInfo pe22 = Quoted(0.5f);
  CStockInfo pe11 = Quoted(1.0f);
  CStockInfo negative = Quoted(-1.0f);
  EXPECT_EQ(AfxCompareVariantValue(33, noEarnings, pe22, nullptr), -1);
  EXPECT_EQ(AfxCompareVariantValue(33, pe22, noEarnings, nullptr), 1);
  EXPECT_EQ(AfxCompareVariantValue(33, noEarnings, noEarnings, nullptr), 0);
  EXPECT_EQ(AfxCompareVariantValue(33, pe11, pe22, nullptr), -1);
  EXPECT_EQ(AfxCompareVariantValue(33, negative, pe22, nullptr), 1);
  EXPECT_EQ(AfxCompareVariantValue(33, pe11, negative, nullptr), -1);
  // Elsewhere a negative value is just smaller.
  negative.m_fClose = 9;
  // A close of 9 is a change of -10 %, which sorts below the +10 % of the other stock.
  EXPECT_EQ(AfxCompareVariantValue(11, negative, pe22, nullptr), -1);
  CStockInfo other = Quoted();
  other.SetStockName(u"浦发");
  other.m_base.date_begin = 19991110;
  EXPECT_EQ(AfxCompareVariantValue(2, other, pe22, nullptr), -1);
  EXPECT_EQ(AfxCompareVariantValue(52, other, pe22, nullptr), 1);
  EXPECT_EQ(AfxCompareVariantValue(1, other, pe22, nullptr), 0);
}

TEST_F(Variants, DisplayTexts) {
  CStockInfo info = Quoted();
  info.m_base.date_begin = 19991110;
  struct Case {
    UINT id;
    const char* text;
  } cases[] = {
      {1, "600000"}, {2, "浦发银行"}, {3, "05/06/30"}, {52, "99/11/10"}, {32, "年报"},
      {6, "11.00"},  {13, "123"},     {14, "136"},     {11, "10.00"},    {33, "22.00"},
      {21, "-"},     {78, "-"},       {0, "-"},        {9999, "-"},      {10000, "-"},
  };
  // Among the expected texts, 12345 shows as 123 and 135795 as 136, so volume is scaled by 100,
  // amount by 1000, and both are rounded to whole numbers.
  for (const Case& c : cases) EXPECT_EQ(Utf8(AfxGetVariantDispString(c.id, info, nullptr)), c.text) << c.id;
  info.m_base.date_begin = 0;
  EXPECT_EQ(Utf8(AfxGetVariantDispString(52, info, nullptr)), "-");
  info.SetStockName(u"基金开元");  // a fund's prices have three decimals
  EXPECT_EQ(Utf8(AfxGetVariantDispString(6, info, nullptr)), "11.000");
}

TEST_F(Variants, Colours) {
  CColorClassContainer& colours = AfxGetProfile().GetColorClassContainer();
  // The expected colours are read from the profile rather than written out, so the test holds for
  // whatever colours are set there.
  const COLORREF rise = colours.GetColor(17), fall = colours.GetColor(18), plain = colours.GetColor(20);
  const COLORREF text = colours.GetColor(24), amount = colours.GetColor(25);
  CStockInfo info = Quoted();
  info.m_fBuyVolume[2] = 1000;
  struct Case {
    UINT id;
    COLORREF colour;
  } cases[] = {
      {1, text},    {4, plain}, {6, rise},  {8, fall},   {5, rise},  {11, rise},
      {13, amount}, {15, rise}, {16, fall}, {26, plain}, {0, plain}, {10000, plain},
  };
  for (const Case& c : cases) EXPECT_EQ(AfxGetVariantColor(c.id, info), c.colour) << c.id;
  // A close equal to the last close is neither rise nor fall and takes the plain colour.
  info.m_fClose = 10;
  EXPECT_EQ(AfxGetVariantColor(6, info), plain);
  EXPECT_EQ(AfxGetVariantColor(11, info), plain);
  info.m_fClose = 9;
  EXPECT_EQ(AfxGetVariantColor(10, info), fall);
}

TEST_F(Variants, UserColumnsAreEvaluatedAndKeptInTheContainer) {
  // The second term adds nothing to 11 / 0.5 = 22, but its column title contains parentheses,
  // which must be read as part of the name.
  CIndex& column = AddUserColumn(10000, u"Ratio", u"现价/每股收益 + 成交量(手)*0");
  CStockInfo info = Quoted();
  double v = 0;
  EXPECT_TRUE(AfxGetVariantValue(10000, info, &v, nullptr));
  EXPECT_NEAR(v, 22, 1e-6);
  EXPECT_EQ(Utf8(AfxGetVariantDispString(10000, info, nullptr)), "22.00");
  CStockInfo noEarnings = Quoted(0);
  // Makes the code 600001, so that the container can tell the two stocks apart.
  noEarnings.m_szCode[5] = u'1';
  CStockContainer container;
  container.Add(info);
  container.Add(noEarnings);
  EXPECT_TRUE(AfxGetVariantValue(10000, info, &v, &container));
  // The container answers from what it kept, whatever the expression says now.
  column.SetExpressString(u"1");
  EXPECT_TRUE(AfxGetVariantValue(10000, info, &v, &container));
  EXPECT_NEAR(v, 22, 1e-6);
  // Without a container the expression is evaluated afresh and gives the new result, 1.
  EXPECT_TRUE(AfxGetVariantValue(10000, info, &v, nullptr));
  EXPECT_EQ(v, 1);
  column.SetExpressString(u"现价/每股收益");
  EXPECT_FALSE(AfxGetVariantValue(10000, noEarnings, &v, &container));
  BOOL noValue = FALSE;
  // The return value says that the container has an entry for this stock, and noValue that the
  // entry stands for "no value". Dividing by earnings of 0 gives such an entry.
  EXPECT_TRUE(container.GetVariantSaveValue(&v, 10000, noEarnings, &noValue));
  EXPECT_TRUE(noValue);
  EXPECT_FALSE(AfxGetVariantValue(10000, noEarnings, &v, &container));
  EXPECT_FALSE(AfxGetVariantValue(10009, info, &v, &container));
  // An expression that overflows (for the stock whose close is not 10) sorts as one
  // without a value.
  column.SetExpressString(u"1E300*(1E300*(现价-10))");
  CStockInfo flat = Quoted();
  flat.m_fClose = 10;
  EXPECT_FALSE(AfxGetVariantValue(10000, info, &v, nullptr));
  EXPECT_TRUE(AfxGetVariantValue(10000, flat, &v, nullptr));
  EXPECT_EQ(AfxCompareVariantValue(10000, flat, info, nullptr), 1);
  EXPECT_EQ(AfxCompareVariantValue(10000, info, info, nullptr), 0);
}

}  // namespace
