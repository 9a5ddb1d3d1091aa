/*
 * Converts between OLE dates, SYSTEMTIME, FILETIME and date text, and reads the clock. The
 * calendar conversions meet in a count of days from 1970-01-01 plus seconds of the day;
 * DaysFromCivil and CivilFromDays translate the days, and fixed offsets lead on to the OLE and
 * FILETIME starting points. VarDateFromStr sends text through Tokenize, then TakeClock and
 * TakeMeridiem, which mark the tokens they use, and ReadCalendar reads the date from the numbers
 * left over. Ranges are checked before a result is written, so a failed conversion leaves the
 * output alone.
 */
#include "win32/ole_date.h"

#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/time.h"

namespace {

constexpr long long kOleDayOfUnixEpoch = 25569;  // 1970-01-01 counted from 1899-12-30
constexpr long long kSecondsPerDay = 86400;
constexpr long long kTicksPerSecond = 10000000;  // FILETIME ticks are 100 ns
constexpr long long kSecondsFrom1601To1970 = 11644473600LL;
constexpr long long kMaxFileTimeTicks = 0x7FFFFFFFFFFFFFFFLL;

// Days from 1970-01-01 in the proleptic Gregorian calendar, which is also what OLE dates use
// for years before the calendar reform.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
  // Years run from March here: January and February are months 10 and 11 of the year before. The
  // leap day then falls at the end of a year and needs no special case.
  year -= month <= 2 ? 1 : 0;
  // An era is 400 years, or 146097 days. Subtracting 399 first rounds a negative year down, so
  // yearOfEra stays in 0 to 399.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92. For
  // 2000-03-01 the day of the era is 0, so the result is 5 * 146097 - 719468 = 11017.
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

struct CivilDate {
  long long year;
  unsigned month;
  unsigned day;
};

// The inverse of DaysFromCivil, with the same March-based year: 11017 becomes 730485, which is day
// 0 of era 5, hence 1 March 2000.
CivilDate CivilFromDays(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives the year. The last term
  // keeps the final day of the era, 146096, in year 399.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  return {static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysInMonth(long long year, unsigned month) {
  static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// 0 = Sunday.
WORD WeekdayFromUnixDays(long long days) { return static_cast<WORD>(((days % 7) + 7 + 4) % 7); }

// The month is tested first because DaysInMonth uses it as an index.
bool ValidCalendarFields(long long year, long long month, long long day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, static_cast<unsigned>(month));
}

bool ValidClockFields(long long hour, long long minute, long long second) {
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// The integer part of a DATE is the day, the fraction (taken without its sign) the time.
DATE ComposeDate(long long oleDay, long long secondsOfDay) {
  const double time = static_cast<double>(secondsOfDay) / kSecondsPerDay;
  const auto day = static_cast<double>(oleDay);
  // Below zero the time is subtracted: 6:00 on day -1 is -1.25, which reads back as day -1 and a
  // quarter of a day.
  return oleDay >= 0 ? day + time : day - time;
}

// `secondsOfDay` must be 0 to 86399; times before 1970 are expressed by a negative `unixDays`.
void FillSystemTime(long long unixDays, long long secondsOfDay, WORD milliseconds, SYSTEMTIME* out) {
  const CivilDate date = CivilFromDays(unixDays);
  out->wYear = static_cast<WORD>(date.year);
  out->wMonth = static_cast<WORD>(date.month);
  out->wDay = static_cast<WORD>(date.day);
  out->wDayOfWeek = WeekdayFromUnixDays(unixDays);
  out->wHour = static_cast<WORD>(secondsOfDay / 3600);
  out->wMinute = static_cast<WORD>(secondsOfDay / 60 % 60);
  out->wSecond = static_cast<WORD>(secondsOfDay % 60);
  out->wMilliseconds = milliseconds;
}

// The process's one wall clock, which a test's virtual time replaces.
timespec WallClockNow() {
  const base::Time now = base::Time::Now();
  const time_t seconds = now.ToTimeT();
  const auto micros = (now - base::Time::FromTimeT(seconds)).InMicroseconds();
  return timespec{seconds, static_cast<long>(micros * 1000)};
}

void FillFromTm(const std::tm& tm, long nanoseconds, SYSTEMTIME* out) {
  out->wYear = static_cast<WORD>(tm.tm_year + 1900);
  out->wMonth = static_cast<WORD>(tm.tm_mon + 1);
  out->wDay = static_cast<WORD>(tm.tm_mday);
  out->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  out->wHour = static_cast<WORD>(tm.tm_hour);
  out->wMinute = static_cast<WORD>(tm.tm_min);
  // A leap second reads as the last second of the minute, which SYSTEMTIME can hold.
  out->wSecond = static_cast<WORD>(tm.tm_sec > 59 ? 59 : tm.tm_sec);
  out->wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
}

// A stamp with its top bit set comes out negative, and the callers test for that.
long long FileTimeTicks(const FILETIME& time) {
  return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

FILETIME FileTimeFromTicks(long long ticks) {
  const auto value = static_cast<unsigned long long>(ticks);
  return {static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

// ---- text parsing ---------------------------------------------------------------------------

enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

struct LocaleDateText {
  DateOrder order = DateOrder::kMonthDayYear;
  std::u16string am;  // the locale's designators, lower case; empty when they are "AM"/"PM"
  std::u16string pm;
};

// The length counts the terminator, so 1 is an empty field. A failed call gives empty text too, as
// for a field too long for the buffer.
std::u16string LocaleDateField(LCID locale, LCTYPE type) {
  WCHAR buffer[32];
  const int length = GetLocaleInfoW(locale, type, buffer, _countof(buffer));
  return length > 1 ? std::u16string(buffer, static_cast<size_t>(length - 1)) : std::u16string();
}

LocaleDateText ReadLocale(LCID locale) {
  LocaleDateText text;
  const std::u16string order = LocaleDateField(locale, LOCALE_IDATE);
  // Any other value, or none, leaves the month first.
  if (order == u"1") text.order = DateOrder::kDayMonthYear;
  if (order == u"2") text.order = DateOrder::kYearMonthDay;
  for (auto [type, designator] : {std::pair{LOCALE_S1159, &text.am}, std::pair{LOCALE_S2359, &text.pm}}) {
    std::u16string value = LocaleDateField(locale, type);
    // StartsWithDesignator lowers only the text, so the designator must be lower case already.
    for (char16_t& c : value) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    // Plain am and pm stay empty here and are read as ordinary words, which Tokenize takes whole.
    if (value != u"am" && value != u"pm") *designator = value;
  }
  return text;
}

struct Token {
  enum class Kind { kNumber, kWord, kColon };
  explicit Token(Kind tokenKind, std::u16string tokenWord = {}) : kind(tokenKind), word(std::move(tokenWord)) {}

  Kind kind;
  long long value = 0;  // numbers
  // Counts leading zeros too, so 05 has two. The length helps to tell a year from a day.
  int digits = 0;       // numbers
  std::u16string word;  // words, lower case
  bool used = false;
};

constexpr int kMaxDigits = 9;

// Skipped without leaving a token, so 1/2/2020, 1-2-2020 and 1.2.2020 read alike.
bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'-' || c == u'/' || c == u'.' || c == u','; }

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// The locale's designator when the text continues with it; matched without case.
bool StartsWithDesignator(std::u16string_view text, std::u16string_view designator) {
  if (designator.empty() || text.size() < designator.size()) return false;
  for (size_t i = 0; i < designator.size(); ++i) {
    if (AsciiLower(text[i]) != designator[i]) return false;
  }
  return true;
}

// nullopt for a character that no date text contains.
std::optional<std::vector<Token>> Tokenize(std::u16string_view text, const LocaleDateText& locale) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    // Designators go first because they may hold dots or non-ASCII letters, which the branches
    // below would skip or refuse. They come out as plain am or pm, so later steps know one
    // spelling.
    if (StartsWithDesignator(text.substr(i), locale.am)) {
      tokens.emplace_back(Token::Kind::kWord, u"am");
      i += locale.am.size();
    } else if (StartsWithDesignator(text.substr(i), locale.pm)) {
      tokens.emplace_back(Token::Kind::kWord, u"pm");
      i += locale.pm.size();
    } else if (IsSeparator(c)) {
      ++i;
    } else if (c == u':') {
      tokens.emplace_back(Token::Kind::kColon);
      ++i;
    } else if (c >= u'0' && c <= u'9') {
      Token number(Token::Kind::kNumber);
      for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // The value stops growing after ten digits and so cannot overflow, while the count goes
        // on, so a longer number is still known to be too long.
        if (number.digits < kMaxDigits + 1) number.value = number.value * 10 + (text[i] - u'0');
        ++number.digits;
      }
      tokens.push_back(number);
    } else if (IsAsciiLetter(c)) {
      Token word(Token::Kind::kWord);
      for (; i < text.size() && IsAsciiLetter(text[i]); ++i) word.word += AsciiLower(text[i]);
      tokens.push_back(word);
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

constexpr std::u16string_view kMonthNames[12] = {u"january",   u"february", u"march",    u"april",
                                                 u"may",       u"june",     u"july",     u"august",
                                                 u"september", u"october",  u"november", u"december"};
constexpr std::u16string_view kWeekdayNames[7] = {u"sunday",   u"monday", u"tuesday", u"wednesday",
                                                  u"thursday", u"friday", u"saturday"};

// A full name or its first three letters.
bool NameMatches(std::u16string_view word, std::u16string_view name) {
  // "mar" and "march" match, "sept" does not.
  return word == name || (word.size() == 3 && name.substr(0, 3) == word);
}

int MonthFromWord(std::u16string_view word) {
  for (int i = 0; i < 12; ++i) {
    if (NameMatches(word, kMonthNames[i])) return i + 1;
  }
  return 0;
}

bool IsWeekdayWord(std::u16string_view word) {
  for (const auto name : kWeekdayNames) {
    if (NameMatches(word, name)) return true;
  }
  return false;
}

// Holds what the text said, unchecked; ParseDateText tests the ranges at the end.
struct ParsedClock {
  bool present = false;
  long long hour = 0;
  long long minute = 0;
  long long second = 0;
};

struct ParsedCalendar {
  bool present = false;
  long long year = 0;
  long long month = 0;
  long long day = 0;
};

struct NumberField {
  long long value;
  int digits;
};

// A used token does not count, so no number serves both as a time and as a date. An index past the
// end gives false, which lets callers look ahead freely.
bool IsNumber(const std::vector<Token>& tokens, size_t i) {
  return i < tokens.size() && tokens[i].kind == Token::Kind::kNumber && !tokens[i].used;
}

// h:mm or h:mm:ss. False when a colon stands where no time can be read.
bool TakeClock(std::vector<Token>& tokens, ParsedClock& clock) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Kind::kColon) continue;
    // Only one time is allowed, and its colon needs a free number on both sides.
    if (clock.present || i == 0 || !IsNumber(tokens, i - 1) || !IsNumber(tokens, i + 1)) {
      return false;
    }
    clock.present = true;
    clock.hour = tokens[i - 1].value;
    clock.minute = tokens[i + 1].value;
    tokens[i - 1].used = tokens[i].used = tokens[i + 1].used = true;
    if (i + 2 < tokens.size() && tokens[i + 2].kind == Token::Kind::kColon) {
      if (!IsNumber(tokens, i + 3)) return false;
      clock.second = tokens[i + 3].value;
      tokens[i + 2].used = tokens[i + 3].used = true;
      // Steps over the second colon, which would otherwise look like another time. For 10:30:15
      // the first colon is at 1 and the seconds at 4, and the loop goes on at 5.
      i += 3;
    } else {
      i += 1;
    }
  }
  return true;
}

// AM or PM before or after the time; "9 PM" is a time on its own.
bool TakeMeridiem(std::vector<Token>& tokens, ParsedClock& clock) {
  bool seen = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    if (token.kind != Token::Kind::kWord || (token.word != u"am" && token.word != u"pm")) {
      continue;
    }
    if (seen) return false;
    seen = true;
    token.used = true;
    // Relies on TakeClock having run. Without a colon time, the number right before the word is
    // the hour, so "9 PM" works and "PM 9" does not.
    if (!clock.present) {
      if (i == 0 || !IsNumber(tokens, i - 1)) return false;
      clock.present = true;
      clock.hour = tokens[i - 1].value;
      tokens[i - 1].used = true;
    }
    // 12 am becomes 0, 12 pm stays 12 and 9 pm becomes 21. An hour such as 13 is refused with
    // either word.
    if (clock.hour > 12) return false;
    if (token.word == u"pm" && clock.hour < 12) clock.hour += 12;
    if (token.word == u"am" && clock.hour == 12) clock.hour = 0;
  }
  return true;
}

