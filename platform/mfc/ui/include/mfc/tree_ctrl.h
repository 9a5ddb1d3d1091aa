// CTreeCtrl: the MFC class of the tree view (win32/treeview.h), a thin CWnd over its
// messages. On the control's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TREE_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TREE_CTRL_H_

#include "mfc/c_string.h"
#include "mfc/image_list.h"
#include "mfc/wnd.h"
#include "win32/treeview.h"

// Holds no data members of its own; the tree's contents live in the control's window, so the
// window must exist before items are added. Inserting yields an HTREEITEM, and that handle is what
// navigation, item access and selection take. A handle stops being usable once its item is
// deleted, so handles kept elsewhere must be dropped at that point.
class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  UINT GetCount() const;
  // Counts the items that fit fully in the client area, which can exceed the number the tree
  // holds.
  UINT GetVisibleCount() const;
  UINT GetIndent() const;
  void SetIndent(UINT nIndent);
  CImageList* GetImageList(int nImageList) const;
  // The caller keeps ownership: the list must outlive its use here, and the previous one is handed
  // back.
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  SHORT GetItemHeight() const;
  SHORT SetItemHeight(SHORT cyHeight);
  COLORREF GetBkColor() const;
  COLORREF SetBkColor(COLORREF clr);
  COLORREF GetTextColor() const;
  COLORREF SetTextColor(COLORREF clr);
  COLORREF GetLineColor() const;
  COLORREF SetLineColor(COLORREF clrNew = CLR_DEFAULT);

  // Navigation; null answers "none".
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
  HTREEITEM GetChildItem(HTREEITEM hItem) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetParentItem(HTREEITEM hItem) const;
  HTREEITEM GetFirstVisibleItem() const;
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
  HTREEITEM GetSelectedItem() const;
  HTREEITEM GetDropHilightItem() const;
  HTREEITEM GetRootItem() const;
  // Whether the item shows as having children (its child count or its children).
  BOOL ItemHasChildren(HTREEITEM hItem) const;

  // Items.
  HTREEITEM InsertItem(LPTVINSERTSTRUCTW lpInsertStruct);
  // nMask decides which arguments count: with TVIF_TEXT alone, the images, state and lParam are
  // ignored.
  HTREEITEM InsertItem(UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                       LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  HTREEITEM InsertItem(LPCWSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCWSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  // Takes the item's whole subtree with it.
  BOOL DeleteItem(HTREEITEM hItem);
  BOOL DeleteAllItems();
  // The caller fills in hItem and mask first, and for TVIF_TEXT also pszText and cchTextMax.
  BOOL GetItem(TVITEMW* pItem) const;
  BOOL SetItem(TVITEMW* pItem);
  BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
               UINT nStateMask, LPARAM lParam);
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCWSTR lpszItem);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  // Only bits in nStateMask change: nState 0 with mask TVIS_BOLD clears bold and leaves selection
  // and expansion alone.
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  // FALSE when the item lies under a collapsed parent, leaving no rectangle to use.
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;

  // Opening, selecting, finding.
  BOOL Expand(HTREEITEM hItem, UINT nCode);
  BOOL Select(HTREEITEM hItem, UINT nCode);
  BOOL SelectItem(HTREEITEM hItem);
  BOOL SelectDropTarget(HTREEITEM hItem);
  BOOL SelectSetFirstVisible(HTREEITEM hItem);
  BOOL EnsureVisible(HTREEITEM hItem);
  // The point is in client coordinates, so a screen position needs ScreenToClient first.
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;
  BOOL SortChildren(HTREEITEM hItem);
  // Sorts one level, the children of pSort->hParent; the callback receives the items' lParam
  // values, not their handles.
  BOOL SortChildrenCB(LPTVSORTCB pSort);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TREE_CTRL_H_
