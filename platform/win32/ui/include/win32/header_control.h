// The header control, "SysHeader32": a row of column headings that the user clicks, sizes
// by their dividers and drags into a new order. The list view's report mode keeps its
// columns in one.
//
// Items are addressed by index (the order of insertion); their left-to-right order is a
// separate order array (HDM_GETORDERARRAY). Widths may be 0 (a hidden column). The
// control tells its parent what the user does with WM_NOTIFY (NMHEADERW) and lets it veto
// with a TRUE answer: HDN_BEGINTRACK (a divider is pressed), HDN_TRACK (each move),
// HDN_ENDTRACK (released; with HDS_FULLDRAG the width follows the mouse meanwhile),
// HDN_ITEMCHANGING / HDN_ITEMCHANGED (around every change of an item, by HDM_SETITEM or
// by the user), HDN_ITEMCLICK (with HDS_BUTTONS), HDN_ITEMDBLCLICK, HDN_DIVIDERDBLCLICK,
// HDN_BEGINDRAG / HDN_ENDDRAG (with HDS_DRAGDROP; pitem->iOrder carries the drop position
// and a handler may change it) and NM_CUSTOMDRAW (win32/custom_draw.h; items with
// HDF_OWNERDRAW come to the parent as WM_DRAWITEM, ODT_HEADER). Escape, or losing the
// capture, ends a track or a drag without a change. Notices are the wide ones whatever
// WM_NOTIFYFORMAT would answer. On the control's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_HEADER_CONTROL_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_HEADER_CONTROL_H_

#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/types.h"
#include "win32/window_position.h"

#define WC_HEADERW u"SysHeader32"
#define WC_HEADER WC_HEADERW

#ifndef ODT_HEADER
#define ODT_HEADER 100
#endif

#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080
#define HDS_FILTERBAR 0x0100
#define HDS_FLAT 0x0200
#define HDS_CHECKBOXES 0x0400
#define HDS_NOSIZING 0x0800
#define HDS_OVERFLOW 0x1000

#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_DI_SETITEM 0x0040
#define HDI_ORDER 0x0080
#define HDI_FILTER 0x0100
#define HDI_STATE 0x0200

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_RTLREADING 0x0004
#define HDF_CHECKBOX 0x0040
#define HDF_CHECKED 0x0080
#define HDF_FIXEDWIDTH 0x0100
#define HDF_SORTDOWN 0x0200
#define HDF_SORTUP 0x0400
#define HDF_IMAGE 0x0800
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000
#define HDF_SPLITBUTTON 0x1000000

#define HDFT_ISSTRING 0x0000
#define HDFT_ISNUMBER 0x0001
#define HDFT_ISDATE 0x0002
#define HDFT_HASNOVALUE 0x8000

#define HDSIL_NORMAL 0
#define HDSIL_STATE 1

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ONDIVOPEN 0x0008
#define HHT_ONFILTER 0x0010
#define HHT_ONFILTERBUTTON 0x0020
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800
#define HHT_ONITEMSTATEICON 0x1000
#define HHT_ONDROPDOWN 0x2000
#define HHT_ONOVERFLOW 0x4000

#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)
// lParam HDLAYOUT*: fills *pwpos with where the header goes inside *prc (its whole width,
// the height its font needs, 0 with HDS_HIDDEN) and moves prc->top below it. Does not
// move the window; the owner does, with pwpos. A subclass may answer its own heights.
#define HDM_LAYOUT (HDM_FIRST + 5)
// lParam HDHITTESTINFO*; answers the item index or -1.
#define HDM_HITTEST (HDM_FIRST + 6)
// wParam the index, lParam RECT* (client coordinates); FALSE for a bad index.
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
// wParam the index (past the end appends), lParam HDITEMW*; answers the new index or -1.
#define HDM_INSERTITEMW (HDM_FIRST + 10)
#define HDM_GETITEMW (HDM_FIRST + 11)
#define HDM_SETITEMW (HDM_FIRST + 12)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
// wParam the count, lParam int[count]: the item index at each display position.
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)
// wParam TRUE: lParam is a point (x, client) and the nearest divider is marked; FALSE:
// lParam is the divider index (-1 removes the mark). Answers the divider marked.
#define HDM_SETHOTDIVIDER (HDM_FIRST + 19)
#define HDM_SETBITMAPMARGIN (HDM_FIRST + 20)
#define HDM_GETBITMAPMARGIN (HDM_FIRST + 21)
#define HDM_INSERTITEM HDM_INSERTITEMW
#define HDM_GETITEM HDM_GETITEMW
#define HDM_SETITEM HDM_SETITEMW

