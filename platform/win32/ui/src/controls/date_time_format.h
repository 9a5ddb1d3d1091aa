// The date and time format strings of the date-time picker ("yyyy-MM-dd", "HH:mm:ss",
// "dd/MM/yyyy", "h:mm:ss tt", 'quoted' literals) and what editing a field does to a
// time. No window: the picker draws and edits through this.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_DATE_TIME_FORMAT_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_DATE_TIME_FORMAT_H_

#include <string>
#include <string_view>
#include <vector>

#include "win32/types.h"

namespace win32::internal {

enum class DateField { kLiteral, kYear, kMonth, kDay, kWeekday, kHour12, kHour24, kMinute, kSecond, kAmPm };

struct FormatPiece {
  DateField field = DateField::kLiteral;
  // The letters' count (yy 2, yyyy 4, MMM 3, ...); the text of a literal.
  int width = 0;
  std::u16string literal;
};

// Splits a format into literals and fields. Letters the format does not know are literal.
std::vector<FormatPiece> ParseDateFormat(std::u16string_view format);

struct FormattedPiece {
  size_t start = 0;
  size_t length = 0;
};

// The text of `time` in `pieces`; `spans`, when given, receives each piece's place in it.
std::u16string FormatDate(const std::vector<FormatPiece>& pieces, const SYSTEMTIME& time,
                          std::vector<FormattedPiece>* spans = nullptr);

// Whether the user edits the piece (weekday names and literals are not edited).
bool IsEditable(const FormatPiece& piece);

// The time with the piece's field moved by `delta` steps, wrapping within the field as
// the picker's arrows do (the day within its month, the year within 1601-9999).
SYSTEMTIME StepField(const SYSTEMTIME& time, DateField field, int delta);
// The time with the field set to `value` as typed (a 12-hour value keeps AM / PM), the
// day brought inside the month; false when the value cannot be the field's.
bool SetField(SYSTEMTIME* time, DateField field, int value);
// Digits a field takes when typed (4 for years with yyyy, else 2).
int TypedDigits(const FormatPiece& piece);

bool IsValidDate(const SYSTEMTIME& time);
int DaysInMonth(int year, int month);
// -1, 0, 1 as a is before, equal to, after b (milliseconds ignored).
int CompareTimes(const SYSTEMTIME& a, const SYSTEMTIME& b);
// The weekday of the date (0 Sunday).
int WeekdayOf(int year, int month, int day);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_DATE_TIME_FORMAT_H_
