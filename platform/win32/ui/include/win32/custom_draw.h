// Custom draw: the NM_CUSTOMDRAW conversation of the list view, the header and the other
// drawn common controls with their parent.
//
// A control that paints asks its parent (WM_NOTIFY, code NM_CUSTOMDRAW, a record that
// starts with NMCUSTOMDRAW) at each stage it reaches: CDDS_PREPAINT for the whole paint,
// then, when the answer held CDRF_NOTIFYITEMDRAW, CDDS_ITEMPREPAINT for each item and,
// when that answer held CDRF_NOTIFYSUBITEMDRAW, CDDS_ITEMPREPAINT | CDDS_SUBITEM for each
// sub-item (list view); each *POSTPAINT stage follows the drawing when its pre-paint
// answer held CDRF_NOTIFYPOSTPAINT. CDRF_SKIPDEFAULT leaves that stage's drawing to the
// parent; CDRF_NEWFONT makes the control draw with the font the parent selected into
// `hdc`. The record lives for the paint only; the DC is the control's paint DC.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_CUSTOM_DRAW_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_CUSTOM_DRAW_H_

#include "win32/commctrl.h"
#include "win32/message.h"
#include "win32/types.h"

#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_PREERASE 0x00000003
#define CDDS_POSTERASE 0x00000004
#define CDDS_ITEM 0x00010000
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_ITEMPREERASE (CDDS_ITEM | CDDS_PREERASE)
#define CDDS_ITEMPOSTERASE (CDDS_ITEM | CDDS_POSTERASE)
#define CDDS_SUBITEM 0x00020000

#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_DOERASE 0x00000008
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDRF_NOTIFYPOSTERASE 0x00000040
#define CDRF_SKIPPOSTPAINT 0x00000100

#define CDIS_SELECTED 0x0001
#define CDIS_GRAYED 0x0002
#define CDIS_DISABLED 0x0004
#define CDIS_CHECKED 0x0008
#define CDIS_FOCUS 0x0010
#define CDIS_DEFAULT 0x0020
#define CDIS_HOT 0x0040
#define CDIS_MARKED 0x0080
#define CDIS_INDETERMINATE 0x0100
#define CDIS_SHOWKEYBOARDCUES 0x0200
#define CDIS_NEARHOT 0x0400
#define CDIS_OTHERSIDEHOT 0x0800
#define CDIS_DROPHILITED 0x1000

struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage;
  HDC hdc;
  // The whole client area at CDDS_PREPAINT, the item's (or sub-item's) bounds after.
  RECT rc;
  // The item's index (its handle for a tree item).
  DWORD_PTR dwItemSpec;
  UINT uItemState;
  LPARAM lItemlParam;
};
using LPNMCUSTOMDRAW = NMCUSTOMDRAW*;

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_CUSTOM_DRAW_H_
