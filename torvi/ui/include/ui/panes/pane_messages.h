// The messages the main frame sends to every pane, and the one it sends to a pane it has
// just opened for a symbol. All are sent (not posted), on the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_PANE_MESSAGES_H_
#define TORVI_UI_INCLUDE_UI_PANES_PANE_MESSAGES_H_

#include "win32/message.h"

// The resource language has been switched; wParam is passed on to SetLang.
inline constexpr UINT WM_PANE_SETLANG = WM_USER + 3401;
// The font preference has changed; wParam is passed on to SetFont.
inline constexpr UINT WM_PANE_SETFONT = WM_USER + 3402;
// wParam points to the symbol code, a null-terminated wide text valid during the call.
inline constexpr UINT WM_PANE_TICKSYMBOL = WM_USER + 3403;

#endif  // TORVI_UI_INCLUDE_UI_PANES_PANE_MESSAGES_H_
