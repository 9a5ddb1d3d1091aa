// The tab control, "SysTabControl32": a row of tabs over a display area, one of them
// selected, as property sheets and tabbed dialogs show them.
//
// Tabs are laid out in one row, left to right from the top (or bottom, TCS_BOTTOM) edge;
// tabs that do not fit are cut off at the right. The user selects a tab with the mouse or
// the arrow keys: the parent is asked first with TCN_SELCHANGING (TRUE keeps the current
// tab) and told after with TCN_SELCHANGE (NMHDR); TCM_SETCURSEL changes the tab without
// either notice, as Windows does. TCN_KEYDOWN (NMTCKEYDOWN), NM_CLICK and NM_RCLICK (NMHDR)
// tell of keys and clicks. With TCS_OWNERDRAWFIXED each tab comes to the parent as
// WM_DRAWITEM (ODT_TAB, itemData the tab's param). On the control's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_TAB_CONTROL_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_TAB_CONTROL_H_

#include "win32/commctrl.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/types.h"

#define WC_TABCONTROLW u"SysTabControl32"
#define WC_TABCONTROL WC_TABCONTROLW

#ifndef ODT_TAB
#define ODT_TAB 101
#endif

#define TCS_SCROLLOPPOSITE 0x0001
#define TCS_BOTTOM 0x0002
#define TCS_RIGHT 0x0002
#define TCS_MULTISELECT 0x0004
#define TCS_FLATBUTTONS 0x0008
#define TCS_FORCEICONLEFT 0x0010
#define TCS_FORCELABELLEFT 0x0020
#define TCS_HOTTRACK 0x0040
#define TCS_VERTICAL 0x0080
#define TCS_TABS 0x0000
#define TCS_BUTTONS 0x0100
#define TCS_SINGLELINE 0x0000
#define TCS_MULTILINE 0x0200
#define TCS_RIGHTJUSTIFY 0x0000
#define TCS_FIXEDWIDTH 0x0400
#define TCS_RAGGEDRIGHT 0x0800
#define TCS_FOCUSONBUTTONDOWN 0x1000
#define TCS_OWNERDRAWFIXED 0x2000
#define TCS_TOOLTIPS 0x4000
#define TCS_FOCUSNEVER 0x8000

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010

#define TCIS_BUTTONPRESSED 0x0001
#define TCIS_HIGHLIGHTED 0x0002

#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

#define TCM_FIRST 0x1300
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
// wParam the tab, lParam RECT* (client coordinates).
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
// Answers the previous tab, -1 for a bad index (nothing changes).
#define TCM_SETCURSEL (TCM_FIRST + 12)
// lParam TCHITTESTINFO*; answers the tab or -1.
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_SETITEMEXTRA (TCM_FIRST + 14)
// wParam FALSE: lParam (a window rectangle) becomes the display area inside it; TRUE: a
// display area becomes the window rectangle around it.
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
// lParam MAKELPARAM(width, height) of every tab (width with TCS_FIXEDWIDTH only);
// answers the previous size the same way.
#define TCM_SETITEMSIZE (TCM_FIRST + 41)
#define TCM_REMOVEIMAGE (TCM_FIRST + 42)
#define TCM_SETPADDING (TCM_FIRST + 43)
#define TCM_GETROWCOUNT (TCM_FIRST + 44)
#define TCM_GETTOOLTIPS (TCM_FIRST + 45)
#define TCM_SETTOOLTIPS (TCM_FIRST + 46)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
// As a user's choice: with TCN_SELCHANGING and TCN_SELCHANGE.
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
#define TCM_SETMINTABWIDTH (TCM_FIRST + 49)
#define TCM_DESELECTALL (TCM_FIRST + 50)
#define TCM_HIGHLIGHTITEM (TCM_FIRST + 51)
#define TCM_SETEXTENDEDSTYLE (TCM_FIRST + 52)
#define TCM_GETEXTENDEDSTYLE (TCM_FIRST + 53)
#define TCM_GETITEMW (TCM_FIRST + 60)
#define TCM_SETITEMW (TCM_FIRST + 61)
// wParam the index (past the end appends), lParam TCITEMW*; answers the index or -1.
#define TCM_INSERTITEMW (TCM_FIRST + 62)
#define TCM_GETITEM TCM_GETITEMW
#define TCM_SETITEM TCM_SETITEMW
#define TCM_INSERTITEM TCM_INSERTITEMW

#define TCN_FIRST (0U - 550U)
#define TCN_KEYDOWN (TCN_FIRST - 0)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)
#define TCN_GETOBJECT (TCN_FIRST - 3)
#define TCN_FOCUSCHANGE (TCN_FIRST - 4)

struct TCITEMW {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
using LPTCITEMW = TCITEMW*;
using TCITEM = TCITEMW;
using LPTCITEM = TCITEMW*;
using TC_ITEM = TCITEMW;

struct TCHITTESTINFO {
  POINT pt;
  UINT flags;
};
using LPTCHITTESTINFO = TCHITTESTINFO*;
using TC_HITTESTINFO = TCHITTESTINFO;

struct NMTCKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
using TC_KEYDOWN = NMTCKEYDOWN;

inline int TabCtrl_InsertItem(HWND tab, int index, const TCITEMW* item) {
  return static_cast<int>(
      SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
inline BOOL TabCtrl_DeleteItem(HWND tab, int index) {
  return static_cast<BOOL>(SendMessageW(tab, TCM_DELETEITEM, static_cast<WPARAM>(index), 0));
}
inline int TabCtrl_GetItemCount(HWND tab) { return static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0)); }
inline int TabCtrl_GetCurSel(HWND tab) { return static_cast<int>(SendMessageW(tab, TCM_GETCURSEL, 0, 0)); }
inline int TabCtrl_SetCurSel(HWND tab, int index) {
  return static_cast<int>(SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0));
}
inline BOOL TabCtrl_GetItem(HWND tab, int index, TCITEMW* item) {
  return static_cast<BOOL>(SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
inline BOOL TabCtrl_SetItem(HWND tab, int index, const TCITEMW* item) {
  return static_cast<BOOL>(SendMessageW(tab, TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
inline BOOL TabCtrl_GetItemRect(HWND tab, int index, RECT* rect) {
  return static_cast<BOOL>(
      SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
inline int TabCtrl_HitTest(HWND tab, TCHITTESTINFO* info) {
  return static_cast<int>(SendMessageW(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
inline void TabCtrl_AdjustRect(HWND tab, BOOL larger, RECT* rect) {
  SendMessageW(tab, TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_TAB_CONTROL_H_
