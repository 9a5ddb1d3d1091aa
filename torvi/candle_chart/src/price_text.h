// Price texts of the K-line chart: decimal and fraction forms, the fraction's two-size
// drawing, the price scale, the boxed last price, and the module's texts by id.

#ifndef TORVI_CANDLE_CHART_SRC_PRICE_TEXT_H_
#define TORVI_CANDLE_CHART_SRC_PRICE_TEXT_H_

#include "mfc/afxwin.h"

namespace candle_chart {

// The background of the price scale and the chart's axes.
inline constexpr COLORREF kScaleBack = RGB(32, 32, 32);

// The module's one title font, made anew at the pixel height and selected; the font selected
// before, or null when the font cannot be made.
CFont* SelectTitleFont(CDC* dc, int height);
// Decimals are clamped to 0-15 everywhere.
int ClampDecimals(int decimals);
// Empty for the largest double or |x| < 1e-7; else x with the decimals.
CString FormatPrice(double x, int decimals);
// "integer numerator/ticks": the numerator is the printed decimal digits; the integer part
// alone with ticks per point 0 or 1. Empty for the largest double, and for zero unless forced.
CString FormatFractionPrice(double x, int ticksPerPoint, int decimals, BOOL force);
// The part before the first blank at (x, y) in a point font, the rest 4/5 as tall at
// (x + 25, y + 4).
void DrawFractionText(CDC* dc, const CString& text, int pointSize, LPCWSTR face, int x, int y);
// 1 when labels were drawn.
int DrawPriceScale(CDC* dc, int left, int top, int right, int bottom, int titleHeight, int count, double min,
                   double max, BOOL drawFirst, BOOL drawLast, int decimals, int ticksPerPoint, BOOL forceDecimal);
void DrawLastPriceMark(CDC* dc, int left, int top, int right, int bottom, int titleHeight, int count, double price,
                       double min, double max, int decimals, int ticksPerPoint);
// The text of the id in the current language; empty when there is none.
CString LoadResText(UINT id);
CSize GetTextSize(CDC* dc, const CString& text);
// Decimal form: the price show type preference is 0.
bool IsDecimalDisplay();

}  // namespace candle_chart

#endif  // TORVI_CANDLE_CHART_SRC_PRICE_TEXT_H_
