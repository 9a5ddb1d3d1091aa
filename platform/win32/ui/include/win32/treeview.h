// The tree view, "SysTreeView32": items under items, opened and closed, one of them the
// selection (the caret).
//
// An HTREEITEM stays valid until its item is deleted; a stale handle is refused (null or
// FALSE is answered) rather than followed. The parent hears, with WM_NOTIFY (NMTREEVIEWW
// unless said): TVN_SELCHANGING (TRUE vetoes) and TVN_SELCHANGED around every change of
// the caret, with action TVC_BYMOUSE, TVC_BYKEYBOARD or TVC_UNKNOWN (a program's
// TVM_SELECTITEM); TVN_ITEMEXPANDING (TRUE vetoes) and TVN_ITEMEXPANDED around opening and
// closing, by the button, a double click, the keys or TVM_EXPAND; TVN_BEGINDRAG /
// TVN_BEGINRDRAG when the mouse moves SM_CXDRAG with a button held on an item (the
// selection stays where it was); TVN_DELETEITEM for each item deleted, children first;
// TVN_GETDISPINFO for texts, images and child counts set to the callback values;
// TVN_KEYDOWN (NMTVKEYDOWN); NM_CLICK (sent before a click moves the selection), NM_DBLCLK
// (answered 0, the item is opened or closed), NM_RCLICK (answered 0, WM_CONTEXTMENU
// follows), NM_RETURN, NM_SETFOCUS and NM_KILLFOCUS (NMHDR). An item with cChildren 1
// shows a button before it has children; opening it sends TVN_ITEMEXPANDING, in which the
// parent may add them.
//
// Label editing, check boxes and custom draw of tree items are not provided. Everything
// on the control's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_TREEVIEW_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_TREEVIEW_H_

#include "win32/commctrl.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/types.h"

#define WC_TREEVIEWW u"SysTreeView32"
#define WC_TREEVIEW WC_TREEVIEWW

TORVI_DECLARE_HANDLE(HTREEITEM);

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD)))

#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000
#define TVS_NOHSCROLL 0x8000

#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIF_INTEGRAL 0x0080
#define TVIF_DI_SETITEM 0x1000

#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_EXPANDPARTIAL 0x0080
#define TVIS_OVERLAYMASK 0x0F00
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000

#define I_CHILDRENCALLBACK (-1)
#ifndef I_IMAGECALLBACK
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)
#endif

#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
#define TVE_COLLAPSERESET 0x8000

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A

#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800

#define TV_FIRST 0x1100
#define TVM_DELETEITEM (TV_FIRST + 1)
// wParam TVE_*, lParam the item; answers 0 when nothing opened or closed (no children,
// or a veto).
#define TVM_EXPAND (TV_FIRST + 2)
// wParam TRUE for the label alone, lParam RECT* whose first bytes hold the item; FALSE
// when the item is not in view (inside a closed parent).
#define TVM_GETITEMRECT (TV_FIRST + 4)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_SETINDENT (TV_FIRST + 7)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETVISIBLECOUNT (TV_FIRST + 16)
#define TVM_HITTEST (TV_FIRST + 17)
// wParam TRUE for all levels below, lParam the parent (null or TVI_ROOT: the roots).
#define TVM_SORTCHILDREN (TV_FIRST + 19)
// Opens the closed parents of the item and scrolls it into view.
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_SORTCHILDRENCB (TV_FIRST + 21)
#define TVM_SETITEMHEIGHT (TV_FIRST + 27)
#define TVM_GETITEMHEIGHT (TV_FIRST + 28)
#define TVM_SETBKCOLOR (TV_FIRST + 29)
#define TVM_SETTEXTCOLOR (TV_FIRST + 30)
#define TVM_GETBKCOLOR (TV_FIRST + 31)
#define TVM_GETTEXTCOLOR (TV_FIRST + 32)
#define TVM_GETITEMSTATE (TV_FIRST + 39)
#define TVM_SETLINECOLOR (TV_FIRST + 40)
#define TVM_GETLINECOLOR (TV_FIRST + 41)
#define TVM_INSERTITEMW (TV_FIRST + 50)
#define TVM_GETITEMW (TV_FIRST + 62)
#define TVM_SETITEMW (TV_FIRST + 63)
#define TVM_INSERTITEM TVM_INSERTITEMW
#define TVM_GETITEM TVM_GETITEMW
#define TVM_SETITEM TVM_SETITEMW

