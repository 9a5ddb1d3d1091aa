// Number and time texts of the tick chart: prices cut (not rounded) to the decimals, thousands
// separators, the fraction form and its two-size drawing, and the module's texts by id.

#ifndef TORVI_TICK_CHART_SRC_TICK_TEXTS_H_
#define TORVI_TICK_CHART_SRC_TICK_TEXTS_H_

#include <ctime>

#include "mfc/afxwin.h"

namespace tick_chart {

int ClampDecimals(int decimals);
// Everything before the first "." and, with decimals > 0, the point and that many digits; a
// text without a point is kept whole.
CString CutToDecimals(const CString& text, int decimals);
// "%f" of the value cut to the decimals.
CString FixedText(double value, int decimals);
// The value's 17-significant-digit text cut to the decimals (the price scale's labels).
CString ScaleText(double value, int decimals);
// Commas grouping the integer digits in threes; a leading minus stays outside the groups.
CString FormatThousands(const CString& text);
// "whole nn/denominator" with the denominator 10^decimals; empty for the largest double.
CString FormatFraction(double value, int decimals);
// The part before the first blank at (x, y) in `face` at `size` tenths of a point, the rest
// at (x + 25, y + 4) 4/5 as tall.
void DrawFractionText(CDC* dc, const CString& text, LPCWSTR face, int x, int y, int size);
// The price as the tooltip and the last-price box show it: the fraction form, or the decimal
// form with thousands separators, by the price show type preference.
CString PriceText(double price, int decimals);
bool IsDecimalDisplay();
// "hh:mm:ss" in local time; -1 for each part when the time cannot be converted.
CString ClockText(long long seconds);
// The text of the id in the current language; empty when there is none.
CString LoadResCString(UINT id);

}  // namespace tick_chart

#endif  // TORVI_TICK_CHART_SRC_TICK_TEXTS_H_
