// The window messages and commands of the main program: the private messages through which
// the other deliverables reach the main frame (absolute numbers above WM_USER; senders in
// other deliverables use the same numbers), and the frame's own command and timer IDs.

#ifndef TORVI_TORVI_INCLUDE_TORVI_TORVI_MESSAGES_H_
#define TORVI_TORVI_INCLUDE_TORVI_TORVI_MESSAGES_H_

#include "shared_controls/account_tab_messages.h"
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
// Posted by the frame's watch of the configuration files: one was set aside, and the frame
// tells the person.
inline constexpr UINT WM_SET_ASIDE_NOTICE = 3135;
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

// The sign-on connection's events (the frame is its net-event window): another login, the
// reconnect wait and its end, the reconnect time-out, a forced log-out.
inline constexpr UINT WM_MULTIPLE_LOGIN = 2027;
inline constexpr UINT WM_RECONNECT_WAIT_START = 2028;
inline constexpr UINT WM_RECONNECT_WAIT_STOP = 2029;
inline constexpr UINT WM_RECONNECT_TIMEOUT = 2030;
inline constexpr UINT WM_FORCED_LOGOUT = 2037;
// Posted by the data-feed session after it connected again; passed on to floating panes.
inline constexpr UINT WM_DF_CONNECTED = 3126;
// Posted by the client module when an exchange's trade date changed.
inline constexpr UINT WM_TRADE_DATE_CHANGED = 3132;
// Messages the frame takes and ignores.
inline constexpr UINT kIgnoredMessages[] = {3129, 3434, 5025};

// The pane openers of the other deliverables (pane factory and pane opening).
inline constexpr UINT WM_OPEN_ADV_PRICE_DEPTH = 3254;
inline constexpr UINT WM_OPEN_TICK_CHART = 3255;
inline constexpr UINT WM_OPEN_KCHART = 3256;
inline constexpr UINT WM_OPEN_TICK_DATA = 3257;
inline constexpr UINT WM_OPEN_ADV_KCHART = 3258;
inline constexpr UINT WM_OPEN_ADV_KCHART_BY_KEY = 3259;
inline constexpr UINT WM_SELECT_BALANCE_TAB = 3374;
inline constexpr UINT WM_OPEN_FUND_TRANSFER = 3375;
inline constexpr UINT WM_SELECT_DELTA_TAB = 3376;
inline constexpr UINT WM_OPEN_DEPTH_ORDER = 3384;
inline constexpr UINT WM_OPEN_LADDER_ORDER = 3385;
inline constexpr UINT WM_OPEN_PRICE_DEPTH = 3424;
inline constexpr UINT WM_SHOW_AVAILABLE_REPORT = 6025;
inline constexpr UINT WM_OPEN_USER_DETAIL = 6026;
inline constexpr UINT WM_CLIENT_ID_CHANGED = 6140;
// Sent by the order module: an order pane of the class in wParam, written to the
// CRCPaneDialog** in lParam.
inline constexpr UINT WM_CREATE_ADV_ORDER_PANE = 6350;
// Sent by the order module: the last pane of the class in lParam into the CDockablePane** in
// wParam (left alone when there is none); every pane of the class appended to the
// std::vector<CDockablePane*>* in wParam.
inline constexpr UINT WM_GET_LAST_PANE_OF_CLASS = 6351;
inline constexpr UINT WM_CREDIT_CHECK_FUND_TRANSFER = 6352;
inline constexpr UINT WM_GET_PANES_OF_CLASS = 6354;
inline constexpr UINT WM_OPEN_AE_MESSAGE = 6355;
// Language and font changes for the frame and every pane, and the preferences applied.
inline constexpr UINT WM_LANGUAGE_CHANGED = 19032;
inline constexpr UINT WM_FONT_CHANGED = 19034;
inline constexpr UINT WM_PREFERENCES_APPLIED = 19035;
// Passed on to the client account pane's account document window.
inline constexpr UINT WM_CLIENT_ACCOUNT_NOTIFY = 21590;
// WM_CHANGE_CLIENT_ACCOUNT (21593, the account tab strip's): wParam a CString* account (or
// null), lParam 1 to leave the order panes alone.

// What the frame sends to panes: the language and font size (4425, 4426), a tick data
// pane's symbol (4427, wParam the symbol as wide text), a new quote pane's kind (6137
// market price, 6138 option price; wParam its control ID).
inline constexpr UINT WM_SET_LANG = 4425;
inline constexpr UINT WM_SET_FONT_SIZE = 4426;
inline constexpr UINT WM_SET_TICK_SYMBOL = 4427;
inline constexpr UINT WM_QUOTE_PANE_MARKET_PRICE = 6137;
inline constexpr UINT WM_QUOTE_PANE_OPTION_PRICE = 6138;

// Commands of the frame.
inline constexpr UINT ID_SHOW_CLIENT_ACCOUNT = 41011;
inline constexpr UINT ID_SHOW_NEXT_NOTICE = 41015;
inline constexpr UINT ID_OPEN_USER_MASTER = 32900;
inline constexpr UINT ID_SYSTEM_MESSAGE_PANE = 32888;
inline constexpr UINT ID_USER_MASTER_DETAIL = 32912;
inline constexpr UINT ID_SWITCH_TO_FLOATING = 44369;
inline constexpr UINT ID_SWITCH_TO_MDI = 44370;
inline constexpr UINT ID_LOG_OUT = 30530;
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

#endif  // TORVI_TORVI_INCLUDE_TORVI_TORVI_MESSAGES_H_
