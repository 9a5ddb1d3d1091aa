#include "mfc/c_time.h"

#include "mfc/exception.h"
#include "time_format.h"
#include "win32/crt_time.h"
#include "win32/ole_date.h"

namespace {

std::int64_t MakeLocalTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = daylightSaving;
  const std::time_t time = std::mktime(&fields);
  if (time == static_cast<std::time_t>(-1)) AfxThrowInvalidArgException();
  return time;
}

// Local calendar fields, checked as CTime's constructor checks them.
std::int64_t FromCheckedFields(int year, int month, int day, int hour, int minute, int second, int daylightSaving) {
  const bool valid = year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 &&
                     minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  if (!valid) AfxThrowInvalidArgException();
  return MakeLocalTime(year, month, day, hour, minute, second, daylightSaving);
}

int LocalField(std::int64_t time, int std::tm::*field, int offset) {
  std::tm fields{};
  const auto value = static_cast<std::time_t>(time);
  if (localtime_r(&value, &fields) == nullptr) return -1;
  return fields.*field + offset;
}

}  // namespace

CTimeSpan::CTimeSpan(LONG days, int hours, int minutes, int seconds)
    : span_(seconds + 60 * (minutes + 60 * (hours + std::int64_t{24} * days))) {}

CString CTimeSpan::Format(LPCTSTR format) const {
  CString text;
  if (format == nullptr) return text;
  for (const char16_t* p = format; *p != u'\0'; ++p) {
    if (*p != u'%' || p[1] == u'\0') {
      text += *p;
      continue;
    }
    switch (*++p) {
      case u'%':
        text += u'%';
        break;
      case u'D':
        text.AppendFormat(u"%I64d", GetDays());
        break;
      case u'H':
        text.AppendFormat(u"%02ld", GetHours());
        break;
      case u'M':
        text.AppendFormat(u"%02ld", GetMinutes());
        break;
      case u'S':
        text.AppendFormat(u"%02ld", GetSeconds());
        break;
      default:
        text += u'%';
        text += *p;
        break;
    }
  }
  return text;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving)
    : time_(FromCheckedFields(year, month, day, hour, minute, second, daylightSaving)) {}

CTime::CTime(WORD dosDate, WORD dosTime, int daylightSaving)
    : time_(MakeLocalTime(1980 + (dosDate >> 9), (dosDate >> 5) & 0xF, dosDate & 0x1F, dosTime >> 11,
                          (dosTime >> 5) & 0x3F, (dosTime & 0x1F) * 2, daylightSaving)) {}

CTime::CTime(const SYSTEMTIME& systemTime, int daylightSaving)
    : time_(systemTime.wYear < 1900
                ? 0
                : FromCheckedFields(systemTime.wYear, systemTime.wMonth, systemTime.wDay, systemTime.wHour,
                                    systemTime.wMinute, systemTime.wSecond, daylightSaving)) {}

CTime::CTime(const FILETIME& fileTime, int daylightSaving) {
  FILETIME local{};
  SYSTEMTIME systemTime{};
  if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &systemTime)) {
    AfxThrowInvalidArgException();
  }
  *this = CTime(systemTime, daylightSaving);
}

CTime CTime::GetCurrentTime() { return CTime(static_cast<std::int64_t>(_time64(nullptr))); }

BOOL CTime::IsValidFILETIME(const FILETIME& fileTime) {
  FILETIME local{};
  SYSTEMTIME systemTime{};
  return FileTimeToLocalFileTime(&fileTime, &local) && FileTimeToSystemTime(&local, &systemTime) &&
         systemTime.wYear >= 1900;
}

std::tm* CTime::GetLocalTm(std::tm* out) const {
  if (out == nullptr) return nullptr;
  const auto value = static_cast<std::time_t>(time_);
  return localtime_r(&value, out);
}

std::tm* CTime::GetGmtTm(std::tm* out) const {
  if (out == nullptr) return nullptr;
  const auto value = static_cast<std::time_t>(time_);
  return gmtime_r(&value, out);
}

bool CTime::GetAsSystemTime(SYSTEMTIME& systemTime) const {
  std::tm fields{};
  if (GetLocalTm(&fields) == nullptr) return false;
  systemTime.wYear = static_cast<WORD>(fields.tm_year + 1900);
  systemTime.wMonth = static_cast<WORD>(fields.tm_mon + 1);
  systemTime.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
  systemTime.wDay = static_cast<WORD>(fields.tm_mday);
  systemTime.wHour = static_cast<WORD>(fields.tm_hour);
  systemTime.wMinute = static_cast<WORD>(fields.tm_min);
  systemTime.wSecond = static_cast<WORD>(fields.tm_sec > 59 ? 59 : fields.tm_sec);
  systemTime.wMilliseconds = 0;
  return true;
}

int CTime::GetYear() const { return LocalField(time_, &std::tm::tm_year, 1900); }
int CTime::GetMonth() const { return LocalField(time_, &std::tm::tm_mon, 1); }
int CTime::GetDay() const { return LocalField(time_, &std::tm::tm_mday, 0); }
int CTime::GetHour() const { return LocalField(time_, &std::tm::tm_hour, 0); }
int CTime::GetMinute() const { return LocalField(time_, &std::tm::tm_min, 0); }
int CTime::GetSecond() const { return LocalField(time_, &std::tm::tm_sec, 0); }
int CTime::GetDayOfWeek() const { return LocalField(time_, &std::tm::tm_wday, 1); }

CString CTime::Format(LPCTSTR format) const {
  std::tm fields{};
  if (format == nullptr || GetLocalTm(&fields) == nullptr) return CString();
  return CString(
      mfc::detail::FormatCalendar(format, mfc::detail::FieldsFromTm(fields), mfc::detail::ZoneFromTm(fields)));
}

CString CTime::FormatGmt(LPCTSTR format) const {
  std::tm fields{};
  if (format == nullptr || GetGmtTm(&fields) == nullptr) return CString();
  return CString(
      mfc::detail::FormatCalendar(format, mfc::detail::FieldsFromTm(fields), mfc::detail::ZoneFromTm(fields)));
}
