// CHeaderCtrl: the MFC class of the header control (win32/header_control.h), a thin CWnd
// over its messages. A list view's header is joined to a CHeaderCtrl (or a class derived
// from it) with SubclassWindow; owner-drawn items reach DrawItem through reflection from
// the header's parent. On the control's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_HEADER_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_HEADER_CTRL_H_

#include "mfc/image_list.h"
#include "mfc/wnd.h"
#include "win32/header_control.h"
#include "win32/owner_draw.h"

class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int GetItemCount() const;
  BOOL GetItem(int nPos, HDITEMW* pHeaderItem) const;
  BOOL SetItem(int nPos, HDITEMW* pHeaderItem);
  int InsertItem(int nPos, HDITEMW* phdi);
  BOOL DeleteItem(int nPos);
  BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
  // iCount -1: every item.
  BOOL GetOrderArray(LPINT piArray, int iCount = -1) const;
  BOOL SetOrderArray(int iCount, LPINT piArray);
  int OrderToIndex(int nOrder) const;
  int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo);
  BOOL Layout(HDLAYOUT* pHeaderLayout);
  int SetHotDivider(CPoint pt);
  int SetHotDivider(int nIndex);
  CImageList* GetImageList() const;
  CImageList* SetImageList(CImageList* pImageList);
  int GetBitmapMargin() const;
  int SetBitmapMargin(int nWidth);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // HDF_OWNERDRAW items: the parent's WM_DRAWITEM, reflected.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_HEADER_CTRL_H_
