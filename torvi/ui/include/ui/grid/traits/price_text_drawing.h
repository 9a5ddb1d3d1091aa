// How price texts are drawn in their cells.
//
// DrawPriceText: a price with its decimal tail smaller. The text splits at its first "."
// (or, without one, at its first blank): the head in the DC's font, the tail from the split
// on in the same face at nine tenths of its height, one pixel lower, both centred together
// in the rectangle; a text with neither is drawn centred whole.
//
// DrawFractionText: a fraction price in two fonts ("98.5 3/8": "98." big, the digits "5"
// small on the big text's bottom line, " 3/8" big), aligned by DT_CENTER or DT_RIGHT inside
// a 6-pixel margin; a text wider than that is drawn whole in the big font with an ellipsis.
// Without both fonts the trait's own Arial 8.5 and 6.5 points are used. `back` -1 fills
// nothing, `textColor` -1 keeps the DC's.
//
// Both leave the DC's font, colour and background mode as they found them. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_PRICE_TEXT_DRAWING_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_PRICE_TEXT_DRAWING_H_

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "win32/types.h"

class CDC;
class CFont;

void DrawPriceText(CDC* pDC, const CString& text, CRect rect);
void DrawFractionText(CDC* pDC, CRect rect, CString text, CFont* pBigFont, CFont* pSmallFont, COLORREF back,
                      COLORREF textColor, UINT alignment);

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_PRICE_TEXT_DRAWING_H_
