#include "ui/grid/grid_sorter.h"

#include <cstdlib>

#include "mfc/ole_date_time.h"
#include "win32/ole_date.h"

namespace {

bool TextBefore(const CString& left, const CString& right) { return left.Compare(right) < 0; }

// The two texts as points in time (the date part, the time part or both), or text order
// when either does not parse.
bool PointInTimeBefore(const CString& left, const CString& right, DWORD flags) {
  COleDateTime leftTime;
  COleDateTime rightTime;
  if (!leftTime.ParseDateTime(left, flags) || !rightTime.ParseDateTime(right, flags)) {
    return TextBefore(left, right);
  }
  return leftTime < rightTime;
}

std::string Narrow(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (char16_t unit : text) narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  return narrow;
}

// The plain run of digits that nearly every group of a number column is skips the C
// library. Up to `maxDigits` digits the value is exact, which is what the C library gives
// as well.
template <typename Number>
bool ReadPlainDigits(std::u16string_view text, std::size_t maxDigits, Number& value) {
  if (text.empty() || text.size() > maxDigits) return false;
  unsigned long long digits = 0;
  for (char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return false;
    digits = digits * 10 + static_cast<unsigned>(unit - u'0');
  }
  value = static_cast<Number>(digits);
  return true;
}

// The C library's reading of a leading number: as much as parses, 0 for none.
double LeadingDouble(std::u16string_view text) {
  double value = 0;
  if (ReadPlainDigits(text, 15, value)) return value;
  return std::strtod(Narrow(text).c_str(), nullptr);
}
long LeadingLong(std::u16string_view text) {
  long value = 0;
  if (ReadPlainDigits(text, 18, value)) return value;
  return std::strtol(Narrow(text).c_str(), nullptr, 10);
}

// Splits off the groups after each "," from the right, each worth 1000 times the one after
// it; `read` converts one group.
template <typename Number, typename Read>
Number ReadGroups(std::u16string_view whole, Number running, Read read, bool negative) {
  Number scale = 1;
  for (std::size_t comma = whole.rfind(u','); comma != std::u16string_view::npos; comma = whole.rfind(u',')) {
    running += read(whole.substr(comma + 1)) * scale;
    scale *= 1000;
    whole = whole.substr(0, comma);
  }
  if (whole.empty()) return running;
  const Number leading = read(whole) * scale;
  // The sign belongs to the whole text, not only to its leading group.
  if (negative) return leading - running;
  return leading + running;
}

}  // namespace

bool CGridSorter::Compare(const CString& left, const CString& right) const { return TextBefore(left, right); }

bool CGridSorterDate::Compare(const CString& left, const CString& right) const {
  return PointInTimeBefore(left, right, VAR_DATEVALUEONLY);
}

bool CGridSorterTime::Compare(const CString& left, const CString& right) const {
  return PointInTimeBefore(left, right, VAR_TIMEVALUEONLY);
}

bool CGridSorterDateTime::Compare(const CString& left, const CString& right) const {
  return PointInTimeBefore(left, right, 0);
}

// An empty text sorts before every other (rank 0), as text order puts it.
CGridSortKey CGridSorterPercent::SortKey(const CString& text) const {
  CGridSortKey key;
  if (text.IsEmpty()) return key;
  key.rank = 1;
  key.number = LeadingDouble(text.str());
  return key;
}

bool CGridSorterPercent::Compare(const CString& left, const CString& right) const {
  return SortKey(left) < SortKey(right);
}

CGridSortKey CGridSorterQty::SortKey(const CString& text) const {
  CGridSortKey key;
  if (text.IsEmpty()) return key;
  key.rank = 1;
  key.whole = StringToLong(text.str());
  return key;
}

bool CGridSorterQty::Compare(const CString& left, const CString& right) const { return SortKey(left) < SortKey(right); }

long CGridSorterQty::StringToLong(std::u16string_view text) {
  const bool negative = !text.empty() && text.front() == u'-';
  return ReadGroups<long>(text, 0, &LeadingLong, negative);
}

bool CGridSorterPrice::IsPriceStr(const CString& text) {
  const std::u16string_view view = text.str();
  return !view.empty() && view != std::u16string_view(u"AO") && view != std::u16string_view(u"-");
}

// The texts that are not prices come first, among themselves in text order ("" before
// "-" before "AO"); then the prices by value.
CGridSortKey CGridSorterPrice::SortKey(const CString& text) const {
  CGridSortKey key;
  const std::u16string_view view = text.str();
  if (!IsPriceStr(text)) {
    key.whole = view.empty() ? 0 : view == std::u16string_view(u"-") ? 1 : 2;
    return key;
  }
  key.rank = 1;
  key.number = StringToDouble(view);
  return key;
}

bool CGridSorterPrice::Compare(const CString& left, const CString& right) const {
  return SortKey(left) < SortKey(right);
}

double CGridSorterPrice::StringToDouble(std::u16string_view text) {
  const bool negative = !text.empty() && text.front() == u'-';
  double fraction = 0;
  const std::size_t point = text.find(u'.');
  if (point != std::u16string_view::npos) {
    const std::u16string_view digits = text.substr(point + 1);
    double scale = 1;
    for (std::size_t i = 0; i < digits.size(); ++i) scale *= 10;
    fraction = LeadingDouble(digits) / scale;
    text = text.substr(0, point);
  }
  return ReadGroups<double>(text, fraction, &LeadingDouble, negative);
}