#define HDN_FIRST (0U - 300U)
#define HDN_ITEMCHANGINGA (HDN_FIRST - 0)
#define HDN_ITEMCHANGEDA (HDN_FIRST - 1)
#define HDN_ITEMCLICKA (HDN_FIRST - 2)
#define HDN_ITEMDBLCLICKA (HDN_FIRST - 3)
#define HDN_DIVIDERDBLCLICKA (HDN_FIRST - 5)
#define HDN_BEGINTRACKA (HDN_FIRST - 6)
#define HDN_ENDTRACKA (HDN_FIRST - 7)
#define HDN_TRACKA (HDN_FIRST - 8)
#define HDN_GETDISPINFOA (HDN_FIRST - 9)
#define HDN_BEGINDRAG (HDN_FIRST - 10)
#define HDN_ENDDRAG (HDN_FIRST - 11)
// Sent by owners of filter editors; the header itself has no filter bar.
#define HDN_FILTERCHANGE (HDN_FIRST - 12)
#define HDN_FILTERBTNCLICK (HDN_FIRST - 13)
#define HDN_ITEMCHANGINGW (HDN_FIRST - 20)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_ITEMDBLCLICKW (HDN_FIRST - 23)
#define HDN_DIVIDERDBLCLICKW (HDN_FIRST - 25)
#define HDN_BEGINTRACKW (HDN_FIRST - 26)
#define HDN_ENDTRACKW (HDN_FIRST - 27)
#define HDN_TRACKW (HDN_FIRST - 28)
#define HDN_GETDISPINFOW (HDN_FIRST - 29)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGW
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW
#define HDN_ITEMDBLCLICK HDN_ITEMDBLCLICKW
#define HDN_DIVIDERDBLCLICK HDN_DIVIDERDBLCLICKW
#define HDN_BEGINTRACK HDN_BEGINTRACKW
#define HDN_ENDTRACK HDN_ENDTRACKW
#define HDN_TRACK HDN_TRACKW
#define HDN_GETDISPINFO HDN_GETDISPINFOW

struct HDITEMW {
  UINT mask;
  // The width in pixels.
  int cxy;
  LPWSTR pszText;
  // Borrowed: the caller keeps and deletes the bitmap.
  HBITMAP hbm;
  int cchTextMax;
  int fmt;
  LPARAM lParam;
  int iImage;
  int iOrder;
  UINT type;
  void* pvFilter;
  UINT state;
};
using LPHDITEMW = HDITEMW*;
using HDITEM = HDITEMW;
using LPHDITEM = HDITEMW*;
using HD_ITEM = HDITEMW;

struct HDLAYOUT {
  RECT* prc;
  WINDOWPOS* pwpos;
};
using LPHDLAYOUT = HDLAYOUT*;
using HD_LAYOUT = HDLAYOUT;

struct HDHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
};
using LPHDHITTESTINFO = HDHITTESTINFO*;
using HD_HITTESTINFO = HDHITTESTINFO;

struct NMHEADERW {
  NMHDR hdr;
  int iItem;
  // 0 left, 1 right, 2 middle button.
  int iButton;
  // Null for clicks; the item's values for the track, drag and change notices.
  HDITEMW* pitem;
};
using LPNMHEADERW = NMHEADERW*;
using NMHEADER = NMHEADERW;
using LPNMHEADER = NMHEADERW*;
using HD_NOTIFY = NMHEADERW;

struct NMHDFILTERBTNCLICK {
  NMHDR hdr;
  INT iItem;
  RECT rc;
};
using LPNMHDFILTERBTNCLICK = NMHDFILTERBTNCLICK*;

inline int Header_GetItemCount(HWND header) { return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); }
inline int Header_InsertItem(HWND header, int index, const HDITEMW* item) {
  return static_cast<int>(
      SendMessageW(header, HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
inline BOOL Header_DeleteItem(HWND header, int index) {
  return static_cast<BOOL>(SendMessageW(header, HDM_DELETEITEM, static_cast<WPARAM>(index), 0));
}
inline BOOL Header_GetItem(HWND header, int index, HDITEMW* item) {
  return static_cast<BOOL>(
      SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
inline BOOL Header_SetItem(HWND header, int index, const HDITEMW* item) {
  return static_cast<BOOL>(
      SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
inline BOOL Header_GetItemRect(HWND header, int index, RECT* rect) {
  return static_cast<BOOL>(
      SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
inline BOOL Header_Layout(HWND header, HDLAYOUT* layout) {
  return static_cast<BOOL>(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(layout)));
}
inline BOOL Header_GetOrderArray(HWND header, int count, int* order) {
  return static_cast<BOOL>(
      SendMessageW(header, HDM_GETORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order)));
}
inline BOOL Header_SetOrderArray(HWND header, int count, const int* order) {
  return static_cast<BOOL>(
      SendMessageW(header, HDM_SETORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order)));
}
inline int Header_OrderToIndex(HWND header, int order) {
  return static_cast<int>(SendMessageW(header, HDM_ORDERTOINDEX, static_cast<WPARAM>(order), 0));
}
inline HIMAGELIST Header_SetImageList(HWND header, HIMAGELIST images) {
  return reinterpret_cast<HIMAGELIST>(
      SendMessageW(header, HDM_SETIMAGELIST, HDSIL_NORMAL, reinterpret_cast<LPARAM>(images)));
}
inline HIMAGELIST Header_GetImageList(HWND header) {
  return reinterpret_cast<HIMAGELIST>(SendMessageW(header, HDM_GETIMAGELIST, HDSIL_NORMAL, 0));
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_HEADER_CONTROL_H_
