// What the monitoring lists post to the pane that owns them.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_MONITORING_MESSAGES_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_MONITORING_MESSAGES_H_

#include "win32/message.h"
#include "win32/types.h"

// A header click with the click notice on: wParam 0, lParam MAKELONG(column, control ID).
inline constexpr UINT WM_LIST_HEADER_CLICKED = WM_USER + 0x7531;
// An accepted in-place edit of a CColorHeadList: wParam the control ID, lParam
// MAKELONG(row, column).
inline constexpr UINT WM_LIST_CELL_EDITED = WM_USER + 0x131A;
// The same for a CGridNoHeadList.
inline constexpr UINT WM_NOHEAD_CELL_EDITED = WM_USER + 0xE10;

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_MONITORING_MESSAGES_H_
