// The list view, "SysListView32", in report mode: rows of items with sub-items under a
// header of columns, drawn by the control through GDI and by its parent through custom
// draw.
//
// Columns live in the header child (LVM_GETHEADER): the list view does its column work
// by sending itself and the header the messages for it (LVM_SETCOLUMNWIDTH for the
// divider double click and autosizing, HDM_INSERTITEM, HDM_LAYOUT, HDM_SETORDERARRAY ...),
// so a subclass of either sees them. The header's notices reach the list view's parent
// through the list view. Widths of 0 hide a column.
//
// Items are kept by the control, or, with LVS_OWNERDATA, by the parent: the control then
// keeps only the count (LVM_SETITEMCOUNT) and the selection and focus, and asks for what
// it shows with LVN_GETDISPINFO, only for the rows it paints or measures (owner-data
// autosizing measures the rows in view). Texts set to LPSTR_TEXTCALLBACK and images set
// to I_IMAGECALLBACK are asked for the same way. Requests carry a buffer of
// kListViewTextMax characters; the answer is read from item.pszText (which a handler may
// point elsewhere), and LVIF_DI_SETITEM keeps it.
//
// The parent hears, with WM_NOTIFY: LVN_ITEMCHANGING (TRUE vetoes) and LVN_ITEMCHANGED
// around every change of an item's state (or of its text, image or param through
// LVM_SETITEM), LVN_INSERTITEM, LVN_DELETEITEM, LVN_DELETEALLITEMS (TRUE: no per-item
// notices), LVN_COLUMNCLICK, LVN_BEGINDRAG (after the mouse moved SM_CXDRAG with the button
// held on an item), LVN_BEGINLABELEDIT (TRUE vetoes) and LVN_ENDLABELEDIT (TRUE keeps the
// new text), LVN_KEYDOWN, LVN_ODFINDITEM (type-ahead in an owner-data list),
// LVN_GETEMPTYMARKUP (TRUE with a text: shown in an empty list), LVN_LINKCLICK (a group's
// task link), LVN_HOTTRACK, NM_CLICK / NM_RCLICK / NM_DBLCLK / NM_RETURN (NMITEMACTIVATE),
// NM_SETFOCUS / NM_KILLFOCUS and NM_CUSTOMDRAW (NMLVCUSTOMDRAW; win32/custom_draw.h).
// A right click answered 0 is followed by WM_CONTEXTMENU to the list view itself.
//
// Groups (LVM_ENABLEGROUPVIEW) show the items under the header of their group, in group
// order and within a group in item order; items of no group are not shown in group view.
// An owner-data list has no group view. Label editing (LVM_EDITLABEL, F2, a click on the
// focused selected item with LVS_EDITLABELS) puts an "Edit" over the item's label that
// ends on Enter (keep), Escape (cancel) or losing the focus (keep).
//
// Only report mode is drawn; the other LVS_TYPEMASK views lay out as report. Everything
// on the control's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_LISTVIEW_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_LISTVIEW_H_

#include <cstddef>

#include "win32/commctrl.h"
#include "win32/custom_draw.h"
#include "win32/header_control.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/types.h"

#define WC_LISTVIEWW u"SysListView32"
#define WC_LISTVIEW WC_LISTVIEWW

#ifndef CLR_NONE
#define CLR_NONE 0xFFFFFFFFu
#endif
#ifndef CLR_DEFAULT
#define CLR_DEFAULT 0xFF000000u
#endif

#ifndef ODT_LISTVIEW
#define ODT_LISTVIEW 102
#endif

// The size of the text buffer of LVN_GETDISPINFO requests.
constexpr int kListViewTextMax = 260;

