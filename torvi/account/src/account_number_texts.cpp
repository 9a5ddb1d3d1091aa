/*
 * Turns whole quantities into UTF-16 text with thousands commas, and reads such text back as a
 * double after dropping the commas.
 */
#include "account/account_number_texts.h"

#include <algorithm>
#include <string>

#include "win32/tchar.h"

namespace {

// "," before every group of three digits of `digits`, counted from its end.
std::string GroupThousands(std::string digits) {
  // Working from the end keeps the earlier positions valid: 1234567 gets a comma at 4, then at 1,
  // giving 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::u16string FormatQtyString(int quantity, bool show_zero) {
  if (quantity == 0) return show_zero ? u"0" : u"";
  const std::string text = std::to_string(quantity);
  if (quantity > 0) return Widen(GroupThousands(text));
  // The sign is set aside so that it is not counted as a digit: -123456 becomes -123,456.
  return u"-" + Widen(GroupThousands(text.substr(1)));
}

double WStringToDoubleNoCommas(std::u16string text) {
  text.erase(std::remove(text.begin(), text.end(), u','), text.end());
  return _wtof(text.c_str());
}
