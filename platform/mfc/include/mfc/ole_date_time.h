// COleDateTime: an OLE automation date (days since 1899-12-30, see win32/ole_date.h) with a
// status.
//
// Status: valid, invalid (the result of a failed conversion or arithmetic outside 0100-01-01 to
// 9999-12-31) or null. The parts of an invalid or null value read as -1 (AFX_OLE_DATETIME_ERROR).
// Two valid values are equal when they lie less than half a second apart; values of other
// status are equal when their status is. Ordering and arithmetic use the date's true position in
// time, which for days before 1899-12-30 is not its raw value. A value type, 16 bytes: m_dt then
// m_status.

#ifndef PLATFORM_MFC_INCLUDE_MFC_OLE_DATE_TIME_H_
#define PLATFORM_MFC_INCLUDE_MFC_OLE_DATE_TIME_H_

#include <ctime>

#include "mfc/c_string.h"
#include "mfc/ole_date_time_span.h"
#include "win32/ole_date.h"

#define AFX_OLE_DATETIME_ERROR (-1)

class COleDateTime {
 public:
  enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

  // The local time of the process's wall clock (_time64), to the second.
  static COleDateTime GetCurrentTime();

  // 1899-12-30 00:00:00, valid.
  COleDateTime() = default;
  COleDateTime(DATE value);
  // Local time; invalid when the C library cannot break the value down.
  COleDateTime(std::time_t time);
  COleDateTime(const SYSTEMTIME& systemTime);
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  COleDateTime& operator=(DATE value);
  COleDateTime& operator=(std::time_t time);
  COleDateTime& operator=(const SYSTEMTIME& systemTime);

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }

  // False, with no change to the output, for a value that is not valid.
  bool GetAsSystemTime(SYSTEMTIME& systemTime) const;

  int GetYear() const;
  int GetMonth() const;  // 1-12
  int GetDay() const;    // 1-31
  int GetHour() const;   // 0-23
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  int GetDayOfYear() const;  // 1 = 1 January

  // Each returns 0 and makes the value valid, or returns 1 and makes it invalid when a field is
  // out of range. SetDate gives midnight of the day; SetTime gives that time on 1899-12-30.
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day);
  int SetTime(int hour, int minute, int second);

  // VarDateFromStr with the flags (VAR_DATEVALUEONLY, VAR_TIMEVALUEONLY, ...) and locale. On
  // failure the value becomes invalid and holds 0 when the text is no date
  // (DISP_E_TYPEMISMATCH) and -1 for any other failure; a null text also reads as no date.
  bool ParseDateTime(LPCTSTR text, DWORD flags = 0, LCID locale = LANG_USER_DEFAULT);

  // The locale's short date and time ("1/2/2024 9:30:05 AM" in English): the date alone at
  // midnight, the time alone on 1899-12-30; VAR_DATEVALUEONLY and VAR_TIMEVALUEONLY pick one.
  CString Format(DWORD flags = 0, LCID locale = LANG_USER_DEFAULT) const;
  // strftime codes as Microsoft's runtime has them in its "C" locale: %a %A %b %B %c %C %d %D %e
  // %F %g %G %h %H %I %j %m %M %n %p %r %R %S %t %T %u %U %V %w %W %x %X %y %Y %z %Z %%, "#" for
  // no leading zeros (%#d) and the long %#c and %#x. An unknown code is copied as it stands. A
  // null value gives "", an invalid one "Invalid DateTime".
  CString Format(LPCTSTR format) const;

  operator DATE() const { return m_dt; }

  COleDateTime operator+(const COleDateTimeSpan& span) const;
  COleDateTime operator-(const COleDateTimeSpan& span) const;
  COleDateTime& operator+=(const COleDateTimeSpan& span);
  COleDateTime& operator-=(const COleDateTimeSpan& span);
  COleDateTimeSpan operator-(const COleDateTime& other) const;

  bool operator==(const COleDateTime& other) const;
  bool operator!=(const COleDateTime& other) const { return !(*this == other); }
  // Orders valid values; false whenever either is not valid.
  bool operator<(const COleDateTime& other) const;
  bool operator>(const COleDateTime& other) const;
  bool operator<=(const COleDateTime& other) const;
  bool operator>=(const COleDateTime& other) const;

  DATE m_dt = 0.0;
  DateTimeStatus m_status = valid;

 private:
  void CheckRange();
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_OLE_DATE_TIME_H_
