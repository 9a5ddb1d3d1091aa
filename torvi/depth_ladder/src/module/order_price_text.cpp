/*
 * Decides by characters alone whether a text can be a price, and converts it through the
 * configuration only if so.
 */
#include "module/order_price_text.h"

#include <cfloat>

#include "config_store/config_data.h"

namespace depth_ladder {

bool IsPriceText(const CString& text) {
  if (text.IsEmpty() || text == CString(u"AO")) return false;
  bool digit = false;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      digit = true;
    } else if (c != u'.' && c != u',' && c != u'-' && c != u' ' && c != u'/' && c != u'\'') {
      return false;
    }
  }
  // At least one digit is required: "101-16" passes, "--" does not.
  return digit;
}

double OrderPriceOf(const CString& text) {
  return IsPriceText(text) ? CConfigData::GetInstance()->FractionToDouble(text) : DBL_MAX;
}

}  // namespace depth_ladder
