/*
 * Checks how quotes are matched against the alarm conditions in the profile, and how matches are
 * stored and put into words. A test adds conditions to the profile's list, then hands a container
 * the stock, the current report and the previous one. The container returns how many alarms fired
 * and keeps the condition and report of a match. The condition list belongs to the profile and
 * outlives a single test, while the alarm containers are mostly local to one.
 */
#include "trend_lib/data/alarm.h"

#include <gtest/gtest.h>

#include <thread>

#include "globals_for_testing.h"

namespace {

using trend_test::Utf8;

// copy_n copies the characters without a terminator; the zeroed struct supplies it, so a code must
// leave room for one.
_alarm_cond_t Condition(DWORD kind, float value, LPCWSTR code = u"600000") {
  _alarm_cond_t cond{};
  cond.kind = kind;
  cond.market = TRV_MARKET_SHSE;
  std::copy_n(code, std::char_traits<char16_t>::length(code), cond.code);
  cond.value = value;
  return cond;
}

report_t AlarmReport(float lastClose, float price, float volume, float amount = 0) {
  report_t report{};
  report.market = TRV_MARKET_SHSE;
  std::copy_n(u"600000", 6, report.code);
  report.last_close = lastClose;
  report.price = price;
  report.volume = volume;
  report.amount = amount;
  return report;
}

// The profile's conditions and a list of alarms, both emptied again at the end.
class Alarms : public ::testing::Test {
 protected:
  Alarms() { stock_.SetStockCode(TRV_MARKET_SHSE, u"600000"); }
  // Conditions left in the shared profile would fire in whichever test runs next.
  ~Alarms() override { conditions().RemoveAll(); }

  static CAlarmCondContainer& conditions() { return AfxGetProfile().GetAlarmCondContainer(); }
  void Watch(_alarm_cond_t cond) { conditions().Add(cond); }

