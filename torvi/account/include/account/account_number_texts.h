// The account library's number texts, shared by its tabs: amounts shown with a number of
// decimals, and amounts typed with thousands separators read back. Any thread.
#ifndef ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_
#define ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_

#include <string>

// Empty for the API's no-value mark (the largest double) and, unless `show_zero`, for a
// magnitude below 1e-7; otherwise fixed-point with `decimals`, with "," every three digits
// before the point when `separators`.
std::u16string FormatDoubleString(double value, int decimals, bool show_zero, bool separators);

// The number a text holds once its commas are gone: leading blanks skipped, read up to the
// first character that belongs to no number; 0.0 when nothing reads.
double WStringToDoubleNoCommas(std::u16string text);

#endif  // ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_
