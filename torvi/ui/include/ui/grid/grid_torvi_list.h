// CGridTorviList: the list of the trading panes whose rows stand for things with a key
// text (an order number, a symbol). A pane inserts a row under its key, then finds, updates
// and deletes it by that key without searching the list: the grid keeps an index from key
// (compared exactly, case-sensitively) to row and moves it along with the insertions and
// deletions made through it. A key inserted again finds the newest row; the older row keeps
// its text but no key.
//
// The list never sorts itself (a header click only tells the parent, then the index is
// rebuilt from the key column); rows reordered by other means keep the index stale until
// ReGetKeyToIndex or AdjustIndexForGroup. Lookups of an unknown key answer -1, false, 0 or
// an empty text. An empty keyed grid shows no text. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_TORVI_LIST_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_TORVI_LIST_H_

#include <map>
#include <string>

#include "ui/grid/grid_list_ctrl_groups.h"

class CGridTorviList : public CGridListCtrlGroups {
  DECLARE_DYNAMIC(CGridTorviList)

 public:
  CGridTorviList();

  // Each answers the new row, or -1 when the list refused it (the index unchanged).
  int InsertItem(int nItem, LPCWSTR key);
  int InsertItem(int nItem, LPCWSTR key, int nImage);
  int InsertItem(UINT nMask, int nItem, LPCWSTR key, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
  // The item's text is its key.
  int InsertItem(const LVITEMW* pItem);

  BOOL DeleteItem(int nItem);
  BOOL DeleteItem(LPCWSTR key);
  BOOL DeleteAllItems();

  CString GetItemText(int nItem, int nSubItem) const;
  int GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const;
  CString GetItemText(LPCWSTR key, int nSubItem) const;
  int GetItemText(LPCWSTR key, int nSubItem, LPWSTR lpszText, int nLen) const;
  BOOL SetItemText(int nItem, int nSubItem, LPCWSTR lpszText);
  BOOL SetItemText(LPCWSTR key, int nSubItem, LPCWSTR lpszText);

  // The key's row, or -1.
  int GetKeyIndex(LPCWSTR key) const;
  void SetKeyCol(const int& nCol);
  // The index from the key column's texts, row by row; of equal texts the last row wins.
  void ReGetKeyToIndex();
  // In group view: the rows in the order the groups show them, then the index rebuilt.
  void AdjustIndexForGroup();
  // In group view the argument is the group the selected rows move into (to the end), and
  // the rows and the index follow the group display; otherwise it is a plain drop row.
  bool MoveSelectedRows(int nGroupId) override;
  using CGridListCtrlGroups::MoveSelectedRows;

 protected:
  bool SortColumn(int nCol, bool bAscending) override;
  BOOL OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnContextMenuHeader(CWnd* pWnd, CPoint point, int nCol) override;
  void OnContextMenuGrid(CWnd* pWnd, CPoint point) override;
  void OnContextMenuGroup(CWnd* pWnd, CPoint point, int nGroupId) override;
  void OnPaint() override;
  DECLARE_MESSAGE_MAP()

 private:
  // Records the key of a row inserted at `nItem` (the list's answer).
  int AfterInsert(int nItem, LPCWSTR key);

  std::map<std::u16string, int> m_KeyToIndex;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_TORVI_LIST_H_