#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
#define LVS_ALIGNMASK 0x0c00
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_SUBITEMIMAGES 0x00000002
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_TRACKSELECT 0x00000008
#define LVS_EX_HEADERDRAGDROP 0x00000010
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVS_EX_ONECLICKACTIVATE 0x00000040
#define LVS_EX_TWOCLICKACTIVATE 0x00000080
#define LVS_EX_FLATSB 0x00000100
#define LVS_EX_REGIONAL 0x00000200
#define LVS_EX_INFOTIP 0x00000400
#define LVS_EX_UNDERLINEHOT 0x00000800
#define LVS_EX_UNDERLINECOLD 0x00001000
#define LVS_EX_MULTIWORKAREAS 0x00002000
#define LVS_EX_LABELTIP 0x00004000
#define LVS_EX_BORDERSELECT 0x00008000
#define LVS_EX_DOUBLEBUFFER 0x00010000
#define LVS_EX_HIDELABELS 0x00020000
#define LVS_EX_SINGLEROW 0x00040000
#define LVS_EX_SNAPTOGRID 0x00080000
#define LVS_EX_SIMPLESELECT 0x00100000
#define LVS_EX_JUSTIFYCOLUMNS 0x00200000
#define LVS_EX_TRANSPARENTBKGND 0x00400000
#define LVS_EX_TRANSPARENTSHADOWTEXT 0x00800000
#define LVS_EX_AUTOAUTOARRANGE 0x01000000
#define LVS_EX_HEADERINALLVIEWS 0x02000000
#define LVS_EX_AUTOCHECKSELECT 0x08000000
#define LVS_EX_AUTOSIZECOLUMNS 0x10000000
#define LVS_EX_COLUMNSNAPPOINTS 0x40000000
#define LVS_EX_COLUMNOVERFLOW 0x80000000

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2
#define LVSIL_GROUPHEADER 3

#define LVIF_TEXT 0x00000001
#define LVIF_IMAGE 0x00000002
#define LVIF_PARAM 0x00000004
#define LVIF_STATE 0x00000008
#define LVIF_INDENT 0x00000010
#define LVIF_GROUPID 0x00000100
#define LVIF_COLUMNS 0x00000200
// LVM_GETITEM answers LPSTR_TEXTCALLBACK for a callback text instead of asking for it.
#define LVIF_NORECOMPUTE 0x00000800
#define LVIF_DI_SETITEM 0x00001000
#define LVIF_COLFMT 0x00010000

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_GLOW 0x0010
#define LVIS_ACTIVATING 0x0020
#define LVIS_OVERLAYMASK 0x0F00
// State image 1 is the unchecked and 2 the checked box of LVS_EX_CHECKBOXES.
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)
#define INDEXTOOVERLAYMASK(i) (static_cast<UINT>(i) << 8)

#ifndef I_IMAGECALLBACK
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)
#endif
#define I_GROUPIDCALLBACK (-1)
#define I_GROUPIDNONE (-2)
#define I_INDENTCALLBACK (-1)

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_STATEMASK (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED)
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020
#define LVCF_MINWIDTH 0x0040
#define LVCF_DEFAULTWIDTH 0x0080
#define LVCF_IDEALWIDTH 0x0100

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_FIXED_WIDTH 0x0100
#define LVCFMT_IMAGE 0x0800
#define LVCFMT_BITMAP_ON_RIGHT 0x1000
#define LVCFMT_COL_HAS_IMAGES 0x8000

// LVM_SETCOLUMNWIDTH: fit the cells, or the cells and the heading (the last column in
// display order then also takes what is left of the client width).
#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x00000001
#define LVHT_ONITEMICON 0x00000002
#define LVHT_ONITEMLABEL 0x00000004
#define LVHT_ONITEMSTATEICON 0x00000008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x00000008
#define LVHT_BELOW 0x00000010
#define LVHT_TORIGHT 0x00000020
#define LVHT_TOLEFT 0x00000040
#define LVHT_EX_GROUP_HEADER 0x10000000
#define LVHT_EX_GROUP_FOOTER 0x20000000
#define LVHT_EX_GROUP_COLLAPSE 0x40000000
#define LVHT_EX_GROUP_BACKGROUND 0x80000000
#define LVHT_EX_GROUP_STATEICON 0x01000000
#define LVHT_EX_GROUP_SUBSETLINK 0x02000000
#define LVHT_EX_GROUP                                                                                \
  (LVHT_EX_GROUP_BACKGROUND | LVHT_EX_GROUP_COLLAPSE | LVHT_EX_GROUP_FOOTER | LVHT_EX_GROUP_HEADER | \
   LVHT_EX_GROUP_STATEICON | LVHT_EX_GROUP_SUBSETLINK)

#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_SUBSTRING 0x0004
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020
#define LVFI_NEARESTXY 0x0040

#define LVSICF_NOINVALIDATEALL 0x00000001
#define LVSICF_NOSCROLL 0x00000002

