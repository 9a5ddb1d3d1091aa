#include "account/account_date_texts.h"

#include <cstddef>

namespace {

bool IsDateBlank(WCHAR c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }
bool IsDateDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

// Whether the text begins, after blanks and a sign, with a number other than 0.
bool DateNumberIsZero(const WCHAR* text) {
  while (IsDateBlank(*text)) ++text;
  if (*text == u'+' || *text == u'-') ++text;
  for (; IsDateDigit(*text); ++text) {
    if (*text != u'0') return false;
  }
  return true;
}

// The six parts read as a scan of "%04d%02d%02d%02d%02d%02d" reads them: each skips blanks,
// then takes a sign and digits up to its width; the first part that does not read ends the
// scan, and it and the parts after it stay 0.
struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

DateParts ReadDateParts(const WCHAR* text) {
  DateParts parts;
  int* const fields[] = {&parts.year, &parts.month, &parts.day, &parts.hour, &parts.minute, &parts.second};
  const int widths[] = {4, 2, 2, 2, 2, 2};
  for (std::size_t i = 0; i < 6; ++i) {
    while (IsDateBlank(*text)) ++text;
    int left = widths[i];
    bool negative = false;
    if (*text == u'+' || *text == u'-') {
      negative = *text == u'-';
      ++text;
      --left;
    }
    int value = 0;
    int digits = 0;
    for (; left > 0 && IsDateDigit(*text); --left, ++text, ++digits) value = value * 10 + (*text - u'0');
    if (digits == 0) break;
    *fields[i] = negative ? -value : value;
  }
  return parts;
}

// " AM 09", " PM 12": the hour on a 12-hour clock.
CString TwelveHourText(int hour) {
  CString text;
  if (hour < 12) {
    text.Format(u" AM %02d", hour == 0 ? 12 : hour);
  } else {
    text.Format(u" PM %02d", hour == 12 ? 12 : hour - 12);
  }
  return text;
}

}  // namespace

CString FormatDateTimeByType(const WCHAR* digits, unsigned type) {
  if (digits == nullptr || DateNumberIsZero(digits)) return CString();
  CString copy(digits);
  if (copy.GetLength() <= 14) {
    while (copy.GetLength() < 14) copy += u'0';
  } else {
    copy = copy.Left(14);
  }
  const DateParts p = ReadDateParts(digits);
  CString text;
  switch (type) {
    case 0:
    case 7:
      text.Format(u"%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
      break;
    case 1:
      text.Format(u"%04d-%02d", p.year, p.month);
      break;
    case 2:
      text.Format(u"%04d-%02d-%02d", p.year, p.month, p.day);
      break;
    case 3:
      text.Format(u"%02d:%02d:%02d", p.hour, p.minute, p.second);
      break;
    case 4:
      text.Format(u"%02d-%02d-%04d", p.day, p.month, p.year);
      break;
    case 5:
      text.Format(u"%02d-%02d-%04d", p.month, p.day, p.year);
      break;
    case 6:
      text.Format(u"%s:%02d:%02d", TwelveHourText(p.hour), p.minute, p.second);
      break;
    case 8:
      text.Format(u"%04d-%02d-%02d %s:%02d:%02d", p.year, p.month, p.day, TwelveHourText(p.hour), p.minute, p.second);
      break;
    case 9:
      text.Format(u"%02d-%02d-%04d %02d:%02d:%02d", p.day, p.month, p.year, p.hour, p.minute, p.second);
      break;
    case 10:
      text.Format(u"%02d-%02d-%04d %s:%02d:%02d", p.day, p.month, p.year, TwelveHourText(p.hour), p.minute, p.second);
      break;
    case 11:
      text.Format(u"%02d-%02d-%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute, p.second);
      break;
    case 12:
      text.Format(u"%02d-%02d-%04d %s:%02d:%02d", p.month, p.day, p.year, TwelveHourText(p.hour), p.minute, p.second);
      break;
    case 13:
      text.Format(u"%04d-%02d-%02d %02d:%02d", p.year, p.month, p.day, p.hour, p.minute);
      break;
    default:
      text = copy;
      break;
  }
  return text;
}

COleDateTime ParseDateTimeDigits(const WCHAR* digits) {
  // Parts that name a real moment read as the conversion of their form 0 would read them,
  // without the text; anything else takes the conversion's own road and its failures.
  if (digits != nullptr && !DateNumberIsZero(digits)) {
    const DateParts p = ReadDateParts(digits);
    if (p.year >= 100 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= 31 && p.hour >= 0 &&
        p.hour <= 23 && p.minute >= 0 && p.minute <= 59 && p.second >= 0 && p.second <= 59) {
      COleDateTime date;
      if (date.SetDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second) == 0) return date;
    }
  }
  const CString text = FormatDateTimeByType(digits, 0);
  COleDateTime date;
  date.ParseDateTime(text.GetString(), 0, LANG_USER_DEFAULT);
  return date;
}
