// Dates, times, prices, quantities and font scales in the user's preferences.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/ole_date_time.h"
#include "win32/tchar.h"

namespace {

// The value a reply leaves in a price the server did not fill.
constexpr double kNoValue = DBL_MAX;
// Prices nearer to 0 than this count as 0.
constexpr double kZeroBand = 0.0000001;
// Decimal places come from the server or a file; "%.*f" takes no more than these.
constexpr int kMaxDecimalPlaces = 15;

int ClampDecimalPlaces(int places) { return std::clamp(places, 0, kMaxDecimalPlaces); }

// The six fields of a server digit text, read as scanf reads "%04d%02d%02d%02d%02d%02d":
// each field takes at most its width (blanks before it do not count), reading stops at the
// first field that has no digits, and the fields not read stay 0.
struct DigitFields {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

bool IsBlank(WCHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

bool ScanField(const WCHAR*& p, int width, int& out) {
  while (IsBlank(*p)) ++p;
  const WCHAR* q = p;
  bool negative = false;
  if (*q == u'+' || *q == u'-') {
    negative = *q == u'-';
    ++q;
    --width;
  }
  long long value = 0;
  int digits = 0;
  for (; digits < width && *q >= u'0' && *q <= u'9'; ++digits, ++q) value = value * 10 + (*q - u'0');
  if (digits == 0) return false;
  out = static_cast<int>(negative ? -value : value);
  p = q;
  return true;
}

DigitFields ScanDigitText(const WCHAR* text) {
  DigitFields f;
  int* const fields[] = {&f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second};
  const int widths[] = {4, 2, 2, 2, 2, 2};
  const WCHAR* p = text;
  for (int i = 0; i < 6 && ScanField(p, widths[i], *fields[i]); ++i) {
  }
  return f;
}

// Null, or a text whose leading number is 0 or missing, stands for "no date".
bool HasDigitValue(const WCHAR* text) { return text != nullptr && _wtoi(text) != 0; }

// " AM 12" style: the leading blank belongs to the text.
CString TwelveHourText(int hour) {
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  CString text;
  text.Format(hour < 12 ? u" AM %02d" : u" PM %02d", twelve);
  return text;
}

CString FormatDatePart(int dateFormat, const DigitFields& f) {
  CString text;
  switch (dateFormat) {
    case 1:
      text.Format(u"%02d-%02d-%04d", f.day, f.month, f.year);
      break;
    case 2:
      text.Format(u"%02d-%02d-%04d", f.month, f.day, f.year);
      break;
    default:
      text.Format(u"%04d-%02d-%02d", f.year, f.month, f.day);
      break;
  }
  return text;
}

CString FormatTimePart(int timeFormat, const DigitFields& f) {
  CString text;
  if (timeFormat == 1) {
    text.Format(u"%s:%02d:%02d", TwelveHourText(f.hour), f.minute, f.second);
  } else {
    text.Format(u"%02d:%02d:%02d", f.hour, f.minute, f.second);
  }
  return text;
}

const char16_t* OleDatePattern(int dateFormat) {
  switch (dateFormat) {
    case 1:
      return u"%d-%m-%Y";
    case 2:
      return u"%m-%d-%Y";
    default:
      return u"%Y-%m-%d";
  }
}

const char16_t* OleTimePattern(int timeFormat) { return timeFormat == 1 ? u"%p %I:%M:%S" : u"%H:%M:%S"; }

// Inserts "," every three digits left of the decimal point; a leading "-" is dropped and
// reported, the caller decides whether it comes back.
std::u16string GroupThousands(std::u16string text, bool* hadMinus) {
  *hadMinus = !text.empty() && text[0] == u'-';
  if (*hadMinus) text.erase(0, 1);
  std::size_t point = text.find(u'.');
  if (point == std::u16string::npos) point = text.size();
  for (std::size_t i = point; i > 3; i -= 3) text.insert(i - 3, 1, u',');
  return text;
}

std::u16string FixedText(double price, int places) {
  CString text;
  text.Format(u"%.*f", places, price);
  return text.str();
}

// The price as a whole part and ticks: the decimal digits are the tick count as they stand.
std::u16string FractionText(double price, int ticksPerPoint, int places, bool showZero) {
  if (!showZero && std::fabs(price) < kZeroBand) return {};
  const std::u16string text = FixedText(price, places);
  const std::size_t point = text.find(u'.');
  const std::u16string whole = text.substr(0, point);
  if (ticksPerPoint == 0 || ticksPerPoint == 1) return whole;
  const std::u16string ticks = places > 0 && point != std::u16string::npos ? text.substr(point + 1) : std::u16string();
  CString result;
  result.Format(u"%s %s/%d", whole.c_str(), ticks.c_str(), ticksPerPoint);
  return result.str();
}

std::u16string DecimalText(double price, int places, bool showZero) {
  if (price > -kZeroBand && price < kZeroBand) {
    if (!showZero) return {};
    price = 0.0;
  }
  const std::u16string text = FixedText(price, places);
  if (!showZero) return text;
  bool hadMinus = false;
  const std::u16string grouped = GroupThousands(text, &hadMinus);
  // A negative price that rounds to zero at these places shows without its sign; one that
  // shows any digit but 0 keeps it.
  const bool showsOnlyZeros = grouped.find_first_of(u"123456789") == std::u16string::npos;
  if (!hadMinus || showsOnlyZeros) return grouped;
  return u"-" + grouped;
}

// "16" reads as 0.16 and "5" as 0.5: the digits are the decimal part they stand for.
double DigitsAsFraction(int value, int length) {
  if (length == 2) return value * 0.01;
  return value * std::pow(0.1, length);
}

}  // namespace

CString CConfigData::SetFormatDate(LPCTSTR digits) {
  if (!HasDigitValue(digits)) return CString();
  return FormatDatePart(m_nDateFormat, ScanDigitText(digits));
}

CString CConfigData::SetFormatTime(LPCTSTR digits) {
  if (!HasDigitValue(digits)) return CString();
  return FormatTimePart(m_nTimeFormat, ScanDigitText(digits));
}

CString CConfigData::SetFormatDateTime(LPCTSTR digits) {
  if (!HasDigitValue(digits)) return CString();
  if (m_nTimeFormat != 0 && m_nTimeFormat != 1) return CString();
  const DigitFields fields = ScanDigitText(digits);
  return FormatDatePart(m_nDateFormat, fields) + u" " + FormatTimePart(m_nTimeFormat, fields);
}

CString CConfigData::GetDateStr(const COleDateTime& time) const {
  if (time.GetStatus() != COleDateTime::valid) return CString();
  return time.Format(OleDatePattern(m_nDateFormat));
}

CString CConfigData::GetTimeStr(const COleDateTime& time) const {
  if (time.GetStatus() != COleDateTime::valid) return CString();
  return time.Format(OleTimePattern(m_nTimeFormat));
}

CString CConfigData::GetDateTimeStr(const COleDateTime& time) const {
  if (time.GetStatus() != COleDateTime::valid) return CString();
  const CString pattern = CString(OleDatePattern(m_nDateFormat)) + u" " + OleTimePattern(m_nTimeFormat);
  return time.Format(pattern);
}

CString CConfigData::GetFormatDateTimeAMPM(CString& text, CTime& time) {
  const char16_t* date = nullptr;
  switch (m_nDateFormat) {
    case 0:
      date = u"%Y-%m-%d";
      break;
    case 1:
      date = u"%d-%m-%Y";
      break;
    default:
      date = u"%m-%d-%Y";
      break;
  }
  const char16_t* clock = m_nTimeFormat != 0 ? u" %p %I:%M:%S" : u" %H:%M:%S";
  text = time.Format(CString(date) + clock);
  return text;
}

std::u16string CConfigData::DoubleToFraction(double price, int ticksPerPoint, int decimalPlaces, bool showZero) {
  if (price == kNoValue) return {};
  const int places = ClampDecimalPlaces(decimalPlaces);
  if (m_nPriceShowType != 0) return FractionText(price, ticksPerPoint, places, showZero);
  return DecimalText(price, places, showZero);
}

double CConfigData::FractionToDouble(const CString& text) {
  if (m_nPriceShowType == 0 && text.Find(u'/') < 0) {
    CString plain = text;
    plain.Remove(u',');
    return _wtof(plain);
  }
  double whole = 0.0;
  CString rest = text;
  const int blank = text.Find(u' ');
  if (blank >= 0) {
    CString wholeText = text.Left(blank);
    wholeText.Remove(u',');
    whole = _wtof(wholeText);
    rest = text.Mid(blank + 1);
  }
  // The ticks belong to the whole price: "-5 16/32" is -(5 + 16/32), as DoubleToFraction
  // writes it, and "-0 16/32" keeps its sign although its whole part reads as zero.
  const double sign = std::signbit(whole) ? -1.0 : 1.0;
  const int slash = rest.Find(u'/');
  if (slash < 0) return whole + sign * DigitsAsFraction(_wtoi(rest), rest.GetLength());
  const int numerator = _wtoi(rest.Left(slash));
  const int denominator = _wtoi(rest.Mid(slash + 1));
  if (denominator != 0) return whole + sign * static_cast<double>(numerator) / denominator;
  return whole + sign * DigitsAsFraction(numerator, slash);
}

namespace {

int ClampQty(int& qty, int minimum, int maximum) {
  if (qty < minimum) {
    qty = minimum;
    return 0;
  }
  if (qty > maximum) {
    qty = maximum;
    return 0;
  }
  return 1;
}

}  // namespace

int CConfigData::CheckQty(int& qty) { return ClampQty(qty, m_nMinQty, m_nMaxQty); }

int CConfigData::CheckQty(int* qty) { return ClampQty(*qty, m_nMinQty, m_nMaxQtyStockOption); }

int CConfigData::CheckQtyHKF(int* qty) { return ClampQty(*qty, m_nMinQty, m_nMaxQtyHKF); }

int CConfigData::CheckQtyNHK(int* qty) { return ClampQty(*qty, m_nMinQty, m_nMaxQtyNHK); }

double CConfigData::GetFontSizeString() { return GetFontIncrement() * 85; }

double CConfigData::GetFontIncrement() {
  m_strFontSize.Remove(u'%');
  return _wtoi(m_strFontSize) / 100.0;
}
