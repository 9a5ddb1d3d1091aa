// CTimeSpan: a signed number of seconds.

#ifndef PLATFORM_MFC_INCLUDE_MFC_C_TIME_SPAN_H_
#define PLATFORM_MFC_INCLUDE_MFC_C_TIME_SPAN_H_

#include <cstdint>

#include "mfc/c_string.h"

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(std::int64_t seconds) : span_(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds);

  std::int64_t GetTimeSpan() const { return span_; }
  // The parts truncate toward zero, so a negative span has negative parts.
  LONGLONG GetDays() const { return span_ / 86400; }
  LONGLONG GetTotalHours() const { return span_ / 3600; }
  LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
  LONGLONG GetTotalMinutes() const { return span_ / 60; }
  LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONGLONG GetTotalSeconds() const { return span_; }
  LONG GetSeconds() const { return static_cast<LONG>(span_ - GetTotalMinutes() * 60); }

  // %D days, %H hours, %M minutes and %S seconds (two digits each but the days), %% a percent
  // sign; other characters are copied.
  CString Format(LPCTSTR format) const;

  CTimeSpan operator+(CTimeSpan other) const { return span_ + other.span_; }
  CTimeSpan operator-(CTimeSpan other) const { return span_ - other.span_; }
  CTimeSpan& operator+=(CTimeSpan other) {
    span_ += other.span_;
    return *this;
  }
  CTimeSpan& operator-=(CTimeSpan other) {
    span_ -= other.span_;
    return *this;
  }
  friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.span_ == b.span_; }
  friend auto operator<=>(CTimeSpan a, CTimeSpan b) { return a.span_ <=> b.span_; }

 private:
  std::int64_t span_ = 0;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_C_TIME_SPAN_H_
