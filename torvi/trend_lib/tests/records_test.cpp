/*
 * Checks the in-memory arrays of minutes, reports, outlines and base data, and the packet block
 * that carries such records. The tests fill an array by sorted insertion or by plain Add, then
 * look at the returned index, the cleaned array or the figures worked out from it. Sorted
 * insertion answers with the place the record took, or -1 when a minute or report is refused. Add
 * takes a record as it is, which is how dirty records get in front of RemoveDirty. The tests share
 * no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/minute.h"
#include "trend_lib/data/outline.h"
#include "trend_lib/data/records.h"
#include "trend_lib/data/report.h"

namespace {

using trend_test::At;
using trend_test::Minute;
using trend_test::Report;

TEST(MinuteTest, OnlyCleanRecordsOfTheLatestDayAreAccepted) {
  CMinute minutes;
  EXPECT_EQ(minutes.InsertMinuteSort(Minute(At(2005, 6, 30, 10, 0), 10, 100)), 0);
  EXPECT_EQ(minutes.InsertMinuteSort(Minute(At(2005, 6, 30, 9, 58), 10, 90)), 0);
  // The second 10:00 record returns 1, the place of the first one, because an equal time replaces
  // instead of adding.
  EXPECT_EQ(minutes.InsertMinuteSort(Minute(At(2005, 6, 30, 10, 0), 11, 110)), 1);
  EXPECT_FLOAT_EQ(minutes[1].price, 11);
  struct Case {
    const char* what;
    // Each record breaks one rule and is otherwise good, so a wrong acceptance points to that
    // rule. The Saturday lies after the stored day, so it cannot be refused for being early.
    minute_t record;
  } refused[] = {
      {"an earlier day", Minute(At(2005, 6, 29, 14, 0), 10, 100)},
      {"no price", Minute(At(2005, 6, 30, 10, 5), 0, 100)},
      {"no volume", Minute(At(2005, 6, 30, 10, 5), 10, 0)},
      {"the lunch break", Minute(At(2005, 6, 30, 12, 10), 10, 100)},
      {"a Saturday", Minute(At(2005, 7, 2, 10, 0), 10, 100)},
  };
  for (const Case& c : refused) EXPECT_EQ(minutes.InsertMinuteSort(c.record), -1) << c.what;
  // A later trading day goes to the end, and the two records of 30 June stay, which makes three.
  EXPECT_EQ(minutes.InsertMinuteSort(Minute(At(2005, 7, 1, 9, 31), 10, 100)), 2);
  EXPECT_EQ(minutes.GetSize(), 3);
}

// Add bypasses the checks of the sorted insertion. Of the five records the clean-up drops the one
// of the earlier day, one of the two at 10:00 and the one without a price. Only times are
// compared, so the test does not settle which 10:00 record survives.
TEST(MinuteTest, RemovesDirtyRecords) {
  CMinute minutes;
  for (const minute_t& m : {Minute(At(2005, 6, 29, 10, 0), 10, 100), Minute(At(2005, 6, 30, 10, 0), 10, 100),
                            Minute(At(2005, 6, 30, 10, 0), 10, 120), Minute(At(2005, 6, 30, 10, 1), 0, 130),
                            Minute(At(2005, 6, 30, 10, 2), 10, 140)}) {
    minutes.Add(m);
  }
  minutes.RemoveDirty();
  ASSERT_EQ(minutes.GetSize(), 2);
  EXPECT_EQ(minutes[0].time, At(2005, 6, 30, 10, 0));
  EXPECT_EQ(minutes[1].time, At(2005, 6, 30, 10, 2));
}

TEST(MinuteTest, OneMinuteRecordsBecomeFiveMinuteBars) {
  CMinute minutes;
  // Seven records from 09:31 to 09:37 with prices 10 to 16. The first five fill the bar that ends
  // at 09:35; the last two do not complete another, so one bar comes out.
  for (int minute = 31; minute <= 37; ++minute) {
    minutes.Add(Minute(At(2005, 6, 30, 9, minute), 10.0f + minute - 31, 100.0f * (minute - 30)));
  }
  CKData k;
  EXPECT_EQ(minutes.ToKData(k), 1);
  EXPECT_EQ(k.GetKType(), CKData::ktypeMin5);
  // The date of such a bar packs years since 1990, month, day, hour and minute: 15, 06, 30, 09,
  // 35.
  EXPECT_EQ(k[0].date, 1506300935u);
  EXPECT_EQ(k[0].time, At(2005, 6, 30, 9, 35));
  EXPECT_FLOAT_EQ(k[0].open, 10);
  EXPECT_FLOAT_EQ(k[0].close, 14);
  // The helper's records reach 0.1 to either side of their price, so the high is 14 + 0.1 from
  // 09:35 and the low 10 - 0.1 from 09:31.
  EXPECT_FLOAT_EQ(k[0].high, 14.1f);
  EXPECT_FLOAT_EQ(k[0].low, 9.9f);
  EXPECT_FLOAT_EQ(k[0].volume, 100 + 200 + 300 + 400 + 500);

  CMinute halfHours;
  halfHours.Add(Minute(At(2005, 6, 30, 10, 0), 10, 100, 30));
  halfHours.Add(Minute(At(2005, 6, 30, 10, 30), 11, 200, 30));
  // k still holds the bar from above. Two bars now, with the 10:30 one at index 1, mean that
  // ToKData starts by emptying its target.
  EXPECT_EQ(halfHours.ToKData(k), 2);
  EXPECT_EQ(k.GetKType(), CKData::ktypeMin15);
  // A bar made of a single record opens at the mean of its high, low and price.
  EXPECT_FLOAT_EQ(k[1].open, (11.1f + 10.9f + 11) / 3);
  EXPECT_EQ(CMinute().ToKData(k), 0);
}

TEST(MinuteTest, Statistics) {
  CMinute minutes;
  const float prices[] = {10, 10.2f, 10.1f, 10.1f, 10.3f};
  for (int i = 0; i < 5; ++i) minutes.Add(Minute(At(2005, 6, 30, 10, 2 * i), prices[i], 100.0f * (i + 1)));
  double now = 0, outer = 0, inner = 0;
  // Volumes count as running totals here: 500 is the last total and each of the four steps is
  // worth 100. The first record's 100 falls to neither side.
  EXPECT_TRUE(minutes.StatVolumeInfo(&now, &outer, &inner));
  EXPECT_DOUBLE_EQ(now, 500);
  EXPECT_DOUBLE_EQ(outer, 200);  // the rises at 10:02 and 10:08
  EXPECT_DOUBLE_EQ(inner, 200);  // the fall at 10:04 and the level step after it

  CTrvDWordArray levels;
  CTrvDWordArray volumes;
  DWORD most = 0;
  EXPECT_TRUE(minutes.StatDealInfo(levels, volumes, &most));
  // Five records have four different prices, kept in thousandths, so 10 becomes 10000. The price
  // 10.1 was dealt at in two steps of 100, which gives the greatest volume, 200.
  ASSERT_EQ(levels.GetSize(), 4);
  EXPECT_EQ(levels[0], 10000u);
  EXPECT_EQ(volumes[0], 100u);
  EXPECT_EQ(most, 200u);

  double change = 0;
  EXPECT_TRUE(minutes.GetDiffPercentMin5(&change));  // 10:08 against 10:04, 240 seconds before
  EXPECT_NEAR(change, 10.3 * 100 / 10.1 - 100, 1e-4);
  // Two records only 60 seconds apart give no five-minute change, and the result is false instead
  // of a figure over too short a time.
  CMinute close;
  close.Add(Minute(At(2005, 6, 30, 10, 0), 10, 100));
  close.Add(Minute(At(2005, 6, 30, 10, 1), 11, 100));
  EXPECT_FALSE(close.GetDiffPercentMin5(&change));

  double wave = 0;
  EXPECT_TRUE(minutes.GetIndexWave(&wave, 4));
  // 10.3 at 10:08 less 10 at 10:00.
  EXPECT_NEAR(wave, 0.3, 1e-5);
  double low = 0, high = 0;
  EXPECT_FALSE(minutes.GetLBDKMinMaxInfo(0, &low, &high));
  // An empty array still succeeds and gives the range 0 to 1, while a divisor of 0 is refused
  // above.
  EXPECT_TRUE(CMinute().GetLBDKMinMaxInfo(10, &low, &high));
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 1);
  // The ratio is the volume so far over the given 100, over the share of the day gone. At 10:00
  // that is 1 / 0.125 = 8, at 10:02 already 2 / (1920 / 14400) = 15, so the first record holds the
  // low.
  EXPECT_TRUE(minutes.GetLBDKMinMaxInfo(100, &low, &high));
  // At 10:00 the trading day is 30 / 240 gone.
  EXPECT_DOUBLE_EQ(low, 100.0 / 100 / (1800.0 / 14400));
}

TEST(ReportTest, ReportsStayInTimeOrderWithRisingVolume) {
  CReport reports;
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 10, 0), 10, 100)), 0);
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 10, 5), 10, 200)), 1);
  // The same volume later replaces the earlier report.
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 10, 7), 10.5f, 200)), 1);
  EXPECT_EQ(reports[1].time, At(2005, 6, 30, 10, 7));
  // Later with less volume, or earlier with more, is refused.
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 10, 9), 10, 150)), -1);
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 9, 50), 10, 150)), -1);
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 9, 50), 10, 50)), 0);
  // The volume would fit at the end; the time in the lunch break is what refuses it.
  EXPECT_EQ(reports.InsertReportSort(Report(At(2005, 6, 30, 12, 0), 10, 500)), -1);
  EXPECT_EQ(reports.GetSize(), 3);

  reports.Add(Report(At(2005, 6, 30, 10, 8), 10, 200));  // adds no volume
  reports.RemoveDirty();
  EXPECT_EQ(reports.GetSize(), 3);
}

TEST(ReportTest, QueueStatistics) {
  CReport reports;
  double low = 0, high = 0;
  EXPECT_TRUE(reports.GetMMLDMinMaxInfo(&low, &high));
  EXPECT_EQ(low, 0);
  // Without reports the range is 0 to 500, and 500 remains the high below although the larger
  // queue is only 100.
  EXPECT_EQ(high, 500);
  report_t first = Report(At(2005, 6, 30, 10, 0), 10, 100);
  for (int level = 0; level < 5; ++level) {
    first.buy_price[level] = 9.9f - 0.1f * level;
    first.buy_volume[level] = 10;
    first.sell_price[level] = 10.1f + 0.1f * level;
    first.sell_volume[level] = 20;
  }
  reports.Add(first);
  double buy = 0, sell = 0, difference = 0;
  EXPECT_TRUE(reports.GetMMLD(0, &buy, &sell, &difference));
  // Five levels of 10 to buy and five of 20 to sell; the difference is buy less sell.
  EXPECT_EQ(buy, 50);
  EXPECT_EQ(sell, 100);
  EXPECT_EQ(difference, -50);
  EXPECT_FALSE(reports.GetMMLD(1, &buy, &sell, &difference));
  EXPECT_TRUE(reports.GetMMLDMinMaxInfo(&low, &high));
  EXPECT_EQ(low, 50);
  EXPECT_EQ(high, 500);

  // Prices are kept in thousandths, so they come back within one of them.
  // A later report whose best ask moved up: the older asks below it no longer fit the run.
  report_t second = first;
  second.time = At(2005, 6, 30, 10, 1);
  second.sell_price[0] = 10.2f;
  for (int level = 1; level < 5; ++level) second.sell_price[level] = 0;
  reports.Add(second);
  float askPrices[8], askVolumes[8], bidPrices[8], bidVolumes[8];
  // The older ask of 10.1 lies below the new best ask of 10.2 and drops out, while 10.3 to 10.5
  // are filled in from the older report. That makes four asks and five bids, and the place after
  // the last one reads 0.
  EXPECT_TRUE(reports.StatBuySellEx(askPrices, askVolumes, bidPrices, bidVolumes, 8));
  EXPECT_NEAR(askPrices[0], 10.2, 0.002);
  EXPECT_NEAR(askPrices[1], 10.3, 0.002);
  EXPECT_NEAR(askPrices[3], 10.5, 0.002);
  EXPECT_EQ(askPrices[4], 0);
  EXPECT_NEAR(bidPrices[0], 9.9, 0.002);
  EXPECT_NEAR(bidPrices[4], 9.5, 0.002);
  EXPECT_EQ(bidPrices[5], 0);
}

TEST(OutlineAndBaseDataTest, SortedByTheirKeys) {
  COutline outlines;
  outline_t o{};
  o.time = 20;
  outlines.InsertOutlineSort(o);
  o.time = 10;
  EXPECT_EQ(outlines.InsertOutlineSort(o), 0);
  o.values[0] = 5;
  // The same time with other values overwrites the record at index 0, so the size stays 2.
  EXPECT_EQ(outlines.InsertOutlineSort(o), 0);
  EXPECT_EQ(outlines.GetSize(), 2);
  EXPECT_EQ(outlines[0].values[0], 5u);

  CBaseData base;
  basedata_t b{};
  b.date = 20050630;
  base.InsertBaseDataSort(b);
  b.date = 20041231;
  EXPECT_EQ(base.InsertBaseDataSort(b), 0);
  // The copy has to carry both the count and the order over.
  CBaseData copy = base;
  EXPECT_EQ(copy.GetSize(), 2);
  EXPECT_EQ(copy[1].date, 20050630u);
}

TEST(CommPacketTest, RecordsFollowTheHeader) {
  commpacket_t* none = AllocCommPacket(5, 10);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->m_dwTag, kCommPacketTag);
  EXPECT_EQ(none->m_dwCount, 10u);
  // The records start directly behind the header, so header and records form one block.
  EXPECT_EQ(none->m_pData, static_cast<void*>(none + 1));
  FreeCommPacket(none);

  commpacket_t* bars = AllocCommPacket(2, 3);
  ASSERT_NE(bars, nullptr);
  // The last of the three bars reads 0, so the records come zeroed. Writing to it checks that the
  // room reaches that far.
  EXPECT_EQ(bars->m_pKdata[2].close, 0);
  bars->m_pKdata[2].close = 1;
  FreeCommPacket(bars);
  commpacket_t* empty = AllocCommPacket(7, 0);
  // With no records the packet itself exists, but its data pointer is null.
  EXPECT_EQ(empty->m_pData, nullptr);
  FreeCommPacket(empty);
  FreeCommPacket(nullptr);
  // The sizes are written as numbers and not as sizeof, so a changed record layout fails here.
  EXPECT_EQ(CommPacketRecordSize(11), 134u);
  EXPECT_EQ(CommPacketRecordSize(9), 52u);
}

}  // namespace
