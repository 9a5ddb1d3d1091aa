// The advanced depth pane's template, controls, commands, texts and messages.

#ifndef TORVI_DEPTH_LADDER_SRC_ADVANCED_ADV_IDS_H_
#define TORVI_DEPTH_LADDER_SRC_ADVANCED_ADV_IDS_H_

#include "win32/types.h"

namespace adv_ids {

inline constexpr UINT kPaneTemplate = 8005;
inline constexpr UINT kList = 8000;
inline constexpr UINT kLowerPlaceholder = 8001;
inline constexpr UINT kStrip = 8002;
inline constexpr UINT kLowerPart = 1003;

inline constexpr UINT kCmdInsertSymbol = 1009;
inline constexpr UINT kCmdAdvancedOrder = 1010;
inline constexpr UINT kCmdQuoteRequest = 1011;
inline constexpr UINT kCmdClearAll = 1013;
inline constexpr UINT kCmdTickerData = 1014;
inline constexpr UINT kCmdTickerChart = 1015;
inline constexpr UINT kCmdFirstChart = 1016;
inline constexpr UINT kCmdLastChart = 1032;

inline constexpr UINT kHeadingsText = 8053;
inline constexpr UINT kTitleSuffixText = 8088;
inline constexpr UINT kSecondChartMenuText = 8105;

// The rows of the two views.
inline constexpr int kFiveLevelRows = 10;
inline constexpr int kLongDepthRows = 20;
// Seconds after a symbol change during which each redraw refits the columns.
inline constexpr int kFitWindowSeconds = 120;
// The lower part: eight rows of 27 pixels; the strip between it and the list.
inline constexpr int kLowerPartHeight = 216;
inline constexpr int kStripHeight = 10;
inline constexpr int kCollapsedListGap = 8;

// Posted to the pane: a redraw pass is due (the UI-refresh thread), a price information
// record is waiting for the lower part (the price-update thread).
inline constexpr UINT WM_ADV_DEPTH_REDRAW = 0x8000 + 0x1F61;
inline constexpr UINT WM_ADV_DEPTH_PRICE_INFO = 0x8000 + 0x1F62;

}  // namespace adv_ids

#endif  // TORVI_DEPTH_LADDER_SRC_ADVANCED_ADV_IDS_H_