// Years of one or two digits split at 30: 29 is 2029 and 30 is 1930. Longer ones are taken as
// written, so 0029 stays 29 and is later refused as an overflow.
long long ExpandYear(const NumberField& year) {
  if (year.digits > 2) return year.value;
  return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

bool IsYearShaped(const NumberField& field) { return field.digits > 2 || field.value > 31; }

long long CurrentYear() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wYear;
}

// Fills the calendar from the numbers left over after the time, read in the locale's order
// unless the year is plainly written first.
bool ReadCalendar(const std::vector<NumberField>& numbers, int monthFromName, DateOrder order,
                  ParsedCalendar& calendar) {
  calendar.present = true;
  if (monthFromName != 0) {
    calendar.month = monthFromName;
    if (numbers.size() == 1) {
      // "March 2020" is the first of that month, "March 5" that day in the current year.
      const bool isYear = IsYearShaped(numbers[0]);
      calendar.year = isYear ? ExpandYear(numbers[0]) : CurrentYear();
      calendar.day = isYear ? 1 : numbers[0].value;
      return true;
    }
    // A month name alone is refused here, as are three numbers beside it.
    if (numbers.size() != 2) return false;
    // Only the length counts here: "2020 March 5" starts with the year, while in "5 March 20" the
    // first number is the day and 20 becomes 2020.
    const bool yearFirst = numbers[0].digits > 2;
    calendar.year = ExpandYear(numbers[yearFirst ? 0 : 1]);
    calendar.day = numbers[yearFirst ? 1 : 0].value;
    return true;
  }

  bool yearFirst = false;
  if (numbers.size() == 3) {
    // A locale with the year first still reads 3/5/2020 as month, day, year, because the last
    // number can only be a year.
    yearFirst = IsYearShaped(numbers[0]) || (order == DateOrder::kYearMonthDay && !IsYearShaped(numbers[2]));
    if (yearFirst) {
      calendar.year = ExpandYear(numbers[0]);
      calendar.month = numbers[1].value;
      calendar.day = numbers[2].value;
    } else {
      const bool dayFirst = order == DateOrder::kDayMonthYear;
      calendar.day = numbers[dayFirst ? 0 : 1].value;
      calendar.month = numbers[dayFirst ? 1 : 0].value;
      calendar.year = ExpandYear(numbers[2]);
    }
  } else if (numbers.size() == 2) {
    yearFirst = numbers[0].digits > 2;
    // "3/2020" is the first of March. It returns before the swap below, so "13/2020" is refused
    // later and not read as 13 January.
    if (yearFirst || numbers[1].digits > 2) {
      calendar.year = ExpandYear(numbers[yearFirst ? 0 : 1]);
      calendar.month = numbers[yearFirst ? 1 : 0].value;
      calendar.day = 1;
      return true;
    }
    const bool dayFirst = order == DateOrder::kDayMonthYear;
    calendar.year = CurrentYear();
    calendar.day = numbers[dayFirst ? 0 : 1].value;
    calendar.month = numbers[dayFirst ? 1 : 0].value;
  } else {
    return false;
  }
  // A reading whose month cannot be one is taken the other way round.
  if (!yearFirst && calendar.month > 12 && calendar.day <= 12) {
    // With the month first, 13/5/2020 gives month 13 and day 5, so it is read as 13 May. A date
    // with the year first is not turned round: 2020-13-05 fails.
    std::swap(calendar.month, calendar.day);
  }
  return true;
}

