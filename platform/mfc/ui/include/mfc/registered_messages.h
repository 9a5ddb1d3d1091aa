// The feature pack's registered window messages (RegisterWindowMessage numbers, set when
// the library loads), for ON_REGISTERED_MESSAGE entries.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_REGISTERED_MESSAGES_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_REGISTERED_MESSAGES_H_

#include "win32/types.h"

// Sent by a tab control (mfc/tab_ctrl_ex.h) to its parent: the active tab changed (wParam
// the tab, lParam the control), is about to change (non-zero from the parent refuses).
extern const UINT AFX_WM_CHANGE_ACTIVE_TAB;
extern const UINT AFX_WM_CHANGING_ACTIVE_TAB;
// Sent by a tab control in MDI-tab mode to the MDI client area while a tab is dragged off
// its row (lParam the screen point), when it is dropped there (lParam the screen point)
// and when Escape cancels the drag. wParam is the tab control.
extern const UINT AFX_WM_ON_TABGROUPMOUSEMOVE;
extern const UINT AFX_WM_ON_MOVETABCOMPLETE;
extern const UINT AFX_WM_ON_CANCELTABMOVE;
// Sent by the splitter between two tab groups to the MDI client area: the bounds the
// splitter may be dragged in (lParam a CRect* to fill, screen coordinates), and the drag's
// end (lParam the splitter's final position as a screen CPoint).
extern const UINT AFX_WM_GETDRAGBOUNDS;
extern const UINT AFX_WM_ON_DRAGCOMPLETE;
// Sent by the MDI client area to its frame after a tab moved to another group (wParam the
// old group's window, lParam the new group's).
extern const UINT AFX_WM_ON_MOVETOTABGROUP;
// Sent to a pane's frame when the close button of its caption is pressed (lParam the pane);
// non-zero keeps the pane.
extern const UINT AFX_WM_ON_PRESS_CLOSE_BUTTON;

// The MDI client area's own message: update the tabs from the MDI children.
#define AFX_WM_UPDATETABS (WM_USER + 0x65)

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_REGISTERED_MESSAGES_H_