#define LVGF_NONE 0x00000000
#define LVGF_HEADER 0x00000001
#define LVGF_FOOTER 0x00000002
#define LVGF_STATE 0x00000004
#define LVGF_ALIGN 0x00000008
#define LVGF_GROUPID 0x00000010
#define LVGF_SUBTITLE 0x00000100
#define LVGF_TASK 0x00000200
#define LVGF_DESCRIPTIONTOP 0x00000400
#define LVGF_DESCRIPTIONBOTTOM 0x00000800
#define LVGF_TITLEIMAGE 0x00001000
#define LVGF_EXTENDEDIMAGE 0x00002000
#define LVGF_ITEMS 0x00004000
#define LVGF_SUBSET 0x00008000
#define LVGF_SUBSETITEMS 0x00010000

#define LVGS_NORMAL 0x00000000
#define LVGS_COLLAPSED 0x00000001
#define LVGS_HIDDEN 0x00000002
#define LVGS_NOHEADER 0x00000004
#define LVGS_COLLAPSIBLE 0x00000008
#define LVGS_FOCUSED 0x00000010
#define LVGS_SELECTED 0x00000020
#define LVGS_SUBSETED 0x00000040
#define LVGS_SUBSETLINKFOCUSED 0x00000080

#define LVGA_HEADER_LEFT 0x00000001
#define LVGA_HEADER_CENTER 0x00000002
#define LVGA_HEADER_RIGHT 0x00000004
#define LVGA_FOOTER_LEFT 0x00000008
#define LVGA_FOOTER_CENTER 0x00000010
#define LVGA_FOOTER_RIGHT 0x00000020

// LVM_GETGROUPRECT: the part asked for goes in RECT::top.
#define LVGGR_GROUP 0
#define LVGGR_HEADER 1
#define LVGGR_LABEL 2
#define LVGGR_SUBSETLINK 3

#define LVCDI_ITEM 0x00000000
#define LVCDI_GROUP 0x00000001
#define LVCDI_ITEMSLIST 0x00000002

#define EMF_CENTERED 0x00000001

