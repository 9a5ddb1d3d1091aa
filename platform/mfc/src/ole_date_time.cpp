/*
 * Holds a date and time as a count of days from 1899-12-30 plus a status, and builds, reads,
 * formats, shifts and compares such values. Calendar fields and C times pass through a SYSTEMTIME
 * on the way in, and the component getters convert back through GetAsSystemTime. Arithmetic and
 * comparison first map the stored number to a linear time line. The status must be checked before
 * the number is used: values that are not valid give an error code, an empty or fixed text, or a
 * result that is itself not valid.
 */
#include "mfc/ole_date_time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "time_format.h"
#include "win32/crt_time.h"
#include "win32/locale.h"

namespace {

// Half a second as a fraction of a day. Times closer together than this compare as equal, because
// most seconds have no exact binary fraction of a day.
constexpr double kHalfSecond = 0.5 / 86400.0;

// A DATE's position on a linear time line: before 1899-12-30 the fraction counts forward from
// the day's midnight although the day number is negative.
double LinearFromDate(DATE date) {
  if (date >= 0) return date;
  const double day = std::ceil(date);
  // For -1.25, which is 06:00 on 1899-12-29, the day is -1 and the fraction -0.25, so the linear
  // position is -0.75. Without this step, later times on a negative day would sort as earlier
  // ones.
  return day - (date - day);
}

// The inverse of LinearFromDate: -0.75 has the floor -1, and -1 + (-1 + 0.75) gives back -1.25.
DATE DateFromLinear(double linear) {
  if (linear >= 0) return linear;
  const double day = std::floor(linear);
  return day + (day - linear);
}

// Counts from 1, so 1 March 2024 is 59 + 1 + 1 = 61. The month must be 1 to 12, since it indexes
// the table unchecked.
int DayOfYear(int year, int month, int day) {
  static constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDaysBeforeMonth[month - 1] + day + (leap && month > 2 ? 1 : 0);
}

// The day of the year is lowered by one because CalendarFields counts it from 0.
mfc::detail::CalendarFields FieldsOf(const SYSTEMTIME& st) {
  return {st.wYear,   st.wMonth,  st.wDay,       st.wHour,
          st.wMinute, st.wSecond, st.wDayOfWeek, DayOfYear(st.wYear, st.wMonth, st.wDay) - 1};
}

// The zone the C library gives those local fields, for %z and %Z.
mfc::detail::TimeZoneText ZoneOf(const SYSTEMTIME& st) {
  std::tm fields{};
  fields.tm_year = st.wYear - 1900;
  fields.tm_mon = st.wMonth - 1;
  fields.tm_mday = st.wDay;
  fields.tm_hour = st.wHour;
  fields.tm_min = st.wMinute;
  fields.tm_sec = st.wSecond;
  // A negative value makes mktime work out for itself whether daylight saving time applies.
  fields.tm_isdst = -1;
  if (std::mktime(&fields) == static_cast<std::time_t>(-1)) return {};
  return mfc::detail::ZoneFromTm(fields);
}

// The length returned by GetLocaleInfoW includes the terminating null. A result of 0 is a failure
// and 1 an empty text, and both select the fallback.
std::u16string LocaleText(LCID locale, LCTYPE type, const char16_t* fallback) {
  WCHAR buffer[80];
  const int length = GetLocaleInfoW(locale, type, buffer, _countof(buffer));
  return length > 1 ? std::u16string(buffer, static_cast<size_t>(length - 1)) : std::u16string(fallback);
}

// Pads with zeros up to width but never cuts digits: 5 with width 2 gives "05", 2024 with width 3
// stays "2024". The loop runs at least once so that zero still prints a digit.
void AppendNumber(std::u16string& out, int value, size_t width) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  if (digits.size() < width) out.append(width - digits.size(), u'0');
  out += digits;
}

