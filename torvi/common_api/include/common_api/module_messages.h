// The window messages this module sends and posts (absolute numbers, WM_USER offsets of the
// system's message table).
#ifndef COMMON_API_MODULE_MESSAGES_H_
#define COMMON_API_MODULE_MESSAGES_H_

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

#endif  // COMMON_API_MODULE_MESSAGES_H_
