/*
 * Checks a single stock record: how a code yields type and market, how the name decides the kind,
 * and how quotes and ratios are derived. SetStockCode comes first in nearly every test, since
 * type, market and later answers build on it. Where a main container exists, its record takes
 * precedence over the code patterns. The Stat methods copy one bar or report from the record's
 * arrays into its plain fields, and the ratio methods compute from those fields, which the last
 * test therefore sets by hand.
 */
#include "trend_lib/data/stock_info.h"

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "globals_for_testing.h"

namespace {

using trend_test::DayBar;
using trend_test::FlatDay;

// No main container exists here, so only the patterns decide. In this table types 17 to 22 go with
// Shanghai and 33 to 39 with Shenzhen. A code without a pattern, such as 399001, still succeeds
// but keeps type 0 and an unknown market; only the empty code fails.
TEST(StockInfoTest, CodesGiveTypeAndMarketByRule) {
  struct Case {
    const char16_t* code;
    DWORD market;
    LONG type;
    DWORD resolved;
  } cases[] = {
      {u"600000", TRV_MARKET_WNKU, 17, TRV_MARKET_SHSE},
      {u"000001", TRV_MARKET_WNKU, 33, TRV_MARKET_SZSE},
      {u"1A0001", TRV_MARKET_SHSE, 0, TRV_MARKET_SHSE},
      {u"001000", TRV_MARKET_WNKU, 19, TRV_MARKET_SHSE},  // rule 12: prefix 001
      {u"001500", TRV_MARKET_WNKU, 35, TRV_MARKET_SZSE},  // rule 6: 001200-001899
      {u"002005", TRV_MARKET_WNKU, 39, TRV_MARKET_SZSE},
      {u"200002", TRV_MARKET_WNKU, 34, TRV_MARKET_SZSE},
      {u"900901", TRV_MARKET_WNKU, 18, TRV_MARKET_SHSE},
      {u"031005", TRV_MARKET_WNKU, 36, TRV_MARKET_SZSE},
      {u"004650", TRV_MARKET_WNKU, 33, TRV_MARKET_SZSE},
      {u"580001", TRV_MARKET_WNKU, 20, TRV_MARKET_SHSE},
      {u"720001", TRV_MARKET_WNKU, 21, TRV_MARKET_SHSE},
      {u"737001", TRV_MARKET_WNKU, 22, TRV_MARKET_SHSE},
      {u"399001", TRV_MARKET_WNKU, 0, TRV_MARKET_WNKU},
  };
  for (const Case& c : cases) {
    CStockInfo info;
    EXPECT_TRUE(info.SetStockCode(c.market, c.code));
    EXPECT_EQ(info.GetType(), c.type) << trend_test::Utf8(CTrvString(c.code));
    EXPECT_EQ(info.GetMarket(), c.resolved) << trend_test::Utf8(CTrvString(c.code));
  }
  CStockInfo info;
  EXPECT_FALSE(info.SetStockCode(TRV_MARKET_SHSE, u""));
  EXPECT_EQ(info.GetMarket(), TRV_MARKET_WNKU);
}

// TRV_MARKET_CHNA and TRV_MARKET_WNKU match a Shanghai stock, while a different exchange does not.
// The code must match in full: 60000 does not match 600000.
TEST(StockInfoTest, MarketsMatchAcrossTheChineseMarkets) {
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_WNKU, u"600000");
  EXPECT_TRUE(info.IsEqualTo(TRV_MARKET_CHNA, u"600000"));
  EXPECT_FALSE(info.IsEqualTo(TRV_MARKET_SZSE, u"600000"));
  EXPECT_TRUE(info.IsEqualTo(TRV_MARKET_WNKU, u"600000"));
  EXPECT_FALSE(info.IsEqualTo(TRV_MARKET_SHSE, u"60000"));
  EXPECT_FALSE(info.IsEqualTo(TRV_MARKET_SHSE, nullptr));
  // The same code again only takes the market, even 0.
  info.SetStockName(u"浦发银行");
  info.SetStockCode(0, u"600000");
  EXPECT_EQ(info.GetMarket(), 0u);
  EXPECT_EQ(CTrvString(info.GetStockName()), u"浦发银行");
  // An unknown market for the code already held does not run the patterns again: the market stays
  // 0, although 600000 would give Shanghai on a first call.
  info.SetStockCode(TRV_MARKET_WNKU, u"600000");
  EXPECT_EQ(info.GetMarket(), 0u);

  CStockInfo chinese;
  chinese.SetStockCode(TRV_MARKET_CHNA, u"600000");
  EXPECT_TRUE(chinese.IsEqualTo(TRV_MARKET_CYSE, u"600000"));
  // Market and type pull each other along: setting the Shenzhen market puts bit 0x20 into the
  // type, and further down setting a Shenzhen type fills in the unknown market.
  chinese.SetMarket(TRV_MARKET_SZSE);
  EXPECT_TRUE(chinese.IsShenZhen());
  EXPECT_EQ(chinese.GetType() & 0x20, 0x20);
  CStockInfo unset;
  unset.SetStockCode(TRV_MARKET_WNKU, u"399001");
  unset.SetType(CStockInfo::typeszIndex);
  EXPECT_EQ(unset.GetMarket(), TRV_MARKET_SZSE);
  EXPECT_TRUE(unset.IsIndex());
}

