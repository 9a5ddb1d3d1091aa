/*
 * Turns a format string into pieces, writes a time through those pieces, and works out what an
 * arrow step or a typed number does to one field. The pieces from ParseDateFormat drive
 * FormatDate, whose spans run parallel to them, so an index into one list fits the other. Edits go
 * through StepField or SetField, which work on a copy and finish by bringing the day inside its
 * month and refreshing the weekday. Nothing is kept between calls; the user's locale is asked only
 * for the AM and PM marks.
 */
#include "date_time_format.h"

#include <algorithm>
#include <array>

#include "win32/locale.h"

namespace win32::internal {
namespace {

// Month and weekday names are these English ones whatever the locale; index 0 is January here and
// Sunday below, as WeekdayOf counts.
constexpr std::array<const char16_t*, 12> kMonths = {u"January",   u"February", u"March",    u"April",
                                                     u"May",       u"June",     u"July",     u"August",
                                                     u"September", u"October",  u"November", u"December"};
constexpr std::array<const char16_t*, 7> kWeekdays = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                      u"Thursday", u"Friday", u"Saturday"};

// The years that validation, stepping and typing agree on; SYSTEMTIME starts at 1601 too.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;

// Pads with zeros on the left and never cuts: 7 in width 2 gives "07", while 2024 in width 1 stays
// "2024".
std::u16string Digits(int value, int width) {
  std::u16string text;
  const std::string digits = std::to_string(value);
  for (size_t i = digits.size(); i < static_cast<size_t>(width); ++i) text.push_back(u'0');
  for (char c : digits) text.push_back(static_cast<char16_t>(c));
  return text;
}

std::u16string LocaleText(LCTYPE type, const char16_t* fallback) {
  WCHAR buffer[16] = {};
  // The fallback serves only when the call fails, which includes a text too long for the buffer.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 16) > 0) return buffer;
  return fallback;
}

struct Letter {
  char16_t letter;
  // The field by count of letters: 1, 2, 3, 4 or more.
  std::array<DateField, 4> by_count;
};

// Only `d` changes its meaning with the count: d and dd are the day, ddd and dddd the weekday.
// Letters are case-sensitive, so M is the month and m the minute.
constexpr std::array<Letter, 8> kLetters = {{
    {u'y', {DateField::kYear, DateField::kYear, DateField::kYear, DateField::kYear}},
    {u'M', {DateField::kMonth, DateField::kMonth, DateField::kMonth, DateField::kMonth}},
    {u'd', {DateField::kDay, DateField::kDay, DateField::kWeekday, DateField::kWeekday}},
    {u'h', {DateField::kHour12, DateField::kHour12, DateField::kHour12, DateField::kHour12}},
    {u'H', {DateField::kHour24, DateField::kHour24, DateField::kHour24, DateField::kHour24}},
    {u'm', {DateField::kMinute, DateField::kMinute, DateField::kMinute, DateField::kMinute}},
    {u's', {DateField::kSecond, DateField::kSecond, DateField::kSecond, DateField::kSecond}},
    {u't', {DateField::kAmPm, DateField::kAmPm, DateField::kAmPm, DateField::kAmPm}},
}};

}  // namespace

std::vector<FormatPiece> ParseDateFormat(std::u16string_view format) {
  std::vector<FormatPiece> pieces;
  // Joins neighbouring literal text into one piece, so an unknown letter next to a quoted word
  // does not split it; empty text adds no piece.
  auto literal = [&pieces](std::u16string_view text) {
    if (text.empty()) return;
    if (pieces.empty() || pieces.back().field != DateField::kLiteral) pieces.push_back({});
    pieces.back().literal += text;
  };
  for (size_t i = 0; i < format.size();) {
    const char16_t c = format[i];
    if (c == u'\'') {
      // A quoted literal; two quotes stand for one, inside or outside quotes.
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        literal(u"'");
        i += 2;
        continue;
      }
      std::u16string quoted;
      size_t j = i + 1;
      for (; j < format.size(); ++j) {
        if (format[j] != u'\'') {
          quoted.push_back(format[j]);
        } else if (j + 1 < format.size() && format[j + 1] == u'\'') {
          quoted.push_back(u'\'');
          ++j;
        } else {
          break;
        }
      }
      literal(quoted);
      // Steps past the closing quote. Without one, j is at the end of the format, so the rest of
      // it became literal and the loop stops.
      i = j + 1;
      continue;
    }
    auto known = std::find_if(kLetters.begin(), kLetters.end(), [c](const Letter& l) { return l.letter == c; });
    if (known == kLetters.end()) {
      literal(format.substr(i, 1));
      ++i;
      continue;
    }
    size_t count = 1;
    while (i + count < format.size() && format[i + count] == c) ++count;
    FormatPiece piece;
    // Longer runs pick the field of four letters, but the width keeps the real count: "ddddd" is a
    // weekday of width 5, written in full.
    piece.field = known->by_count[std::min<size_t>(count, 4) - 1];
    piece.width = static_cast<int>(count);
    pieces.push_back(piece);
    i += count;
  }
  return pieces;
}