#define TVN_FIRST (0U - 400U)
#define TVN_SELCHANGINGA (TVN_FIRST - 1)
#define TVN_SELCHANGEDA (TVN_FIRST - 2)
#define TVN_GETDISPINFOA (TVN_FIRST - 3)
#define TVN_ITEMEXPANDINGA (TVN_FIRST - 5)
#define TVN_ITEMEXPANDEDA (TVN_FIRST - 6)
#define TVN_BEGINDRAGA (TVN_FIRST - 7)
#define TVN_BEGINRDRAGA (TVN_FIRST - 8)
#define TVN_DELETEITEMA (TVN_FIRST - 9)
#define TVN_KEYDOWN (TVN_FIRST - 12)
#define TVN_SELCHANGINGW (TVN_FIRST - 50)
#define TVN_SELCHANGEDW (TVN_FIRST - 51)
#define TVN_GETDISPINFOW (TVN_FIRST - 52)
#define TVN_SETDISPINFOW (TVN_FIRST - 53)
#define TVN_ITEMEXPANDINGW (TVN_FIRST - 54)
#define TVN_ITEMEXPANDEDW (TVN_FIRST - 55)
#define TVN_BEGINDRAGW (TVN_FIRST - 56)
#define TVN_BEGINRDRAGW (TVN_FIRST - 57)
#define TVN_DELETEITEMW (TVN_FIRST - 58)
#define TVN_SELCHANGING TVN_SELCHANGINGW
#define TVN_SELCHANGED TVN_SELCHANGEDW
#define TVN_GETDISPINFO TVN_GETDISPINFOW
#define TVN_ITEMEXPANDING TVN_ITEMEXPANDINGW
#define TVN_ITEMEXPANDED TVN_ITEMEXPANDEDW
#define TVN_BEGINDRAG TVN_BEGINDRAGW
#define TVN_BEGINRDRAG TVN_BEGINRDRAGW
#define TVN_DELETEITEM TVN_DELETEITEMW

struct TVITEMW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  // LPSTR_TEXTCALLBACK (win32/commctrl.h) asks the parent each time.
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  // 0, 1, or I_CHILDRENCALLBACK.
  int cChildren;
  LPARAM lParam;
};
using LPTVITEMW = TVITEMW*;
using TVITEM = TVITEMW;
using LPTVITEM = TVITEMW*;
using TV_ITEM = TVITEMW;

struct TVITEMEXW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
  int iIntegral;
  UINT uStateEx;
  HWND hwnd;
  int iExpandedImage;
  int iReserved;
};
using TVITEMEX = TVITEMEXW;

struct TVINSERTSTRUCTW {
  // TVI_ROOT (or null) for a root item.
  HTREEITEM hParent;
  // TVI_FIRST, TVI_LAST, TVI_SORT (by text, without regard to case) or a sibling.
  HTREEITEM hInsertAfter;
  union {
    TVITEMEXW itemex;
    TVITEMW item;
  };
};
using LPTVINSERTSTRUCTW = TVINSERTSTRUCTW*;
using TVINSERTSTRUCT = TVINSERTSTRUCTW;
using TV_INSERTSTRUCT = TVINSERTSTRUCTW;

struct NMTREEVIEWW {
  NMHDR hdr;
  // TVC_* for a selection change, TVE_EXPAND / TVE_COLLAPSE for opening and closing.
  UINT action;
  TVITEMW itemOld;
  TVITEMW itemNew;
  POINT ptDrag;
};
using LPNMTREEVIEWW = NMTREEVIEWW*;
using NMTREEVIEW = NMTREEVIEWW;
using LPNMTREEVIEW = NMTREEVIEWW*;
using NM_TREEVIEW = NMTREEVIEWW;

