// The depth order pane's template, controls, timers and private messages, and its settings
// dialog's.

#ifndef TORVI_DEPTH_LADDER_SRC_DEPTH_ORDER_DEPTH_ORDER_IDS_H_
#define TORVI_DEPTH_LADDER_SRC_DEPTH_ORDER_DEPTH_ORDER_IDS_H_

#include "win32/message.h"
#include "win32/types.h"

namespace depth_order_ids {

inline constexpr UINT kTemplate = 8106;
inline constexpr UINT kList = 8000;
inline constexpr UINT kQtyEdit = 8006;
inline constexpr UINT kQtySpin = 8041;
inline constexpr UINT kQtyLabel = 8046;
inline constexpr UINT kSymbolLabel = 8107;
inline constexpr UINT kSymbolEdit = 8108;
inline constexpr UINT kTPlus1 = 8112;
inline constexpr UINT kConfirm = 8113;
inline constexpr UINT kCancelBid = 8114;
inline constexpr UINT kCancelAll = 8115;
inline constexpr UINT kCancelAsk = 8116;
inline constexpr UINT kHeadings = 8117;
inline constexpr UINT kQtyButton1 = 8118;
inline constexpr UINT kQtyButton4 = 8121;
inline constexpr UINT kSetting = 8122;
inline constexpr UINT kQtyClear = 8137;
inline constexpr UINT kHighButton = 8138;
inline constexpr UINT kLowButton = 8139;
inline constexpr UINT kPCloseButton = 8140;
inline constexpr UINT kOpenButton = 8141;
inline constexpr UINT kCenterButton = 8142;
inline constexpr UINT kPaneName = 44796;

inline constexpr UINT_PTR kCentreTimer = 102;
inline constexpr UINT_PTR kDirtyTimer = 103;

// The pane's own messages, as the ladder's: the column was built (posted), the refresh
// pass's list work (sent), a row to repaint (posted).
inline constexpr UINT kWmColumnBuilt = WM_APP + 0x2111;
inline constexpr UINT kWmRefreshList = WM_APP + 0x2112;
inline constexpr UINT kWmRepaintRow = WM_APP + 0x2113;

// The settings dialog (8123).
inline constexpr UINT kSettingTemplate = 8123;
inline constexpr UINT kSettingTitle = 8124;
// Label, edit and spin of preset N (0 to 3) are these plus 3 N.
inline constexpr UINT kPresetLabel = 8125;
inline constexpr UINT kPresetEdit = 8126;
inline constexpr UINT kPresetSpin = 8127;
inline constexpr UINT kUpdateText = 8198;
inline constexpr UINT kCancelText = 8199;

// The host's messages.
inline constexpr UINT kWmMainFrameMenu = 3125;
inline constexpr WPARAM kOpenedWindowsMenu = 3137;

}  // namespace depth_order_ids

#endif  // TORVI_DEPTH_LADDER_SRC_DEPTH_ORDER_DEPTH_ORDER_IDS_H_