std::u16string FormatDate(const std::vector<FormatPiece>& pieces, const SYSTEMTIME& t,
                          std::vector<FormattedPiece>* spans) {
  std::u16string text;
  if (spans) spans->clear();
  for (const FormatPiece& p : pieces) {
    const size_t start = text.size();
    const bool two = p.width >= 2;
    switch (p.field) {
      case DateField::kLiteral:
        text += p.literal;
        break;
      case DateField::kYear:
        // For 2024, y gives "4", yy "24", and three or more letters "2024".
        if (p.width == 1) {
          text += Digits(t.wYear % 10, 1);
        } else if (p.width == 2) {
          text += Digits(t.wYear % 100, 2);
        } else {
          text += Digits(t.wYear, 4);
        }
        break;
      case DateField::kMonth:
        if (p.width >= 3) {
          // Adding 11 maps 1 to 0 and 12 to 11 and keeps the index inside the array even for month
          // 0.
          const std::u16string name = kMonths[static_cast<size_t>((t.wMonth + 11) % 12)];
          text += p.width == 3 ? name.substr(0, 3) : name;
        } else {
          text += Digits(t.wMonth, two ? 2 : 1);
        }
        break;
      case DateField::kDay:
        text += Digits(t.wDay, two ? 2 : 1);
        break;
      case DateField::kWeekday: {
        // The weekday is worked out from the date, so a stale wDayOfWeek does not show. The month
        // must be 1 to 12 here, as it indexes a table.
        const std::u16string name = kWeekdays[static_cast<size_t>(WeekdayOf(t.wYear, t.wMonth, t.wDay))];
        text += p.width == 3 ? name.substr(0, 3) : name;
        break;
      }
      case DateField::kHour12:
        // Hours 0 and 12 are both written 12; 13 becomes 1.
        text += Digits(t.wHour % 12 == 0 ? 12 : t.wHour % 12, two ? 2 : 1);
        break;
      case DateField::kHour24:
        text += Digits(t.wHour, two ? 2 : 1);
        break;
      case DateField::kMinute:
        text += Digits(t.wMinute, two ? 2 : 1);
        break;
      case DateField::kSecond:
        text += Digits(t.wSecond, two ? 2 : 1);
        break;
      case DateField::kAmPm: {
        const std::u16string mark = t.wHour < 12 ? LocaleText(LOCALE_S1159, u"AM") : LocaleText(LOCALE_S2359, u"PM");
        text += p.width == 1 ? mark.substr(0, 1) : mark;
        break;
      }
    }
    // Each piece gets a span, even one of length 0, to keep the two lists in step.
    if (spans) spans->push_back({start, text.size() - start});
  }
  return text;
}

bool IsEditable(const FormatPiece& piece) {
  return piece.field != DateField::kLiteral && piece.field != DateField::kWeekday;
}

// A year of three letters also takes four digits, as FormatDate writes it with four. A month shown
// by name is typed as a number of two digits.
int TypedDigits(const FormatPiece& piece) { return piece.field == DateField::kYear && piece.width > 2 ? 4 : 2; }

