/*
 * Lets the rows of a list control be reached by a text key as well as by index. m_KeyToIndex holds
 * the row index of a key: inserts and deletes shift the stored indexes to match, while a group
 * move or a header click rebuilds the map from the key column. Rows are to be added and removed
 * through these methods, or the map no longer matches the list.
 */
#include "ui/grid/grid_torvi_list.h"

#include <vector>

IMPLEMENT_DYNAMIC(CGridTorviList, CListCtrl)

BEGIN_MESSAGE_MAP(CGridTorviList, CGridListCtrlGroups)
  ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CGridTorviList::OnHeaderClick)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// A std::u16string must not be built from a null pointer, so a null key is replaced by a valid
// string.
std::u16string KeyOf(LPCWSTR key) { return key != nullptr ? std::u16string(key) : u""; }

struct GroupOrder {
  std::vector<int> groups;
  std::vector<int> tops;
};

// SortItemsEx passes row indexes, not item data, so left and right index straight into the two
// vectors. The group id decides first and the label's top edge second: group 1 at top 90 comes
// before group 2 at top 20.
int CALLBACK CompareByGroupDisplay(LPARAM left, LPARAM right, LPARAM context) {
  const auto* order = reinterpret_cast<const GroupOrder*>(context);
  const size_t a = static_cast<size_t>(left);
  const size_t b = static_cast<size_t>(right);
  if (order->groups[a] != order->groups[b]) return order->groups[a] < order->groups[b] ? -1 : 1;
  if (order->tops[a] != order->tops[b]) return order->tops[a] < order->tops[b] ? -1 : 1;
  return 0;
}

}  // namespace

CGridTorviList::CGridTorviList() { SetEmptyMarkupText(CString()); }

// --- Insertion and deletion ---------------------------------------------------------------

int CGridTorviList::AfterInsert(int nItem, LPCWSTR key) {
  if (nItem == -1) return -1;
  // A row put in front of others pushes them down by one. With A at 0 and B at 1, inserting C at 1
  // moves B to 2 before C is stored as 1; storing C first would shift it too. A key already
  // present is overwritten and then names the new row.
  if (nItem != GetItemCount() - 1) {
    for (auto& entry : m_KeyToIndex) {
      if (entry.second >= nItem) ++entry.second;
    }
  }
  m_KeyToIndex[KeyOf(key)] = nItem;
  return nItem;
}

int CGridTorviList::InsertItem(int nItem, LPCWSTR key) { return AfterInsert(CListCtrl::InsertItem(nItem, key), key); }

int CGridTorviList::InsertItem(int nItem, LPCWSTR key, int nImage) {
  return AfterInsert(CListCtrl::InsertItem(nItem, key, nImage), key);
}

int CGridTorviList::InsertItem(UINT nMask, int nItem, LPCWSTR key, UINT nState, UINT nStateMask, int nImage,
                               LPARAM lParam) {
  LVITEMW item{};
  // The key is the row's text, so the text flag is set even if nMask lacks it.
  item.mask = nMask | LVIF_TEXT;
  item.iItem = nItem;
  item.pszText = const_cast<LPWSTR>(key);
  item.state = nState;
  item.stateMask = nStateMask;
  item.iImage = nImage;
  item.lParam = lParam;
  return AfterInsert(CListCtrl::InsertItem(&item), key);
}

int CGridTorviList::InsertItem(const LVITEMW* pItem) {
  if (pItem == nullptr) return -1;
  return AfterInsert(CListCtrl::InsertItem(pItem), pItem->pszText);
}

BOOL CGridTorviList::DeleteItem(int nItem) {
  // The list goes first, so a refused delete leaves the map alone. Deleting row 1 then drops the
  // entry with index 1 and turns index 2 into 1.
  if (!CListCtrl::DeleteItem(nItem)) return FALSE;
  for (auto entry = m_KeyToIndex.begin(); entry != m_KeyToIndex.end();) {
    if (entry->second == nItem) {
      entry = m_KeyToIndex.erase(entry);
      continue;
    }
    if (entry->second > nItem) --entry->second;
    ++entry;
  }
  return TRUE;
}

BOOL CGridTorviList::DeleteItem(LPCWSTR key) {
  const auto found = m_KeyToIndex.find(KeyOf(key));
  if (found == m_KeyToIndex.end()) return FALSE;
  // The index is copied before the erase, which invalidates found.
  const int nItem = found->second;
  m_KeyToIndex.erase(found);
  for (auto& entry : m_KeyToIndex) {
    if (entry.second > nItem) --entry.second;
  }
  return CListCtrl::DeleteItem(nItem);
}

