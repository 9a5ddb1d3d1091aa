// CTrvTime: a point in time, one signed 32-bit count of seconds since 1970-01-01 00:00:00 UTC;
// CTrvTimeSpan: a duration in seconds. Both are plain values, passed by value.
//
// Every calendar conversion uses the exchange's zone, UTC+8 without daylight saving, whatever
// the machine's zone: the constructors from fields, the stock-time readers and writers,
// GetLocalTm and Format. So a stock time converted in and out comes back the same on any
// machine. GetGmtTm and FormatGmt are UTC.
//
// Stock times are the date forms of every bar and record of the library:
//   day form     YYYYMMDD, e.g. 20050630;
//   minute form  (year - 1990) * 100000000 + MMDDhhmm, modulo 2^32 (1990 to 2032).
// A time of 0 means "no time" to the stock-time writers; a negative time is invalid.
//
// The trading day the library assumes: 09:30-11:30 and 13:00-15:00, Monday to Friday,
// 240 minutes (14400 seconds).

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_TIME_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_TIME_H_

#include <ctime>

#include "trend_lib/base/trv_string.h"
#include "win32/types.h"

class CTrvTimeSpan {
 public:
  CTrvTimeSpan() = default;
  CTrvTimeSpan(LONG seconds) : m_timeSpan(seconds) {}
  CTrvTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_timeSpan(days * 86400 + hours * 3600 + minutes * 60 + seconds) {}

  LONG GetDays() const { return m_timeSpan / 86400; }
  LONG GetTotalHours() const { return m_timeSpan / 3600; }
  int GetHours() const { return GetTotalHours() - GetDays() * 24; }
  LONG GetTotalMinutes() const { return m_timeSpan / 60; }
  int GetMinutes() const { return GetTotalMinutes() - GetTotalHours() * 60; }
  LONG GetTotalSeconds() const { return m_timeSpan; }
  int GetSeconds() const { return m_timeSpan % 60; }

  // %D whole days, %H %M %S the hours, minutes and seconds within, two digits each; %% a
  // percent sign; a percent sign before anything else gives that character. At most 127
  // characters.
  CTrvString Format(LPCWSTR format) const;
  CTrvString Format(const char* format) const;

  CTrvTimeSpan& operator+=(CTrvTimeSpan span) {
    m_timeSpan += span.m_timeSpan;
    return *this;
  }
  CTrvTimeSpan& operator-=(CTrvTimeSpan span) {
    m_timeSpan -= span.m_timeSpan;
    return *this;
  }
  friend CTrvTimeSpan operator+(CTrvTimeSpan a, CTrvTimeSpan b) { return a.m_timeSpan + b.m_timeSpan; }
  friend CTrvTimeSpan operator-(CTrvTimeSpan a, CTrvTimeSpan b) { return a.m_timeSpan - b.m_timeSpan; }
  friend bool operator==(CTrvTimeSpan a, CTrvTimeSpan b) { return a.m_timeSpan == b.m_timeSpan; }
  friend auto operator<=>(CTrvTimeSpan a, CTrvTimeSpan b) { return a.m_timeSpan <=> b.m_timeSpan; }

 private:
  LONG m_timeSpan = 0;
};

class CTrvTime {
 public:
  CTrvTime() = default;
  CTrvTime(LONG time) : m_time(time) {}
  // Calendar fields in UTC+8, month 1-12; fields out of range are carried over as mktime
  // does. Fields that give no 32-bit time from 1970 on make the current time. The daylight
  // flag is accepted and has no effect: the zone has no daylight saving.
  CTrvTime(int year, int month, int day, int hour, int minute, int second, int daylight = -1);
  CTrvTime(WORD dosDate, WORD dosTime, int daylight = -1);
  // A year before 1900 gives 0.
  CTrvTime(const SYSTEMTIME& systemTime, int daylight = -1);
  // UTC file time; one beyond the range of file times gives 0.
  CTrvTime(const FILETIME& fileTime, int daylight = -1);
  CTrvTime& operator=(LONG time) {
    m_time = time;
    return *this;
  }

