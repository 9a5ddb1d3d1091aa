// The common controls: progress bar, up-down, date-time picker, SysLink and tooltips, with
// the WM_NOTIFY codes and records they send.
//
// Their classes are system classes registered when the library loads (InitCommonControls
// is kept for the callers and only answers TRUE). A control sends WM_NOTIFY to its parent
// with wParam = its ID and lParam = a record that starts with NMHDR (win32/message.h); the
// record lives for the call only. Used on the thread that created the control.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_COMMCTRL_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_COMMCTRL_H_

#include "win32/message.h"
#include "win32/types.h"

#define PROGRESS_CLASSW u"msctls_progress32"
#define UPDOWN_CLASSW u"msctls_updown32"
#define DATETIMEPICK_CLASSW u"SysDateTimePick32"
#define MONTHCAL_CLASSW u"SysMonthCal32"
#define WC_LINK u"SysLink"
#define TOOLTIPS_CLASSW u"tooltips_class32"
#define PROGRESS_CLASS PROGRESS_CLASSW
#define UPDOWN_CLASS UPDOWN_CLASSW
#define DATETIMEPICK_CLASS DATETIMEPICK_CLASSW
#define MONTHCAL_CLASS MONTHCAL_CLASSW
#define TOOLTIPS_CLASS TOOLTIPS_CLASSW

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_STANDARD_CLASSES 0x00004000
#define ICC_LINK_CLASS 0x00008000

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
using LPINITCOMMONCONTROLSEX = INITCOMMONCONTROLSEX*;

void InitCommonControls();
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

// ---- Notification codes shared by the common controls ---------------------------------
#define NM_FIRST (0U - 0U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)
#define NM_NCHITTEST (NM_FIRST - 14)
#define NM_KEYDOWN (NM_FIRST - 15)
#define NM_RELEASEDCAPTURE (NM_FIRST - 16)
#define NM_SETCURSOR (NM_FIRST - 17)
#define NM_CHAR (NM_FIRST - 18)

#define CCM_FIRST 0x2000
#define CCM_SETBKCOLOR (CCM_FIRST + 1)

// ---- Progress bar ----------------------------------------------------------------------
#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04
#define PBS_MARQUEE 0x08

// PBM_SETRANGE takes MAKELPARAM(low, high) and answers the old range the same way;
// PBM_SETPOS / PBM_DELTAPOS / PBM_STEPIT answer the old position; the position is kept
// inside the range.
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
// wParam TRUE for the low end; lParam a PBRANGE* (may be null) for both.
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETBARCOLOR (WM_USER + 9)
#define PBM_SETBKCOLOR CCM_SETBKCOLOR

struct PBRANGE {
  int iLow;
  int iHigh;
};
using PPBRANGE = PBRANGE*;

// ---- Up-down ---------------------------------------------------------------------------
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
#define UDS_HOTTRACK 0x0100

// A new up-down runs from 100 (lower) to 0 (upper), as Windows makes it, so that its up
// arrow counts down until a range is set.
#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
// wParam the buddy; answers the previous one. With UDS_ALIGNLEFT / UDS_ALIGNRIGHT the
// control places itself against the buddy's side and narrows the buddy by its width.
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
// wParam the count, lParam UDACCEL*: after nSec seconds of holding, steps of nInc.
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
// wParam the lower, lParam the upper limit; the upper may be below the lower (the arrows
// then run the other way).
#define UDM_SETRANGE32 (WM_USER + 111)
// wParam int* lower, lParam int* upper (either may be null).
#define UDM_GETRANGE32 (WM_USER + 112)
// lParam the position, clamped to the range; answers the previous one.
#define UDM_SETPOS32 (WM_USER + 113)
// lParam BOOL* (may be null): TRUE when the buddy's text is not a number in range.
#define UDM_GETPOS32 (WM_USER + 114)

struct UDACCEL {
  UINT nSec;
  UINT nInc;
};
using LPUDACCEL = UDACCEL*;

#define UDN_FIRST (0U - 721)
// Before the position moves by iDelta from iPos; a non-zero answer vetoes the move.
#define UDN_DELTAPOS (UDN_FIRST - 1)

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;
using NM_UPDOWN = NMUPDOWN;

