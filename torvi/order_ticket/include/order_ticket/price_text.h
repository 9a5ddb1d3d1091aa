// The order module's number texts: how prices, quantities and values are shown in the order
// dialogs and read back from their texts. Three rules that the panes rely on: how many
// decimals are shown, when zero is shown at all, and how thousands are grouped.
//
// Decimals outside 0 to 15 are taken as the nearest end of that range, and the texts grow
// as far as a value needs. Stateless; any thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PRICE_TEXT_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PRICE_TEXT_H_

#include <string>

// FormatIntegerToString, the integer text all panes share.
#include "ui/widgets/format_double_string.h"
#include "win32/types.h"

// The value with `decimals` decimals; the empty text for DBL_MAX and, without `show_zero`,
// for a value within 1e-7 of 0. With `grouping` a "," every three integer digits, and no
// minus sign when the value lies above -(0.1 to the power of decimals) (so -0.006 with 2
// decimals is 0.01, not a negative zero); without it the plain printf text.
std::u16string FormatPriceText(double value, int decimals, bool show_zero, bool grouping);
// The same with one flag for both.
std::u16string FormatPriceText(double value, int decimals, bool show_zero_and_grouping);
// The value with as many decimals as it needs, 1 to 10 (5 is 5.0, 0.125 is 0.125); 0 is
// the empty text.
std::u16string FormatShortestPriceText(double value);
// The value cut, not rounded, at `decimals` decimals.
double TruncateToDecimals(double value, int decimals);
// The number of a text without its ","s; 0 for an empty or non-numeric text.
double WStringToDoubleNoCommas(const std::u16string& text);
// base x base for exponent 2, else pow(base, exponent).
double IntPow(double base, int exponent);

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PRICE_TEXT_H_
