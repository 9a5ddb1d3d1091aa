// The window messages and commands of the main program: the private messages through which
// the other deliverables reach the main frame (absolute numbers above WM_USER; senders in
// other deliverables use the same numbers), and the frame's own command and timer IDs.
#ifndef TORVI_TORVI_MESSAGES_H_
#define TORVI_TORVI_MESSAGES_H_

#include "win32/types.h"

// Posted by OnCreate when "LayoutWindows" is not 1: arrange the default layout.
inline constexpr UINT WM_ARRANGE_DEFAULT_LAYOUT = 1231;
// Posted by LoadCustomState: re-show the client account pane by its remembered state.
inline constexpr UINT WM_RESHOW_ACCOUNT_PANE = 1327;
inline constexpr UINT WM_SHOW_CLIENT_ACCOUNT = 1330;
// Posted or sent by panes and the order modules: wParam a code, kPaneOpened after a pane
// opened, kPaneAsksForAccount (lParam an account text) when the user asks for an account.
inline constexpr UINT WM_PANE_NOTIFY = 3125;
inline constexpr WPARAM kPaneOpened = 3137;
inline constexpr WPARAM kPaneAsksForAccount = 3138;
// Sent by the updater to the hidden window titled "__DAZAROVA__", which posts it on to the
// frame: the updater asks the program to close.
inline constexpr UINT WM_UPDATER_CLOSE_REQUEST = 3131;
// Posted by OnCreate from the sign-on data: the server's text for a logon error, a logon
// warning.
inline constexpr UINT WM_SHOW_SERVER_ERROR = 3133;
inline constexpr UINT WM_SHOW_LOGON_WARNING = 3134;
// Sent by a worker with a boost::function<void()>* in lParam, which the frame calls; the
// sender waits until it has run. 3239 carries a pane's closing function at the end of its
// safe-close chain.
inline constexpr UINT WM_RUN_UI_FUNCTION = 3237;
inline constexpr UINT WM_SAFE_CLOSE_DONE = 3239;
// Posted at the end of the safe-exit chain: the final close.
inline constexpr UINT WM_SAFE_EXIT_DONE = 3240;
// Sent on as 6136 to the client account pane, which takes its title from wParam.
inline constexpr UINT WM_SET_ACCOUNT_PANE_TITLE = 6135;
inline constexpr UINT WM_ACCOUNT_PANE_TITLE = 6136;
// Posted by OnCreate: rebuild the Windows menu.
inline constexpr UINT WM_PANES_CHANGED = 6349;
// Sent by the client module with the client-online push record in wParam.
inline constexpr UINT WM_CLIENT_NOTICE = 6356;
// Posted by the API delegate: a server error; wParam is its number, lParam the caller's value.
inline constexpr UINT WM_API_ERROR = 19033;

// Commands of the frame.
inline constexpr UINT ID_SHOW_CLIENT_ACCOUNT = 41011;
inline constexpr UINT ID_SHOW_NEXT_NOTICE = 41015;
inline constexpr UINT ID_OPEN_USER_MASTER = 32900;
inline constexpr UINT ID_WINDOWS_BUTTON = 30018;
inline constexpr UINT ID_LAYOUT_BUTTON = 44434;

// The notice blink (every 500 ms while a notice waits) and its two icons; the reconnect
// wait and the exchange clock's timer, which the close kills too.
inline constexpr UINT kNoticeBlinkTimer = 44643;
inline constexpr UINT kNoticeBlinkMs = 500;
inline constexpr UINT kNoticeIcon = 44642;
inline constexpr UINT kNoticeIconDim = 44669;
inline constexpr UINT kReconnectTimer = 2028;
inline constexpr UINT kClockTimer = 44359;

// The right a user needs for the client account pane to come forward on a pane's request.
inline constexpr int kClientAccountPaneRight = 17;

// The server's error number that the frame never shows.
inline constexpr int kSilentApiError = 9055;

#endif  // TORVI_TORVI_MESSAGES_H_