HRESULT ParseDateText(std::u16string_view text, LCID locale, ParsedCalendar& calendar, ParsedClock& clock) {
  const LocaleDateText localeText = ReadLocale(locale);
  std::optional<std::vector<Token>> tokens = Tokenize(text, localeText);
  if (!tokens || tokens->empty()) return DISP_E_TYPEMISMATCH;
  // The time must be taken before the date: the numbers that stay unused are read as the calendar.
  if (!TakeClock(*tokens, clock) || !TakeMeridiem(*tokens, clock)) return DISP_E_TYPEMISMATCH;

  int monthFromName = 0;
  std::vector<NumberField> numbers;
  bool yearTooLong = false;
  for (size_t i = 0; i < tokens->size(); ++i) {
    Token& token = (*tokens)[i];
    if (token.used) continue;
    if (token.kind == Token::Kind::kNumber) {
      numbers.push_back({token.value, token.digits});
      // More than four digits fit no year up to 9999. If the numbers can be read as a date at all,
      // this gives an overflow and not a type mismatch.
      yearTooLong = yearTooLong || token.digits > 4;
    } else if (token.kind == Token::Kind::kWord) {
      const int month = MonthFromWord(token.word);
      // One month name is allowed. A weekday passes only as the first token and is not compared
      // with the date.
      if (month != 0 && monthFromName == 0) {
        monthFromName = month;
      } else if (!(IsWeekdayWord(token.word) && i == 0)) {
        return DISP_E_TYPEMISMATCH;
      }
    } else {
      return DISP_E_TYPEMISMATCH;
    }
  }
  if (!numbers.empty() || monthFromName != 0) {
    if (!ReadCalendar(numbers, monthFromName, localeText.order, calendar)) {
      return DISP_E_TYPEMISMATCH;
    }
    if (yearTooLong || calendar.year < 100 || calendar.year > 9999) return DISP_E_OVERFLOW;
    if (!ValidCalendarFields(calendar.year, calendar.month, calendar.day)) {
      return DISP_E_TYPEMISMATCH;
    }
  }
  // Reached by a weekday on its own, which leaves neither a date nor a time.
  if (!calendar.present && !clock.present) return DISP_E_TYPEMISMATCH;
  if (clock.present && !ValidClockFields(clock.hour, clock.minute, clock.second)) {
    return DISP_E_TYPEMISMATCH;
  }
  return S_OK;
}

}  // namespace