#define LVKF_ALT 0x0001
#define LVKF_CONTROL 0x0002
#define LVKF_SHIFT 0x0004

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
// lParam the colour, CLR_NONE for a transparent list.
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
// wParam LVSIL_*, lParam the list; answers the previous one. Without
// LVS_SHAREIMAGELISTS the control destroys its image lists with itself.
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11)
// wParam the item to start after (-1: from the first), LOWORD(lParam) LVNI_*.
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
// wParam the item, lParam RECT* whose left holds LVIR_*.
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_GETITEMPOSITION (LVM_FIRST + 16)
// lParam LVHITTESTINFO*; answers the item or -1.
#define LVM_HITTEST (LVM_FIRST + 18)
// wParam the item, lParam TRUE when a partly visible row will do.
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
// wParam dx, lParam dy in pixels (rounded to rows outside group view).
#define LVM_SCROLL (LVM_FIRST + 20)
// wParam the first, lParam the last item to draw again.
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_ARRANGE (LVM_FIRST + 22)
#define LVM_GETEDITCONTROL (LVM_FIRST + 24)
// wParam the column; answers FALSE for a bad one.
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
// wParam the column, lParam the width or LVSCW_AUTOSIZE / LVSCW_AUTOSIZE_USEHEADER.
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETVIEWRECT (LVM_FIRST + 34)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_GETORIGIN (LVM_FIRST + 41)
#define LVM_UPDATE (LVM_FIRST + 42)
// wParam the item (-1: every item), lParam LVITEMW* with state and stateMask.
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
// wParam the count, lParam LVSICF_* (owner data) or nothing.
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
// wParam the value passed on, lParam PFNLVCOMPARE called with two items' params.
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
// wParam the item, lParam RECT* whose top holds the sub-item and left LVIR_*. Sub-item 0
// with LVIR_BOUNDS gives the whole row, as Windows does.
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
// lParam LVHITTESTINFO*: iSubItem is the column under the point, given even off the rows.
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_SETCOLUMNORDERARRAY (LVM_FIRST + 58)
#define LVM_GETCOLUMNORDERARRAY (LVM_FIRST + 59)
#define LVM_SETHOTITEM (LVM_FIRST + 60)
#define LVM_GETHOTITEM (LVM_FIRST + 61)
// wParam the item count (-1: all), lParam MAKELPARAM(cx, cy) (-1: the current size);
// answers MAKELRESULT(width, height) of the client area those items need.
#define LVM_APPROXIMATEVIEWRECT (LVM_FIRST + 64)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_SETHOVERTIME (LVM_FIRST + 71)
#define LVM_GETHOVERTIME (LVM_FIRST + 72)
#define LVM_SETTOOLTIPS (LVM_FIRST + 74)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_GETTOOLTIPS (LVM_FIRST + 78)
// As LVM_SORTITEMS, but the callback gets the items' indexes as they were before the sort.
#define LVM_SORTITEMSEX (LVM_FIRST + 81)
#define LVM_FINDITEMW (LVM_FIRST + 83)
#define LVM_GETSTRINGWIDTHW (LVM_FIRST + 87)
#define LVM_GETGROUPSTATE (LVM_FIRST + 92)
#define LVM_GETFOCUSEDGROUP (LVM_FIRST + 93)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
// wParam the group ID, lParam RECT* whose top holds LVGGR_*.
#define LVM_GETGROUPRECT (LVM_FIRST + 98)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116)
// wParam the item; answers the edit, or null when the parent vetoed.
#define LVM_EDITLABELW (LVM_FIRST + 118)
#define LVM_SETSELECTEDCOLUMN (LVM_FIRST + 140)
#define LVM_SETVIEW (LVM_FIRST + 142)
#define LVM_GETVIEW (LVM_FIRST + 143)
// wParam the index (-1: last), lParam LVGROUP* with LVGF_GROUPID; answers the index or -1.
#define LVM_INSERTGROUP (LVM_FIRST + 145)
// wParam the group ID, lParam LVGROUP*; answer the ID or -1.
#define LVM_SETGROUPINFO (LVM_FIRST + 147)
#define LVM_GETGROUPINFO (LVM_FIRST + 149)
// wParam the group ID; answers its index or -1. Its items stay, in no group.
#define LVM_REMOVEGROUP (LVM_FIRST + 150)
#define LVM_GETGROUPCOUNT (LVM_FIRST + 152)
#define LVM_GETGROUPINFOBYINDEX (LVM_FIRST + 153)
// wParam TRUE / FALSE; answers 1 when it changed, 0 when it was so, -1 when it cannot.
#define LVM_ENABLEGROUPVIEW (LVM_FIRST + 157)
// wParam PFNLVGROUPCOMPARE called with two group IDs, lParam passed on.
#define LVM_SORTGROUPS (LVM_FIRST + 158)
#define LVM_REMOVEALLGROUPS (LVM_FIRST + 160)
#define LVM_HASGROUP (LVM_FIRST + 161)
#define LVM_ISGROUPVIEWENABLED (LVM_FIRST + 175)
#define LVM_CANCELEDITLABEL (LVM_FIRST + 179)
#define LVM_ISITEMVISIBLE (LVM_FIRST + 182)
// Not a Windows message: the texts of many cells in one, for a list that takes a whole pass
// of them at once (a subclass sees this one message for them all). wParam the count, lParam
// an array of LVCELLTEXTW, each set as LVM_SETITEMTEXT sets it, in order; a cell of an item
// that is not there is skipped. Each row is invalidated once for its run of cells. Answers
// how many were set; 0 in an owner-data list.
#define LVM_SETITEMTEXTSW (LVM_FIRST + 240)
#define LVM_GETITEM LVM_GETITEMW
#define LVM_SETITEM LVM_SETITEMW
#define LVM_INSERTITEM LVM_INSERTITEMW
#define LVM_FINDITEM LVM_FINDITEMW
#define LVM_GETSTRINGWIDTH LVM_GETSTRINGWIDTHW
#define LVM_GETCOLUMN LVM_GETCOLUMNW
#define LVM_SETCOLUMN LVM_SETCOLUMNW
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNW
#define LVM_GETITEMTEXT LVM_GETITEMTEXTW
#define LVM_SETITEMTEXT LVM_SETITEMTEXTW
#define LVM_SETITEMTEXTS LVM_SETITEMTEXTSW
#define LVM_EDITLABEL LVM_EDITLABELW