namespace {
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

// A month outside 1 to 12 has 0 days, so no day can be valid in it.
int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// The weekday and milliseconds are not looked at.
bool IsValidDate(const SYSTEMTIME& t) {
  return t.wYear >= kFirstYear && t.wYear <= kLastYear && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
         t.wDay <= DaysInMonth(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60;
}

int WeekdayOf(int year, int month, int day) {
  // Sakamoto's method.
  static constexpr std::array<int, 12> kOffsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count as the end of the year before, which puts the leap day last. For 29
  // February 2024 the sum is 2023 + 505 - 20 + 5 + 3 + 29 = 2545, and 2545 % 7 = 4, a Thursday.
  if (month < 3) --year;
  const int days = year + year / 4 - year / 100 + year / 400 + kOffsets[static_cast<size_t>(month - 1)] + day;
  return days % 7;
}

int CompareTimes(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  // Arrays compare element by element, so the largest unit comes first; the weekday is left out as
  // it follows from the date.
  const std::array<int, 6> x = {a.wYear, a.wMonth, a.wDay, a.wHour, a.wMinute, a.wSecond};
  const std::array<int, 6> y = {b.wYear, b.wMonth, b.wDay, b.wHour, b.wMinute, b.wSecond};
  return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {

int Wrap(int value, int low, int high) {
  const int span = high - low + 1;
  // The remainder of a negative number is negative in C++, hence the added span. Stepping month 1
  // down gives value 0: -1 % 12 + 12 = 11, so the result is 12.
  return low + ((value - low) % span + span) % span;
}

void FixDay(SYSTEMTIME* t) {
  // 31 January moved to February 2024 becomes the 29th; moving back to January leaves it at 29.
  t->wDay = static_cast<WORD>(std::min<int>(t->wDay, DaysInMonth(t->wYear, t->wMonth)));
  t->wDayOfWeek = static_cast<WORD>(WeekdayOf(t->wYear, t->wMonth, t->wDay));
}

}  // namespace

SYSTEMTIME StepField(const SYSTEMTIME& time, DateField field, int delta) {
  SYSTEMTIME t = time;
  switch (field) {
    case DateField::kYear:
      t.wYear = static_cast<WORD>(Wrap(t.wYear + delta, kFirstYear, kLastYear));
      break;
    case DateField::kMonth:
      t.wMonth = static_cast<WORD>(Wrap(t.wMonth + delta, 1, 12));
      break;
    case DateField::kDay:
      t.wDay = static_cast<WORD>(Wrap(t.wDay + delta, 1, DaysInMonth(t.wYear, t.wMonth)));
      break;
    case DateField::kHour12:
    case DateField::kHour24:
      // Steps over all 24 hours even in a 12-hour field, so 11 AM goes up to 12 PM. Passing
      // midnight does not change the day.
      t.wHour = static_cast<WORD>(Wrap(t.wHour + delta, 0, 23));
      break;
    case DateField::kMinute:
      t.wMinute = static_cast<WORD>(Wrap(t.wMinute + delta, 0, 59));
      break;
    case DateField::kSecond:
      t.wSecond = static_cast<WORD>(Wrap(t.wSecond + delta, 0, 59));
      break;
    case DateField::kAmPm:
      // Adding 12 hours swaps the halves of the day, so the direction and size of `delta` do not
      // matter.
      t.wHour = static_cast<WORD>((t.wHour + 12) % 24);
      break;
    default:
      break;
  }
  FixDay(&t);
  return t;
}

bool SetField(SYSTEMTIME* time, DateField field, int value) {
  // Work on a copy leaves the caller's time untouched when the value is refused.
  SYSTEMTIME t = *time;
  switch (field) {
    case DateField::kYear:
      // Years below 100 belong to this century: 24 becomes 2024 and 99 becomes 2099. From 100 to
      // 1600 they are refused.
      if (value < 100) value += 2000;
      if (value < kFirstYear || value > kLastYear) return false;
      t.wYear = static_cast<WORD>(value);
      break;
    case DateField::kMonth:
      if (value < 1 || value > 12) return false;
      t.wMonth = static_cast<WORD>(value);
      break;
    case DateField::kDay:
      if (value < 1 || value > DaysInMonth(t.wYear, t.wMonth)) return false;
      t.wDay = static_cast<WORD>(value);
      break;
    case DateField::kHour12:
      if (value < 1 || value > 12) return false;
      // Typed 12 counts as 0 before the half of the day is added: 12 gives hour 0 in the morning
      // and 12 in the afternoon, and 3 in the afternoon gives 15.
      t.wHour = static_cast<WORD>(value % 12 + (t.wHour >= 12 ? 12 : 0));
      break;
    case DateField::kHour24:
      if (value > 23) return false;
      t.wHour = static_cast<WORD>(value);
      break;
    case DateField::kMinute:
      if (value > 59) return false;
      t.wMinute = static_cast<WORD>(value);
      break;
    case DateField::kSecond:
      if (value > 59) return false;
      t.wSecond = static_cast<WORD>(value);
      break;
    default:
      return false;
  }
  FixDay(&t);
  *time = t;
  return true;
}

}  // namespace win32::internal