// ---- Date-time picker ------------------------------------------------------------------
#define DTS_UPDOWN 0x0001
#define DTS_SHOWNONE 0x0002
#define DTS_SHORTDATEFORMAT 0x0000
#define DTS_LONGDATEFORMAT 0x0004
#define DTS_SHORTDATECENTURYFORMAT 0x000C
#define DTS_TIMEFORMAT 0x0009
#define DTS_APPCANPARSE 0x0010
#define DTS_RIGHTALIGN 0x0020

#define DTM_FIRST 0x1000
// lParam SYSTEMTIME*; answers GDT_VALID, or GDT_NONE when DTS_SHOWNONE is unchecked.
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
// wParam GDT_VALID with lParam SYSTEMTIME*, or GDT_NONE (DTS_SHOWNONE only); a time
// outside the range or not a real date fails (FALSE).
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)
// lParam SYSTEMTIME[2]; answers the GDTR_ bits of the limits that are set.
#define DTM_GETRANGE (DTM_FIRST + 3)
// wParam GDTR_MIN | GDTR_MAX, lParam SYSTEMTIME[2]; the shown time moves into the range.
#define DTM_SETRANGE (DTM_FIRST + 4)
// lParam the format ("yyyy-MM-dd", "HH:mm:ss", quoted 'literals'); null restores the
// style's default format.
#define DTM_SETFORMATA (DTM_FIRST + 5)
#define DTM_SETMCCOLOR (DTM_FIRST + 6)
#define DTM_GETMCCOLOR (DTM_FIRST + 7)
// The open month calendar's window, null while it is closed.
#define DTM_GETMONTHCAL (DTM_FIRST + 8)
#define DTM_SETMCFONT (DTM_FIRST + 9)
#define DTM_GETMCFONT (DTM_FIRST + 10)
#define DTM_SETFORMATW (DTM_FIRST + 50)
#define DTM_SETFORMAT DTM_SETFORMATW

#define GDT_ERROR (-1)
#define GDT_VALID 0
#define GDT_NONE 1

#define GDTR_MIN 0x0001
#define GDTR_MAX 0x0002

#define DTN_FIRST (0U - 740)
#define DTN_FIRST2 (0U - 753)
#define DTN_CLOSEUP (DTN_FIRST2)
#define DTN_DROPDOWN (DTN_FIRST2 - 1)
#define DTN_DATETIMECHANGE (DTN_FIRST2 - 6)

struct NMDATETIMECHANGE {
  NMHDR nmhdr;
  // GDT_VALID or GDT_NONE.
  DWORD dwFlags;
  SYSTEMTIME st;
};
using LPNMDATETIMECHANGE = NMDATETIMECHANGE*;

// ---- SysLink ---------------------------------------------------------------------------
// The window text is the markup: plain text with <a>links</a>, <a href="url"> and
// <a id="name">; each link is a focusable item, NM_CLICK (mouse) and NM_RETURN (Enter or
// Space on the focused link) report it to the parent with NMLINK.
#define LWS_TRANSPARENT 0x0001
#define LWS_IGNORERETURN 0x0002

#define MAX_LINKID_TEXT 48
#define L_MAX_URL_LENGTH (2048 + 32 + 4)

#define LIF_ITEMINDEX 0x00000001
#define LIF_STATE 0x00000002
#define LIF_ITEMID 0x00000004
#define LIF_URL 0x00000008

#define LIS_FOCUSED 0x00000001
#define LIS_ENABLED 0x00000002
#define LIS_VISITED 0x00000004

#define LM_HITTEST (WM_USER + 0x300)
#define LM_GETIDEALHEIGHT (WM_USER + 0x301)
#define LM_SETITEM (WM_USER + 0x302)
#define LM_GETITEM (WM_USER + 0x303)

struct LITEM {
  UINT mask;
  int iLink;
  UINT state;
  UINT stateMask;
  WCHAR szID[MAX_LINKID_TEXT];
  WCHAR szUrl[L_MAX_URL_LENGTH];
};
using PLITEM = LITEM*;

struct LHITTESTINFO {
  POINT pt;
  LITEM item;
};
using PLHITTESTINFO = LHITTESTINFO*;

struct NMLINK {
  NMHDR hdr;
  LITEM item;
};
using PNMLINK = NMLINK*;