#define LV_VIEW_ICON 0x0000
#define LV_VIEW_DETAILS 0x0001
#define LV_VIEW_SMALLICON 0x0002
#define LV_VIEW_LIST 0x0003
#define LV_VIEW_TILE 0x0004

#define LVN_FIRST (0U - 100U)
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_BEGINLABELEDITA (LVN_FIRST - 5)
#define LVN_ENDLABELEDITA (LVN_FIRST - 6)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_BEGINDRAG (LVN_FIRST - 9)
#define LVN_BEGINRDRAG (LVN_FIRST - 11)
#define LVN_ODCACHEHINT (LVN_FIRST - 13)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_ODSTATECHANGED (LVN_FIRST - 15)
#define LVN_HOTTRACK (LVN_FIRST - 21)
#define LVN_GETDISPINFOA (LVN_FIRST - 50)
#define LVN_SETDISPINFOA (LVN_FIRST - 51)
#define LVN_ODFINDITEMA (LVN_FIRST - 52)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_MARQUEEBEGIN (LVN_FIRST - 56)
#define LVN_GETINFOTIPA (LVN_FIRST - 57)
#define LVN_GETINFOTIPW (LVN_FIRST - 58)
#define LVN_BEGINLABELEDITW (LVN_FIRST - 75)
#define LVN_ENDLABELEDITW (LVN_FIRST - 76)
#define LVN_GETDISPINFOW (LVN_FIRST - 77)
#define LVN_SETDISPINFOW (LVN_FIRST - 78)
#define LVN_ODFINDITEMW (LVN_FIRST - 79)
#define LVN_BEGINSCROLL (LVN_FIRST - 80)
#define LVN_ENDSCROLL (LVN_FIRST - 81)
#define LVN_LINKCLICK (LVN_FIRST - 84)
#define LVN_GETEMPTYMARKUP (LVN_FIRST - 87)
#define LVN_BEGINLABELEDIT LVN_BEGINLABELEDITW
#define LVN_ENDLABELEDIT LVN_ENDLABELEDITW
#define LVN_GETDISPINFO LVN_GETDISPINFOW
#define LVN_SETDISPINFO LVN_SETDISPINFOW
#define LVN_ODFINDITEM LVN_ODFINDITEMW
#define LVN_GETINFOTIP LVN_GETINFOTIPW

struct LVITEMW {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  // LPSTR_TEXTCALLBACK (win32/commctrl.h) asks the parent each time.
  LPWSTR pszText;
  int cchTextMax;
  // I_IMAGECALLBACK asks the parent each time.
  int iImage;
  LPARAM lParam;
  int iIndent;
  int iGroupId;
  UINT cColumns;
  UINT* puColumns;
  int* piColFmt;
  int iGroup;
};
using LPLVITEMW = LVITEMW*;
using LVITEM = LVITEMW;
using LPLVITEM = LVITEMW*;
using LV_ITEM = LVITEMW;

// One cell of LVM_SETITEMTEXTS.
struct LVCELLTEXTW {
  int iItem;
  int iSubItem;
  // LPSTR_TEXTCALLBACK asks the parent each time, as it does for LVM_SETITEMTEXT.
  LPCWSTR pszText;
};

struct LVCOLUMNW {
  UINT mask;
  int fmt;
  int cx;
  LPWSTR pszText;
  int cchTextMax;
  int iSubItem;
  int iImage;
  int iOrder;
  int cxMin;
  int cxDefault;
  int cxIdeal;
};
using LPLVCOLUMNW = LVCOLUMNW*;
using LVCOLUMN = LVCOLUMNW;
using LPLVCOLUMN = LVCOLUMNW*;
using LV_COLUMN = LVCOLUMNW;

// Natural alignment, as Windows declares it. cbSize may stop before pszSubtitle (the
// older, shorter record); the later fields are then neither read nor written.
struct LVGROUP {
  UINT cbSize;
  UINT mask;
  LPWSTR pszHeader;
  int cchHeader;
  LPWSTR pszFooter;
  int cchFooter;
  int iGroupId;
  UINT stateMask;
  UINT state;
  UINT uAlign;
  LPWSTR pszSubtitle;
  UINT cchSubtitle;
  LPWSTR pszTask;
  UINT cchTask;
  LPWSTR pszDescriptionTop;
  UINT cchDescriptionTop;
  LPWSTR pszDescriptionBottom;
  UINT cchDescriptionBottom;
  int iTitleImage;
  int iExtendedImage;
  int iFirstItem;
  UINT cItems;
  LPWSTR pszSubsetTitle;
  UINT cchSubsetTitle;
};
using PLVGROUP = LVGROUP*;
#define LVGROUP_V5_SIZE (offsetof(LVGROUP, pszSubtitle))

