// CListCtrl: the MFC class of the list view (win32/listview.h), a thin CWnd over its
// messages, so that a subclass (a grid) sees each of them in its WindowProc.
//
// GetHeaderCtrl, GetEditControl and GetToolTips answer the permanent object of the child
// window when it has one of the right class (a grid's own header), else a view of the
// window that the control keeps and does not attach: valid until the next call. On the
// control's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_LIST_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_LIST_CTRL_H_

#include <memory>

#include "mfc/c_string.h"
#include "mfc/collection_helpers.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/header_ctrl.h"
#include "mfc/image_list.h"
#include "mfc/wnd.h"
#include "win32/listview.h"

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  CListCtrl();
  ~CListCtrl() override;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Colours and images.
  COLORREF GetBkColor() const;
  BOOL SetBkColor(COLORREF cr);
  COLORREF GetTextColor() const;
  BOOL SetTextColor(COLORREF cr);
  COLORREF GetTextBkColor() const;
  BOOL SetTextBkColor(COLORREF cr);
  CImageList* GetImageList(int nImageList) const;
  // Answers the previous list; the control does not own the new one unless the style lacks
  // LVS_SHAREIMAGELISTS.
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD dwNewStyle);
  UINT GetCallbackMask() const;
  BOOL SetCallbackMask(UINT nMask);

  // Columns.
  int InsertColumn(int nCol, const LVCOLUMNW* pColumn);
  // nWidth -1 leaves the width unset, nSubItem -1 the sub-item.
  int InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
  BOOL DeleteColumn(int nCol);
  BOOL GetColumn(int nCol, LVCOLUMNW* pColumn) const;
  BOOL SetColumn(int nCol, const LVCOLUMNW* pColumn);
  int GetColumnWidth(int nCol) const;
  BOOL SetColumnWidth(int nCol, int cx);
  BOOL GetColumnOrderArray(LPINT piArray, int iCount = -1) const;
  BOOL SetColumnOrderArray(int iCount, LPINT piArray);
  CHeaderCtrl* GetHeaderCtrl() const;

  // Items.
  int GetItemCount() const;
  BOOL SetItemCount(int nItems);
  void SetItemCountEx(int iCount, DWORD dwFlags = LVSICF_NOINVALIDATEALL);
  int InsertItem(const LVITEMW* pItem);
  int InsertItem(int nItem, LPCWSTR lpszItem);
  int InsertItem(int nItem, LPCWSTR lpszItem, int nImage);
  int InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  BOOL GetItem(LVITEMW* pItem) const;
  BOOL SetItem(const LVITEMW* pItem);
  BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
               LPARAM lParam);
  CString GetItemText(int nItem, int nSubItem) const;
  int GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const;
  BOOL SetItemText(int nItem, int nSubItem, LPCWSTR lpszText);
  // Many cells' texts in one LVM_SETITEMTEXTS; answers how many were set.
  int SetItemTexts(const LVCELLTEXTW* pCells, int nCount);
  DWORD_PTR GetItemData(int nItem) const;
  BOOL SetItemData(int nItem, DWORD_PTR dwData);
  UINT GetItemState(int nItem, UINT nMask) const;
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  BOOL SetItemState(int nItem, LVITEMW* pItem);
  // The check box of LVS_EX_CHECKBOXES (state image 2).
  BOOL GetCheck(int nItem) const;
  BOOL SetCheck(int nItem, BOOL fCheck = TRUE);

  // Selection and finding.
  UINT GetSelectedCount() const;
  int GetNextItem(int nItem, int nFlags) const;
  // Iterates the selected items: the first position, then each item in turn.
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  int GetSelectionMark() const;
  int SetSelectionMark(int iIndex);
  int GetHotItem() const;
  int SetHotItem(int iIndex);
  int FindItem(LVFINDINFOW* pFindInfo, int nStart = -1) const;
  BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
  BOOL SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

  // Geometry and scrolling.
  BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
  BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
  BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const;
  BOOL GetViewRect(LPRECT lpRect) const;
  BOOL GetOrigin(LPPOINT lpPoint) const;
  int GetStringWidth(LPCWSTR lpsz) const;
  int HitTest(LVHITTESTINFO* pHitTestInfo) const;
  int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  int SubItemHitTest(LPLVHITTESTINFO pInfo);
  BOOL EnsureVisible(int nItem, BOOL bPartialOK);
  BOOL Scroll(CSize size);
  int GetTopIndex() const;
  int GetCountPerPage() const;
  BOOL RedrawItems(int nFirst, int nLast);
  BOOL Update(int nItem);
  BOOL Arrange(UINT nCode);
  CSize ApproximateViewRect(CSize sz = CSize(-1, -1), int iCount = -1) const;

  // Label editing.
  CEdit* EditLabel(int nItem);
  CEdit* GetEditControl() const;
  void CancelEditLabel();

  CToolTipCtrl* GetToolTips() const;
  CToolTipCtrl* SetToolTips(CToolTipCtrl* pWndTip);

  // Groups.
  LRESULT EnableGroupView(BOOL fEnable);
  BOOL IsGroupViewEnabled() const;
  LRESULT InsertGroup(int index, PLVGROUP pgrp);
  int SetGroupInfo(int iGroupId, PLVGROUP pGroup);
  int GetGroupInfo(int iGroupId, PLVGROUP pgrp) const;
  BOOL GetGroupInfoByIndex(int iIndex, PLVGROUP pGroup) const;
  LRESULT RemoveGroup(int iGroupId);
  void RemoveAllGroups();
  int GetGroupCount() const;
  BOOL HasGroup(int iGroupId) const;
  UINT GetGroupState(int iGroupId, DWORD dwMask) const;
  BOOL GetGroupRect(int iGroupId, LPRECT lpRect, int iType = LVGGR_GROUP) const;
  BOOL SortGroups(PFNLVGROUPCOMPARE _pfnGroupCompare, LPVOID _plv);

 private:
  std::unique_ptr<CHeaderCtrl> header_view_;
  std::unique_ptr<CEdit> edit_view_;
  std::unique_ptr<CToolTipCtrl> tooltip_view_;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_LIST_CTRL_H_