BOOL SystemTimeToVariantTime(const SYSTEMTIME* systemTime, DATE* variantTime) {
  if (systemTime == nullptr || variantTime == nullptr) return FALSE;
  const SYSTEMTIME& st = *systemTime;
  if (st.wYear < 100 || st.wYear > 9999 || !ValidCalendarFields(st.wYear, st.wMonth, st.wDay) ||
      !ValidClockFields(st.wHour, st.wMinute, st.wSecond)) {
    return FALSE;
  }
  // 1970-01-01 at 12:00 gives day 25569 and the value 25569.5. Milliseconds are dropped.
  const long long day = DaysFromCivil(st.wYear, st.wMonth, st.wDay) + kOleDayOfUnixEpoch;
  *variantTime = ComposeDate(day, st.wHour * 3600LL + st.wMinute * 60LL + st.wSecond);
  return TRUE;
}

BOOL VariantTimeToSystemTime(DATE variantTime, SYSTEMTIME* systemTime) {
  // NaN and infinity must go before the cast to an integer, which is undefined for them.
  if (systemTime == nullptr || !std::isfinite(variantTime)) return FALSE;
  const double dayPart = std::trunc(variantTime);
  // A day of slack on each side, since rounding may still move the day; the exact limits are
  // tested after it.
  if (dayPart < kMinOleDateDay - 1.0 || dayPart > kMaxOleDateDay + 1.0) return FALSE;
  auto day = static_cast<long long>(dayPart);
  // Undoes ComposeDate: -1.25 is day -1 and 0.25 * 86400 = 21600 seconds, so 6:00.
  long long seconds = std::llround(std::fabs(variantTime - dayPart) * kSecondsPerDay);
  // 0.999999 of a day is 86399.91 seconds and rounds to 86400, one more than a clock can show.
  if (seconds >= kSecondsPerDay) {
    // Rounded up to the next midnight; the next calendar day is one up on either side of zero.
    ++day;
    seconds = 0;
  }
  if (day < kMinOleDateDay || day > kMaxOleDateDay) return FALSE;
  FillSystemTime(day - kOleDayOfUnixEpoch, seconds, 0, systemTime);
  return TRUE;
}

