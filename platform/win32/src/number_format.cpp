// GetNumberFormatW: a plain number text in a locale's number form or a given one.
#include <cstring>
#include <string>
#include <vector>

#include "win32/locale.h"

namespace {

int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The locale's field, or empty with the last error set.
std::u16string LocaleField(LCID locale, LCTYPE type) {
  // The size counts the terminator, which pop_back drops. A second call that gives another size is
  // treated as a failure.
  const int size = GetLocaleInfoW(locale, type, nullptr, 0);
  if (size <= 0) return {};
  std::u16string text(static_cast<std::size_t>(size), u'\0');
  if (GetLocaleInfoW(locale, type, text.data(), size) != size) return {};
  text.pop_back();
  return text;
}

// Stops at the first character that is no digit. Empty text gives 0, so a locale field that could
// not be read counts as 0 too.
UINT FieldNumber(const std::u16string& text) {
  UINT value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') break;
    value = value * 10 + static_cast<UINT>(c - u'0');
  }
  return value;
}

struct Grouping {
  // Group lengths from the right: the first is the group next to the decimal point.
  std::vector<int> sizes;
  // The last size goes on for the digits that are left.
  bool repeat = false;
};

// A format's number: 3 is 3 again and again, 32 is 3 then 2 again and again, 30 is 3 once.
Grouping FromNumber(UINT number) {
  Grouping grouping;
  const std::string digits = std::to_string(number);
  for (char c : digits) grouping.sizes.push_back(c - '0');
  grouping.repeat = !grouping.sizes.empty() && grouping.sizes.back() != 0;
  // 30 loses its 0 and leaves one group of 3; 0 leaves no sizes, which means no grouping.
  if (!grouping.repeat && !grouping.sizes.empty()) grouping.sizes.pop_back();
  if (grouping.sizes.size() == 1 && grouping.sizes[0] == 0) grouping.sizes.clear();
  return grouping;
}

// A locale's "3;0" (3 again and again), "3;2;0", "3" (once).
Grouping FromField(const std::u16string& field) {
  Grouping grouping;
  std::vector<int> parts;
  int value = 0;
  bool any = false;
  // The added semicolon closes the last number, so "3;2;0" gives 3, 2 and 0.
  for (char16_t c : field + u";") {
    if (c == u';') {
      if (any) parts.push_back(value);
      value = 0;
      any = false;
    } else if (c >= u'0' && c <= u'9') {
      value = value * 10 + (c - u'0');
      any = true;
    }
  }
  // A final 0 is a mark and not a size: it makes the size before it repeat. Without it, "3" turns
  // 1234567 into 1234,567.
  grouping.repeat = !parts.empty() && parts.back() == 0;
  if (grouping.repeat) parts.pop_back();
  for (int part : parts) {
    if (part > 0) grouping.sizes.push_back(part);
  }
  if (grouping.sizes.empty()) grouping.repeat = false;
  return grouping;
}

// Cuts groups off the right end and joins them in reverse. With sizes 3 and 2, repeating, 1234567
// gives 567, 34 and 12, so 12,34,567.
std::u16string Grouped(const std::u16string& digits, const Grouping& grouping, const std::u16string& separator) {
  if (grouping.sizes.empty()) return digits;
  std::vector<std::u16string> groups;
  std::size_t end = digits.size();
  std::size_t index = 0;
  while (end > 0) {
    int size = 0;
    if (index < grouping.sizes.size()) {
      size = grouping.sizes[index];
    } else if (grouping.repeat) {
      size = grouping.sizes.back();
    }
    // Size 0 here means the sizes have run out, so the rest stays whole. A size that covers all
    // that is left ends the loop too, so no separator comes first.
    if (size <= 0 || static_cast<std::size_t>(size) >= end) {
      groups.push_back(digits.substr(0, end));
      break;
    }
    groups.push_back(digits.substr(end - static_cast<std::size_t>(size), static_cast<std::size_t>(size)));
    end -= static_cast<std::size_t>(size);
    ++index;
  }
  std::u16string text;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if (!text.empty()) text += separator;
    text += *group;
  }
  return text;
}

}  // namespace

