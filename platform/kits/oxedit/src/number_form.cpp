#include "oxedit/number_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace oxedit {
namespace {

bool IsDigit(WCHAR ch) { return ch >= u'0' && ch <= u'9'; }

std::u16string Grouped(const std::u16string& whole, const NumberForm& form) {
  if (form.groupLength <= 0) return whole;
  std::u16string text;
  const size_t length = static_cast<size_t>(form.groupLength);
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % length == 0) text += form.groupSeparator;
    text += whole[i];
  }
  return text;
}

}  // namespace

NormalNumber Normalize(const std::u16string& input, const NumberForm& form) {
  NormalNumber number;
  std::u16string whole;
  std::u16string fraction;
  bool separator = false;
  // From the right, so that the rightmost separator is the one that stays.
  for (size_t i = input.size(); i-- > 0;) {
    const WCHAR ch = input[i];
    if (IsDigit(ch)) {
      whole.insert(whole.begin(), ch);
    } else if (ch == form.decimalSeparator && !separator) {
      separator = true;
      fraction = whole;
      whole.clear();
    } else if (ch == u'-' && i == 0) {
      number.minus = true;
    }
  }
  while (whole.size() >= 2 && whole[0] == u'0') whole.erase(0, 1);
  const size_t fractionDigits = static_cast<size_t>(std::max(form.fractionalDigits, 0));
  if (fraction.size() > fractionDigits) fraction.resize(fractionDigits);
  if (form.decimalDigits >= 0 && !whole.empty() && whole[0] != u'0' &&
      whole.size() > static_cast<size_t>(form.decimalDigits)) {
    whole.erase(0, whole.size() - static_cast<size_t>(form.decimalDigits));
  }
  separator = fractionDigits > 0;
  fraction.resize(fractionDigits, u'0');
  if (whole.empty() && form.showLeadingZero) whole = u"0";
  if (separator && whole == u"0" && !form.showLeadingZero) whole.clear();
  number.text = Grouped(whole, form);
  if (separator) number.text += form.decimalSeparator + fraction;
  return number;
}

std::u16string FixedPointText(double value, int fractionalDigits, WCHAR decimalSeparator, int* wholeDigits) {
  char digits[400];
  std::snprintf(digits, sizeof(digits), "%.*f", std::max(fractionalDigits, 0), std::fabs(value));
  std::u16string text = value < 0 ? u"-" : u"";
  int whole = 0;
  bool inWhole = true;
  for (const char* c = digits; *c != '\0'; ++c) {
    if (*c == '.') inWhole = false;
    if (inWhole && (whole > 0 || *c != '0')) ++whole;
    text += *c == '.' ? decimalSeparator : static_cast<WCHAR>(*c);
  }
  if (wholeDigits != nullptr) *wholeDigits = whole;
  return text;
}

double ReadNumber(const std::u16string& text, WCHAR decimalSeparator, WCHAR groupSeparator) {
  std::string plain;
  for (WCHAR ch : text) {
    if (IsDigit(ch)) {
      plain += static_cast<char>(ch);
    } else if (ch == decimalSeparator) {
      plain += '.';
    } else if (ch != groupSeparator) {
      break;
    }
  }
  if (plain.empty() || plain == ".") return 0.0;
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  double value = 0.0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return value;
}

CaretAnchor AnchorOf(const std::u16string& text, int caret, WCHAR decimalSeparator) {
  const size_t found = text.rfind(decimalSeparator);
  const int separator = found == std::u16string::npos ? -1 : static_cast<int>(found);
  const int size = static_cast<int>(text.size());
  caret = std::clamp(caret, 0, size);
  CaretAnchor anchor{separator >= 0 && caret > separator, 0};
  const int from = anchor.inFraction ? separator + 1 : caret;
  const int to = anchor.inFraction ? caret : (separator >= 0 ? separator : size);
  for (int i = from; i < to; ++i) {
    if (IsDigit(text[static_cast<size_t>(i)])) ++anchor.count;
  }
  return anchor;
}

int IndexOf(const CaretAnchor& anchor, const std::u16string& text, WCHAR decimalSeparator) {
  const size_t found = text.rfind(decimalSeparator);
  const int size = static_cast<int>(text.size());
  if (anchor.inFraction) {
    if (found == std::u16string::npos) return size;
    return std::min(static_cast<int>(found) + 1 + anchor.count, size);
  }
  int index = found == std::u16string::npos ? size : static_cast<int>(found);
  for (int remaining = anchor.count; remaining > 0 && index > 0;) {
    --index;
    if (IsDigit(text[static_cast<size_t>(index)])) --remaining;
  }
  return index;
}

int EnterDigit(std::u16string& text, int index, WCHAR ch, bool overwrite, const NumberForm& form) {
  const int size = static_cast<int>(text.size());
  const size_t found = text.rfind(form.decimalSeparator);
  const int separator = found == std::u16string::npos ? -1 : static_cast<int>(found);
  // The next digit at or after `from`, skipping separators; -1 when there is none.
  auto nextDigit = [&](int from) {
    for (int i = std::max(from, 0); i < size; ++i) {
      if (IsDigit(text[static_cast<size_t>(i)])) return i;
    }
    return -1;
  };
  auto replaceAt = [&](int at) {
    if (at < 0) return -1;
    text[static_cast<size_t>(at)] = ch;
    return at + 1;
  };
  auto insertAt = [&](int at) {
    text.insert(static_cast<size_t>(at), 1, ch);
    return at + 1;
  };
  if (index == 0 && size > 0) {
    if (overwrite) return text[0] == form.decimalSeparator ? insertAt(0) : replaceAt(nextDigit(0));
    if (text[0] == u'0') return replaceAt(0);
  } else if (overwrite) {
    return replaceAt(nextDigit(index));
  }
  int whole = 0;
  int fraction = 0;
  for (int i = 0; i < size; ++i) {
    if (!IsDigit(text[static_cast<size_t>(i)])) continue;
    (separator >= 0 && i > separator ? fraction : whole) += 1;
  }
  if (separator < 0 && text == u"0") return replaceAt(0);
  if (separator >= 0 && index > separator) {
    return fraction < form.fractionalDigits ? insertAt(index) : replaceAt(nextDigit(index));
  }
  if (form.decimalDigits == -1 || whole < form.decimalDigits) return insertAt(index);
  return replaceAt(nextDigit(index));
}

}  // namespace oxedit