TEST(StockInfoTest, TheStockContainerIsAskedFirst) {
  CStockInfo unknown;
  // Taken before main exists, as the contrast: the same code has type 0 here and becomes a
  // Shenzhen index once the container lists it.
  unknown.SetStockCode(TRV_MARKET_WNKU, u"399001");
  EXPECT_EQ(unknown.GetType(), 0);
  trend_test::MainContainerForTesting main;
  main.Add(trend_test::StockOf(TRV_MARKET_SZSE, u"399001", CStockInfo::typeszIndex));
  // 600000's own pattern says Shanghai A; the container's record says otherwise and wins.
  main.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600000", CStockInfo::typeshB));
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_WNKU, u"399001");
  EXPECT_EQ(info.GetType(), CStockInfo::typeszIndex);
  EXPECT_EQ(info.GetMarket(), TRV_MARKET_SZSE);
  info.SetStockCode(TRV_MARKET_WNKU, u"600000");
  EXPECT_EQ(info.GetType(), CStockInfo::typeshB);
}

TEST(StockInfoTest, TextsAndKinds) {
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // The name has 19 characters and is cut to 15. The kind still comes out right because 基金 stands
  // at the front.
  info.SetStockName(u"基金一二三四五六七八九十一二三四五六七");
  EXPECT_EQ(CTrvString(info.GetStockName()).GetLength(), 15);
  // Only the name changes between these checks, not the code, so the kind is read from the name.
  // It also sets the decimals: 3 for a fund, and 2 again once the name is gone.
  EXPECT_TRUE(info.IsFund());
  EXPECT_EQ(info.DigitBit(), 3);
  info.SetStockName(u"债券");
  EXPECT_TRUE(info.IsBond());
  info.SetStockName(u"国债指数");
  EXPECT_TRUE(info.IsBondIndex());
  info.SetStockName(nullptr);
  EXPECT_EQ(info.GetStockName()[0], 0);
  EXPECT_EQ(info.DigitBit(), 2);

  // The short name is made once, the spell code of the name.
  info.SetStockName(u"浦发银行");
  EXPECT_EQ(CTrvString(info.GetStockShortName()), u"PFYH");
  // A new name does not refresh a short name that already exists. Whoever renames a stock has to
  // empty the short name first, and the next read then makes ZGSH.
  info.SetStockName(u"中国石化");
  EXPECT_EQ(CTrvString(info.GetStockShortName()), u"PFYH");
  info.SetStockShortName(u"");
  EXPECT_EQ(CTrvString(info.GetStockShortName()), u"ZGSH");
}

TEST(StockInfoTest, QuoteAndBaseValuesComeFromTheArrays) {
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_SHSE, u"600000");
  EXPECT_FALSE(info.StatTechIndex(0xFFFFFFFF));
  info.m_kdata.Add(DayBar(20050601, 9.5f, 10.5f, 9, 10));
  info.m_kdata.Add(DayBar(20050602, 10, 11, 9.8f, 10.8f));
  // m_fLast is normally the close of the bar before, 10 for the second day. The first bar has none
  // before it, so its own open, 9.5, stands in.
  EXPECT_TRUE(info.StatTechIndex(20050601));
  EXPECT_EQ(info.m_fLast, 9.5f);  // the first bar's open
  EXPECT_TRUE(info.StatTechIndex(0xFFFFFFFF));
  EXPECT_EQ(info.m_fLast, 10);
  EXPECT_EQ(info.m_datetech, 20050602u);
  // A date without a bar fails and also clears the quote fields, so no values of the day asked for
  // earlier remain.
  EXPECT_FALSE(info.StatTechIndex(20050603));
  EXPECT_EQ(info.m_fClose, 0);
  EXPECT_EQ(info.m_datetech, 0u);

  EXPECT_FALSE(info.StatBaseIndex(20050101));
  basedata_t early{};
  // Differs from the later report in date, type, earnings and beta, so that each check can tell
  // which of the two a value came from.
  early.date = 20041231;
  early.reporttype = 4;
  early.values.eps = 0.4f;
  early.beta = 1.5f;
  basedata_t late = early;
  late.date = 20050630;
  late.reporttype = 2;
  late.values.eps = 0.5f;
  late.rate1 = 7.0f;
  late.beta = 0.9f;
  info.m_basedata.InsertBaseDataSort(early);
  info.m_basedata.InsertBaseDataSort(late);
  // A date before every record takes the last one.
  EXPECT_TRUE(info.StatBaseIndex(20040101));
  EXPECT_EQ(info.m_datebase, 20050630u);
  EXPECT_EQ(info.m_fRate1, 7.0f);
  // Neither report sets a second rate, so 1.06 is a fallback, whereas 7.0 above comes from the
  // record itself.
  EXPECT_EQ(info.m_fRate2, 1.06f);
  // The report used is the latest one not after the date: on 1 January 2005 that is the one of 31
  // December 2004, as the next is dated 30 June.
  EXPECT_TRUE(info.StatBaseIndex(20050101));
  EXPECT_EQ(info.m_datebase, 20041231u);
  EXPECT_EQ(info.m_fBeta, 0.9f);  // always the last record's
}