// ---- Tooltips --------------------------------------------------------------------------
// A tooltip window (a top-level pop-up) knows tools: a window (TTF_IDISHWND, uId the
// HWND) or a rectangle of a window (uId an ID of the caller's). Mouse messages relayed
// to it (TTM_RELAYEVENT, or taken by itself from TTF_SUBCLASS tools) start the hover
// delay on the virtual clock; when it passes the tip asks for a LPSTR_TEXTCALLBACK text
// with TTN_GETDISPINFO (TTN_NEEDTEXT) sent to the tool's window (hwnd) and shows.
// Tracking tools (TTF_TRACK) show only on TTM_TRACKACTIVATE, at TTM_TRACKPOSITION.
#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTS_NOANIMATE 0x10
#define TTS_NOFADE 0x20
#define TTS_BALLOON 0x40
#define TTS_CLOSE 0x80

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTF_PARSELINKS 0x1000
#define TTF_DI_SETITEM 0x8000

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define LPSTR_TEXTCALLBACKW (reinterpret_cast<LPWSTR>(static_cast<LONG_PTR>(-1)))
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKW

#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)
// wParam TRUE / FALSE, lParam TOOLINFOW* of a TTF_TRACK tool.
#define TTM_TRACKACTIVATE (WM_USER + 17)
// lParam MAKELPARAM(x, y), screen coordinates.
#define TTM_TRACKPOSITION (WM_USER + 18)
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_GETTIPBKCOLOR (WM_USER + 22)
#define TTM_GETTIPTEXTCOLOR (WM_USER + 23)
// lParam the width in pixels past which the text wraps (-1: none); answers the old one.
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_ADDTOOLW (WM_USER + 50)
#define TTM_DELTOOLW (WM_USER + 51)
#define TTM_NEWTOOLRECTW (WM_USER + 52)
#define TTM_GETTOOLINFOW (WM_USER + 53)
#define TTM_SETTOOLINFOW (WM_USER + 54)
#define TTM_HITTESTW (WM_USER + 55)
#define TTM_GETTEXTW (WM_USER + 56)
#define TTM_UPDATETIPTEXTW (WM_USER + 57)
#define TTM_ADDTOOL TTM_ADDTOOLW
#define TTM_DELTOOL TTM_DELTOOLW
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTW
#define TTM_GETTOOLINFO TTM_GETTOOLINFOW
#define TTM_SETTOOLINFO TTM_SETTOOLINFOW
#define TTM_GETTEXT TTM_GETTEXTW
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTW

#define TTN_FIRST (0U - 520)
#define TTN_GETDISPINFOA (TTN_FIRST - 0)
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)
#define TTN_GETDISPINFOW (TTN_FIRST - 10)
#define TTN_GETDISPINFO TTN_GETDISPINFOW
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_NEEDTEXTW TTN_GETDISPINFOW
#define TTN_NEEDTEXT TTN_NEEDTEXTW

struct TOOLINFOW {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  // In the client coordinates of hwnd; ignored for TTF_IDISHWND tools.
  RECT rect;
  HINSTANCE hinst;
  // The text, LPSTR_TEXTCALLBACK to ask each time, or a string resource number with hinst.
  LPWSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
};
using TTTOOLINFOW = TOOLINFOW;
using LPTOOLINFOW = TOOLINFOW*;
using TOOLINFO = TOOLINFOW;
using LPTOOLINFO = TOOLINFOW*;

// The answer goes into lpszText (a pointer that stays valid until the next notice),
// szText, or a string resource number with hinst. TTF_DI_SETITEM in uFlags keeps it.
struct NMTTDISPINFOW {
  NMHDR hdr;
  LPWSTR lpszText;
  WCHAR szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};
// The narrow form, for handlers written for both; this layer's tooltips always ask with
// the wide one.
struct NMTTDISPINFOA {
  NMHDR hdr;
  LPSTR lpszText;
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};
using LPNMTTDISPINFOW = NMTTDISPINFOW*;
using LPNMTTDISPINFOA = NMTTDISPINFOA*;
using NMTTDISPINFO = NMTTDISPINFOW;
using TOOLTIPTEXTW = NMTTDISPINFOW;
using TOOLTIPTEXTA = NMTTDISPINFOA;
using TOOLTIPTEXT = NMTTDISPINFOW;

#define NFR_ANSI 1
#define NFR_UNICODE 2
#define NF_QUERY 3
#define NF_REQUERY 4

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_COMMCTRL_H_
