// The messages between the parts of an account window (its dock pane, frames, tab view and
// pages) and from the main frame to them.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_WINDOW_MESSAGES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_WINDOW_MESSAGES_H_

#include "win32/types.h"

// A page tells its account frame the UI language (wParam) or font size (wParam).
inline constexpr UINT WM_ACCOUNT_FRAME_SET_LANG = 4425;
inline constexpr UINT WM_ACCOUNT_FRAME_SET_FONT = 4426;
// Posted by an account frame to itself: restore the balance pane's saved split.
inline constexpr UINT WM_ACCOUNT_RESTORE_SPLIT = 3130;
// An account frame's balance container to wParam pixels.
inline constexpr UINT WM_ACCOUNT_PANE_LIST_EXPAND = 3369;
// An account frame that closed tells its host frame (grandparent) to refresh its tabs.
inline constexpr UINT WM_ACCOUNT_FRAME_CLOSED = 3128;
// The data-feed connection is back: the account dock pane asks for its documents' data.
inline constexpr UINT WM_ACCOUNT_RECONNECTED = 3126;
// The main frame passes the account executive's re-titling (6135) on to the dock pane,
// wParam a pointer to a CString with the account text.
inline constexpr UINT WM_SET_ACCOUNT_PANE_TITLE = 6136;
// The host frame opens or switches to an account, wParam a pointer to a CString with the ID.
inline constexpr UINT WM_ACCOUNT_SET_CURRENT = 21591;

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_WINDOW_MESSAGES_H_
