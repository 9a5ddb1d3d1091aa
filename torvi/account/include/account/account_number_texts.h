// The account library's number texts, shared by its tabs: amounts shown with a number of
// decimals, quantities with thousands separators, and amounts typed with thousands
// separators read back. Any thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_

#include <string>

// FormatDoubleString is the widget library's, shared with the split order screens.
#include "ui/widgets/format_double_string.h"

// "1,234,567", "-1,234"; 0 gives "0" with `show_zero`, else the empty text.
std::u16string FormatQtyString(int quantity, bool show_zero);

// The number a text holds once its commas are gone: leading blanks skipped, read up to the
// first character that belongs to no number; 0.0 when nothing reads.
double WStringToDoubleNoCommas(std::u16string text);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_