BOOL CGridTorviList::DeleteAllItems() {
  m_KeyToIndex.clear();
  return CListCtrl::DeleteAllItems();
}

// --- Access by index or by key ----------------------------------------------------------

CString CGridTorviList::GetItemText(int nItem, int nSubItem) const { return CListCtrl::GetItemText(nItem, nSubItem); }

int CGridTorviList::GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const {
  return CListCtrl::GetItemText(nItem, nSubItem, lpszText, nLen);
}

CString CGridTorviList::GetItemText(LPCWSTR key, int nSubItem) const {
  const int nItem = GetKeyIndex(key);
  return nItem == -1 ? CString() : CListCtrl::GetItemText(nItem, nSubItem);
}

int CGridTorviList::GetItemText(LPCWSTR key, int nSubItem, LPWSTR lpszText, int nLen) const {
  const int nItem = GetKeyIndex(key);
  // For an unknown key lpszText is left unwritten.
  return nItem == -1 ? 0 : CListCtrl::GetItemText(nItem, nSubItem, lpszText, nLen);
}

BOOL CGridTorviList::SetItemText(int nItem, int nSubItem, LPCWSTR lpszText) {
  return CListCtrl::SetItemText(nItem, nSubItem, lpszText);
}

BOOL CGridTorviList::SetItemText(LPCWSTR key, int nSubItem, LPCWSTR lpszText) {
  const int nItem = GetKeyIndex(key);
  return nItem == -1 ? FALSE : CListCtrl::SetItemText(nItem, nSubItem, lpszText);
}

int CGridTorviList::GetKeyIndex(LPCWSTR key) const {
  const auto found = m_KeyToIndex.find(KeyOf(key));
  return found == m_KeyToIndex.end() ? -1 : found->second;
}

void CGridTorviList::SetKeyCol(const int& nCol) { CGridListCtrlEx::SetKeyCol(nCol); }

// Of two rows with the same key text, the one with the higher index keeps the key.
void CGridTorviList::ReGetKeyToIndex() {
  m_KeyToIndex.clear();
  const int nCol = GetKeyCol();
  for (int nItem = 0; nItem < GetItemCount(); ++nItem) {
    m_KeyToIndex[std::u16string(CListCtrl::GetItemText(nItem, nCol).GetString())] = nItem;
  }
}

// Sorts the rows so that their indexes follow the order shown in group view, then rebuilds the
// map, whose indexes the sort has made stale. The sort ends before SortItemsEx returns, so a
// pointer to the local order is enough.
void CGridTorviList::AdjustIndexForGroup() {
  if (!IsGroupViewEnabled()) return;
  GroupOrder order;
  for (int nItem = 0; nItem < GetItemCount(); ++nItem) {
    order.groups.push_back(GetRowGroupId(nItem));
    CRect label;
    GetItemRect(nItem, &label, LVIR_LABEL);
    order.tops.push_back(label.top);
  }
  SortItemsEx(&CompareByGroupDisplay, reinterpret_cast<DWORD_PTR>(&order));
  ReGetKeyToIndex();
}

bool CGridTorviList::MoveSelectedRows(int nGroupId) {
  if (!IsGroupViewEnabled()) return CGridListCtrlEx::MoveSelectedRows(nGroupId);
  if (!CGridListCtrlGroups::MoveSelectedRows(nGroupId, -1)) return false;
  AdjustIndexForGroup();
  return true;
}

// --- What the keyed grid leaves to its pane ---------------------------------------------

bool CGridTorviList::SortColumn(int /*nCol*/, bool /*bAscending*/) { return false; }

BOOL CGridTorviList::OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const BOOL handled = CGridListCtrlEx::OnHeaderClick(pNMHDR, pResult);
  // A click may lead to the rows being reordered, so the map is read anew whether or not the base
  // class handled the click.
  ReGetKeyToIndex();
  return handled;
}

void CGridTorviList::OnContextMenuHeader(CWnd* pWnd, CPoint point, int nCol) {
  CGridListCtrlEx::OnContextMenuHeader(pWnd, point, nCol);
}

void CGridTorviList::OnContextMenuGrid(CWnd* /*pWnd*/, CPoint /*point*/) {}

void CGridTorviList::OnContextMenuGroup(CWnd* /*pWnd*/, CPoint /*point*/, int /*nGroupId*/) {}

void CGridTorviList::OnPaint() { Default(); }
