/*
 * Expands strftime-style formats into UTF-16 text with built-in English names. FormatCalendar
 * scans for percent codes and gives each to AppendCode, which appends a number or name, or calls
 * FormatCalendar again for composite codes such as %T. Month and weekday index the name tables
 * unchecked, so the fields must be in range: months count from 1, weekdays from Sunday as 0 and
 * days of the year from 0.
 */
#include "time_format.h"

#include <ctime>
#include <string>

namespace mfc::detail {
namespace {

constexpr const char16_t* kWeekdays[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                          u"Thursday", u"Friday", u"Saturday"};
constexpr const char16_t* kMonths[12] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                         u"July",    u"August",   u"September", u"October", u"November", u"December"};

// Rounds down where C++ division rounds towards zero, which matters for years before 0: -1 by 100
// gives -1 instead of 0.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Zero-padded to `width` digits, or with none when the "#" flag asks for no leading zeros.
void AppendNumber(std::u16string& out, long long value, int width, bool noLeadingZeros, char16_t pad = u'0') {
  // The sign is written before the padding and does not count towards the width, so -5 with width
  // 4 becomes "-0005".
  if (value < 0) {
    out += u'-';
    value = -value;
  }
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  if (!noLeadingZeros && static_cast<int>(digits.size()) < width) {
    out.append(static_cast<size_t>(width) - digits.size(), pad);
  }
  out += digits;
}

void AppendAscii(std::u16string& out, std::string_view text) {
  // Going through unsigned char keeps bytes above 127 from being sign-extended into values such as
  // 0xFFE9.
  for (const char c : text) out += static_cast<char16_t>(static_cast<unsigned char>(c));
}

// Weeks in an ISO 8601 year: 53 when it starts on a Thursday, or on a Wednesday in a leap year.
int IsoWeeksInYear(long long year) {
  // Gives the weekday of 31 December of year y, with Sunday as 0. A value of 4 means the year ends
  // on a Thursday, and 3 for the year before means this one starts on a Thursday. The extra + 7
  // keeps the remainder positive for negative years.
  const auto p = [](long long y) { return ((y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400)) % 7 + 7) % 7; };
  return (p(year) == 4 || p(year - 1) == 3) ? 53 : 52;
}

struct IsoWeek {
  long long year;
  int week;
};

IsoWeek IsoWeekOf(const CalendarFields& fields) {
  const int isoWeekday = fields.dayOfWeek == 0 ? 7 : fields.dayOfWeek;  // Monday = 1
  // On Friday 1 January 2021 this is (0 + 1 - 5 + 10) / 7 = 0, so the day belongs to the last week
  // of 2020, week 53. On Tuesday 31 December 2024 it is 374 / 7 = 53 in a year of 52 weeks, so the
  // day falls in week 1 of 2025.
  const int week = (fields.dayOfYear + 1 - isoWeekday + 10) / 7;
  if (week < 1) return {fields.year - 1, IsoWeeksInYear(fields.year - 1)};
  if (week > IsoWeeksInYear(fields.year)) return {fields.year + 1, 1};
  return {fields.year, week};
}

int Hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

