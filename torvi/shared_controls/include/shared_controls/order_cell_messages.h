// Messages the order grid cells send to the window that owns the grid.
//
//   WM_GRID_CELL_EDIT_BEGIN  sent before a cell's pop-up opens: wParam the row, lParam 0,
//                            so that the pane takes that row's order as the one the coming
//                            choice refers to
//   WM_ORDER_CELL_CHOICE     posted by the choice pop-up: wParam the choice (0, 1, 2, -1),
//                            lParam MAKELPARAM(row, column)

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_CELL_MESSAGES_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_CELL_MESSAGES_H_

#include "win32/message.h"

inline constexpr UINT WM_ORDER_CELL_CHOICE = WM_USER + 0x9C7;
inline constexpr UINT WM_GRID_CELL_EDIT_BEGIN = WM_USER + 0x14CD;

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_CELL_MESSAGES_H_