struct NMTVDISPINFOW {
  NMHDR hdr;
  TVITEMW item;
};
using LPNMTVDISPINFOW = NMTVDISPINFOW*;
using NMTVDISPINFO = NMTVDISPINFOW;
using TV_DISPINFO = NMTVDISPINFOW;

struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
using LPNMTVKEYDOWN = NMTVKEYDOWN*;

struct TVHITTESTINFO {
  POINT pt;
  UINT flags;
  HTREEITEM hItem;
};
using LPTVHITTESTINFO = TVHITTESTINFO*;
using TV_HITTESTINFO = TVHITTESTINFO;

using PFNTVCOMPARE = int(CALLBACK*)(LPARAM, LPARAM, LPARAM);

struct TVSORTCB {
  HTREEITEM hParent;
  PFNTVCOMPARE lpfnCompare;
  LPARAM lParam;
};
using LPTVSORTCB = TVSORTCB*;

// ---- Call shapes -----------------------------------------------------------------------
inline HTREEITEM TreeView_InsertItem(HWND tree, const TVINSERTSTRUCTW* insert) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(insert)));
}
inline BOOL TreeView_DeleteItem(HWND tree, HTREEITEM item) {
  return static_cast<BOOL>(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}
inline BOOL TreeView_DeleteAllItems(HWND tree) { return TreeView_DeleteItem(tree, TVI_ROOT); }
inline BOOL TreeView_Expand(HWND tree, HTREEITEM item, UINT code) {
  return static_cast<BOOL>(SendMessageW(tree, TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}
inline HTREEITEM TreeView_GetNextItem(HWND tree, HTREEITEM item, UINT code) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}
inline HTREEITEM TreeView_GetChild(HWND tree, HTREEITEM item) { return TreeView_GetNextItem(tree, item, TVGN_CHILD); }
inline HTREEITEM TreeView_GetNextSibling(HWND tree, HTREEITEM item) {
  return TreeView_GetNextItem(tree, item, TVGN_NEXT);
}
inline HTREEITEM TreeView_GetParent(HWND tree, HTREEITEM item) { return TreeView_GetNextItem(tree, item, TVGN_PARENT); }
inline HTREEITEM TreeView_GetRoot(HWND tree) { return TreeView_GetNextItem(tree, nullptr, TVGN_ROOT); }
inline HTREEITEM TreeView_GetSelection(HWND tree) { return TreeView_GetNextItem(tree, nullptr, TVGN_CARET); }
inline BOOL TreeView_Select(HWND tree, HTREEITEM item, UINT code) {
  return static_cast<BOOL>(SendMessageW(tree, TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)));
}
inline BOOL TreeView_SelectItem(HWND tree, HTREEITEM item) { return TreeView_Select(tree, item, TVGN_CARET); }
inline BOOL TreeView_GetItem(HWND tree, TVITEMW* item) {
  return static_cast<BOOL>(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
inline BOOL TreeView_SetItem(HWND tree, const TVITEMW* item) {
  return static_cast<BOOL>(SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
inline UINT TreeView_GetItemState(HWND tree, HTREEITEM item, UINT mask) {
  return static_cast<UINT>(
      SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}
inline BOOL TreeView_GetItemRect(HWND tree, HTREEITEM item, RECT* rect, BOOL text_only) {
  if (!rect) return FALSE;
  *reinterpret_cast<HTREEITEM*>(rect) = item;
  return static_cast<BOOL>(
      SendMessageW(tree, TVM_GETITEMRECT, static_cast<WPARAM>(text_only), reinterpret_cast<LPARAM>(rect)));
}
inline HTREEITEM TreeView_HitTest(HWND tree, TVHITTESTINFO* info) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
inline BOOL TreeView_EnsureVisible(HWND tree, HTREEITEM item) {
  return static_cast<BOOL>(SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}
inline UINT TreeView_GetCount(HWND tree) { return static_cast<UINT>(SendMessageW(tree, TVM_GETCOUNT, 0, 0)); }
inline HIMAGELIST TreeView_SetImageList(HWND tree, HIMAGELIST images, int which) {
  return reinterpret_cast<HIMAGELIST>(
      SendMessageW(tree, TVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(images)));
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_TREEVIEW_H_
