/*
 * Converts a time in seconds since 1970 to and from calendar fields, packed decimal stock times
 * and positions in a trading day. Local fields come from GetLocalTm, which applies a fixed offset
 * of UTC+8 and has no result for a negative time, so its callers need a value for that case. The
 * trading functions break a time down, compare its minute or second of the day with the sessions
 * 09:30 to 11:30 and 13:00 to 15:00, and build a new time from the same date. They know weekdays
 * but no holidays.
 */
#include "trend_lib/base/trv_time.h"

#include <locale.h>
#include <clocale>
#include <cstdarg>
#include <string>

#include "base/trv_calendar.h"
#include "win32/code_page.h"
#include "win32/format.h"

namespace {

constexpr LONG kMorningOpen = 9 * 3600 + 30 * 60;
constexpr LONG kAfternoonClose = 15 * 3600;
constexpr int kFormatLimit = 127;

// Receives the fields when the caller passes no target. GetLocalTm and GetGmtTm share it, so the
// next such call on the same thread overwrites the earlier result.
thread_local std::tm t_brokenDown;

std::tm* Deliver(const std::tm& fields, std::tm* out) {
  std::tm* target = out != nullptr ? out : &t_brokenDown;
  *target = fields;
  return target;
}

int MinuteOfDay(const std::tm& tm) { return tm.tm_hour * 60 + tm.tm_min; }

std::int64_t SecondOfDay(LONG time) {
  const std::int64_t local = std::int64_t{time} + trv::kZoneOffset;
  // The second modulo keeps the result in 0 to 86399 for times before 1970 too: time 0 is 08:00
  // and gives 28800, and time -28801 gives 86399.
  return ((local % trv::kSecondsPerDay) + trv::kSecondsPerDay) % trv::kSecondsPerDay;
}

// The time of hour:minute:00 on the local date of `fields`.
LONG AtTimeOfDay(const std::tm& fields, int hour, int minute) {
  return trv::MakeTimeOrNow(fields.tm_year + 1900, fields.tm_mon, fields.tm_mday, hour, minute, 0);
}

bool SameLocalDay(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// strftime under the C locale, in UTF-8 so that the format's own text passes through whole.
CTrvString FormatFields(std::tm fields, LPCWSTR format, long offset, const char* zone) {
  if (format == nullptr) return CTrvString();
  // strftime takes %z and %Z from these two members, so they have to match the zone the fields
  // were computed for.
  fields.tm_gmtoff = offset;
  fields.tm_zone = zone;
  const std::string narrowFormat = win32::Utf16ToUtf8(format);
  // A UTF-16 unit takes at most 3 bytes in UTF-8, so 128 * 4 = 512 bytes hold any text within the
  // limit and its terminator.
  char buffer[(kFormatLimit + 1) * 4];
  const std::size_t bytes = strftime_l(buffer, sizeof buffer, narrowFormat.c_str(), &fields, CLocale());
  // strftime returns 0 both for an empty result and for one that does not fit. Too long a text
  // gives an empty string here, whereas CTrvTimeSpan::Format cuts it to the limit.
  if (bytes == 0) return CTrvString();
  const std::u16string text = win32::Utf8ToUtf16(std::string_view(buffer, bytes));
  if (text.size() > static_cast<std::size_t>(kFormatLimit)) return CTrvString();
  return CTrvString(text.data(), static_cast<int>(text.size()));
}

void AppendFormatted(std::u16string& out, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  win32::FormatV(out, format, args);
  va_end(args);
}

// The seconds from a minute bar to the next one, by the time of day of the bar.
struct MinuteStepRule {
  int kType;
  int lunchFrom;  // minute of the day from which the next bar is 13:00
  LONG toAfternoon;
  int closeFrom;  // minute of the day from which the next bar is 09:30 the next day
  LONG toNextMorning;
  LONG step;
};

// The two jumps are measured from the first minute of their range. In the first row, 11:25 plus
// 5700 seconds (95 minutes) is 13:00, and 14:55 plus 66900 seconds (18 hours 35 minutes) is 09:30
// the next day.
constexpr MinuteStepRule kMinuteSteps[] = {
    {3, 11 * 60 + 25, 5700, 14 * 60 + 55, 66900, 300},
    {4, 11 * 60 + 15, 6300, 14 * 60 + 45, 67500, 900},
    {5, 11 * 60, 7200, 14 * 60 + 30, 68400, 1800},
    {6, 10 * 60 + 30, 9000, 14 * 60, 70200, 3600},
};

// 1 day, or 3 days from a Friday.
LONG DaysToNextTradingDay(const CTrvTime& time) {
  std::tm fields;
  if (time.GetLocalTm(&fields) == nullptr) return trv::kSecondsPerDay;
  // The result is in seconds, not days: 259200 from a Friday (tm_wday 5) and 86400 otherwise.
  return (fields.tm_wday == 5 ? 3 : 1) * trv::kSecondsPerDay;
}

}  // namespace

// --- CTrvTimeSpan -----------------------------------------------------------------------------

CTrvString CTrvTimeSpan::Format(LPCWSTR format) const {
  std::u16string out;
  for (const WCHAR* p = format; p != nullptr && *p != 0; ++p) {
    if (*p != u'%') {
      out += *p;
      continue;
    }
    // Steps onto the code letter, and a lone % at the end stops the loop. An unknown code stands
    // for itself, so "%%" gives "%".
    const WCHAR code = *++p;
    if (code == 0) break;
    switch (code) {
      case u'D':
        AppendFormatted(out, u"%ld", GetDays());
        break;
      case u'H':
        AppendFormatted(out, u"%02d", GetHours());
        break;
      case u'M':
        AppendFormatted(out, u"%02d", GetMinutes());
        break;
      case u'S':
        AppendFormatted(out, u"%02d", GetSeconds());
        break;
      default:
        out += code;
        break;
    }
  }
  if (out.size() > static_cast<std::size_t>(kFormatLimit)) out.resize(kFormatLimit);
  return CTrvString(out.data(), static_cast<int>(out.size()));
}

CTrvString CTrvTimeSpan::Format(const char* format) const { return Format(CTrvString(format)); }

// --- CTrvTime construction --------------------------------------------------------------------

CTrvTime::CTrvTime(int year, int month, int day, int hour, int minute, int second, int)
    : m_time(trv::MakeTimeOrNow(year, month - 1, day, hour, minute, second)) {}

// The DOS format packs year - 1980, month and day into 7, 4 and 5 bits, and hour, minute and half
// the seconds into 5, 6 and 5. So 0x5921 is 1 September 2024 (44, 9, 1), and 0x4BC0 is 09:30:00.
CTrvTime::CTrvTime(WORD dosDate, WORD dosTime, int daylight)
    : CTrvTime(1980 + (dosDate >> 9), (dosDate >> 5) & 0x0F, dosDate & 0x1F, dosTime >> 11, (dosTime >> 5) & 0x3F,
               2 * (dosTime & 0x1F), daylight) {}

CTrvTime::CTrvTime(const SYSTEMTIME& systemTime, int daylight) {
  // An earlier year assigns nothing, so m_time keeps its initial value.
  if (systemTime.wYear < 1900) return;
  *this = CTrvTime(systemTime.wYear, systemTime.wMonth, systemTime.wDay, systemTime.wHour, systemTime.wMinute,
                   systemTime.wSecond, daylight);
}

CTrvTime::CTrvTime(const FILETIME& fileTime, int) {
  const std::uint64_t ticks = (std::uint64_t{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime;
  if (ticks > 0x7FFFFFFFFFFFFFFFull) return;
  constexpr std::int64_t kTicksPerSecond = 10000000;
  constexpr std::int64_t kFileTimeTo1970 = 11644473600;
  // FILETIME counts units of 100 ns from 1601, so the ticks are cut to whole seconds and moved to
  // 1970: 116444736000000000 ticks give 0.
  const std::int64_t seconds = static_cast<std::int64_t>(ticks) / kTicksPerSecond - kFileTimeTo1970;
  std::tm local;
  trv::BreakDown(seconds + trv::kZoneOffset, &local);
  m_time = trv::MakeTimeOrNow(local.tm_year + std::int64_t{1900}, local.tm_mon, local.tm_mday, local.tm_hour,
                              local.tm_min, local.tm_sec);
}

// Unlike the Win32 function of this name, it returns the current time and not the milliseconds
// since the system started.
CTrvTime CTrvTime::GetTickCount() { return trv::Now(); }

// --- broken-down time -------------------------------------------------------------------------

std::tm* CTrvTime::GetLocalTm(std::tm* out) const {
  if (m_time < 0) return nullptr;
  std::tm fields;
  // Time 0 is broken down without the zone offset, so it reads as 00:00:00 on 1 January 1970,
  // while time 1 reads as 08:00:01.
  trv::BreakDown(m_time > 0 ? std::int64_t{m_time} + trv::kZoneOffset : 0, &fields);
  return Deliver(fields, out);
}

std::tm* CTrvTime::GetGmtTm(std::tm* out) const {
  if (m_time < 0) return nullptr;
  std::tm fields;
  trv::BreakDown(m_time, &fields);
  return Deliver(fields, out);
}

namespace {

// A field of the time's UTC+8 breakdown; -1 for a time that has none.
template <typename Pick>
int LocalField(const CTrvTime& time, Pick pick) {
  std::tm fields;
  return time.GetLocalTm(&fields) != nullptr ? pick(fields) : -1;
}

}  // namespace

int CTrvTime::GetYear() const {
  return LocalField(*this, [](const std::tm& f) { return f.tm_year + 1900; });
}
int CTrvTime::GetMonth() const {
  return LocalField(*this, [](const std::tm& f) { return f.tm_mon + 1; });
}
int CTrvTime::GetDay() const {
  return LocalField(*this, [](const std::tm& f) { return f.tm_mday; });
}
int CTrvTime::GetHour() const {
  return LocalField(*this, [](const std::tm& f) { return f.tm_hour; });
}
int CTrvTime::GetMinute() const {
  return LocalField(*this, [](const std::tm& f) { return f.tm_min; });
}
int CTrvTime::GetSecond() const {
  return LocalField(*this, [](const std::tm& f) { return f.tm_sec; });
}
int CTrvTime::GetDayOfWeek() const {
  // Sunday is 1 here, but 0 in GetAsSystemTime, because SYSTEMTIME counts from 0 as tm_wday does.
  return LocalField(*this, [](const std::tm& f) { return f.tm_wday + 1; });
}

BOOL CTrvTime::GetAsSystemTime(SYSTEMTIME& systemTime) const {
  std::tm fields;
  if (GetLocalTm(&fields) == nullptr) return FALSE;
  systemTime.wYear = static_cast<WORD>(fields.tm_year + 1900);
  systemTime.wMonth = static_cast<WORD>(fields.tm_mon + 1);
  systemTime.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
  systemTime.wDay = static_cast<WORD>(fields.tm_mday);
  systemTime.wHour = static_cast<WORD>(fields.tm_hour);
  systemTime.wMinute = static_cast<WORD>(fields.tm_min);
  systemTime.wSecond = static_cast<WORD>(fields.tm_sec);
  systemTime.wMilliseconds = 0;
  return TRUE;
}

CTrvString CTrvTime::Format(LPCWSTR format) const {
  std::tm fields;
  if (GetLocalTm(&fields) == nullptr) return CTrvString();
  return FormatFields(fields, format, trv::kZoneOffset, "CST");
}

CTrvString CTrvTime::FormatGmt(LPCWSTR format) const {
  std::tm fields;
  if (GetGmtTm(&fields) == nullptr) return CTrvString();
  return FormatFields(fields, format, 0, "GMT");
}

CTrvString CTrvTime::Format(const char* format) const { return Format(CTrvString(format)); }
CTrvString CTrvTime::FormatGmt(const char* format) const { return FormatGmt(CTrvString(format)); }

// --- stock time -------------------------------------------------------------------------------

DWORD CTrvTime::ToStockTimeDay() const {
  // A negative time gives 0xFFFFFFFF and time 0 gives 0. GetLocalTm cannot fail after these two
  // tests, so its result is not checked.
  if (m_time < 0) return 0xFFFFFFFF;
  if (m_time == 0) return 0;
  std::tm fields;
  GetLocalTm(&fields);
  return static_cast<DWORD>((fields.tm_year + 1900) * 10000 + (fields.tm_mon + 1) * 100 + fields.tm_mday);
}

DWORD CTrvTime::ToStockTimeMin() const {
  if (m_time < 0) return 0xFFFFFFFF;
  if (m_time == 0) return 0;
  std::tm fields;
  GetLocalTm(&fields);
  // The digits are years since 1990, then month, day, hour and minute: 09:30 on 5 September 2024
  // is 34 * 100000000 + 9050930 = 3409050930. A DWORD holds this form up to the end of 2032.
  const DWORD years = static_cast<DWORD>(fields.tm_year + 1900 - 1990);
  return years * 100000000u + static_cast<DWORD>((fields.tm_mon + 1) * 1000000 + fields.tm_mday * 10000 +
                                                 fields.tm_hour * 100 + fields.tm_min);
}

DWORD CTrvTime::ToStockTime(BOOL isDay) const { return isDay ? ToStockTimeDay() : ToStockTimeMin(); }

BOOL CTrvTime::FromStockTimeDay(DWORD date) {
  LONG value = 0;
  if (!trv::DayFormToTime(date, &value)) return FALSE;
  m_time = value;
  return TRUE;
}

BOOL CTrvTime::FromStockTimeMin(DWORD date, DWORD year) {
  // 0xFFFFFFFF means that the year is in date: 3409050930 / 100000000 is 34, so 2024. The
  // remainder 9050930 then splits into month 9, day 5, hour 9 and minute 30. With a year given,
  // the year digits in date are ignored.
  if (year == 0xFFFFFFFF) year = date / 100000000 + 1990;
  date %= 100000000;
  const int month = static_cast<int>(date / 1000000);
  const int day = static_cast<int>(date % 1000000 / 10000);
  const int hour = static_cast<int>(date % 10000 / 100);
  const int minute = static_cast<int>(date % 100);
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1900) return FALSE;
  LONG value = 0;
  // The time goes into value first, so m_time is unchanged on failure.
  if (!trv::MakeTime(year, month - 1, day, hour, minute, 0, &value)) return FALSE;
  m_time = value;
  return TRUE;
}

BOOL CTrvTime::FromStockTime(DWORD date, BOOL isDay, DWORD year) {
  return isDay ? FromStockTimeDay(date) : FromStockTimeMin(date, year);
}

DWORD CTrvTime::ToStockTimeSecOrder(DWORD) const {
  if (m_time <= 0) return 0;
  std::tm fields;
  GetLocalTm(&fields);
  if (MinuteOfDay(fields) < kMorningOpen / 60) return 0;
  const LONG open = AtTimeOfDay(fields, 9, 30);
  const LONG close = AtTimeOfDay(fields, 15, 0);
  if (m_time < open) return 0;
  if (m_time > close) return 14400;
  // Clock seconds since 09:30: 7200 is 11:30, 12600 is 13:00 and 19800 is 15:00. The count stands
  // at 7200 over lunch and later leaves out its 5400 seconds, so 13:30 gives 14400 - 5400 = 9000.
  const LONG elapsed = m_time - open;
  if (elapsed <= 7200) return elapsed;
  if (elapsed < 12600) return 7200;
  if (elapsed <= 19800) return elapsed - 5400;
  return 0;
}

DWORD CTrvTime::GetTradeSecondsOfOneDay(DWORD) { return 14400; }

DWORD CTrvTime::GetStockTimeNext(DWORD stockTime, int kType, DWORD) {
  CTrvTime time;
  std::tm fields;
  // Kinds 3 to 6 read and return the packed minute form, kinds 7 to 9 the packed day form. Another
  // kind, or a stockTime that cannot be read, gives 0xFFFFFFFF.
  for (const MinuteStepRule& rule : kMinuteSteps) {
    if (rule.kType != kType) continue;
    if (!time.FromStockTimeMin(stockTime)) return 0xFFFFFFFF;
    time.GetLocalTm(&fields);
    const int minute = MinuteOfDay(fields);
    LONG step = rule.step;
    // The upper bound of noon matters: without it, an afternoon bar would also pass lunchFrom and
    // take the lunch jump. With kind 3, 10:00 goes to 10:05 and 11:25 to 13:00.
    if (minute >= rule.lunchFrom && minute < 12 * 60) {
      step = rule.toAfternoon;
    } else if (minute >= rule.closeFrom && minute < 15 * 60) {
      step = rule.toNextMorning;
    }
    return (time + step).ToStockTimeMin();
  }
  if (kType < 7 || kType > 9 || !time.FromStockTimeDay(stockTime)) return 0xFFFFFFFF;
  if (kType == 8) return (time + 7 * trv::kSecondsPerDay).ToStockTimeDay();
  if (kType == 9) {
    time.GetLocalTm(&fields);
    time = trv::MakeTimeOrNow(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                              fields.tm_sec);
  }
  return (time + DaysToNextTradingDay(time)).ToStockTimeDay();
}

LONG CTrvTime::GetTimeTradeLatest(LONG tmTradeFirstToday) {
  const CTrvTime now = trv::Now();
  if (tmTradeFirstToday >= now.GetTime()) return -1;
  std::tm first;
  std::tm current;
  if (CTrvTime(tmTradeFirstToday).GetLocalTm(&first) == nullptr) return -1;
  now.GetLocalTm(&current);
  // If the first trade was on an earlier day, that day's close is the answer. On the current day,
  // lunch counts as 11:30 and anything from 15:00 on as 15:00.
  if (!SameLocalDay(first, current)) return AtTimeOfDay(first, 15, 0);
  const int minute = MinuteOfDay(current);
  if (minute >= 11 * 60 + 30 && minute < 13 * 60) return AtTimeOfDay(current, 11, 30);
  if (minute < 15 * 60) return now.GetTime();
  return AtTimeOfDay(current, 15, 0);
}

double CTrvTime::GetTimeTradeRatioOfOneDay(CTrvTime day, CTrvTime now) {
  const DWORD seconds = now.ToStockTimeSecOrder();
  std::tm dayFields;
  std::tm nowFields;
  // Before the open and for another day the ratio is 1.0, so the result is never 0 and can serve
  // as a divisor. At 13:30 it is 9000 / 14400 = 0.625.
  if (seconds == 0 || day.GetLocalTm(&dayFields) == nullptr || now.GetLocalTm(&nowFields) == nullptr ||
      !SameLocalDay(dayFields, nowFields)) {
    return 1.0;
  }
  return seconds / 14400.0;
}

LONG CTrvTime::GetTradeOffsetToTime(int offsetMinutes, LONG time) {
  // The UTC time of local midnight. Offsets 0 to 120 map to 09:30 to 11:30 (0 + 570 minutes), and
  // 121 to 240 to 13:01 to 15:00 (121 + 660 = 781 minutes). Other offsets return time unchanged.
  const std::int64_t dayStart = std::int64_t{time} - SecondOfDay(time);
  if (offsetMinutes >= 0 && offsetMinutes <= 120) {
    return static_cast<LONG>(dayStart + (offsetMinutes + 570) * 60);
  }
  if (offsetMinutes >= 121 && offsetMinutes <= 240) {
    return static_cast<LONG>(dayStart + (offsetMinutes + 660) * 60);
  }
  return time;
}

BOOL CTrvTime::InTradeTime(LONG time, int marginSeconds) {
  std::tm fields;
  if (CTrvTime(time).GetLocalTm(&fields) == nullptr) return FALSE;
  if (fields.tm_wday == 0 || fields.tm_wday == 6) return FALSE;
  const std::int64_t s = SecondOfDay(time);
  // The morning counts from 09:25 (33900) to 11:30 (41400), and the afternoon starts at 13:00
  // (46800). The margin widens both ends of both sessions: 60 makes the morning 09:24 to 11:31,
  // ends included.
  const bool morning = s >= 33900 - marginSeconds && s <= 41400 + marginSeconds;
  const bool afternoon = s >= 46800 - marginSeconds && s <= kAfternoonClose + marginSeconds;
  return morning || afternoon;
}

LONG CTrvTime::GetLatestTradeTime(LONG time) {
  std::tm fields;
  if (CTrvTime(time).GetLocalTm(&fields) == nullptr) return time;
  const int minute = MinuteOfDay(fields);
  // Stays 0 for a weekday from 15:00 on, which gets 15:00 of its own date. Saturday goes back 1
  // day and Sunday 2, both to Friday's 15:00.
  int daysBack = 0;
  if (fields.tm_wday == 6) {
    daysBack = 1;
  } else if (fields.tm_wday == 0) {
    daysBack = 2;
  } else if (minute < 9 * 60 + 25) {
    daysBack = 1;
  } else if (minute >= 11 * 60 + 30 && minute < 13 * 60) {
    return AtTimeOfDay(fields, 11, 30);
  } else if (minute < 15 * 60) {
    return time;
  }
  CTrvTime(time - daysBack * trv::kSecondsPerDay).GetLocalTm(&fields);
  return AtTimeOfDay(fields, 15, 0);
}
