// The messages that the account tab strip (torvi_tab_ctrl.h) sends its owning frame, in a
// header of their own so that the main program, which handles WM_CHANGE_CLIENT_ACCOUNT from
// its panes too, can share their numbers without the strip's class.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_TAB_MESSAGES_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_TAB_MESSAGES_H_

#include "win32/message.h"

inline constexpr UINT WM_ACCOUNT_TAB_ADD = WM_USER + 0x5056;
inline constexpr UINT WM_ACCOUNT_TAB_TEXT = WM_USER + 0x5057;
inline constexpr UINT WM_ACCOUNT_TAB_ACTIVATED = WM_USER + 0x5058;
inline constexpr UINT WM_CHANGE_CLIENT_ACCOUNT = WM_USER + 0x5059;
inline constexpr UINT WM_ACCOUNT_TAB_PHONE_IN = WM_USER + 0x5060;
inline constexpr UINT WM_CLIENT_ID_CHANGE = WM_USER + 0x13FC;

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_TAB_MESSAGES_H_
