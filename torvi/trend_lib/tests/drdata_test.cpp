/*
 * Checks how day bars are rescaled around ex-rights events and how the event records are kept. A
 * bar series carries its own event list; ChangeCurFormat combines the two, scaling the bars after
 * an event for formatXDRup and those before it for formatXDRdown, with GetRatio giving the factor
 * of an event. Events have to be added before the format is changed. Its last two arguments
 * control which unrecorded price gaps count as events: the first date to look at and the limit in
 * percent.
 */
#include "trend_lib/data/drdata.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bars_for_testing.h"
#include "trend_lib/data/kdata.h"

namespace {

using trend_test::DayBar;
using trend_test::Days;
using trend_test::FlatDay;

// The using-declaration makes GetRatio callable from the tests, so the factor can be checked apart
// from any bars.
struct Adjust : CKData {
  using CKData::CKData;
  using CKData::GetRatio;
};

// Later than any bar date used here, so only recorded events take part.
constexpr DWORD kNoAutoDetection = 99999999;

drdata_t Event(DWORD date, float dividend, float bonus = 0, float rights = 0, float rightsPrice = 0) {
  drdata_t e{};
  e.date = date;
  e.dividend = dividend;
  e.bonus = bonus;
  e.rights = rights;
  e.rights_price = rightsPrice;
  return e;
}

std::vector<float> Closes(const CKData& k) {
  std::vector<float> closes;
  for (int i = 0; i < k.GetSize(); ++i) closes.push_back(k[i].close);
  return closes;
}

TEST(ExRightsTest, RatioOfEachKindOfEvent) {
  // The factor is the price after the event over the price before: (10 - 0.5) / 10 for a dividend,
  // and 10 / (1 + 1) / 10 for one bonus share per share.
  EXPECT_FLOAT_EQ(Adjust::GetRatio(10, Event(20050601, 0.5f)), 0.95f);
  EXPECT_FLOAT_EQ(Adjust::GetRatio(10, Event(20050601, 0, 1)), 0.5f);
  // Rights bring in money and shares: (10 + 0.3 * 5) / 1.3 = 8.846, which over 10 is 11.5 / 13.
  EXPECT_FLOAT_EQ(Adjust::GetRatio(10, Event(20050601, 0, 0, 0.3f, 5.0f)), 11.5f / 13);
  // A price of zero gives the neutral factor 1 instead of a division by zero.
  EXPECT_FLOAT_EQ(Adjust::GetRatio(0, Event(20050601, 0.5f)), 1.0f);
}

TEST(ExRightsTest, ForwardAdjustmentTakesOneEventPerBar) {
  Adjust k;
  for (const kdata_t& bar : {FlatDay(20050601), FlatDay(20050602), FlatDay(20050603)}) k.Add(bar);
  // Both events are older than the first bar: the first is used up there with no earlier close
  // to scale by, the second applies at the second bar.
  k.GetDRData().Add(Event(20050502, 0, 1));
  k.GetDRData().Add(Event(20050501, 0.5f));
  ASSERT_TRUE(k.ChangeCurFormat(CKData::formatXDRup, kNoAutoDetection, 11));
  EXPECT_EQ(k.GetCurFormat(), CKData::formatXDRup);
  // The records are added latest first but used in date order. The dividend goes to the first bar
  // and the bonus to the second, so 10 / 0.5 = 20 from there on; the other order would give 10 /
  // 0.95.
  EXPECT_EQ(Closes(k), (std::vector<float>{10, 20, 20}));
  EXPECT_FLOAT_EQ(k[1].volume, 50);

  ASSERT_TRUE(k.ChangeCurFormat(CKData::formatOriginal, kNoAutoDetection, 11));
  EXPECT_EQ(Closes(k), (std::vector<float>{10, 10, 10}));
  // An unknown format is refused and leaves both the current format and the bars untouched.
  EXPECT_FALSE(k.ChangeCurFormat(4, kNoAutoDetection, 11));
  EXPECT_EQ(k.GetCurFormat(), CKData::formatOriginal);
  EXPECT_EQ(Closes(k), (std::vector<float>{10, 10, 10}));
}

TEST(ExRightsTest, BackwardAdjustmentUsesEventsAfterTheirBars) {
  CKData k = Days({FlatDay(20050601), FlatDay(20050602), FlatDay(20050603)});
  // An event after the last bar is used up there without effect.
  k.GetDRData().Add(Event(20050701, 0.5f));
  k.GetDRData().Add(Event(20050602, 0.5f));
  ASSERT_TRUE(k.ChangeCurFormat(CKData::formatXDRdown, kNoAutoDetection, 11));
  // Only the bar before the event date is scaled, 10 * 0.95 = 9.5; the bar of that day already
  // trades at the new price.
  EXPECT_EQ(Closes(k), (std::vector<float>{9.5f, 10, 10}));
}

TEST(ExRightsTest, UnrecordedGapsBeyondTheLimitCountAsEvents) {
  struct Case {
    float gapOpen;
    float scaled;
  } cases[] = {{8.5f, 8.5f}, {9.1f, 10}};
  // The limit is 11 percent. An open of 8.5 after a close of 10 is a drop of 15 percent, so the
  // earlier bars are scaled by 0.85; 9.1 is a drop of 9 percent and changes nothing.
  for (const Case& c : cases) {
    CKData k =
        Days({FlatDay(20050601), FlatDay(20050602), DayBar(20050603, c.gapOpen, c.gapOpen, c.gapOpen, c.gapOpen)});
    ASSERT_TRUE(k.ChangeCurFormat(CKData::formatXDRdown, 20040519, 11));
    EXPECT_FLOAT_EQ(k[0].close, c.scaled) << c.gapOpen;
    EXPECT_FLOAT_EQ(k[1].close, c.scaled) << c.gapOpen;
    EXPECT_FLOAT_EQ(k[2].close, c.gapOpen);
    // Before the first date of detection the gap is taken as it is.
    CKData early = Days({FlatDay(20040101), DayBar(20040102, c.gapOpen, c.gapOpen, c.gapOpen, c.gapOpen)});
    early.ChangeCurFormat(CKData::formatXDRdown, 20040519, 11);
    EXPECT_FLOAT_EQ(early[0].close, 10);
  }
}

TEST(ExRightsTest, SwitchingBetweenAdjustmentsStartsFromThePlainBars) {
  CKData direct = Days({FlatDay(20050601), DayBar(20050602, 9, 9.5f, 8.8f, 9.2f), FlatDay(20050603, 9.4f),
                        DayBar(20050606, 7.5f, 7.8f, 7.4f, 7.6f)});
  direct.GetDRData().Add(Event(20050602, 0.3f, 0.1f));
  CKData viaForward = direct;
  ASSERT_TRUE(viaForward.ChangeCurFormat(CKData::formatXDRup, 20040519, 11));
  ASSERT_TRUE(viaForward.ChangeCurFormat(CKData::formatXDRdown, 20040519, 11));
  ASSERT_TRUE(direct.ChangeCurFormat(CKData::formatXDRdown, 20040519, 11));
  ASSERT_EQ(viaForward.GetSize(), direct.GetSize());
  // Compared bit by bit: undoing the forward scaling by arithmetic could leave rounding
  // differences, restarting from the plain bars cannot.
  EXPECT_EQ(0, std::memcmp(viaForward.GetData(), direct.GetData(), direct.GetSize() * sizeof(kdata_t)));
  // A copy carries the plain bars along.
  CKData copy = direct;
  copy.ChangeCurFormat(CKData::formatOriginal, 20040519, 11);
  EXPECT_FLOAT_EQ(copy[0].close, 10);
}

TEST(ExRightsTest, RecordsKeepDayOrderAndCompareWithinTolerance) {
  CDRData records;
  EXPECT_EQ(records.InsertDRDataSort(Event(20050605, 0.1f)), 0);
  EXPECT_EQ(records.InsertDRDataSort(Event(20050603, 0.1f)), 0);
  // A record of a day already present replaces the old one, so the index is 1 and the count stays
  // at 2.
  EXPECT_EQ(records.InsertDRDataSort(Event(20050605, 0.2f)), 1);
  ASSERT_EQ(records.GetSize(), 2);
  EXPECT_FLOAT_EQ(records[1].dividend, 0.2f);

  CDRData near = records;
  near[0].dividend = 0.10001f;
  // The market takes no part in the comparison. A dividend may differ by 0.00001 but not by
  // 0.0001.
  near[0].market = 7;
  EXPECT_TRUE(records.IsSameAs(&near));
  near[0].dividend = 0.1001f;
  EXPECT_FALSE(records.IsSameAs(&near));
  EXPECT_FALSE(records.IsSameAs(nullptr));
  CDRData unsorted;
  unsorted.Add(Event(20050605, 0));
  unsorted.Add(Event(20050601, 0));
  unsorted.Sort();
  EXPECT_EQ(unsorted[0].date, 20050601u);
}

}  // namespace
