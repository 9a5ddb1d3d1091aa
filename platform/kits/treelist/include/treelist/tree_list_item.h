// CTreeListItem: one node of a tree-list control (treelist/tree_list_ctrl.h): a text per
// column, item data, a state and links to its parent, first child and siblings. The
// control owns its nodes; a node lives until it is deleted with its control's items
// (DeleteAllItems) or its control. Its links are the control's to change; the background
// colour is the owner's to set. On the control's thread.

#ifndef PLATFORM_KITS_TREELIST_INCLUDE_TREELIST_TREE_LIST_ITEM_H_
#define PLATFORM_KITS_TREELIST_INCLUDE_TREELIST_TREE_LIST_ITEM_H_

#include <vector>

#include "mfc/afxwin.h"

// The node's state bits (GetState).
#define TLIS_SELECTED 0x0001u
#define TLIS_EXPANDED 0x0002u
#define TLIS_FOCUSED 0x0004u
#define TLIS_HOT 0x0008u

class CTreeListItem {
 public:
  CTreeListItem() = default;
  CTreeListItem(const CTreeListItem&) = delete;
  CTreeListItem& operator=(const CTreeListItem&) = delete;
  ~CTreeListItem();

  // The text of a column; empty for a column that has none.
  LPCWSTR GetText(int nColumn = 0) const;
  BOOL GetSelected() const { return (m_dwState & TLIS_SELECTED) != 0; }
  DWORD GetState(DWORD dwMask = 0xFFFFFFFFu) const { return m_dwState & dwMask; }

  // The parent (the control's hidden root for a top-level node; null for the root), the
  // first child, the next and previous siblings (null at the ends).
  CTreeListItem* GetParent() const { return m_pParent; }
  CTreeListItem* GetChild() const { return m_pChild; }
  CTreeListItem* GetNextSibling() const { return m_pNext; }
  CTreeListItem* GetPrevSibling() const { return m_pPrev; }
  // 0 for the hidden root, 1 for a top-level node, one more per level below.
  int GetLevel() const { return m_nLevel; }

  // The row's background; CLR_NONE: the control's.
  COLORREF m_crBkColor = CLR_NONE;

 private:
  friend class CTreeListCtrl;

  CTreeListItem* m_pParent = nullptr;
  CTreeListItem* m_pChild = nullptr;
  CTreeListItem* m_pPrev = nullptr;
  CTreeListItem* m_pNext = nullptr;
  int m_nLevel = 0;
  DWORD m_dwState = 0;
  DWORD_PTR m_dwData = 0;
  std::vector<CString> m_texts;
};

#endif  // PLATFORM_KITS_TREELIST_INCLUDE_TREELIST_TREE_LIST_ITEM_H_