HRESULT VarDateFromStr(LPCOLESTR text, LCID locale, ULONG flags, DATE* result) {
  if (result == nullptr) return E_INVALIDARG;
  if (text == nullptr) return DISP_E_TYPEMISMATCH;
  ParsedCalendar calendar;
  ParsedClock clock;
  const HRESULT hr = ParseDateText(std::u16string_view(text), locale, calendar, clock);
  if (FAILED(hr)) return hr;
  long long day = 0;
  // A flag drops its half only after the whole text was read and checked. Without a date the day
  // is 0, so "10:30" gives 0.4375.
  if (calendar.present && (flags & VAR_TIMEVALUEONLY) == 0) {
    day = DaysFromCivil(calendar.year, static_cast<unsigned>(calendar.month), static_cast<unsigned>(calendar.day)) +
          kOleDayOfUnixEpoch;
  }
  long long seconds = 0;
  if (clock.present && (flags & VAR_DATEVALUEONLY) == 0) {
    seconds = clock.hour * 3600 + clock.minute * 60 + clock.second;
  }
  *result = ComposeDate(day, seconds);
  return S_OK;
}

void GetLocalTime(LPSYSTEMTIME systemTime) {
  if (systemTime == nullptr) return;
  timespec now = WallClockNow();
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  FillFromTm(local, now.tv_nsec, systemTime);
}