  CStockInfo stock_;
  CAlarmContainer alarms_;
};

// Both limits are strict. Against a close of 10, 10.6 is +6 % and fires kind 1, 9.4 is -6 % and
// fires kind 2, while 10.5 and 9.5 land exactly on 5 and -5 and fire nothing.
TEST_F(Alarms, TheChangeAgainstThePreviousClose) {
  Watch(Condition(1, 5.0f));
  Watch(Condition(2, -5.0f));
  report_t previous = AlarmReport(10, 10, 1000);
  struct Case {
    float price;
    int fired;
    DWORD kind;
  } cases[] = {{10.6f, 1, 1}, {9.4f, 1, 2}, {10.5f, 0, 0}, {9.5f, 0, 0}};
  for (const Case& c : cases) {
    // A fresh list for each case, so that its size and entry 0 belong to this price alone.
    CAlarmContainer alarms;
    report_t report = AlarmReport(10, c.price, 1500, 30000);
    EXPECT_EQ(alarms.OnReceiveReport(&stock_, &report, &previous), c.fired) << c.price;
    ASSERT_EQ(alarms.GetSize(), c.fired) << c.price;
    if (c.fired == 0) continue;
    EXPECT_EQ(alarms[0].cond.kind, c.kind);
    // The alarm holds the increase since the previous report, not the running total: 1500 - 1000 =
    // 500 here, and 30000 - 0 for the amount.
    EXPECT_EQ(alarms[0].report.volume, 500);
    EXPECT_EQ(alarms[0].report.amount, 30000);
    EXPECT_EQ(alarms[0].report.price, c.price);
    EXPECT_TRUE(alarms.HasWarning());
  }
}

TEST_F(Alarms, NothingFiresWithoutAPreviousCloseOrNewVolume) {
  Watch(Condition(1, 5.0f));
  report_t previous = AlarmReport(10, 10, 1000);
  report_t noClose = AlarmReport(0, 11, 2000);
  report_t noPrice = AlarmReport(10, 0, 2000);
  // The price is 10 % up and would meet the condition, but the volume has not moved from 1000.
  report_t noVolume = AlarmReport(10, 11, 1000);
  for (report_t* report : {&noClose, &noPrice, &noVolume}) {
    EXPECT_EQ(alarms_.OnReceiveReport(&stock_, report, &previous), 0);
  }
  report_t report = AlarmReport(10, 11, 2000);
  EXPECT_EQ(alarms_.OnReceiveReport(nullptr, &report, &previous), 0);
  EXPECT_EQ(alarms_.OnReceiveReport(&stock_, &report, nullptr), 0);
  CStockInfo noCode;
  EXPECT_EQ(alarms_.OnReceiveReport(&noCode, &report, &previous), 0);
  EXPECT_FALSE(alarms_.HasWarning());
  // Met, but for another stock.
  conditions().RemoveAll();
  Watch(Condition(1, 5.0f, u"600001"));
  EXPECT_EQ(alarms_.OnReceiveReport(&stock_, &report, &previous), 0);
  // This one names the right stock, yet kind 4 raises no alarm.
  Watch(Condition(4, 0));
  EXPECT_EQ(alarms_.OnReceiveReport(&stock_, &report, &previous), 0);
}

TEST_F(Alarms, TradedVolumeAndTheTexts) {
  _alarm_cond_t volume = Condition(3, 10000);
  Watch(volume);
  report_t previous = AlarmReport(10, 10, 50000);
  // 60100 - 50000 = 10100 exceeds 10000. The texts show the limit divided by 100, hence 100.00.
  // Further down, 60000 gives exactly 10000 and does not fire.
  report_t report = AlarmReport(10, 10, 60100);
  EXPECT_EQ(alarms_.OnReceiveReport(&stock_, &report, &previous), 1);
  ASSERT_EQ(alarms_.GetSize(), 1);
  EXPECT_EQ(Utf8(CAlarmCondContainer::AlarmCondToString(volume)), "600000 成交量(手) > 100.00");
  EXPECT_EQ(Utf8(CAlarmContainer::GetDescript(alarms_[0])), "成交量(手) >100.00");
  _alarm_cond_t up = Condition(1, 5);
  _alarm_cond_t down = Condition(2, -5);
  _alarm_cond_t other = Condition(7, 5);
  EXPECT_EQ(Utf8(CAlarmCondContainer::AlarmCondToString(up)), "600000 涨幅% > 5.00");
  EXPECT_EQ(Utf8(CAlarmCondContainer::AlarmCondToString(down)), "600000 涨幅% < -5.00");
  EXPECT_EQ(Utf8(CAlarmCondContainer::AlarmCondToString(other)), "");
  _alarm_t alarm{};
  alarm.cond = down;
  EXPECT_EQ(Utf8(CAlarmContainer::GetDescript(alarm)), "涨幅% <-5.00");
  report_t previous2 = AlarmReport(10, 10, 50000);
  report_t below = AlarmReport(10, 10, 60000);
  EXPECT_EQ(alarms_.OnReceiveReport(&stock_, &below, &previous2), 0);
}

TEST_F(Alarms, TheListHoldsAtMost1024) {
  _alarm_cond_t cond = Condition(1, 5);
  report_t previous = AlarmReport(10, 10, 1000);
  report_t report = AlarmReport(10, 11, 2000);
  // Identical alarms are not merged: each call appends and returns the new index, 0 to 1023, until
  // the full list answers -1.
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(alarms_.AddAlarm(&cond, &report, &previous), i);
  EXPECT_EQ(alarms_.AddAlarm(&cond, &report, &previous), -1);
  EXPECT_EQ(alarms_.GetSize(), 1024);
  EXPECT_EQ(alarms_.AddAlarm(nullptr, &report, &previous), -1);
  alarms_.RemoveAt(0, 24);
  EXPECT_EQ(alarms_.GetSize(), 1000);
  EXPECT_EQ(&AfxGetAlarmContainer(), &AfxGetAlarmContainer());
}

// Reports are checked on one thread while the interface thread adds and removes conditions;
// the thread sanitizer watches the build that has it.
TEST_F(Alarms, ReportsWhileConditionsChange) {
  report_t previous = AlarmReport(10, 10, 1000);
  report_t report = AlarmReport(10, 11, 2000);
  // Until the join, the alarm list is touched by this thread alone; the condition list is what
  // both threads share.
  std::thread feed([&] {
    for (int i = 0; i < 2000; ++i) alarms_.OnReceiveReport(&stock_, &report, &previous);
  });
  for (int i = 0; i < 200; ++i) {
    Watch(Condition(2, -5));
    Watch(Condition(1, 5));
    // Removing from the front takes a whole fall and rise pair. 67 of the 200 rounds do so, which
    // leaves 133 pairs; the last round removes nothing.
    if (i % 3 == 0) conditions().RemoveAt(0, 2);
  }
  feed.join();
  EXPECT_GT(conditions().GetSize(), 0);
  // A 10 % rise meets all 133 remaining rise conditions, yet the report counts as one alarm.
  EXPECT_EQ(alarms_.OnReceiveReport(&stock_, &report, &previous), 1);
  EXPECT_EQ(alarms_[alarms_.GetSize() - 1].cond.kind, 1u);
}

}  // namespace
