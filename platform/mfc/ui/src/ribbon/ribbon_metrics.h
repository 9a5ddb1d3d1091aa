// The ribbon's fixed measures (pixels) and text measuring, shared by its elements, panels,
// bars and menus.

#ifndef PLATFORM_MFC_UI_SRC_RIBBON_RIBBON_METRICS_H_
#define PLATFORM_MFC_UI_SRC_RIBBON_RIBBON_METRICS_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/geometry.h"

class CDC;

namespace ribbon {

inline constexpr int kTextMargin = 4;
inline constexpr int kSmallImage = 16;
inline constexpr int kLargeImage = 32;
inline constexpr int kSmallRowHeight = 22;
inline constexpr int kPanelRows = 3;
inline constexpr int kLargeButtonHeight = kSmallRowHeight * kPanelRows;
inline constexpr int kMenuArrowWidth = 12;
inline constexpr int kTabRowHeight = 24;
inline constexpr int kPanelCaptionHeight = 16;
inline constexpr int kPanelMargin = 3;
inline constexpr int kPanelAreaHeight = kLargeButtonHeight + kPanelCaptionHeight + 3 * kPanelMargin;
inline constexpr int kStatusBarHeight = 22;
inline constexpr int kSeparatorWidth = 7;

// The size of a label as drawn with prefix processing (an "&" shows no character).
CSize MeasureLabel(CDC* pDC, const CString& text);

// The widths of the category tabs whose names measure `textWidths`, within `room`: each with
// its full margins while they all fit, then with narrower margins, then the widest giving up
// width first (their names end in an ellipsis), down to the width of the narrower ones.
// Every tab keeps a share of the room; none is left out.
inline constexpr int kTabTextMargin = 12;
inline constexpr int kTabTextMinMargin = 4;
std::vector<int> FitTabWidths(const std::vector<int>& textWidths, int room);

// The small triangle of a drop-down (pointing down, or right for a sub-menu).
void DrawDropArrow(CDC* pDC, CPoint centre, COLORREF colour, bool sideways = false);

}  // namespace ribbon

#endif  // PLATFORM_MFC_UI_SRC_RIBBON_RIBBON_METRICS_H_
