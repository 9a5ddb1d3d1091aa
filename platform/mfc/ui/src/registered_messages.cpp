/*
 * Registers the tab and drag notifications by name during static initialisation, and the same name
 * gives the same number wherever it is registered.
 */
#include "mfc/registered_messages.h"

#include "win32/message_queue.h"

// These numbers are known only at run time, so they cannot be case labels, and handlers must be
// mapped with ON_REGISTERED_MESSAGE.
const UINT AFX_WM_CHANGE_ACTIVE_TAB = RegisterWindowMessageW(u"TorviFrames.ChangeActiveTab");
const UINT AFX_WM_CHANGING_ACTIVE_TAB = RegisterWindowMessageW(u"TorviFrames.ChangingActiveTab");
const UINT AFX_WM_ON_TABGROUPMOUSEMOVE = RegisterWindowMessageW(u"TorviFrames.TabGroupMouseMove");
const UINT AFX_WM_ON_MOVETABCOMPLETE = RegisterWindowMessageW(u"TorviFrames.MoveTabComplete");
const UINT AFX_WM_ON_CANCELTABMOVE = RegisterWindowMessageW(u"TorviFrames.CancelTabMove");
const UINT AFX_WM_GETDRAGBOUNDS = RegisterWindowMessageW(u"TorviFrames.GetDragBounds");
const UINT AFX_WM_ON_DRAGCOMPLETE = RegisterWindowMessageW(u"TorviFrames.DragComplete");
const UINT AFX_WM_ON_MOVETOTABGROUP = RegisterWindowMessageW(u"TorviFrames.MoveToTabGroup");
const UINT AFX_WM_ON_PRESS_CLOSE_BUTTON = RegisterWindowMessageW(u"TorviFrames.PressCloseButton");
