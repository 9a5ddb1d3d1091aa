#include "account/account_number_texts.h"

#include <algorithm>

#include "common_api/order_row/order_item.h"
#include "win32/tchar.h"

std::u16string FormatDoubleString(double value, int decimals, bool show_zero, bool separators) {
  // The order rows' number text follows the same rules.
  return COrderItem::FormatNumber(value, decimals, show_zero, separators);
}

double WStringToDoubleNoCommas(std::u16string text) {
  text.erase(std::remove(text.begin(), text.end(), u','), text.end());
  return _wtof(text.c_str());
}
