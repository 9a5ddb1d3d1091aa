// FormatDateTimeByType: the one display form of the servers' date-time texts, fourteen
// digits read as year (4), month, day, hour, minute and second (2 each), so that every pane
// library shows a date alike. `type` picks the layout (kDateTime... below); a type above 13
// has no layout and gives the text itself, padded with "0" to 14 characters or cut to 14.
//
// A null text, or one whose leading number is 0, gives the empty text. The fields are read
// from the start; a field cut short by the end of the text, or by a character that is not a
// digit, takes the digits it has and the fields after it are 0; digits after the fourteenth
// are ignored. The 12-hour forms show " AM hh" or " PM hh" in place of the hour, hours 0
// and 12 as 12.
//
// Header-only, stateless; any thread. One of the shared protocol headers (torvi_protocol).

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_FORMAT_DATE_TIME_BY_TYPE_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_FORMAT_DATE_TIME_BY_TYPE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

enum : unsigned {
  kDateTimeFull = 0,           // yyyy-mm-dd hh:mm:ss
  kDateTimeYearMonth = 1,      // yyyy-mm
  kDateTimeDate = 2,           // yyyy-mm-dd
  kDateTimeTime = 3,           // hh:mm:ss
  kDateTimeDayMonthYear = 4,   // dd-mm-yyyy
  kDateTimeMonthDayYear = 5,   // mm-dd-yyyy
  kDateTimeTime12 = 6,         // AM hh:mm:ss
  kDateTimeFullAlso = 7,       // as 0
  kDateTimeFull12 = 8,         // yyyy-mm-dd AM hh:mm:ss
  kDateTimeDayFirst = 9,       // dd-mm-yyyy hh:mm:ss
  kDateTimeDayFirst12 = 10,    // dd-mm-yyyy AM hh:mm:ss
  kDateTimeMonthFirst = 11,    // mm-dd-yyyy hh:mm:ss
  kDateTimeMonthFirst12 = 12,  // mm-dd-yyyy AM hh:mm:ss
  kDateTimeToMinute = 13,      // yyyy-mm-dd hh:mm
};

namespace torviapi_date_time_detail {

inline bool IsBlank(WCHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
inline bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

// Whether the text starts (after blanks and a sign) with a number other than 0.
inline bool LeadingNumberIsNonZero(LPCWSTR text) {
  while (IsBlank(*text)) ++text;
  if (*text == u'+' || *text == u'-') ++text;
  for (; IsDigit(*text); ++text) {
    if (*text != u'0') return true;
  }
  return false;
}

struct DateTimeFields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

inline DateTimeFields ReadFields(LPCWSTR text) {
  DateTimeFields fields;
  int* const targets[] = {&fields.year, &fields.month, &fields.day, &fields.hour, &fields.minute, &fields.second};
  const int widths[] = {4, 2, 2, 2, 2, 2};
  for (int field = 0; field < 6; ++field) {
    int read = 0;
    for (; read < widths[field] && IsDigit(*text); ++read, ++text)
      *targets[field] = *targets[field] * 10 + (*text - u'0');
    if (read < widths[field]) break;
  }
  return fields;
}

inline CString TwelveHourText(int hour) {
  CString text;
  if (hour < 12) {
    text.Format(u" AM %02d", hour == 0 ? 12 : hour);
  } else {
    text.Format(u" PM %02d", hour == 12 ? 12 : hour - 12);
  }
  return text;
}

}  // namespace torviapi_date_time_detail

inline CString FormatDateTimeByType(LPCWSTR text, unsigned type) {
  namespace detail = torviapi_date_time_detail;
  CString result;
  if (text == nullptr || !detail::LeadingNumberIsNonZero(text)) return result;
  if (type > kDateTimeToMinute) {
    result = text;
    if (result.GetLength() > 14) return result.Left(14);
    while (result.GetLength() < 14) result += u'0';
    return result;
  }
  const detail::DateTimeFields f = detail::ReadFields(text);
  switch (type) {
    case kDateTimeYearMonth:
      result.Format(u"%04d-%02d", f.year, f.month);
      break;
    case kDateTimeDate:
      result.Format(u"%04d-%02d-%02d", f.year, f.month, f.day);
      break;
    case kDateTimeTime:
      result.Format(u"%02d:%02d:%02d", f.hour, f.minute, f.second);
      break;
    case kDateTimeDayMonthYear:
      result.Format(u"%02d-%02d-%04d", f.day, f.month, f.year);
      break;
    case kDateTimeMonthDayYear:
      result.Format(u"%02d-%02d-%04d", f.month, f.day, f.year);
      break;
    case kDateTimeTime12:
      result.Format(u"%s:%02d:%02d", detail::TwelveHourText(f.hour), f.minute, f.second);
      break;
    case kDateTimeFull12:
      result.Format(u"%04d-%02d-%02d %s:%02d:%02d", f.year, f.month, f.day, detail::TwelveHourText(f.hour), f.minute,
                    f.second);
      break;
    case kDateTimeDayFirst:
      result.Format(u"%02d-%02d-%04d %02d:%02d:%02d", f.day, f.month, f.year, f.hour, f.minute, f.second);
      break;
    case kDateTimeDayFirst12:
      result.Format(u"%02d-%02d-%04d %s:%02d:%02d", f.day, f.month, f.year, detail::TwelveHourText(f.hour), f.minute,
                    f.second);
      break;
    case kDateTimeMonthFirst:
      result.Format(u"%02d-%02d-%04d %02d:%02d:%02d", f.month, f.day, f.year, f.hour, f.minute, f.second);
      break;
    case kDateTimeMonthFirst12:
      result.Format(u"%02d-%02d-%04d %s:%02d:%02d", f.month, f.day, f.year, detail::TwelveHourText(f.hour), f.minute,
                    f.second);
      break;
    case kDateTimeToMinute:
      result.Format(u"%04d-%02d-%02d %02d:%02d", f.year, f.month, f.day, f.hour, f.minute);
      break;
    default:  // 0 and 7
      result.Format(u"%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
      break;
  }
  return result;
}

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_FORMAT_DATE_TIME_BY_TYPE_H_
