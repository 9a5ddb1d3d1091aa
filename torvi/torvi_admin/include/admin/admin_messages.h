// The window messages that join the administration panes and the main frame.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_MESSAGES_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_MESSAGES_H_

#include "win32/types.h"

namespace admin {

// To the main frame, sent: create or show the user master detail pane.
inline constexpr UINT WM_SHOW_USER_MASTER_DETAIL = 6026;
// The pane to itself: hide the floating frame around it.
inline constexpr UINT WM_HIDE_FLOATING_FRAME = 6034;
// The main frame to its panes: the data feed connected again.
inline constexpr UINT WM_DF_CONNECTED = 3126;
// The user master pane to the detail pane: the chosen user's online state (wParam).
inline constexpr UINT WM_SET_USER_ONLINE_STATE = 9026;
// The detail pane to the user master pane: wParam a heap UserMasterChange the receiver frees.
inline constexpr UINT WM_USER_MASTER_FIELD_CHANGED = 9027;
// The user master pane to the detail pane: lParam the chosen user's UserMasterData, valid
// during the call.
inline constexpr UINT WM_SHOW_USER_DETAIL_DATA = 9031;
// A click-to-edit label to its parent, posted: its value changed; wParam its control ID.
inline constexpr UINT WM_LABEL_EDIT_DONE = 3824;

// The user master pane's control IDs.
inline constexpr UINT kUserMasterTemplate = 30157;
inline constexpr UINT kUserMasterGrid = 30232;
// The pane ID of the user master pane and of the detail pane.
inline constexpr UINT kUserMasterPaneId = 32900;
inline constexpr UINT kUserMasterDetailPaneId = 32912;
// The rights the administration needs: 3 to list the users, 3 and 6 to change anything.
inline constexpr int kUserMasterRight = 3;
inline constexpr int kAdministrationRight = 6;

}  // namespace admin

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_MESSAGES_H_
