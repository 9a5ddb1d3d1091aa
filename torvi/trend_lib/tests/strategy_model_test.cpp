/*
 * Pins down the strategy model through its containers and parameter objects: holdings, operation
 * records, the asset series, fee rates and the operation parameters, plus the texts that name
 * their values. The tests build their own objects and check return values as well as contents, so
 * a refused call must also leave the data as it was. What they can share is the library's clock,
 * which default parameters read. A test that depends on the time therefore creates FixedClock
 * before the first COpParam. The last test sends rates and parameters through an archive file and
 * compares what comes back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "trend_lib/base/trv_archive.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/strategy/strategy_model.h"
#include "trend_test_support.h"

namespace {

using trend_test::At;

// A zero type or a null name leaves whatever SetStockCode produced. An explicit type is applied
// after the code, so it has the last word.
CStockInfo Stock(LPCWSTR code, DWORD market = TRV_MARKET_WNKU, LONG type = 0, LPCWSTR name = nullptr) {
  CStockInfo info;
  info.SetStockCode(market, code);
  if (type) info.SetType(type);
  if (name) info.SetStockName(name);
  return info;
}

// Copies into a u16string so that EXPECT_EQ compares characters and not two pointers.
std::u16string Text(const CTrvString& text) { return std::u16string(static_cast<LPCWSTR>(text)); }

// The library's clock, fixed for one test.
class FixedClock {
 public:
  // Takes effect at construction, so it has to stand before objects whose defaults are derived
  // from the current time.
  explicit FixedClock(LONG now) { trv::SetNowForTesting(now); }
  // Runs also when an ASSERT leaves the test early, so the fixed time does not reach the next
  // test.
  ~FixedClock() { trv::SetNowForTesting(0); }
};

TEST(StrategyModelTest, HoldingsAverageTheirBuyPrice) {
  CStockOwnContainer own;
  const CStockInfo a = Stock(u"600000");
  EXPECT_EQ(own.AddStock(a, 0, 10.0), FALSE) << "no shares";
  ASSERT_EQ(own.AddStock(a, 100, 10.0), TRUE);
  // The same stock is merged into its record, weighted by shares: (100 x 10 + 100 x 12) / 200 =
  // 11.
  ASSERT_EQ(own.AddStock(a, 100, 12.0), TRUE);
  ASSERT_EQ(own.GetSize(), 1);
  EXPECT_EQ(own[0].share, 200u);
  EXPECT_DOUBLE_EQ(own[0].buyPrice, 11.0);
  // The shares still count, 200 + 100 = 300. Averaging this price in would have pulled the buy
  // price down to 2200.5 / 300 = 7.335.
  ASSERT_EQ(own.AddStock(a, 100, 0.005), TRUE);
  EXPECT_EQ(own[0].share, 300u);
  EXPECT_DOUBLE_EQ(own[0].buyPrice, 11.0) << "a price of 0.005 or less keeps the buy price";

  stockown_t out{};
  EXPECT_EQ(own.HasThisStock(a, &out), TRUE);
  EXPECT_EQ(out.share, 300u);
  EXPECT_EQ(own.HasThisStock(Stock(u"600001"), &out), FALSE);

  EXPECT_EQ(own.RemoveStock(a, 301), FALSE);
  EXPECT_EQ(own[0].share, 300u) << "a failed removal changes nothing";
  EXPECT_EQ(own.RemoveStock(a, 100), TRUE);
  EXPECT_EQ(own[0].share, 200u);
  EXPECT_EQ(own.RemoveStock(a, 200), TRUE);
  EXPECT_EQ(own.GetSize(), 0) << "the exact count removes the record";
  // With the record gone, removing even one share fails.
  EXPECT_EQ(own.RemoveStock(a, 1), FALSE);
}

TEST(StrategyModelTest, CodesThatDoNotFitAreRefusedNotCut) {
  CStockOwnContainer own;
  // Seven characters are the longest code that fits; the eight of the next line do not.
  EXPECT_EQ(own.AddStock(Stock(u"1234567"), 100, 1.0), TRUE);
  // Cut to seven characters this would be the stock already held, and its shares would be merged
  // there with the size still 1. The return value is what tells a refusal from such a merge.
  EXPECT_EQ(own.AddStock(Stock(u"12345678"), 100, 1.0), FALSE);
  EXPECT_EQ(own.AddStock(Stock(u""), 100, 1.0), FALSE);
  EXPECT_EQ(own.GetSize(), 1);
  COpRecordContainer ops;
  // Both ways of adding share one signature, so a member pointer runs the same refusals through
  // each. Success returns the record's index, counted from 0, which leaves -1 free for failure.
  for (auto add : {&COpRecordContainer::AddRecord, &COpRecordContainer::AddRecordUniqueStock}) {
    EXPECT_EQ((ops.*add)(1, 0, u"12345678", 100, 1.0, 0), -1);
    EXPECT_EQ((ops.*add)(1, 0, u"", 100, 1.0, 0), -1);
    EXPECT_EQ((ops.*add)(1, 0, nullptr, 100, 1.0, 0), -1);
  }
  EXPECT_EQ(ops.GetSize(), 0);
}

TEST(StrategyModelTest, OperationRecordsAndTheirUniqueForm) {
  COpRecordContainer ops;
  EXPECT_EQ(ops.AddRecord(1, 100, u"600000", 1000, 10.0, 30), 0);
  EXPECT_EQ(ops.AddRecord(2, 200, u"000001", 500, 8.0, 12), 1);
  // AddRecord takes no market, so the record carries the unknown-market value.
  EXPECT_EQ(ops[0].market, TRV_MARKET_WNKU);
  EXPECT_EQ(ops[0].viewed, 0u);
  // Set by hand so that the replacement below can show that it leaves the flag alone.
  ops[1].viewed = 1;
  // A record of this code exists at index 1, so it is overwritten in place and its index returned.
  // The type does not have to match: the sell (2) becomes a buy (1).
  EXPECT_EQ(ops.AddRecordUniqueStock(1, 300, u"000001", 700, 9.0, 20), 1);
  EXPECT_EQ(ops.GetSize(), 2) << "the size is kept";
  EXPECT_EQ(ops[1].type, 1);
  EXPECT_EQ(ops[1].time, 300);
  EXPECT_EQ(ops[1].share, 700u);
  EXPECT_EQ(ops[1].viewed, 1u) << "the viewed flag is kept";
  // No record has this code yet, so it is appended like a plain AddRecord.
  EXPECT_EQ(ops.AddRecordUniqueStock(1, 300, u"600001", 700, 9.0, 20), 2);
  // The three are 600000, 000001, which was a sell until it was overwritten, and 600001.
  EXPECT_EQ(ops.GetBuyRecordCount(), 3);
  EXPECT_EQ(ops.HasBuyStock(u"600000"), TRUE);
  // A prefix is enough to match, so callers that mean one stock must pass the full code.
  EXPECT_EQ(ops.HasBuyStock(u"6000"), TRUE) << "the given length is compared";
  EXPECT_EQ(ops.HasBuyStock(u"600002"), FALSE);
  EXPECT_EQ(ops.HasBuyStock(nullptr), FALSE);
}

TEST(StrategyModelTest, StatResultsPairsEachBuyWithTheNextSell) {
  COpRecordContainer ops;
  int count = -1;
  int wins = -1;
  double most = -1;
  double least = -1;
  // No records is a success, not a failure: the outputs are overwritten with zeros, which the
  // starting values of -1 make visible.
  EXPECT_EQ(ops.StatResults(&count, &wins, &most, &least), TRUE);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(most, 0.0);
  EXPECT_EQ(least, 0.0);

  ops.AddRecord(1, 100, u"600000", 1000, 10.0, 30);
  ops.AddRecord(2, 150, u"000001", 1000, 9.0, 30);  // another stock's sell
  ops.AddRecord(2, 200, u"600000", 1000, 11.0, 33);
  ops.AddRecord(2, 300, u"600000", 1000, 20.0, 33);  // no buy before it is paired twice
  ASSERT_EQ(ops.StatResults(&count, &wins, &most, &least), TRUE);
  // Fees are spread over the shares: 30 / 1000 = 0.03 raises the buy price to 10.03, and 33 / 1000
  // = 0.033 lowers the sell price to 10.967. The gain is measured against the cost including the
  // fee, about 0.0934. With a single pair it is both the highest and the lowest result.
  const double expected = (11.0 - 0.033 - 10.03) / 10.03;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_DOUBLE_EQ(most, expected);
  EXPECT_DOUBLE_EQ(least, expected);

  // A second pair without fees that loses: (8 - 10) / 10 = -0.2. It raises the count to 2, leaves
  // the wins at 1 and becomes the new lowest result.
  ops.AddRecord(1, 400, u"000002", 100, 10.0, 0);
  ops.AddRecord(2, 500, u"000002", 100, 8.0, 0);
  ops.AddRecord(1, 600, u"000003", 0, 10.0, 0);  // no shares: not counted
  ops.AddRecord(2, 700, u"000003", 100, 8.0, 0);
  // An output that is not wanted may be null; the others are still filled.
  ASSERT_EQ(ops.StatResults(&count, &wins, nullptr, &least), TRUE);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(wins, 1);
  EXPECT_DOUBLE_EQ(least, -0.2);
}

assetserial_t Asset(LONG time, double asset, double cash = 0) {
  // Value initialization zeroes the fields not set here.
  assetserial_t entry{};
  entry.time = time;
  entry.asset = asset;
  entry.cash = cash;
  return entry;
}

TEST(StrategyModelTest, AssetSeriesStaysSortedWithUniqueTimes) {
  CAssetSerialContainer series;
  // The order makes entries land at the end, at the front and in between.
  for (LONG t : {300, 100, 200, 400, 50}) series.SortInsert(Asset(t, t * 10.0));
  // Time 200 is already present with asset 2000, so the entry is replaced and the size stays 5.
  series.SortInsert(Asset(200, 7.0, 3.0));
  ASSERT_EQ(series.GetSize(), 5);
  const LONG times[] = {50, 100, 200, 300, 400};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(series[i].time, times[i]);
  EXPECT_EQ(series[2].asset, 7.0);
  EXPECT_EQ(series[2].cash, 3.0);
}

TEST(StrategyModelTest, StandardDeviationOfTheAssetReturns) {
  CAssetSerialContainer series;
  double dev = -1;
  double ratio = -1;
  EXPECT_EQ(series.GetStdDev(&dev, &ratio), FALSE) << "empty";
  series.SortInsert(Asset(1, 100));
  series.SortInsert(Asset(2, 90));
  // The returns against the first asset are 0, -0.1 and 0, so the series never gains.
  series.SortInsert(Asset(3, 100));
  EXPECT_EQ(series.GetStdDev(&dev, &ratio), FALSE) << "never above the first";
  CAssetSerialContainer rising;
  rising.SortInsert(Asset(1, 100));
  rising.SortInsert(Asset(2, 110));
  rising.SortInsert(Asset(3, 130));
  ASSERT_EQ(rising.GetStdDev(&dev, &ratio), TRUE);
  // Returns 0, 0.1, 0.3: mean 4/30, variance 0.1/3 - (4/30)^2.
  const double mean = 0.4 / 3;
  // The deviation divides by the number of entries, 3, and the first entry takes part with its
  // return of 0. That gives about 0.1247, and 0.1247 / 0.1333 = 0.935 for the ratio.
  const double sd = std::sqrt(0.1 / 3 - mean * mean);
  EXPECT_NEAR(dev, sd, 1e-12);
  EXPECT_NEAR(ratio, sd / mean, 1e-12);
  CAssetSerialContainer broke;
  // Returns are relative to the first asset, so a first asset of zero leaves nothing to divide by.
  // Null outputs are passed here along with the failure.
  broke.SortInsert(Asset(1, 0));
  EXPECT_EQ(broke.GetStdDev(nullptr, nullptr), FALSE);
}

TEST(StrategyModelTest, VocabularyTexts) {
  EXPECT_EQ(Text(AfxGetLogicString(1)), u"全部");
  EXPECT_EQ(Text(AfxGetLogicString(2)), u"任意一个");
  EXPECT_EQ(Text(AfxGetLogicString(3)), u"");
  EXPECT_EQ(Text(AfxGetStoreDivString(0)), u"");
  EXPECT_EQ(Text(AfxGetStoreDivString(1)), u"全仓");
  EXPECT_EQ(Text(AfxGetStoreDivString(3)), u"三分之一仓");
  EXPECT_EQ(Text(AfxGetStoreDivString(10)), u"十分之一仓");
  EXPECT_EQ(Text(AfxGetStoreDivString(11)), u"");
  // The index is the operation type. The empty texts at both ends stand for 0 and 7, just outside
  // the valid 1 to 6.
  const char16_t* types[] = {u"", u"买入", u"卖出", u"增加股票", u"减少股票", u"增加现金", u"减少现金", u""};
  for (long type = 0; type < 8; ++type) EXPECT_EQ(Text(AfxGetStrategyOpTypeString(type)), types[type]) << type;
}

TEST(StrategyModelTest, FeeRatesByStockType) {
  CRateParam rates;
  // Six different rates, so that a stock sent to the wrong field shows up as a wrong number.
  rates.m_dShaa = 0.01;
  rates.m_dShab = 0.02;
  rates.m_dShafund = 0.03;
  rates.m_dSzna = 0.04;
  rates.m_dSznb = 0.05;
  rates.m_dSznfund = 0.06;
  // The label is printed on failure, since the rate alone would not tell which kind of stock went
  // wrong. Indexes are expected to use the A-share rate of their exchange, and a bond to cost
  // nothing.
  struct Case {
    const char* what;
    CStockInfo info;
    double rate;
  } cases[] = {
      {"Shanghai index", Stock(u"1A0001", TRV_MARKET_SHSE, CStockInfo::typeshIndex), 0.01},
      {"Shanghai A", Stock(u"600000", TRV_MARKET_SHSE, CStockInfo::typeshA), 0.01},
      {"Shanghai B", Stock(u"900901", TRV_MARKET_SHSE, CStockInfo::typeshB), 0.02},
      {"Shanghai fund", Stock(u"500001", TRV_MARKET_SHSE, CStockInfo::typeshKind5, u"基金金泰"), 0.03},
      {"Shenzhen index", Stock(u"399001", TRV_MARKET_SZSE, CStockInfo::typeszIndex), 0.04},
      {"Shenzhen A", Stock(u"000001", TRV_MARKET_SZSE, CStockInfo::typeszA), 0.04},
      {"Shenzhen B", Stock(u"200002", TRV_MARKET_SZSE, CStockInfo::typeszB), 0.05},
      {"Shenzhen fund", Stock(u"184688", TRV_MARKET_SZSE, CStockInfo::typeszKind6, u"基金开元"), 0.06},
      {"Shanghai bond", Stock(u"010001", TRV_MARKET_SHSE, CStockInfo::typeshBond), 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(rates.GetRate(c.info), c.rate) << c.what;

  EXPECT_EQ(rates.IsValid(), TRUE);
  // The upper limit is exclusive: 0.1 itself is refused. One bad rate is enough to make the whole
  // set invalid.
  rates.m_dSznb = 0.1;
  EXPECT_EQ(rates.IsValid(), FALSE);
  rates.m_dSznb = -0.001;
  EXPECT_EQ(rates.IsValid(), FALSE);
  // Resets the negative rate as well, which is why the set is valid again below.
  rates.SetDefault();
  EXPECT_EQ(rates.m_dShaa, 0.003);
  EXPECT_EQ(rates.m_dShafund, 0.001);
  EXPECT_EQ(rates.m_dSznfund, 0.001);
  EXPECT_EQ(rates.IsValid(), TRUE);
}

TEST(StrategyModelTest, OperationParametersDefaultToOneZoneOfThreeYears) {
  const LONG now = At(2024, 3, 15, 12, 0);
  FixedClock clock(now);
  // Built after the clock is fixed, because the default zone is computed from the current time.
  COpParam op;
  EXPECT_EQ(op.IsValid(), TRUE);
  ASSERT_EQ(op.m_atmBegin.GetSize(), 1);
  ASSERT_EQ(op.m_atmEnd.GetSize(), 1);
  // Three years are counted as 3 x 365 days of 86400 seconds, 94608000 in all, without leap days.
  EXPECT_EQ(op.m_atmBegin[0].GetTime(), now - 94608000);
  EXPECT_EQ(op.m_atmEnd[0].GetTime(), now);
  EXPECT_EQ(op.m_nKType, 7);
  EXPECT_EQ(op.m_nSellLimit, -10);
  EXPECT_EQ(op.m_dSellMulti, 0.98);
  EXPECT_EQ(op.m_nStartAmount, 1000000);
  EXPECT_EQ(op.m_nStoreDiv, 3);
  EXPECT_EQ(op.m_nKTypeLong, 8);
  // The end of a zone still belongs to it; one second later does not.
  EXPECT_EQ(op.IsInTimeZones(now), TRUE);
  EXPECT_EQ(op.IsInTimeZones(now + 1), FALSE);
  EXPECT_EQ(op.GetProgress(now, 10000), 10000ul);
  // Half of the zone has passed: 47304000 / 94608000 x 10000 = 5000. A time outside the zone, as
  // in the next check, gives 0 and not the maximum.
  EXPECT_EQ(op.GetProgress(now - 94608000 / 2, 10000), 5000ul);
  EXPECT_EQ(op.GetProgress(now + 1, 10000), 0ul);
  // Begin and end times are parallel arrays, so both are emptied. Without a zone both getters fall
  // back to the current time.
  op.m_atmBegin.RemoveAll();
  op.m_atmEnd.RemoveAll();
  EXPECT_EQ(op.GetBeginTime().GetTime(), now);
  EXPECT_EQ(op.GetEndTime().GetTime(), now);
}

TEST(StrategyModelTest, EachInvalidFieldFallsBackToItsDefaultAlone) {
  FixedClock clock(At(2024, 3, 15, 12, 0));
  // Each case pairs a function that pushes one field out of its range with one that checks for the
  // default. The lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*spoil)(COpParam&);
    bool (*restored)(const COpParam&);
  } cases[] = {
      {"K type", [](COpParam& p) { p.m_nKType = 6; }, [](const COpParam& p) { return p.m_nKType == 7; }},
      {"main data", [](COpParam& p) { p.m_nMaindataType = 4; },
       [](const COpParam& p) { return p.m_nMaindataType == 1; }},
      {"buy logic", [](COpParam& p) { p.m_nBuyLogic = 3; }, [](const COpParam& p) { return p.m_nBuyLogic == 1; }},
      {"buy limit", [](COpParam& p) { p.m_nBuyLimit = 16; }, [](const COpParam& p) { return p.m_nBuyLimit == 10; }},
      {"buy multiple", [](COpParam& p) { p.m_dBuyMulti = 0.89; },
       [](const COpParam& p) { return p.m_dBuyMulti == 1.0; }},
      {"sell logic", [](COpParam& p) { p.m_nSellLogic = 0; }, [](const COpParam& p) { return p.m_nSellLogic == 2; }},
      {"sell limit", [](COpParam& p) { p.m_nSellLimit = -16; },
       [](const COpParam& p) { return p.m_nSellLimit == -10; }},
      {"sell multiple", [](COpParam& p) { p.m_dSellMulti = 1.12; },
       [](const COpParam& p) { return p.m_dSellMulti == 0.98; }},
      {"zones of unequal counts", [](COpParam& p) { p.m_atmEnd.Add(CTrvTime(5)); },
       [](const COpParam& p) { return p.m_atmBegin.GetSize() == 1 && p.m_atmEnd.GetSize() == 1; }},
      {"no zones", [](COpParam& p) { p.m_atmBegin.RemoveAll(); },
       [](const COpParam& p) { return p.m_atmBegin.GetSize() == 1 && p.m_atmEnd.GetSize() == 1; }},
      {"cash", [](COpParam& p) { p.m_nStartAmount = 999; },
       [](const COpParam& p) { return p.m_nStartAmount == 1000000; }},
      {"stocks", [](COpParam& p) { p.m_nStoreDiv = 11; }, [](const COpParam& p) { return p.m_nStoreDiv == 3; }},
      {"stop loss",
       [](COpParam& p) {
         // The switch has to be on, since the limit is checked only then; without it the spoiled
         // parameters would still pass as valid.
         p.m_bStopLosing = 1;
         p.m_dStopLosing = 100;
       },
       [](const COpParam& p) { return p.m_dStopLosing == 0.1; }},
      {"stop profit",
       [](COpParam& p) {
         p.m_bStopProfit = 1;
         p.m_dStopProfit = 0;
       },
       [](const COpParam& p) { return p.m_dStopProfit == 0.3; }},
      {"long trend",
       [](COpParam& p) {
         // As with the stop limits, the K type of the long trend needs its switch on to be judged.
         p.m_bLongTrend = 1;
         p.m_nKTypeLong = 10;
       },
       [](const COpParam& p) { return p.m_nKTypeLong == 8; }},
      {"index trend",
       [](COpParam& p) {
         p.m_bIndexTrend = 1;
         p.m_nKTypeIndex = 1;
       },
       [](const COpParam& p) { return p.m_nKTypeIndex == 8; }},
  };
  for (const Case& c : cases) {
    COpParam op;
    // Valid values that are not the defaults, which must survive.
    op.m_nKType = 8;
    op.m_nBuyLimit = 5;
    op.m_nStoreDiv = 5;
    op.m_nStartAmount = 5000;
    // Comes after the survivor values, so that a case about one of those fields overwrites it.
    // This is why the checks below leave out the case that spoiled the field.
    c.spoil(op);
    // Checking must only report. The K type is compared once before the repair to show that
    // IsValid changed nothing.
    EXPECT_EQ(op.IsValid(), FALSE) << c.what;
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    if (c.what != std::string("K type")) {
      EXPECT_EQ(op.m_nKType, 8);
    }
    op.SetDefaultOfInvalidMember();
    EXPECT_TRUE(c.restored(op)) << c.what;
    EXPECT_EQ(op.IsValid(), TRUE) << c.what;
    if (c.what != std::string("K type")) {
      EXPECT_EQ(op.m_nKType, 8) << c.what;
    }
    if (c.what != std::string("buy limit")) {
      EXPECT_EQ(op.m_nBuyLimit, 5) << c.what;
    }
    if (c.what != std::string("stocks")) {
      EXPECT_EQ(op.m_nStoreDiv, 5) << c.what;
    }
    if (c.what != std::string("cash")) {
      EXPECT_EQ(op.m_nStartAmount, 5000) << c.what;
    }
  }
  COpParam op;
  op.m_dStopLosing = 500;  // checked only when stop-loss is on
  op.m_nKTypeLong = 1;
  EXPECT_EQ(op.IsValid(), TRUE);
}

TEST(StrategyModelTest, NextTradeTimeSkipsTheWeekend) {
  COpParam op;
  CTrvTime next;
  ASSERT_EQ(op.GetNextTradeTime(At(2024, 3, 15), next), TRUE);  // a Friday
  // The day reads as year, month, day in one number: Friday the 15th leads to Monday the 18th.
  EXPECT_EQ(next.ToStockTimeDay(), 20240318u);
  ASSERT_EQ(op.GetNextTradeTime(At(2024, 3, 18), next), TRUE);
  EXPECT_EQ(next.ToStockTimeDay(), 20240319u);
}

TEST(StrategyModelTest, ParametersSurviveTheArchive) {
  FixedClock clock(At(2024, 3, 15, 12, 0));
  COpParam op;
  // The values written differ from the defaults, so a load that did nothing could not pass.
  op.m_nBuyLimit = -3;
  op.m_dSellMulti = 1.05;
  op.m_atmBegin.Add(CTrvTime(1000));
  op.m_atmEnd.Add(CTrvTime(2000));
  op.m_bIndexTrend = 1;
  op.m_nKTypeIndex = 9;
  CRateParam rates;
  rates.m_dSznb = 0.007;
  // Declared before the store and load, so the folder exists for as long as the file is used.
  trend_test::TempFolder folder;
  COpParam back;
  CRateParam backRates;
  EXPECT_EQ(trend_test::StoreThenLoad(
                folder.WindowsPath("params.bin"),
                [&](CTrvArchive& ar) {
                  rates.Serialize(ar);
                  op.Serialize(ar);
                },
                [&](CTrvArchive& ar) {
                  // Loading follows the order of storing, rates first and then parameters.
                  backRates.Serialize(ar);
                  back.Serialize(ar);
                }),
            0);
  EXPECT_EQ(backRates.m_dSznb, 0.007);
  EXPECT_EQ(back.m_nBuyLimit, -3);
  EXPECT_EQ(back.m_dSellMulti, 1.05);
  // The loading object already had its own default zone. Two zones, and not three, show that
  // loading replaces the zones instead of adding to them.
  ASSERT_EQ(back.m_atmBegin.GetSize(), 2);
  EXPECT_EQ(back.m_atmEnd[1].GetTime(), 2000);
  EXPECT_EQ(back.m_bIndexTrend, 1);
  EXPECT_EQ(back.m_nKTypeIndex, 9);
}

}  // namespace
