/*
 * Pins down the bar array CKData by filling small arrays by hand and comparing the results of its
 * calls with figures that can be worked out on paper. Arrays come from the helpers of
 * bars_for_testing.h and differ in their K type, which decides how a bar's date is read and which
 * arrays may be merged or filled. The tests share no state, so they can run in any order. Failing
 * calls are checked as closely as successful ones, because what they leave in their outputs is
 * part of the behaviour.
 */
#include "trend_lib/data/kdata.h"

#include <gtest/gtest.h>

#include <vector>

#include "bars_for_testing.h"

namespace {

using trend_test::At;
using trend_test::DayBar;
using trend_test::Days;
using trend_test::DaysFrom;
using trend_test::FlatDay;
using trend_test::MinuteBar;

// Keeps the array's own order, so comparing the result also checks sorting and the number of bars.
std::vector<DWORD> DatesOf(const CKData& k) {
  std::vector<DWORD> dates;
  for (int i = 0; i < k.GetSize(); ++i) dates.push_back(k[i].date);
  return dates;
}

// The exact lookup gives -1 for a missing date, while the other falls back to the last bar before
// it: 20050602 gives index 0 and 20050607 gives index 2. A date before the first bar has nothing
// to fall back to and gives -1 in both.
TEST(KDataTest, LooksUpDatesFromTheEnd) {
  const CKData k = Days({FlatDay(20050601), FlatDay(20050603), FlatDay(20050606)});
  struct Case {
    DWORD date;
    int exact;
    int about;
  } cases[] = {
      {20050531, -1, -1}, {20050601, 0, 0}, {20050602, -1, 0}, {20050606, 2, 2}, {20050607, -1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(k.GetIndexByDate(c.date), c.exact) << c.date;
    EXPECT_EQ(k.GetAboutIndexByDate(c.date), c.about) << c.date;
  }
  EXPECT_EQ(k.GetDate(1), 20050603u);
  // An index past the end answers with the last bar's date, and an empty array answers 0.
  EXPECT_EQ(k.GetDate(99), 20050606u);
  EXPECT_EQ(CKData().GetDate(0), 0u);
}

TEST(KDataTest, SortedInsertOverwritesEqualDates) {
  CKData k;
  // The returned number is the index where the bar now stands. 20050601 goes in front of 20050603
  // and is again 0, and the second 20050603 replaces the bar at index 1, so the array stays at
  // three bars.
  EXPECT_EQ(k.InsertKDataSort(FlatDay(20050603)), 0);
  EXPECT_EQ(k.InsertKDataSort(FlatDay(20050601)), 0);
  EXPECT_EQ(k.InsertKDataSort(FlatDay(20050605)), 2);
  EXPECT_EQ(k.InsertKDataSort(FlatDay(20050603, 12)), 1);
  EXPECT_EQ(DatesOf(k), (std::vector<DWORD>{20050601, 20050603, 20050605}));
  EXPECT_EQ(k[1].close, 12);
}

TEST(KDataTest, DatesOfEachKType) {
  CKData minutes(CKData::ktypeMin5);
  minutes.Add(MinuteBar(At(2005, 6, 30, 14, 35), 1, 1, 1, 1));
  int y = 0, m = 0, d = 0, h = 0, mi = 0;
  ASSERT_TRUE(minutes.DateAt(0, y, m, d, h, mi));
  EXPECT_EQ(std::vector<int>({y, m, d, h, mi}), (std::vector<int>{2005, 6, 30, 14, 35}));
  EXPECT_EQ(minutes.GetDateDay(0), 20050630u);
  // A minute date packs year, month, day, hour and minute by twos. 1506301435 starts with 15 for
  // 2005, so the year counts from 1990.
  EXPECT_EQ(minutes.ToDayDate(1506301435), 20050630u);

  // The bar is the same, but under this type DateAt fails and sets its outputs to 0. With an index
  // out of range it fails before touching them, so y keeps its 5. A caller must look at the return
  // value and not at the outputs.
  minutes.SetKType(CKData::ktypeMin1);
  y = 5;
  EXPECT_FALSE(minutes.DateAt(0, y, m, d, h, mi));
  EXPECT_EQ(y, 0);
  y = 5;
  EXPECT_FALSE(minutes.DateAt(3, y, m, d, h, mi));
  EXPECT_EQ(y, 5);

  const CKData days = Days({FlatDay(20231229)});
  ASSERT_TRUE(days.LatestDate(y, m, d, h, mi));
  EXPECT_EQ(std::vector<int>({y, m, d, h, mi}), (std::vector<int>{2023, 12, 29, 0, 0}));
  EXPECT_EQ(days.ToDayDate(20231229), 20231229u);
  // The answer is TRUE for the week type and FALSE for the 60-minute type, whatever the name
  // suggests about minutes.
  EXPECT_TRUE(CKData::IsDayOrMin(CKData::ktypeWeek));
  EXPECT_FALSE(CKData::IsDayOrMin(CKData::ktypeMin60));
}

TEST(KDataTest, LatestDatesCompareFieldByField) {
  const CKData december = Days({FlatDay(20231229)});
  const CKData january = Days({FlatDay(20240105)});
  // The month 12 is greater than 1, so December "is later" though its year is not.
  EXPECT_EQ(december.CompareLatestDate(january), 1);
  EXPECT_EQ(january.CompareLatestDate(december), 1);
  EXPECT_EQ(december.CompareLatestDate(december), 0);
  // Year and month are equal here, so the day decides: 1 against 29 gives -1.
  EXPECT_EQ(Days({FlatDay(20231201)}).CompareLatestDate(Days({FlatDay(20231229)})), -1);
}

TEST(KDataTest, MainDataAveragePriceIsScaledIntoTheBar) {
  CKData k(CKData::ktypeDay, CKData::mdtypeAverage);
  // Volume in hands of 100 shares: amount / volume is 1000 for a price of 10.
  k.Add(DayBar(20050601, 9.8f, 10.2f, 9.7f, 10.1f, 500, 500000));
  // With no volume there is no quotient to scale, and the value is the close, 10.1, not the mean
  // of the four prices, which would be 9.95.
  k.Add(DayBar(20050602, 9.8f, 10.2f, 9.7f, 10.1f, 0, 500000));
  // A quotient that cannot reach the range gives the mean of the four prices.
  k.Add(DayBar(20050603, 8, 12, 10, 10, 1000, 1));
  EXPECT_FLOAT_EQ(k.MaindataAt(0), 10.0f);
  EXPECT_FLOAT_EQ(k.MaindataAt(1), 10.1f);
  EXPECT_FLOAT_EQ(k.MaindataAt(2), 10.0f);
  // An index past the last bar gives 0 and does not fail.
  EXPECT_EQ(k.MaindataAt(3), 0);
  k.SetMaindataType(CKData::mdtypeOpen);
  EXPECT_FLOAT_EQ(k.MaindataAt(0), 9.8f);
  // A type that is not known is read as the close, hence 10.1 again.
  k.SetMaindataType(7);
  EXPECT_FLOAT_EQ(k.MaindataAt(0), 10.1f);
}

TEST(KDataTest, MinuteGroupsEndAtTheLastBar) {
  CKData minutes(CKData::ktypeMin1);
  for (int i = 0; i < 7; ++i) {
    minutes.Add(MinuteBar(At(2005, 6, 30, 10, i), 10.0f + i, 11.0f + i, 9.0f - i, 10.5f + i, 100));
  }
  CKData five;
  EXPECT_EQ(CKData::MinToMin5(minutes, five), 1);
  // Seven bars make one whole group of five counted back from the end, bars 2 to 6, and the two
  // oldest bars are dropped. The group takes date and open from bar 2, high 11 + 6 = 17, low 9 - 6
  // = 3, close 10.5 + 6 = 16.5 and the volume 5 * 100.
  EXPECT_EQ(five[0].date, minutes[2].date);
  EXPECT_EQ(five[0].open, minutes[2].open);
  EXPECT_EQ(five[0].high, 17);
  EXPECT_EQ(five[0].low, 3);
  EXPECT_EQ(five[0].close, 16.5f);
  EXPECT_EQ(five[0].volume, 500);
  // A minute conversion leaves the result with the day type, whereas DayToWeek sets the week type.
  // A caller who needs the minute type has to set it.
  EXPECT_EQ(five.GetKType(), CKData::ktypeDay);

  CKData viaThree;
  CKData viaFive;
  // Both calls gather bars by threes and do not ask for the source's type, so one-minute bars pass
  // through Min5ToMin15 too. Seven bars give the groups 1 to 3 and 4 to 6, and the results must
  // agree in every byte of the bar.
  EXPECT_EQ(CKData::MinToMin3(minutes, viaThree), 2);
  EXPECT_EQ(CKData::Min5ToMin15(minutes, viaFive), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(0, std::memcmp(&viaThree[i], &viaFive[i], sizeof(kdata_t)));
  }
  // Converting an array into itself reads it before it is emptied.
  EXPECT_EQ(CKData::MinToMin3(minutes, minutes), 2);
}

TEST(KDataTest, DaysGroupIntoWeeksAndMonths) {
  // Tuesday 2005-06-07 opens a week without its Monday; Monday 2005-06-13 opens the next.
  const CKData days =
      Days({DayBar(20050607, 10, 11, 9, 10.5f), DayBar(20050608, 10.5f, 12, 10, 11), DayBar(20050610, 11, 11.5f, 8, 9),
            DayBar(20050613, 9, 10, 9, 10), DayBar(20050701, 10, 10, 10, 10)});
  CKData weeks;
  // Friday 2005-07-01 comes 18 days after the bar before it, so it opens the third week. A week
  // carries the date of its first bar present, not of its Monday.
  EXPECT_EQ(CKData::DayToWeek(days, weeks), 3);
  EXPECT_EQ(weeks.GetKType(), CKData::ktypeWeek);
  EXPECT_EQ(DatesOf(weeks), (std::vector<DWORD>{20050607, 20050613, 20050701}));
  EXPECT_EQ(weeks[0].open, 10);
  EXPECT_EQ(weeks[0].high, 12);
  EXPECT_EQ(weeks[0].low, 8);
  EXPECT_EQ(weeks[0].close, 9);
  // The volumes of the three days are added up.
  EXPECT_EQ(weeks[0].volume, 300);

  // Two Fridays more than six days apart are two weeks, though the weekday does not fall.
  EXPECT_EQ(CKData::DayToWeek(Days({FlatDay(20050603), FlatDay(20050610)}), weeks), 2);

  CKData months;
  // The four June bars fall together under the first of their dates, 20050607, and the July bar
  // stands alone.
  EXPECT_EQ(CKData::DayToMonth(days, months), 2);
  EXPECT_EQ(DatesOf(months), (std::vector<DWORD>{20050607, 20050701}));
  EXPECT_EQ(months.GetKType(), CKData::ktypeMonth);
}

TEST(KDataTest, MergeSkipsEmptyPricesAndReplacesDates) {
  CKData k = Days({FlatDay(20050601), FlatDay(20050603)});
  CKData other = Days({FlatDay(20050603, 20), DayBar(20050604, 0, 1, 1, 1), FlatDay(20050602, 30)});
  // The source need not be sorted. 20050603 replaces a bar, 20050602 is put in its place, and
  // 20050604 is left out because its open is 0, so two bars count.
  EXPECT_EQ(k.MergeKData(&other), 2);
  EXPECT_EQ(DatesOf(k), (std::vector<DWORD>{20050601, 20050602, 20050603}));
  EXPECT_EQ(k[2].close, 20);
  EXPECT_EQ(k[1].close, 30);
  CKData weekly(CKData::ktypeWeek);
  EXPECT_EQ(k.MergeKData(&weekly), 0);
  EXPECT_EQ(k.MergeKData(nullptr), 0);
  CKData empty;
  // An empty target takes all three bars, including the one with the zero open that the merge
  // above left out.
  EXPECT_EQ(empty.MergeKData(&other), 3);
}

TEST(KDataTest, FillsTheMainArraysDatesWithAndWithoutFillingToTheEnd) {
  CKData main = DaysFrom(At(2005, 6, 1), 10);
  const CKData stock = Days({DayBar(main[0].date, 9, 9, 9, 9), DayBar(main[2].date, 11, 11, 11, 11)});
  CKData filled = stock;
  // Without filling to the end the walk stops behind a stock whose last bar is older than
  // the main array's fifth-last bar.
  EXPECT_EQ(filled.FullFillKData(main, FALSE), 1);
  // The missing day between the two stock bars gets the close before it, 9, as its prices and no
  // volume.
  EXPECT_EQ(filled.GetSize(), 3);
  EXPECT_EQ(filled[1].date, main[1].date);
  EXPECT_EQ(filled[1].open, 9);
  EXPECT_EQ(filled[1].close, 9);
  EXPECT_EQ(filled[1].volume, 0);

  filled = stock;
  // Filling to the end adds the 8 dates the stock lacks out of 10, and the last ones repeat the
  // close of 11.
  EXPECT_EQ(filled.FullFillKData(main, TRUE), 8);
  EXPECT_EQ(DatesOf(filled), DatesOf(main));
  EXPECT_EQ(filled[9].close, 11);

  CKData weekly(CKData::ktypeWeek);
  EXPECT_EQ(filled.FullFillKData(weekly, TRUE), 0);
}

TEST(KDataTest, WindowStatistics) {
  CKData k;
  const float closes[] = {10, 11, 10.5f, 12, 12.5f, 12};
  for (int i = 0; i < 6; ++i) {
    k.Add(DayBar(20050601 + i, closes[i], closes[i] + 1, closes[i] - 1, closes[i], 100.0f * (i + 1)));
  }
  double v = 0;
  // These calls find the bar by date and count the window back from it. The difference is the
  // close of bar 5 less that of bar 3, 12 - 12 = 0.
  EXPECT_TRUE(k.GetDiff(&v, 20050606, 2));
  EXPECT_DOUBLE_EQ(v, 0);
  EXPECT_TRUE(k.GetDiffPercent(&v, 20050605, 1));
  EXPECT_NEAR(v, 12.5 * 100 / 12 - 100, 1e-9);
  // The highest high and lowest low of bars 4 and 5 are 13.5 and 11, and their distance is taken
  // as a percentage of a close of 12.
  EXPECT_TRUE(k.GetScope(&v, 20050606, 2));
  EXPECT_DOUBLE_EQ(v, (13.5 - 11) * 100 / 12);
  EXPECT_TRUE(k.GetVolumeSum(&v, 20050606, 3));
  EXPECT_DOUBLE_EQ(v, 400 + 500 + 600);
  // The day's volume is set against the mean of the two days before it: 600 against (400 + 500) /
  // 2.
  EXPECT_TRUE(k.GetRatioVolume(&v, 20050606, 2));
  EXPECT_DOUBLE_EQ(v, 600.0 / 900 * 2);
  // The last three changes are +1.5, +0.5 and -0.5, so the rises of 2.0 are divided by the falls
  // of 0.5.
  EXPECT_TRUE(k.GetRS(&v, 20050606, 3));
  EXPECT_DOUBLE_EQ(v, 2.0 / 0.5);
  EXPECT_TRUE(k.GetRS(&v, 20050605, 2));
  EXPECT_DOUBLE_EQ(v, 100);                  // no fall
  EXPECT_FALSE(k.GetDiff(&v, 20050602, 2));  // not enough bars before
  EXPECT_FALSE(k.GetDiff(&v, 20050610, 1));  // no such date
  // GetMA and GetMinMaxInfo take indexes, not dates. The average ending at bar 1 fails because
  // three bars are not there yet.
  EXPECT_TRUE(k.GetMA(&v, 5, 3));
  EXPECT_DOUBLE_EQ(v, (12 + 12.5 + 12) / 3.0);
  EXPECT_FALSE(k.GetMA(&v, 1, 3));
  float low = 0, high = 0;
  EXPECT_TRUE(k.GetMinMaxInfo(1, 3, &low, &high));
  EXPECT_EQ(low, 9.5f);
  EXPECT_EQ(high, 13);
  // A range whose end lies before its start is refused.
  EXPECT_FALSE(k.GetMinMaxInfo(3, 1, &low, &high));

  // Bars far apart are not adjacent: a two-month gap breaks a one-day window.
  CKData gap = Days({FlatDay(20050601), FlatDay(20050801)});
  EXPECT_FALSE(gap.IsAdjacentDays(1, 1));
  EXPECT_FALSE(gap.GetDiff(&v, 20050801, 1));
  EXPECT_TRUE(k.IsAdjacentDays(5, 5));
}

TEST(KDataTest, NewHighsAndLows) {
  CKData k;
  // A high ten bars back, then a lower run, then a new high at the end.
  for (int i = 0; i < 20; ++i) k.Add(FlatDay(20050601 + i, i == 9 ? 15.0f : 10.0f));
  k.Add(FlatDay(20050621, 16));
  // TRUE asks for a new high and FALSE for a new low. The close of 16 beats the 15 at bar 9, which
  // lies inside the 15-day window but outside the 2-day one.
  EXPECT_TRUE(k.IsNewValue(20, TRUE, 15));
  EXPECT_FALSE(k.IsNewValue(20, FALSE, 15));
  EXPECT_FALSE(k.IsNewValue(20, TRUE, 2));
  // A new high whose earlier high is only four bars back is too recent to count.
  k[13].close = 16;
  EXPECT_FALSE(k.IsNewValue(13, TRUE, 10));
}

TEST(KDataTest, GuessesItsKTypeFromTheSpacing) {
  struct Case {
    // Seconds between bars, from five minutes (300) to thirty days (2592000).
    LONG spacing;
    int kType;
  } cases[] = {{300, 3}, {900, 4}, {1800, 5}, {3600, 6}, {86400, 7}, {604800, 8}, {2592000, 9}};
  for (const Case& c : cases) {
    CKData k(CKData::ktypeMin1);
    for (int i = 0; i < 4; ++i) {
      kdata_t bar{};
      // Only the time is set and the date stays 0, so the guess has to come from the times.
      bar.time = 1000000 + i * c.spacing;
      k.Add(bar);
    }
    k.AutoSetKType();
    EXPECT_EQ(k.GetKType(), c.kType) << c.spacing;
  }
}

TEST(KDataTest, CopiesAreDeepAndClearKeepsExRights) {
  CKData k = Days({FlatDay(20050601)});
  drdata_t dr{};
  dr.date = 20050601;
  k.GetDRData().Add(dr);
  // The copy takes the ex-rights records along with the bars, and writing to its bars leaves the
  // source as it was.
  CKData copy = k;
  copy[0].close = 99;
  EXPECT_EQ(k[0].close, 10);
  EXPECT_EQ(copy.GetDRData().GetSize(), 1);
  k.SetKType(CKData::ktypeWeek);
  // Clear drops the bars and puts the type back to day, but the ex-rights records stay.
  k.Clear();
  EXPECT_EQ(k.GetSize(), 0);
  EXPECT_EQ(k.GetKType(), CKData::ktypeDay);
  EXPECT_EQ(k.GetDRData().GetSize(), 1);
}

}  // namespace
