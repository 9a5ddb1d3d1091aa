// The ladder pane's template, controls, timers and private messages.

#ifndef TORVI_DEPTH_LADDER_SRC_LADDER_PANE_LADDER_PANE_IDS_H_
#define TORVI_DEPTH_LADDER_SRC_LADDER_PANE_LADDER_PANE_IDS_H_

#include "win32/message.h"
#include "win32/types.h"

namespace ladder_ids {

inline constexpr UINT kTemplate = 8143;
inline constexpr UINT kList = 8000;
inline constexpr UINT kSymbolButton = 8144;
inline constexpr UINT kQtyLabel = 8146;
inline constexpr UINT kQtyClear = 8147;
inline constexpr UINT kQtySpin = 8148;
inline constexpr UINT kQtyEdit = 8149;
inline constexpr UINT kTPlus1 = 8150;
inline constexpr UINT kConfirm = 8151;
inline constexpr UINT kCancelBid = 8152;
inline constexpr UINT kCancelAll = 8153;
inline constexpr UINT kCancelAsk = 8154;
inline constexpr UINT kHighButton = 8155;
inline constexpr UINT kLowButton = 8156;
inline constexpr UINT kPCloseButton = 8157;
inline constexpr UINT kOpenButton = 8158;
inline constexpr UINT kCenterButton = 8159;
inline constexpr UINT kQtyButton1 = 8160;
inline constexpr UINT kQtyButton4 = 8163;
inline constexpr UINT kSetting = 8164;
inline constexpr UINT kHeadings = 8179;
inline constexpr UINT kCenterCheck = 8180;
inline constexpr UINT kMarketBuy = 8181;
inline constexpr UINT kMarketSell = 8182;
inline constexpr UINT kMarketCloseAll = 8183;
inline constexpr UINT kPositionEdit = 8184;
inline constexpr UINT kPositionLabel = 8185;
inline constexpr UINT kBullBearCheck = 8207;
inline constexpr UINT kFreeze = 8220;
inline constexpr UINT kSymbolCombo = 8224;
inline constexpr UINT kPaneName = 44963;

inline constexpr UINT_PTR kCentreTimer = 102;
inline constexpr UINT_PTR kDirtyTimer = 103;
inline constexpr UINT_PTR kFreezeLimitTimer = 105;

// The pane's own messages: the column was built (posted by the price-update thread), the
// refresh pass's list work (sent by the refresh thread), a row to repaint and a position
// change (posted).
inline constexpr UINT kWmColumnBuilt = WM_APP + 0x2101;
inline constexpr UINT kWmRefreshList = WM_APP + 0x2102;
inline constexpr UINT kWmRepaintRow = WM_APP + 0x2103;
inline constexpr UINT kWmPositionChanged = WM_APP + 0x2104;

// The host's messages.
inline constexpr UINT kWmMainFrameMenu = 3125;
inline constexpr WPARAM kOpenedWindowsMenu = 3137;
inline constexpr UINT kWmBoundKChart = 3259;

}  // namespace ladder_ids

#endif  // TORVI_DEPTH_LADDER_SRC_LADDER_PANE_LADDER_PANE_IDS_H_