void GetSystemTime(LPSYSTEMTIME systemTime) {
  if (systemTime == nullptr) return;
  timespec now = WallClockNow();
  std::tm utc{};
  gmtime_r(&now.tv_sec, &utc);
  FillFromTm(utc, now.tv_nsec, systemTime);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime) {
  if (systemTime == nullptr || fileTime == nullptr) return FALSE;
  const SYSTEMTIME& st = *systemTime;
  // 30827 is the last whole year whose ticks fit a signed 64-bit number. From 1601 on, the sum
  // below cannot be negative.
  if (st.wYear < 1601 || st.wYear > 30827 || st.wMilliseconds > 999 ||
      !ValidCalendarFields(st.wYear, st.wMonth, st.wDay) || !ValidClockFields(st.wHour, st.wMinute, st.wSecond)) {
    return FALSE;
  }
  // Midnight of 1970-01-01 gives 0 + 11644473600 seconds, or 116444736000000000 ticks.
  const long long seconds = DaysFromCivil(st.wYear, st.wMonth, st.wDay) * kSecondsPerDay + st.wHour * 3600LL +
                            st.wMinute * 60LL + st.wSecond + kSecondsFrom1601To1970;
  *fileTime = FileTimeFromTicks(seconds * kTicksPerSecond + st.wMilliseconds * 10000LL);
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
  if (fileTime == nullptr || systemTime == nullptr) return FALSE;
  const long long ticks = FileTimeTicks(*fileTime);
  if (ticks < 0) return FALSE;
  const long long seconds = ticks / kTicksPerSecond - kSecondsFrom1601To1970;
  const auto milliseconds = static_cast<WORD>(ticks % kTicksPerSecond / 10000);
  // Rounds down for stamps before 1970: second -1 gives day -1 and second 86399 of that day.
  const long long days = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
  FillSystemTime(days, seconds - days * kSecondsPerDay, milliseconds, systemTime);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime) {
  if (fileTime == nullptr || localFileTime == nullptr) return FALSE;
  // The zone offset in force now is used whatever the stamp, so a winter time converted in summer
  // gets the summer offset.
  const time_t now = time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return FALSE;
  const long long ticks = FileTimeTicks(*fileTime);
  const long long offset = static_cast<long long>(local.tm_gmtoff) * kTicksPerSecond;
  // The upper limit is tested before the addition, because signed overflow is undefined. West of
  // UTC, a stamp from the first hours of 1601 would fall below zero and is refused.
  if (ticks < 0 || (offset > 0 && ticks > kMaxFileTimeTicks - offset) || ticks + offset < 0) {
    return FALSE;
  }
  *localFileTime = FileTimeFromTicks(ticks + offset);
  return TRUE;
}