// A Windows date or time picture ("M/d/yyyy", "tt hh:mm:ss"): runs of d, M, y, h, H, m, s, t and
// quoted literals.
std::u16string FormatPicture(std::u16string_view picture, const SYSTEMTIME& st, LCID locale) {
  static constexpr const char16_t* kWeekdays[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                   u"Thursday", u"Friday", u"Saturday"};
  static constexpr const char16_t* kMonths[12] = {u"January",   u"February", u"March",    u"April",
                                                  u"May",       u"June",     u"July",     u"August",
                                                  u"September", u"October",  u"November", u"December"};
  std::u16string out;
  for (size_t i = 0; i < picture.size();) {
    const char16_t c = picture[i];
    // Text between quotes is copied without being read as picture letters. If the closing quote is
    // missing, the rest of the picture is literal.
    if (c == u'\'') {
      const size_t end = picture.find(u'\'', i + 1);
      out += picture.substr(i + 1, (end == std::u16string_view::npos ? picture.size() : end) - i - 1);
      i = end == std::u16string_view::npos ? picture.size() : end + 1;
      continue;
    }
    // The number of equal letters in a row selects the form: for 5 March, "M" gives 3, "MM" 03,
    // "MMM" Mar and "MMMM" March.
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    switch (c) {
      case u'd':
        if (run >= 4)
          out += kWeekdays[st.wDayOfWeek];
        else if (run == 3)
          out.append(kWeekdays[st.wDayOfWeek], 3);
        else
          AppendNumber(out, st.wDay, run);
        break;
      case u'M':
        if (run >= 4)
          out += kMonths[st.wMonth - 1];
        else if (run == 3)
          out.append(kMonths[st.wMonth - 1], 3);
        else
          AppendNumber(out, st.wMonth, run);
        break;
      case u'y':
        // One or two letters show the year within its century, so 2005 becomes "5" or "05". Longer
        // runs show the full year.
        if (run <= 2)
          AppendNumber(out, st.wYear % 100, run);
        else
          AppendNumber(out, st.wYear, run);
        break;
      case u'h':
        // Midnight and noon both show as 12, and 15 as 3. Padding stops at two digits however long
        // the run is.
        AppendNumber(out, st.wHour % 12 == 0 ? 12 : st.wHour % 12, std::min<size_t>(run, 2));
        break;
      case u'H':
        AppendNumber(out, st.wHour, std::min<size_t>(run, 2));
        break;
      case u'm':
        AppendNumber(out, st.wMinute, std::min<size_t>(run, 2));
        break;
      case u's':
        AppendNumber(out, st.wSecond, std::min<size_t>(run, 2));
        break;
      case u't': {
        // The designator comes from the locale, with AM or PM as fallback. A single "t" keeps just
        // its first character.
        const std::u16string designator =
            st.wHour < 12 ? LocaleText(locale, LOCALE_S1159, u"AM") : LocaleText(locale, LOCALE_S2359, u"PM");
        out += run == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(static_cast<std::time_t>(_time64(nullptr))); }

COleDateTime::COleDateTime(DATE value) : m_dt(value) { CheckRange(); }

COleDateTime::COleDateTime(std::time_t time) { *this = time; }

COleDateTime::COleDateTime(const SYSTEMTIME& systemTime) { *this = systemTime; }

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SetDateTime(year, month, day, hour, minute, second);
}

// The status is set to valid before CheckRange, which can only lower it. Otherwise an object that
// was once invalid would stay so after a good assignment.
COleDateTime& COleDateTime::operator=(DATE value) {
  m_dt = value;
  m_status = valid;
  CheckRange();
  return *this;
}

// Converts to local time. A time that cannot be converted, or whose year lies outside 100 to 9999,
// makes the object invalid and leaves the old number in m_dt.
COleDateTime& COleDateTime::operator=(std::time_t time) {
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr || local.tm_year + 1900 < 100 || local.tm_year + 1900 > 9999) {
    m_status = invalid;
    return *this;
  }
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(local.tm_year + 1900);
  st.wMonth = static_cast<WORD>(local.tm_mon + 1);
  st.wDay = static_cast<WORD>(local.tm_mday);
  st.wHour = static_cast<WORD>(local.tm_hour);
  st.wMinute = static_cast<WORD>(local.tm_min);
  // The C library may report 60 for a leap second, while a SYSTEMTIME's seconds end at 59.
  st.wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
  return *this = st;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systemTime) {
  m_status = SystemTimeToVariantTime(&systemTime, &m_dt) ? valid : invalid;
  return *this;
}

// The gate for the component getters and both Format overloads: it fails unless the status is
// valid, even if the stored number could be converted.
bool COleDateTime::GetAsSystemTime(SYSTEMTIME& systemTime) const {
  return m_status == valid && VariantTimeToSystemTime(m_dt, &systemTime);
}

int COleDateTime::GetYear() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? st.wYear : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetMonth() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? st.wMonth : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetDay() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? st.wDay : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetHour() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? st.wHour : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetMinute() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? st.wMinute : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetSecond() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? st.wSecond : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetDayOfWeek() const {
  SYSTEMTIME st;
  // SYSTEMTIME counts Sunday as 0, while this method returns 1 for Sunday up to 7 for Saturday.
  return GetAsSystemTime(st) ? st.wDayOfWeek + 1 : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetDayOfYear() const {
  SYSTEMTIME st;
  return GetAsSystemTime(st) ? DayOfYear(st.wYear, st.wMonth, st.wDay) : AFX_OLE_DATETIME_ERROR;
}

// Returns 0 on success and 1 on failure. The ranges are tested before the casts, since a negative
// or large int would wrap to some other value in a WORD. Whether the month really has that day is
// not tested here, so 31 February passes this check and goes on to the conversion.
int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto fits = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!fits(year, 100, 9999) || !fits(month, 1, 12) || !fits(day, 1, 31) || !fits(hour, 0, 23) ||
      !fits(minute, 0, 59) || !fits(second, 0, 59)) {
    m_status = invalid;
    return 1;
  }
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wSecond = static_cast<WORD>(second);
  *this = st;
  return m_status == valid ? 0 : 1;
}

int COleDateTime::SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

// A time on its own is placed on day zero, so the number is just the fraction: 06:00 is 0.25.
// Format recognises that day and leaves the date out.
int COleDateTime::SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