// Splits the text into whole and fraction, rounds on the digit string, groups the integer part and
// puts the sign on last. No floating-point step is involved, so long values keep their digits.
int GetNumberFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const NUMBERFMTW* lpFormat, LPWSTR lpNumberStr,
                     int cchNumber) {
  if (lpValue == nullptr || cchNumber < 0 || (cchNumber > 0 && lpNumberStr == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (lpFormat != nullptr ? dwFlags != 0 : (dwFlags & ~static_cast<DWORD>(LOCALE_NOUSEROVERRIDE)) != 0) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  // The value: an optional sign, integer digits, an optional point and fraction digits.
  const std::u16string value(lpValue);
  std::size_t at = 0;
  const bool negative = !value.empty() && value[0] == u'-';
  if (negative) at = 1;
  std::u16string whole;
  std::u16string fraction;
  while (at < value.size() && value[at] >= u'0' && value[at] <= u'9') whole += value[at++];
  if (at < value.size() && value[at] == u'.') {
    ++at;
    while (at < value.size() && value[at] >= u'0' && value[at] <= u'9') fraction += value[at++];
  }
  // Text left over, such as a space, a plus sign or a second point, is refused, and so is a value
  // without digits. "5." and ".5" pass.
  if (at != value.size() || (whole.empty() && fraction.empty())) return Fail(ERROR_INVALID_PARAMETER);

  UINT digits = 0;
  UINT leading_zero = 0;
  Grouping grouping;
  std::u16string decimal;
  std::u16string thousand;
  UINT negative_order = 1;
  if (lpFormat != nullptr) {
    if (lpFormat->lpDecimalSep == nullptr || lpFormat->lpThousandSep == nullptr || lpFormat->NumDigits > 9 ||
        lpFormat->LeadingZero > 1 || lpFormat->NegativeOrder > 4) {
      return Fail(ERROR_INVALID_PARAMETER);
    }
    digits = lpFormat->NumDigits;
    leading_zero = lpFormat->LeadingZero;
    grouping = FromNumber(lpFormat->Grouping);
    decimal = lpFormat->lpDecimalSep;
    thousand = lpFormat->lpThousandSep;
    negative_order = lpFormat->NegativeOrder;
  } else {
    const DWORD modifier = dwFlags & LOCALE_NOUSEROVERRIDE;
    decimal = LocaleField(Locale, LOCALE_SDECIMAL | modifier);
    // Only a missing decimal separator fails the call; an empty thousand separator just joins the
    // groups.
    if (decimal.empty()) return 0;
    thousand = LocaleField(Locale, LOCALE_STHOUSAND | modifier);
    digits = FieldNumber(LocaleField(Locale, LOCALE_IDIGITS | modifier));
    leading_zero = FieldNumber(LocaleField(Locale, LOCALE_ILZERO | modifier));
    grouping = FromField(LocaleField(Locale, LOCALE_SGROUPING | modifier));
    negative_order = FieldNumber(LocaleField(Locale, LOCALE_INEGNUMBER | modifier));
    // Locale values out of range are replaced, where a caller's format with such values was
    // refused above.
    if (digits > 9) digits = 9;
    if (negative_order > 4) negative_order = 1;
  }

  // Rounded half away from zero on the digits themselves.
  std::u16string number = whole + fraction.substr(0, std::min<std::size_t>(fraction.size(), digits));
  // From here `number` has at least `digits` characters, which the substr calls below rely on.
  number += std::u16string(digits > fraction.size() ? digits - fraction.size() : 0, u'0');
  // The first dropped digit decides. "1.995" to 2 places: 199 with a 5 dropped carries through
  // both nines to 200, so 2.00. "9.99" to 1 place: 99 becomes 00, and a 1 in front gives 10.0.
  if (fraction.size() > digits && fraction[digits] >= u'5') {
    std::size_t i = number.size();
    while (i > 0) {
      --i;
      if (number[i] == u'9') {
        number[i] = u'0';
      } else {
        ++number[i];
        break;
      }
      if (i == 0) number.insert(number.begin(), u'1');
    }
    // ".7" to 0 places has no digit to carry into, so the 1 stands alone.
    if (number.empty()) number = u"1";
  }
  std::u16string integer = number.substr(0, number.size() - digits);
  const std::u16string decimals = number.substr(number.size() - digits);
  while (integer.size() > 1 && integer[0] == u'0') integer.erase(0, 1);
  if (integer.empty()) integer = u"0";
  std::u16string text;
  // 0.50 becomes .50 only while decimals follow; with none, the 0 stays so that the text is not
  // empty.
  if (integer == u"0" && leading_zero == 0 && digits > 0) {
    text.clear();
  } else {
    text = Grouped(integer, grouping, thousand);
  }
  if (digits > 0) text += decimal + decimals;
  // -0.004 to 2 places rounds to 0.00 and loses its sign.
  const bool zero = (integer + decimals).find_first_not_of(u'0') == std::u16string::npos;
  if (negative && !zero) {
    switch (negative_order) {
      case 0:
        text = u"(" + text + u")";
        break;
      case 2:
        text = u"- " + text;
        break;
      case 3:
        text = text + u"-";
        break;
      case 4:
        text = text + u" -";
        break;
      default:
        text = u"-" + text;
        break;
    }
  }
  // Counts the terminator, which memcpy takes along from c_str. A size of 0 only asks for this
  // count, and a buffer that is too small is left untouched.
  const int needed = static_cast<int>(text.size()) + 1;
  if (cchNumber == 0) return needed;
  if (needed > cchNumber) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(lpNumberStr, text.c_str(), static_cast<std::size_t>(needed) * sizeof(char16_t));
  return needed;
}
