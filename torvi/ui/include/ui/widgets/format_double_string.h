// The amount texts of the lists: a number shown with a number of decimals, with or without
// thousands separators, and an integer with them. Any thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_FORMAT_DOUBLE_STRING_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_FORMAT_DOUBLE_STRING_H_

#include <string>

// Empty for the models' no-value mark (the largest double) and, unless `show_zero`, for a
// magnitude below 1e-7; otherwise fixed-point with `decimals` (held to 0-15), with "," every
// three digits before the point when `separators`. A value whose printed digits are all 0
// shows without its minus sign, so -0.004 at 2 decimals reads 0.00 and -0.007 reads -0.01.
std::u16string FormatDoubleString(std::u16string& out, double value, int decimals, bool show_zero, bool separators);
// The flag as both show-zero and separators.
std::u16string FormatDoubleString(std::u16string& out, double value, int decimals, bool flag);
// The same without an out-parameter.
std::u16string FormatDoubleString(double value, int decimals, bool show_zero, bool separators);
// The monitoring panes' name for the same text.
std::u16string FormatDoubleToString(double value, int decimals, bool show_zero, bool separators);

// The integer with "," every three digits (1234567 is 1,234,567, -123456 is -123,456); 0
// is "0" with `show_zero`, else the empty text.
std::u16string FormatIntegerToString(int value, bool show_zero);

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_FORMAT_DOUBLE_STRING_H_
