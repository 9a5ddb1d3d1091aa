// The price an order opened from a depth cell takes: a level's text read as a price, or
// DBL_MAX (no price) for an empty text, "AO" (at auction) or a text that is not a number.

#ifndef TORVI_DEPTH_LADDER_SRC_MODULE_ORDER_PRICE_TEXT_H_
#define TORVI_DEPTH_LADDER_SRC_MODULE_ORDER_PRICE_TEXT_H_

#include "mfc/c_string.h"

namespace depth_ladder {

bool IsPriceText(const CString& text);
double OrderPriceOf(const CString& text);

}  // namespace depth_ladder

#endif  // TORVI_DEPTH_LADDER_SRC_MODULE_ORDER_PRICE_TEXT_H_