struct LVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
  int iGroup;
};
using LPLVHITTESTINFO = LVHITTESTINFO*;
using LV_HITTESTINFO = LVHITTESTINFO;

struct LVFINDINFOW {
  UINT flags;
  LPCWSTR psz;
  LPARAM lParam;
  POINT pt;
  UINT vkDirection;
};
using LPFINDINFOW = LVFINDINFOW*;
using LVFINDINFO = LVFINDINFOW;
using LV_FINDINFO = LVFINDINFOW;

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  // LVIF_* of what changed (LVN_ITEMCHANGING / LVN_ITEMCHANGED).
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;
using NM_LISTVIEW = NMLISTVIEW;

struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  // LVKF_* held at the click.
  UINT uKeyFlags;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct NMLVDISPINFOW {
  NMHDR hdr;
  LVITEMW item;
};
using LPNMLVDISPINFOW = NMLVDISPINFOW*;
using NMLVDISPINFO = NMLVDISPINFOW;
using LV_DISPINFO = NMLVDISPINFOW;

struct NMLVCACHEHINT {
  NMHDR hdr;
  int iFrom;
  int iTo;
};
using LPNMLVCACHEHINT = NMLVCACHEHINT*;

// The answer is the item found, or -1.
struct NMLVFINDITEMW {
  NMHDR hdr;
  int iStart;
  LVFINDINFOW lvfi;
};
using LPNMLVFINDITEMW = NMLVFINDITEMW*;
using NMLVFINDITEM = NMLVFINDITEMW;

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
using LPNMLVKEYDOWN = NMLVKEYDOWN*;
using LV_KEYDOWN = NMLVKEYDOWN;

struct NMLVEMPTYMARKUP {
  NMHDR hdr;
  DWORD dwFlags;
  WCHAR szMarkup[L_MAX_URL_LENGTH];
};

struct NMLVLINK {
  NMHDR hdr;
  LITEM link;
  int iItem;
  // The group ID of the task link clicked.
  int iSubItem;
};
using PNMLVLINK = NMLVLINK*;

// clrText / clrTextBk start as the list's colours (CLR_DEFAULT when not set) and keep what
// a handler wrote from one sub-item of a row to the next.
struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText;
  COLORREF clrTextBk;
  int iSubItem;
  DWORD dwItemType;
  COLORREF clrFace;
  int iIconEffect;
  int iIconPhase;
  int iPartId;
  int iStateId;
  RECT rcText;
  UINT uAlign;
};
using LPNMLVCUSTOMDRAW = NMLVCUSTOMDRAW*;

using PFNLVCOMPARE = int(CALLBACK*)(LPARAM, LPARAM, LPARAM);
using PFNLVGROUPCOMPARE = int(CALLBACK*)(int, int, void*);