  // The current time in seconds.
  static CTrvTime GetTickCount();
  static CTrvTime GetCurrentTime() { return GetTickCount(); }

  LONG GetTime() const { return m_time; }

  // Broken-down time in UTC+8 (of the value itself when it is 0). Null for a negative time.
  // Without `out` the result is a record of the calling thread, overwritten by its next call.
  std::tm* GetLocalTm(std::tm* out = nullptr) const;
  std::tm* GetGmtTm(std::tm* out = nullptr) const;
  // Fields of GetLocalTm; -1 for a negative time.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  // 1 = Sunday ... 7 = Saturday.
  int GetDayOfWeek() const;
  BOOL GetAsSystemTime(SYSTEMTIME& systemTime) const;

  // The C runtime's strftime codes, in UTC+8 or in UTC; empty when the time cannot be broken
  // down or the result does not fit in 128 characters.
  CTrvString Format(LPCWSTR format) const;
  CTrvString FormatGmt(LPCWSTR format) const;
  CTrvString Format(const char* format) const;
  CTrvString FormatGmt(const char* format) const;

  CTrvTime& operator+=(CTrvTimeSpan span) {
    m_time += span.GetTotalSeconds();
    return *this;
  }
  CTrvTime& operator-=(CTrvTimeSpan span) {
    m_time -= span.GetTotalSeconds();
    return *this;
  }
  friend CTrvTime operator+(CTrvTime t, CTrvTimeSpan span) { return t.m_time + span.GetTotalSeconds(); }
  friend CTrvTime operator-(CTrvTime t, CTrvTimeSpan span) { return t.m_time - span.GetTotalSeconds(); }
  friend CTrvTimeSpan operator-(CTrvTime a, CTrvTime b) { return a.m_time - b.m_time; }
  friend bool operator==(CTrvTime a, CTrvTime b) { return a.m_time == b.m_time; }
  friend auto operator<=>(CTrvTime a, CTrvTime b) { return a.m_time <=> b.m_time; }

  // 0xFFFFFFFF for a negative time, 0 for the time 0.
  DWORD ToStockTimeDay() const;
  DWORD ToStockTimeMin() const;
  DWORD ToStockTime(BOOL isDay) const;
  // 1 and the time set, or 0 with the time unchanged when the value is not a date.
  BOOL FromStockTimeDay(DWORD date);
  // A year other than 0xFFFFFFFF replaces the year digits of the value.
  BOOL FromStockTimeMin(DWORD date, DWORD year = 0xFFFFFFFF);
  BOOL FromStockTime(DWORD date, BOOL isDay, DWORD year = 0xFFFFFFFF);

  // Trading seconds elapsed on the time's day (0 to 14400).
  DWORD ToStockTimeSecOrder(DWORD unused = 0) const;
  static DWORD GetTradeSecondsOfOneDay(DWORD unused = 0);
  // The stock time of the record after `stockTime` for K types 3-9; 0xFFFFFFFF for other
  // types and for a value that is not a date.
  static DWORD GetStockTimeNext(DWORD stockTime, int kType, DWORD unused = 0xFFFFFFFF);
  // The latest trading moment so far of the day that began at `tmTradeFirstToday`; -1 when
  // that is not earlier than now.
  static LONG GetTimeTradeLatest(LONG tmTradeFirstToday);
  // The share of the trading day passed at `now`, or 1.0 when `now` is another day or
  // outside trading.
  static double GetTimeTradeRatioOfOneDay(CTrvTime day, CTrvTime now);
  // The time `offsetMinutes` trading minutes (0-240) into the day of `time`.
  static LONG GetTradeOffsetToTime(int offsetMinutes, LONG time);
  // The last trading moment at or before `time`.
  static LONG GetLatestTradeTime(LONG time);
  static BOOL InTradeTime(LONG time, int marginSeconds = 0);

 private:
  LONG m_time = 0;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_TIME_H_
