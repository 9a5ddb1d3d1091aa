// CTime: a moment as seconds since 1970-01-01 00:00:00 UTC, shown in the process's time zone.
//
// Calendar fields are read and written through the C library's local time (localtime_r and
// mktime with the zone of TZ). A value the C library cannot break down gives -1 from the Get
// functions and an empty text from Format. A value type: copy it freely.

#ifndef PLATFORM_MFC_INCLUDE_MFC_C_TIME_H_
#define PLATFORM_MFC_INCLUDE_MFC_C_TIME_H_

#include <cstdint>
#include <ctime>

#include "mfc/c_string.h"
#include "mfc/c_time_span.h"

class CTime {
 public:
  CTime() = default;
  CTime(std::int64_t time) : time_(time) {}
  // Local calendar fields; daylightSaving < 0 lets the C library decide. A year before 1900, a
  // field out of range or fields that mktime cannot turn into a time throw
  // CInvalidArgException. A SYSTEMTIME before 1900 gives the time 0 instead, and a FILETIME
  // goes through local file time first (FileTimeToLocalFileTime).
  CTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving = -1);
  CTime(WORD dosDate, WORD dosTime, int daylightSaving = -1);
  CTime(const SYSTEMTIME& systemTime, int daylightSaving = -1);
  CTime(const FILETIME& fileTime, int daylightSaving = -1);

  static CTime GetCurrentTime();
  static BOOL IsValidFILETIME(const FILETIME& fileTime);

  std::int64_t GetTime() const { return time_; }

  // Null when the time cannot be broken down. With an output record the fields are copied
  // there and it is returned.
  std::tm* GetLocalTm(std::tm* out) const;
  std::tm* GetGmtTm(std::tm* out) const;
  bool GetAsSystemTime(SYSTEMTIME& systemTime) const;

  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  // 1 = Sunday ... 7 = Saturday.
  int GetDayOfWeek() const;

  // The strftime codes of COleDateTime::Format, in local time or in UTC.
  CString Format(LPCTSTR format) const;
  CString FormatGmt(LPCTSTR format) const;

  CTime operator+(CTimeSpan span) const { return time_ + span.GetTimeSpan(); }
  CTime operator-(CTimeSpan span) const { return time_ - span.GetTimeSpan(); }
  CTimeSpan operator-(CTime other) const { return time_ - other.time_; }
  CTime& operator+=(CTimeSpan span) {
    time_ += span.GetTimeSpan();
    return *this;
  }
  CTime& operator-=(CTimeSpan span) {
    time_ -= span.GetTimeSpan();
    return *this;
  }
  friend bool operator==(CTime a, CTime b) { return a.time_ == b.time_; }
  friend auto operator<=>(CTime a, CTime b) { return a.time_ <=> b.time_; }

 private:
  std::int64_t time_ = 0;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_C_TIME_H_
