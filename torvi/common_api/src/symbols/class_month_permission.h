// Whether the user may trade a symbol of a class in the symbol's expiry month, by the class
// allow flags of the data cache: twelve characters, December first, January last.

#ifndef TORVI_COMMON_API_SRC_SYMBOLS_CLASS_MONTH_PERMISSION_H_
#define TORVI_COMMON_API_SRC_SYMBOLS_CLASS_MONTH_PERMISSION_H_

#include <string_view>

#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace common_api {

inline constexpr std::size_t kMonthMaskLength = 12;

// Whether a twelve-character mask selects `month` (1 to 12).
inline bool MonthMaskSelects(std::u16string_view mask, int month) {
  return month >= 1 && month <= 12 && mask.size() >= kMonthMaskLength && mask[kMonthMaskLength - month] == u'1';
}

// False when the class allows no month. A record without a month (no expiry, as a stock
// has) is allowed whenever its class allows some month.
bool ClassAllowsExpiryMonth(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SYMBOLS_CLASS_MONTH_PERMISSION_H_