// ---- Call shapes -----------------------------------------------------------------------
inline LRESULT ListView_Send(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(list, message, wparam, lparam);
}
inline HWND ListView_GetHeader(HWND list) { return reinterpret_cast<HWND>(ListView_Send(list, LVM_GETHEADER, 0, 0)); }
inline int ListView_GetItemCount(HWND list) { return static_cast<int>(ListView_Send(list, LVM_GETITEMCOUNT, 0, 0)); }
inline int ListView_InsertColumn(HWND list, int column, const LVCOLUMNW* info) {
  return static_cast<int>(
      ListView_Send(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}
inline BOOL ListView_DeleteColumn(HWND list, int column) {
  return static_cast<BOOL>(ListView_Send(list, LVM_DELETECOLUMN, static_cast<WPARAM>(column), 0));
}
inline int ListView_GetColumnWidth(HWND list, int column) {
  return static_cast<int>(ListView_Send(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}
inline BOOL ListView_SetColumnWidth(HWND list, int column, int width) {
  return static_cast<BOOL>(ListView_Send(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)));
}
inline int ListView_InsertItem(HWND list, const LVITEMW* item) {
  return static_cast<int>(ListView_Send(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
inline BOOL ListView_SetItem(HWND list, const LVITEMW* item) {
  return static_cast<BOOL>(ListView_Send(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
inline BOOL ListView_GetItem(HWND list, LVITEMW* item) {
  return static_cast<BOOL>(ListView_Send(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
inline void ListView_SetItemText(HWND list, int item, int sub_item, LPWSTR text) {
  LVITEMW info{};
  info.iSubItem = sub_item;
  info.pszText = text;
  ListView_Send(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
}
inline int ListView_SetItemTexts(HWND list, const LVCELLTEXTW* cells, int count) {
  return static_cast<int>(
      ListView_Send(list, LVM_SETITEMTEXTSW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(cells)));
}
inline void ListView_GetItemText(HWND list, int item, int sub_item, LPWSTR text, int size) {
  LVITEMW info{};
  info.iSubItem = sub_item;
  info.pszText = text;
  info.cchTextMax = size;
  ListView_Send(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
}
inline BOOL ListView_DeleteItem(HWND list, int item) {
  return static_cast<BOOL>(ListView_Send(list, LVM_DELETEITEM, static_cast<WPARAM>(item), 0));
}
inline BOOL ListView_DeleteAllItems(HWND list) {
  return static_cast<BOOL>(ListView_Send(list, LVM_DELETEALLITEMS, 0, 0));
}
inline void ListView_SetItemState(HWND list, int item, UINT state, UINT mask) {
  LVITEMW info{};
  info.state = state;
  info.stateMask = mask;
  ListView_Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
}
inline UINT ListView_GetItemState(HWND list, int item, UINT mask) {
  return static_cast<UINT>(ListView_Send(list, LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}
inline void ListView_SetCheckState(HWND list, int item, BOOL checked) {
  ListView_SetItemState(list, item, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
}
inline BOOL ListView_GetCheckState(HWND list, int item) {
  return ((ListView_GetItemState(list, item, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1;
}
inline int ListView_GetNextItem(HWND list, int start, UINT flags) {
  return static_cast<int>(
      ListView_Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(static_cast<WORD>(flags), 0)));
}
inline UINT ListView_GetSelectedCount(HWND list) {
  return static_cast<UINT>(ListView_Send(list, LVM_GETSELECTEDCOUNT, 0, 0));
}
inline BOOL ListView_GetItemRect(HWND list, int item, RECT* rect, int code) {
  if (rect) rect->left = code;
  return static_cast<BOOL>(
      ListView_Send(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}
inline BOOL ListView_GetSubItemRect(HWND list, int item, int sub_item, int code, RECT* rect) {
  if (rect) {
    rect->top = sub_item;
    rect->left = code;
  }
  return static_cast<BOOL>(
      ListView_Send(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}
inline int ListView_HitTest(HWND list, LVHITTESTINFO* info) {
  return static_cast<int>(ListView_Send(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
inline int ListView_SubItemHitTest(HWND list, LVHITTESTINFO* info) {
  return static_cast<int>(ListView_Send(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
inline BOOL ListView_EnsureVisible(HWND list, int item, BOOL partial_ok) {
  return static_cast<BOOL>(
      ListView_Send(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), MAKELPARAM(partial_ok, 0)));
}
inline BOOL ListView_Scroll(HWND list, int dx, int dy) {
  return static_cast<BOOL>(ListView_Send(list, LVM_SCROLL, static_cast<WPARAM>(dx), static_cast<LPARAM>(dy)));
}
inline int ListView_GetTopIndex(HWND list) { return static_cast<int>(ListView_Send(list, LVM_GETTOPINDEX, 0, 0)); }
inline int ListView_GetCountPerPage(HWND list) {
  return static_cast<int>(ListView_Send(list, LVM_GETCOUNTPERPAGE, 0, 0));
}
inline void ListView_SetItemCountEx(HWND list, int count, DWORD flags) {
  ListView_Send(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), static_cast<LPARAM>(flags));
}
inline DWORD ListView_SetExtendedListViewStyleEx(HWND list, DWORD mask, DWORD style) {
  return static_cast<DWORD>(ListView_Send(list, LVM_SETEXTENDEDLISTVIEWSTYLE, mask, static_cast<LPARAM>(style)));
}
inline DWORD ListView_GetExtendedListViewStyle(HWND list) {
  return static_cast<DWORD>(ListView_Send(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}
inline HWND ListView_EditLabel(HWND list, int item) {
  return reinterpret_cast<HWND>(ListView_Send(list, LVM_EDITLABELW, static_cast<WPARAM>(item), 0));
}
inline HWND ListView_GetEditControl(HWND list) {
  return reinterpret_cast<HWND>(ListView_Send(list, LVM_GETEDITCONTROL, 0, 0));
}
inline LRESULT ListView_EnableGroupView(HWND list, BOOL enable) {
  return ListView_Send(list, LVM_ENABLEGROUPVIEW, static_cast<WPARAM>(enable), 0);
}
inline int ListView_InsertGroup(HWND list, int index, const LVGROUP* group) {
  return static_cast<int>(
      ListView_Send(list, LVM_INSERTGROUP, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(group)));
}
inline int ListView_SetGroupInfo(HWND list, int id, const LVGROUP* group) {
  return static_cast<int>(
      ListView_Send(list, LVM_SETGROUPINFO, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(group)));
}
inline int ListView_GetGroupInfo(HWND list, int id, LVGROUP* group) {
  return static_cast<int>(
      ListView_Send(list, LVM_GETGROUPINFO, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(group)));
}
inline BOOL ListView_GetGroupRect(HWND list, int id, int part, RECT* rect) {
  if (rect) rect->top = part;
  return static_cast<BOOL>(
      ListView_Send(list, LVM_GETGROUPRECT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(rect)));
}
inline BOOL ListView_SortItems(HWND list, PFNLVCOMPARE compare, LPARAM value) {
  return static_cast<BOOL>(
      ListView_Send(list, LVM_SORTITEMS, static_cast<WPARAM>(value), reinterpret_cast<LPARAM>(compare)));
}
inline BOOL ListView_SortItemsEx(HWND list, PFNLVCOMPARE compare, LPARAM value) {
  return static_cast<BOOL>(
      ListView_Send(list, LVM_SORTITEMSEX, static_cast<WPARAM>(value), reinterpret_cast<LPARAM>(compare)));
}
inline BOOL ListView_SetColumnOrderArray(HWND list, int count, const int* order) {
  return static_cast<BOOL>(
      ListView_Send(list, LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order)));
}
inline BOOL ListView_GetColumnOrderArray(HWND list, int count, int* order) {
  return static_cast<BOOL>(
      ListView_Send(list, LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order)));
}
inline HIMAGELIST ListView_SetImageList(HWND list, HIMAGELIST images, int which) {
  return reinterpret_cast<HIMAGELIST>(
      ListView_Send(list, LVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(images)));
}
inline HIMAGELIST ListView_GetImageList(HWND list, int which) {
  return reinterpret_cast<HIMAGELIST>(ListView_Send(list, LVM_GETIMAGELIST, static_cast<WPARAM>(which), 0));
}
inline int ListView_GetSelectionMark(HWND list) {
  return static_cast<int>(ListView_Send(list, LVM_GETSELECTIONMARK, 0, 0));
}
inline int ListView_SetSelectionMark(HWND list, int item) {
  return static_cast<int>(ListView_Send(list, LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(item)));
}
inline int ListView_GetHotItem(HWND list) { return static_cast<int>(ListView_Send(list, LVM_GETHOTITEM, 0, 0)); }
inline int ListView_SetHotItem(HWND list, int item) {
  return static_cast<int>(ListView_Send(list, LVM_SETHOTITEM, static_cast<WPARAM>(item), 0));
}
inline BOOL ListView_RedrawItems(HWND list, int first, int last) {
  return static_cast<BOOL>(ListView_Send(list, LVM_REDRAWITEMS, static_cast<WPARAM>(first), static_cast<LPARAM>(last)));
}
inline BOOL ListView_SetBkColor(HWND list, COLORREF colour) {
  return static_cast<BOOL>(ListView_Send(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour)));
}
inline COLORREF ListView_GetBkColor(HWND list) {
  return static_cast<COLORREF>(ListView_Send(list, LVM_GETBKCOLOR, 0, 0));
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_LISTVIEW_H_
