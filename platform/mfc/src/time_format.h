// The strftime codes of Microsoft's C runtime in its "C" locale, shared by COleDateTime and
// CTime. Written here rather than taken from glibc's strftime, whose %c, %x, %Y padding and "#"
// flag differ.

#ifndef PLATFORM_MFC_SRC_TIME_FORMAT_H_
#define PLATFORM_MFC_SRC_TIME_FORMAT_H_

#include <string>
#include <string_view>

namespace mfc::detail {

struct CalendarFields {
  long long year;
  int month;  // 1-12
  int day;    // 1-31
  int hour;   // 0-23
  int minute;
  int second;
  int dayOfWeek;  // 0 = Sunday
  int dayOfYear;  // 0 = 1 January
};

struct TimeZoneText {
  bool known = false;
  long offsetSeconds = 0;  // east of UTC
  std::string name;        // "CST"; ASCII
};

// Codes: a A b B c C d D e F g G h H I j m M n p r R S t T u U V w W x X y Y z Z %, with "#"
// (no leading zeros; long forms of %c and %x) and the ignored modifiers E and O. An unknown
// code is copied as it stands.
std::u16string FormatCalendar(std::u16string_view format, const CalendarFields& fields, const TimeZoneText& zone);

// The fields of a broken-down C library time.
CalendarFields FieldsFromTm(const struct ::tm& tm);
TimeZoneText ZoneFromTm(const struct ::tm& tm);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_SRC_TIME_FORMAT_H_