TEST(StockInfoTest, DerivedFigures) {
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_WNKU, u"600000");
  double v = 0;
  EXPECT_FALSE(info.GetPE(&v));
  info.m_fClose = 10;
  info.m_fLast = 8;
  info.m_fHigh = 11;
  info.m_fLow = 9;
  info.m_fOpen = 9.5f;
  info.m_fVolume = 100;
  info.m_fAmount = 100000;
  info.m_base.eps = 0.5f;
  // Doubles flow figures: the P/E is 10 / (0.5 * 2) = 10 and price to cash 10 / (1 * 2) = 5. Net
  // assets are a balance and are not scaled: 10 / 4 = 2.5.
  info.m_reporttype = 2;  // a half year: the earnings count double
  info.m_base.netasset_ps = 4;
  info.m_base.share_count_total = 1000;
  info.m_base.share_count_a = 400;
  info.m_base.main_income = 2000;
  info.m_base.cash_ps = 1;
  EXPECT_TRUE(info.GetPE(&v));
  EXPECT_DOUBLE_EQ(v, 10);
  EXPECT_TRUE(info.GetPNetAsset(&v));
  EXPECT_DOUBLE_EQ(v, 2.5);
  EXPECT_TRUE(info.GetPMainIncome(&v));
  EXPECT_DOUBLE_EQ(v, 1000.0 * 10 / (2 * 2000));
  EXPECT_TRUE(info.GetRatioPCash(&v));
  EXPECT_DOUBLE_EQ(v, 5);
  EXPECT_TRUE(info.GetRatioCurrency(&v));
  EXPECT_DOUBLE_EQ(v, 40);
  EXPECT_TRUE(info.GetRatioChangeHand(&v, 20.0));
  EXPECT_DOUBLE_EQ(v, 5);
  EXPECT_TRUE(info.GetMarketValue(&v));
  EXPECT_DOUBLE_EQ(v, 10000);
  EXPECT_TRUE(info.GetMarketValueA(&v));
  EXPECT_DOUBLE_EQ(v, 4000);
  // No B share count was set, so there is no value to give, and the method returns false instead
  // of a value of 0.
  EXPECT_FALSE(info.GetMarketValueB(&v));
  EXPECT_TRUE(info.GetAverage(&v));
  EXPECT_DOUBLE_EQ(v, 10);
  // Marks the quote fields as belonging to this day, so the calls for 20050601 use them directly:
  // 10 - 8 = 2, 2 / 8 = 25 % and a range of (11 - 9) / 8 = 25 %.
  info.m_datetech = 20050601;
  EXPECT_TRUE(info.GetDiff(&v, 20050601, 1));
  EXPECT_DOUBLE_EQ(v, 2);
  EXPECT_TRUE(info.GetDiffPercent(&v, 20050601, 1));
  EXPECT_DOUBLE_EQ(v, 25);
  EXPECT_TRUE(info.GetScope(&v, 20050601, 1));
  EXPECT_DOUBLE_EQ(v, 25);
  EXPECT_FALSE(info.GetDiff(&v, 20050602, 1));  // the day array has no such bar
  EXPECT_FALSE(info.GetXiapu(&v));
  info.m_fAnngainsAverage = 13;
  info.m_fAnngainsStddev = 20;
  EXPECT_TRUE(info.GetXiapu(&v));
  EXPECT_DOUBLE_EQ(v, 50);

  double ratio = 1, difference = 1;
  // With no orders on either side the call still succeeds and sets both results to 0, overwriting
  // the 1s given at the start; there is no division by the empty total.
  EXPECT_TRUE(info.GetSellBuyRatio(&ratio, &difference));
  EXPECT_EQ(ratio, 0);
  EXPECT_EQ(difference, 0);
  info.m_fBuyVolume[0] = 300;
  info.m_fSellVolume[3] = 100;
  // With levels 1 to 4 the result is (300 - 100) / (300 + 100) = 50 %. Had this volume counted,
  // the difference would be -800.
  info.m_fSellVolume[4] = 1000;  // level 5 does not count
  EXPECT_TRUE(info.GetSellBuyRatio(&ratio, &difference));
  EXPECT_DOUBLE_EQ(ratio, 50);
  EXPECT_DOUBLE_EQ(difference, 200);

  // The fields still hold the values that worked above; the index type alone makes both calls
  // fail.
  info.SetType(CStockInfo::typeshIndex);
  EXPECT_FALSE(info.GetAverage(&v));
  EXPECT_FALSE(info.GetRatioPCash(&v));
}

}  // namespace