void AppendCode(std::u16string& out, char16_t code, bool alternate, const CalendarFields& f, const TimeZoneText& zone) {
  // The flag is not passed on to the inner codes, so %#T still prints its leading zeros.
  const auto recurse = [&](std::u16string_view format) { out += FormatCalendar(format, f, zone); };
  switch (code) {
    case u'a':
      out.append(kWeekdays[f.dayOfWeek], 3);
      break;
    case u'A':
      out += kWeekdays[f.dayOfWeek];
      break;
    case u'b':
    case u'h':
      out.append(kMonths[f.month - 1], 3);
      break;
    case u'B':
      out += kMonths[f.month - 1];
      break;
    case u'c':
      // For %c and %x the "#" flag selects the long form with names instead of dropping zeros.
      recurse(alternate ? u"%A, %B %d, %Y %H:%M:%S" : u"%m/%d/%y %H:%M:%S");
      break;
    case u'C':
      AppendNumber(out, FloorDiv(f.year, 100), 2, alternate);
      break;
    case u'd':
      AppendNumber(out, f.day, 2, alternate);
      break;
    case u'D':
      recurse(u"%m/%d/%y");
      break;
    case u'e':
      AppendNumber(out, f.day, 2, alternate, u' ');
      break;
    case u'F':
      recurse(u"%Y-%m-%d");
      break;
    case u'g':
      // The second remainder keeps the two digits positive for negative years: -1 gives 99.
      AppendNumber(out, (IsoWeekOf(f).year % 100 + 100) % 100, 2, alternate);
      break;
    case u'G':
      AppendNumber(out, IsoWeekOf(f).year, 4, alternate);
      break;
    case u'H':
      AppendNumber(out, f.hour, 2, alternate);
      break;
    case u'I':
      AppendNumber(out, Hour12(f.hour), 2, alternate);
      break;
    case u'j':
      AppendNumber(out, f.dayOfYear + 1, 3, alternate);
      break;
    case u'm':
      AppendNumber(out, f.month, 2, alternate);
      break;
    case u'M':
      AppendNumber(out, f.minute, 2, alternate);
      break;
    case u'n':
      out += u'\n';
      break;
    case u'p':
      out += f.hour < 12 ? u"AM" : u"PM";
      break;
    case u'r':
      recurse(u"%I:%M:%S %p");
      break;
    case u'R':
      recurse(u"%H:%M");
      break;
    case u'S':
      AppendNumber(out, f.second, 2, alternate);
      break;
    case u't':
      out += u'\t';
      break;
    case u'T':
    case u'X':
      recurse(u"%H:%M:%S");
      break;
    case u'u':
      AppendNumber(out, f.dayOfWeek == 0 ? 7 : f.dayOfWeek, 1, alternate);
      break;
    case u'U':
      // Weeks start on Sunday, and days before the first Sunday are in week 0. If 1 January is a
      // Friday, (0 + 7 - 5) / 7 = 0, and the Sunday two days later gives 9 / 7 = 1.
      AppendNumber(out, (f.dayOfYear + 7 - f.dayOfWeek) / 7, 2, alternate);
      break;
    case u'V':
      AppendNumber(out, IsoWeekOf(f).week, 2, alternate);
      break;
    case u'w':
      AppendNumber(out, f.dayOfWeek, 1, alternate);
      break;
    case u'W':
      // The same count with weeks starting on Monday: (dayOfWeek + 6) % 7 renumbers the days so
      // that Monday is 0 and Sunday 6.
      AppendNumber(out, (f.dayOfYear + 7 - (f.dayOfWeek + 6) % 7) / 7, 2, alternate);
      break;
    case u'x':
      recurse(alternate ? u"%A, %B %d, %Y" : u"%m/%d/%y");
      break;
    case u'y':
      AppendNumber(out, (f.year % 100 + 100) % 100, 2, alternate);
      break;
    case u'Y':
      AppendNumber(out, f.year, 4, alternate);
      break;
    case u'z':
      if (zone.known) {
        // The sign is split off first so that hours and minutes divide cleanly. An offset of
        // -12600 seconds is 210 minutes, then 3 * 100 + 30 = 330, printed as "-0330".
        const long minutes = (zone.offsetSeconds < 0 ? -zone.offsetSeconds : zone.offsetSeconds) / 60;
        out += zone.offsetSeconds < 0 ? u'-' : u'+';
        AppendNumber(out, minutes / 60 * 100 + minutes % 60, 4, false);
      }
      break;
    case u'Z':
      if (zone.known) AppendAscii(out, zone.name);
      break;
    case u'%':
      out += u'%';
      break;
    default:
      // An unknown code is written back as it stood, including its "#" flag.
      out += u'%';
      if (alternate) out += u'#';
      out += code;
      break;
  }
}

}  // namespace

std::u16string FormatCalendar(std::u16string_view format, const CalendarFields& fields, const TimeZoneText& zone) {
  std::u16string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // A percent sign at the very end has no code to read, so it is copied as text.
    if (format[i] != u'%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    ++i;
    bool alternate = false;
    if (format[i] == u'#' && i + 1 < format.size()) {
      alternate = true;
      ++i;
    }
    // The E and O modifiers are skipped, so %Ey works like %y. When nothing follows, the letter
    // itself is treated as the code and comes out as unknown text.
    if ((format[i] == u'E' || format[i] == u'O') && i + 1 < format.size()) ++i;
    AppendCode(out, format[i], alternate, fields, zone);
  }
  return out;
}

// A tm counts years from 1900 and months from 0. Its weekday and day of the year already have the
// numbering used here, and a leap second is held at 59.
CalendarFields FieldsFromTm(const struct ::tm& tm) {
  return {tm.tm_year + 1900LL, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec,
          tm.tm_wday,          tm.tm_yday};
}

TimeZoneText ZoneFromTm(const struct ::tm& tm) {
  TimeZoneText zone;
  zone.known = true;
  // The offset is in seconds, positive east of UTC, which gives %z its plus sign there.
  zone.offsetSeconds = tm.tm_gmtoff;
  zone.name = tm.tm_zone != nullptr ? tm.tm_zone : "";
  return zone;
}

}  // namespace mfc::detail
