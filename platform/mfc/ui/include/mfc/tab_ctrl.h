// CTabCtrl: the MFC class of the tab control (win32/tab_control.h), a thin CWnd over its
// messages. TCS_OWNERDRAWFIXED tabs reach DrawItem through reflection. On the control's
// thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TAB_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TAB_CTRL_H_

#include "mfc/image_list.h"
#include "mfc/wnd.h"
#include "win32/owner_draw.h"
#include "win32/tab_control.h"

// Calls go down to the window as tab control messages, so Create has to succeed first; owner
// drawing comes back up from the parent's WM_DRAWITEM through OnChildNotify to DrawItem.
class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  CImageList* GetImageList() const;
  CImageList* SetImageList(CImageList* pImageList);
  int GetItemCount() const;
  // The caller sets mask first to choose the fields read; with TCIF_TEXT, pszText and cchTextMax
  // must also describe a buffer.
  BOOL GetItem(int nItem, TCITEMW* pTabCtrlItem) const;
  BOOL SetItem(int nItem, TCITEMW* pTabCtrlItem);
  LONG InsertItem(int nItem, TCITEMW* pTabCtrlItem);
  LONG InsertItem(int nItem, LPCWSTR lpszItem);
  LONG InsertItem(int nItem, LPCWSTR lpszItem, int nImage);
  LONG InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, int nImage, LPARAM lParam);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  BOOL GetItemRect(int nItem, LPRECT lpRect) const;
  int GetCurSel() const;
  // Answers the previous selection, -1 for none; the parent gets no TCN_SELCHANGING or
  // TCN_SELCHANGE, so the caller switches pages itself.
  int SetCurSel(int nItem);
  int GetCurFocus() const;
  void SetCurFocus(int nItem);
  int HitTest(TCHITTESTINFO* pHitTestInfo) const;
  // TRUE turns a display area into the window rectangle it needs, FALSE a window rectangle into
  // the area left for pages.
  void AdjustRect(BOOL bLarger, LPRECT lpRect);
  CSize SetItemSize(CSize size);
  void SetPadding(CSize size);
  int GetRowCount() const;
  int SetMinTabWidth(int cx);
  void DeselectAll(BOOL fExcludeFocus);
  BOOL HighlightItem(int idItem, BOOL fHighlight = TRUE);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The itemID member is the index of the tab to draw.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TAB_CTRL_H_