// A null text is parsed as an empty one. On failure the number shows the kind of error, 0 for a
// type mismatch and -1 for anything else, and the status is invalid in both cases.
bool COleDateTime::ParseDateTime(LPCTSTR text, DWORD flags, LCID locale) {
  const HRESULT hr = VarDateFromStr(text == nullptr ? u"" : text, locale, flags, &m_dt);
  if (SUCCEEDED(hr)) {
    m_status = valid;
    return true;
  }
  m_dt = hr == DISP_E_TYPEMISMATCH ? 0.0 : -1.0;
  m_status = invalid;
  return false;
}

CString COleDateTime::Format(DWORD flags, LCID locale) const {
  if (m_status == null) return CString();
  SYSTEMTIME st{};
  if (!GetAsSystemTime(st)) return CString(u"Invalid DateTime");
  const bool midnight = st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0;
  const bool dayZero = st.wYear == 1899 && st.wMonth == 12 && st.wDay == 30;
  // Day zero hides the date and midnight hides the time, unless the flags ask for that part alone.
  // Midnight on 5 March 2024 therefore shows just the date, and 06:00 on day zero just the time.
  bool showDate = (flags & VAR_TIMEVALUEONLY) == 0 && (!dayZero || (flags & VAR_DATEVALUEONLY));
  bool showTime = (flags & VAR_DATEVALUEONLY) == 0 && (!midnight || (flags & VAR_TIMEVALUEONLY));
  // Midnight on day zero would hide both parts. Showing the time gives "12:00:00 AM" with the
  // fallback pictures instead of an empty text.
  if (!showDate && !showTime) showTime = true;
  std::u16string text;
  if (showDate) text = FormatPicture(LocaleText(locale, LOCALE_SSHORTDATE, u"M/d/yyyy"), st, locale);
  if (showDate && showTime) text += u' ';
  if (showTime) text += FormatPicture(LocaleText(locale, LOCALE_STIMEFORMAT, u"h:mm:ss tt"), st, locale);
  return CString(std::move(text));
}

// Takes strftime-style codes, unlike the overload above, which uses the locale's pictures. A null
// format gives an empty text.
CString COleDateTime::Format(LPCTSTR format) const {
  if (m_status == null || format == nullptr) return CString();
  SYSTEMTIME st{};
  if (!GetAsSystemTime(st)) return CString(u"Invalid DateTime");
  return CString(mfc::detail::FormatCalendar(format, FieldsOf(st), ZoneOf(st)));
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
  COleDateTime result;
  // Null outranks invalid: if either operand is null the result is null, even when the other one
  // is invalid.
  if (m_status == null || span.GetStatus() == COleDateTimeSpan::null) {
    result.m_status = null;
  } else if (m_status != valid || span.GetStatus() != COleDateTimeSpan::valid) {
    result.m_status = invalid;
  } else {
    // Adding half a day to -1.25 goes through -0.75 + 0.5 = -0.25 and back to -1.75, which is
    // 18:00 on the same day. Adding to the stored number directly would give -0.75, a time on day
    // zero.
    result.m_dt = DateFromLinear(LinearFromDate(m_dt) + span.m_span);
    result.CheckRange();
  }
  return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const { return *this + (-span); }

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
  COleDateTimeSpan span;
  if (m_status == null || other.m_status == null) {
    span.SetStatus(COleDateTimeSpan::null);
  } else if (m_status != valid || other.m_status != valid) {
    span.SetStatus(COleDateTimeSpan::invalid);
  } else {
    // Both dates are made linear first, so the difference is also right when they lie on opposite
    // sides of day zero.
    span = COleDateTimeSpan(LinearFromDate(m_dt) - LinearFromDate(other.m_dt));
  }
  return span;
}

// Valid values match within half a second. Otherwise the statuses decide, so two null values are
// equal and a null value never equals a valid one.
bool COleDateTime::operator==(const COleDateTime& other) const {
  if (m_status == valid && other.m_status == valid) {
    return std::fabs(LinearFromDate(m_dt) - LinearFromDate(other.m_dt)) < kHalfSecond;
  }
  return m_status == other.m_status;
}

// An exact comparison without the tolerance of operator==. It is false as soon as either side is
// not valid.
bool COleDateTime::operator<(const COleDateTime& other) const {
  return m_status == valid && other.m_status == valid && LinearFromDate(m_dt) < LinearFromDate(other.m_dt);
}

bool COleDateTime::operator>(const COleDateTime& other) const { return other < *this; }

// Takes in the tolerance of operator==, so a value less than half a second later still passes. Two
// null values are equal but fail here.
bool COleDateTime::operator<=(const COleDateTime& other) const {
  return m_status == valid && other.m_status == valid && (*this < other || *this == other);
}

bool COleDateTime::operator>=(const COleDateTime& other) const { return other <= *this; }

// Uses the conversion itself as the range test and discards its output. It never sets the status
// back to valid, so callers that reuse an object must do that first.
void COleDateTime::CheckRange() {
  SYSTEMTIME st;
  if (!VariantTimeToSystemTime(m_dt, &st)) m_status = invalid;
}
