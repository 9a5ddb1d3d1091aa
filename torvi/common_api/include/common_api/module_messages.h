// The window messages this module sends and posts (absolute numbers, WM_USER offsets of the
// system's message table).

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_MODULE_MESSAGES_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_MODULE_MESSAGES_H_

// Sent to the module's main window by a worker: lParam is a boost::function<void()>* that
// the window calls on the UI thread; the sender waits until it has run.
inline constexpr unsigned kWmRunUiFunction = 3237;
// Posted to the data cache's main window: an API error; wParam is the error number.
inline constexpr unsigned kWmApiError = 19033;
// To the net-event window: the same user signed on elsewhere (sent), reconnecting timed out
// (sent from the UI thread), the user is forced to log out (posted).
inline constexpr unsigned kWmMultipleLogin = 2027;
inline constexpr unsigned kWmReconnectTimeout = 2030;
inline constexpr unsigned kWmForcedLogout = 2037;
// Posted to the net-event window: the data-feed session has connected (again) and sent the
// price subscriptions anew; the panes ask for their data again.
inline constexpr unsigned kWmDataFeedConnected = 3126;
// Posted to the data cache's main window by the post-logon loader: the trade dates changed
// or a logon after the sign-on loaded the data again; the order panes refresh.
inline constexpr unsigned kWmTradeDateChanged = 3132;
// Sent to the data cache's main window: a client-online push; wParam is its record, valid
// during the call only.
inline constexpr unsigned kWmClientNotice = 6356;
// To the module's main window at the end of the safe-close chain (sent; lParam is the pane's
// boost::function<void()>* closing function, which the window runs) and of the safe-exit
// chain (posted).
inline constexpr unsigned kWmSafeCloseDone = 3239;
inline constexpr unsigned kWmSafeExitDone = 3240;

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_MODULE_MESSAGES_H_
