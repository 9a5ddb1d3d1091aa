// Bars, minutes and reports for the data tests, built from dates and times in the exchange's
// zone.

#ifndef TORVI_TREND_LIB_TESTS_BARS_FOR_TESTING_H_
#define TORVI_TREND_LIB_TESTS_BARS_FOR_TESTING_H_

#include <initializer_list>

#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/records.h"

namespace trend_test {

inline LONG At(int year, int month, int day, int hour = 0, int minute = 0) {
  return CTrvTime(year, month, day, hour, minute, 0).GetTime();
}

// A day bar of `date` (YYYYMMDD).
inline kdata_t DayBar(DWORD date, float open, float high, float low, float close, float volume = 100,
                      float amount = 1000) {
  kdata_t bar{};
  CTrvTime time;
  time.FromStockTimeDay(date);
  bar.date = date;
  bar.time = time.GetTime();
  bar.open = open;
  bar.high = high;
  bar.low = low;
  bar.close = close;
  bar.volume = volume;
  bar.amount = amount;
  return bar;
}

// A flat day bar at `price`.
inline kdata_t FlatDay(DWORD date, float price = 10) { return DayBar(date, price, price, price, price); }

// A minute bar of the minute-form time of `time`.
inline kdata_t MinuteBar(LONG time, float open, float high, float low, float close, float volume = 100) {
  kdata_t bar{};
  bar.date = CTrvTime(time).ToStockTimeMin();
  bar.time = time;
  bar.open = open;
  bar.high = high;
  bar.low = low;
  bar.close = close;
  bar.volume = volume;
  bar.amount = volume * close;
  return bar;
}

inline CKData Days(std::initializer_list<kdata_t> bars) {
  CKData k(CKData::ktypeDay);
  for (const kdata_t& bar : bars) k.Add(bar);
  return k;
}

// Consecutive calendar days from `first` (a time at midnight), one flat bar each, skipping
// Saturdays and Sundays when `weekdaysOnly`.
inline CKData DaysFrom(LONG first, int count, bool weekdaysOnly = true, float price = 10) {
  CKData k(CKData::ktypeDay);
  for (LONG t = first; k.GetSize() < count; t += 86400) {
    const int weekday = CTrvTime(t).GetDayOfWeek();
    if (weekdaysOnly && (weekday == 1 || weekday == 7)) continue;
    k.Add(FlatDay(CTrvTime(t).ToStockTimeDay(), price));
  }
  return k;
}

inline minute_t Minute(LONG time, float price, float volume, DWORD type = 1) {
  minute_t m{};
  m.type = type;
  m.time = time;
  m.high = price + 0.1f;
  m.low = price - 0.1f;
  m.price = price;
  m.volume = volume;
  m.amount = volume * price;
  return m;
}

inline report_t Report(LONG time, float price, float volume) {
  report_t r{};
  r.time = time;
  r.price = price;
  r.volume = volume;
  r.last_close = price;
  return r;
}

}  // namespace trend_test

#endif  // TORVI_TREND_LIB_TESTS_BARS_FOR_TESTING_H_
