// COleDateTimeSpan: a length of time in days (a double), with a status.
//
// The whole-unit readings (GetTotalDays ... GetSeconds) round to the nearest second first, so
// that a span computed from two dates reads as the seconds it spans. A value type.

#ifndef PLATFORM_MFC_INCLUDE_MFC_OLE_DATE_TIME_SPAN_H_
#define PLATFORM_MFC_INCLUDE_MFC_OLE_DATE_TIME_SPAN_H_

#include "mfc/c_string.h"

class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() = default;
  COleDateTimeSpan(double days);
  COleDateTimeSpan(LONG days, int hours, int minutes, int seconds);

  void SetStatus(DateTimeSpanStatus status) { m_status = status; }
  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);

  // Whole units, returned as doubles as in MFC.
  double GetTotalDays() const;
  double GetTotalHours() const;
  double GetTotalMinutes() const;
  double GetTotalSeconds() const;
  // The parts of a span of days, hours, minutes and seconds; negative for a negative span.
  LONG GetDays() const;
  LONG GetHours() const;
  LONG GetMinutes() const;
  LONG GetSeconds() const;

  operator double() const { return m_span; }

  // The codes of CTimeSpan::Format (%D %H %M %S %%). A null span gives "", an invalid one
  // "Invalid DateTimeSpan".
  CString Format(LPCTSTR format) const;

  COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
  COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
  COleDateTimeSpan& operator+=(const COleDateTimeSpan& other);
  COleDateTimeSpan& operator-=(const COleDateTimeSpan& other);
  COleDateTimeSpan operator-() const;

  bool operator==(const COleDateTimeSpan& other) const;
  bool operator!=(const COleDateTimeSpan& other) const { return !(*this == other); }
  // Orders valid spans; false whenever either is not valid.
  bool operator<(const COleDateTimeSpan& other) const;
  bool operator>(const COleDateTimeSpan& other) const;
  bool operator<=(const COleDateTimeSpan& other) const;
  bool operator>=(const COleDateTimeSpan& other) const;

  double m_span = 0.0;
  DateTimeSpanStatus m_status = valid;

 private:
  void CheckRange();
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_OLE_DATE_TIME_SPAN_H_
