// What the charts' pop-ups of the bar or tick under the cursor share: rows of a label and a
// value on light and dark bands, the labels in bold 9-point Arial. The dialog owns its fonts
// and brushes; these steps only fill and pick them. UI thread.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_INFO_POPUP_ROWS_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_INFO_POPUP_ROWS_H_

#include <span>

#include "win32/types.h"

class CBrush;
class CDC;
class CFont;
class CWnd;

namespace quoteboard {

// The bands' colours.
inline constexpr COLORREF kInfoLightBand = 0xCFCCC0;
inline constexpr COLORREF kInfoDarkBand = 0x9F9A84;

// A row of a pop-up: the controls of its label and its value, and its band.
struct InfoPopupRow {
  int label;
  int value;
  bool light;
};

// The labels' bold 9-point Arial and the values' 8.5-point `value_face`.
void CreateInfoPopupFonts(CFont& label_font, CFont& value_font, const char16_t* value_face);

// The brush behind `control`, a static text drawn transparent: its row's band, or `other`
// when it is in no row.
HBRUSH InfoPopupRowBrush(CDC& dc, const CWnd& control, std::span<const InfoPopupRow> rows, const CBrush& light,
                         const CBrush& dark, const CBrush& other);

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_INFO_POPUP_ROWS_H_
