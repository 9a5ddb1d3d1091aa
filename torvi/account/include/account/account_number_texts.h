// The account library's number texts, shared by its tabs: amounts shown with a number of
// decimals, quantities with thousands separators, and amounts typed with thousands
// separators read back. Any thread.
#ifndef ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_
#define ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_

#include <string>

// Empty for the models' no-value mark (the largest double) and, unless `show_zero`, for a
// magnitude below 1e-7; otherwise fixed-point with `decimals` (held to 0-15), with "," every
// three digits before the point when `separators`. A value whose printed digits are all 0
// shows without its minus sign, so -0.004 at 2 decimals reads 0.00 and -0.007 reads -0.01.
std::u16string FormatDoubleString(std::u16string& out, double value, int decimals, bool show_zero,
                                  bool separators);
// The flag as both show-zero and separators.
std::u16string FormatDoubleString(std::u16string& out, double value, int decimals, bool flag);
// The same without an out-parameter.
std::u16string FormatDoubleString(double value, int decimals, bool show_zero, bool separators);

// "1,234,567", "-1,234"; 0 gives "0" with `show_zero`, else the empty text.
std::u16string FormatQtyString(int quantity, bool show_zero);

// The number a text holds once its commas are gone: leading blanks skipped, read up to the
// first character that belongs to no number; 0.0 when nothing reads.
double WStringToDoubleNoCommas(std::u16string text);

#endif  // ACCOUNT_ACCOUNT_NUMBER_TEXTS_H_
