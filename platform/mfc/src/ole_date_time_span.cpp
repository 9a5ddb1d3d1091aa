/*
 * Represents a signed length of time as a fractional number of days with a status of valid, null
 * or invalid. The total getters round to the nearest second and cut to whole units, the component
 * getters take remainders of those totals, and Format hands the four components to CTimeSpan. The
 * getters do not look at the status, so callers have to check it themselves.
 */
#include "mfc/ole_date_time_span.h"

#include <cmath>

#include "mfc/c_time_span.h"

namespace {

constexpr double kRoundingHalfSecond = 0.5 / 86400.0;
// About 9900 years, the longest span between two valid dates.
constexpr double kMaxDaysInSpan = 3615897.0;

// Whole units of the span after rounding it to the nearest second.
double WholeUnits(double span, double unitsPerDay) {
  // Half a second is added away from zero before the cut, so binary error does not lose a unit. A
  // span of 3599.6 seconds becomes 3600.1 and counts as one hour, and the same holds for negative
  // spans.
  const double rounded = span + (span < 0 ? -kRoundingHalfSecond : kRoundingHalfSecond);
  return static_cast<double>(static_cast<long long>(rounded * unitsPerDay));
}

}  // namespace

COleDateTimeSpan::COleDateTimeSpan(double days) : m_span(days) { CheckRange(); }

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
  SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
  // The parts are simply added, so they may be negative or exceed their unit: 0 days and 36 hours
  // give 1.5. The divisors are doubles because integer division would drop the fractions.
  m_span = days + hours / 24.0 + minutes / (24.0 * 60) + seconds / (24.0 * 60 * 60);
  m_status = valid;
  CheckRange();
}

double COleDateTimeSpan::GetTotalDays() const { return WholeUnits(m_span, 1); }
double COleDateTimeSpan::GetTotalHours() const { return WholeUnits(m_span, 24); }
double COleDateTimeSpan::GetTotalMinutes() const { return WholeUnits(m_span, 24 * 60); }
double COleDateTimeSpan::GetTotalSeconds() const { return WholeUnits(m_span, 24 * 60 * 60); }

LONG COleDateTimeSpan::GetDays() const { return static_cast<LONG>(GetTotalDays()); }

// The remainder keeps the sign of the total. A span of 25.5 hours has 1 day, 1 hour and 30
// minutes, and one of -1.5 hours has -1 hour and -30 minutes.
LONG COleDateTimeSpan::GetHours() const { return static_cast<LONG>(static_cast<long long>(GetTotalHours()) % 24); }

LONG COleDateTimeSpan::GetMinutes() const { return static_cast<LONG>(static_cast<long long>(GetTotalMinutes()) % 60); }

LONG COleDateTimeSpan::GetSeconds() const { return static_cast<LONG>(static_cast<long long>(GetTotalSeconds()) % 60); }

CString COleDateTimeSpan::Format(LPCTSTR format) const {
  if (m_status == null) return CString();
  if (m_status == invalid) return CString(u"Invalid DateTimeSpan");
  return CTimeSpan(GetDays(), GetHours(), GetMinutes(), GetSeconds()).Format(format);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
  COleDateTimeSpan result;
  if (m_status == null || other.m_status == null) {
    result.m_status = null;
  } else if (m_status != valid || other.m_status != valid) {
    result.m_status = invalid;
  } else {
    // Building the sum through the constructor runs CheckRange again, as two valid spans can add
    // up to one that is too long.
    result = COleDateTimeSpan(m_span + other.m_span);
  }
  return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const { return *this + (-other); }

COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& other) { return *this = *this + other; }

COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& other) { return *this = *this - other; }

// The copy carries the status along. The limits are symmetric, so changing the sign cannot push a
// valid span out of range.
COleDateTimeSpan COleDateTimeSpan::operator-() const {
  COleDateTimeSpan result(*this);
  result.m_span = -m_span;
  return result;
}

// Valid spans are compared exactly, with no tolerance. Otherwise the statuses decide, so two null
// spans are equal although none of the ordering operators but this one accepts them.
bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const {
  if (m_status == valid && other.m_status == valid) return m_span == other.m_span;
  return m_status == other.m_status;
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const {
  return m_status == valid && other.m_status == valid && m_span < other.m_span;
}

bool COleDateTimeSpan::operator>(const COleDateTimeSpan& other) const { return other < *this; }

bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& other) const {
  return m_status == valid && other.m_status == valid && m_span <= other.m_span;
}

bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& other) const { return other <= *this; }

void COleDateTimeSpan::CheckRange() {
  // The test for finite values is needed for NaN, which would pass both range comparisons
  // unnoticed.
  if (!std::isfinite(m_span) || m_span < -kMaxDaysInSpan || m_span > kMaxDaysInSpan) {
    m_status = invalid;
  }
}
