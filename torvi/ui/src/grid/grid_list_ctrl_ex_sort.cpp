// CGridListCtrlEx: the header-click sort of a grid that holds its own rows.
//
// A sort reads each row's key text once and orders the rows as a stable sort by the column
// trait's comparison would (equal keys keep their order). It then remembers the keys, and
// the grid notes every row and text change the list gets; sorted again by the same column,
// direction and trait, only the rows whose key was set or that were inserted since are placed
// again, into the others, which are still in order: each is put after every row that sorts
// before it, and among rows of an equal key by the place it had, which is the order a whole
// stable sort of the current rows gives.
#include <algorithm>
#include <bit>
#include <numeric>

#include "grid/grid_sort_memory.h"
#include "mfc/wait_cursor.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

struct RowKeys {
  CGridColumnTrait* trait;
  bool ascending;
  const std::vector<std::u16string>& keys;

  bool Less(int a, int b) const {
    return trait->OnSortRows(keys[static_cast<size_t>(a)].c_str(), keys[static_cast<size_t>(b)].c_str(),
                             ascending ? TRUE : FALSE) < 0;
  }
  // Whether row a comes before row b in a stable sort of rows in their present order.
  bool Before(int a, int b) const { return Less(a, b) || (!Less(b, a) && a < b); }
};

}  // namespace

BOOL CGridListCtrlEx::OnHeaderClick(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  if (CWnd::GetFocus() != this) SetFocus();
  const int nCol = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
  CGridColumnTrait* trait = GetColumnTrait(nCol);
  if (trait == nullptr || !trait->sortable) return FALSE;
  if (nCol == m_SortCol) {
    m_Ascending = !m_Ascending;
  } else {
    m_SortCol = nCol;
    m_Ascending = true;
  }
  if (SortColumn(m_SortCol, m_Ascending)) SetSortArrow(m_SortCol, m_Ascending);
  // Panes whose rows live elsewhere sort on the notice.
  return FALSE;
}

LRESULT CGridListCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFONT) m_bCellsChangedSinceFit = true;
  if (message < LVM_FIRST || message >= LVM_FIRST + 0x100) return CListCtrl::WindowProc(message, wParam, lParam);
  NoteCellChange(message, wParam, lParam);
  const bool nested = m_nListMessageDepth > 0;
  ++m_nListMessageDepth;
  LRESULT result = 0;
  try {
    result = CListCtrl::WindowProc(message, wParam, lParam);
  } catch (...) {
    --m_nListMessageDepth;
    if (m_pSortMemory) m_pSortMemory->Drop();
    throw;
  }
  --m_nListMessageDepth;
  if (m_pSortMemory) m_pSortMemory->Note(message, wParam, lParam, result, nested);
  return result;
}

void CGridListCtrlEx::NoteCellChange(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
  switch (message) {
    case LVM_SETITEMTEXTSW: {
      const auto* cells = reinterpret_cast<const LVCELLTEXTW*>(lParam);
      if (cells == nullptr || wParam == 0) return;
      m_bCellsChangedSinceFit = true;
      m_bCallbackTexts = m_bCallbackTexts || CGridSortMemory::AnyCallbackText(cells, wParam);
      return;
    }
    case LVM_SETITEMW:
    case LVM_INSERTITEMW:
      if (item == nullptr || (item->mask & LVIF_TEXT) == 0) {
        m_bCellsChangedSinceFit = m_bCellsChangedSinceFit || message == LVM_INSERTITEMW;
        return;
      }
      [[fallthrough]];
    case LVM_SETITEMTEXTW:
      if (item != nullptr && item->pszText == LPSTR_TEXTCALLBACKW) m_bCallbackTexts = true;
      m_bCellsChangedSinceFit = true;
      return;
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
    case LVM_SETITEMCOUNT:
    case LVM_INSERTCOLUMNW:
    case LVM_DELETECOLUMN:
      m_bCellsChangedSinceFit = true;
      return;
    default:
      return;
  }
}

int CALLBACK CGridListCtrlEx::RankFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  const auto& rank = *reinterpret_cast<const std::vector<int>*>(lParamSort);
  return rank[static_cast<size_t>(lParam1)] - rank[static_cast<size_t>(lParam2)];
}

void CGridListCtrlEx::ApplyRowOrder(const std::vector<int>& order) {
  std::vector<int> rank(order.size());
  bool moved = false;
  for (size_t place = 0; place < order.size(); ++place) {
    rank[static_cast<size_t>(order[place])] = static_cast<int>(place);
    moved = moved || order[place] != static_cast<int>(place);
  }
  if (moved) SortItemsEx(&CGridListCtrlEx::RankFunc, reinterpret_cast<DWORD_PTR>(&rank));
}

bool CGridListCtrlEx::SortColumn(int nCol, bool bAscending) {
  if (GetStyle() & LVS_OWNERDATA) return false;
  CGridColumnTrait* trait = GetColumnTrait(nCol);
  if (trait == nullptr || GetItemCount() == 0) return true;
  CWaitCursor wait;
  if (!m_pSortMemory) m_pSortMemory = std::make_unique<CGridSortMemory>();
  CGridSortMemory& memory = *m_pSortMemory;
  const int count = GetItemCount();
  // The label column's text changes under an in-place label edit without a message.
  const bool same = memory.valid && !memory.callbackTexts && nCol != 0 && memory.column == nCol &&
                    memory.ascending == bAscending && memory.trait == trait &&
                    memory.keys.size() == static_cast<size_t>(count) &&
                    memory.changed.size() == static_cast<size_t>(count);
  std::vector<std::u16string> keys = same ? std::move(memory.keys) : std::vector<std::u16string>(count);
  std::vector<char> changed = same ? std::move(memory.changed) : std::vector<char>(count, 1);
  memory.Drop();
  WCHAR text[CGridSortMemory::kKeyLength + 1];
  std::vector<int> placed;
  std::vector<int> kept;
  for (int row = 0; row < count; ++row) {
    if (!changed[static_cast<size_t>(row)]) {
      kept.push_back(row);
      continue;
    }
    text[0] = 0;
    const int length = GetItemText(row, nCol, text, CGridSortMemory::kKeyLength + 1);
    keys[static_cast<size_t>(row)].assign(text,
                                          static_cast<size_t>(std::clamp(length, 0, CGridSortMemory::kKeyLength)));
    placed.push_back(row);
  }
  const RowKeys order{trait, bAscending, keys};
  // A trait that has since changed how it compares may find the kept rows out of order:
  // then every row is placed.
  for (size_t i = 1; i < kept.size(); ++i) {
    if (!order.Less(kept[i], kept[i - 1])) continue;
    placed.resize(static_cast<size_t>(count));
    std::iota(placed.begin(), placed.end(), 0);
    kept.clear();
    break;
  }
  std::stable_sort(placed.begin(), placed.end(), [&](int a, int b) { return order.Less(a, b); });
  // The kept rows are in order; each placed row goes after those that sort before it, found
  // by halving when few rows are placed and by walking on when many are.
  std::vector<int> rows;
  rows.reserve(static_cast<size_t>(count));
  auto next = kept.begin();
  const bool halve = placed.size() * static_cast<size_t>(std::bit_width(kept.size() + 1)) < kept.size();
  for (const int row : placed) {
    const auto before = [&](int other) { return order.Before(other, row); };
    auto end = next;
    if (halve) {
      end = std::partition_point(next, kept.end(), before);
    } else {
      while (end != kept.end() && before(*end)) ++end;
    }
    rows.insert(rows.end(), next, end);
    rows.push_back(row);
    next = end;
  }
  rows.insert(rows.end(), next, kept.end());
  ApplyRowOrder(rows);
  memory.keys.resize(static_cast<size_t>(count));
  for (int place = 0; place < count; ++place) {
    memory.keys[static_cast<size_t>(place)] = std::move(keys[static_cast<size_t>(rows[static_cast<size_t>(place)])]);
  }
  memory.changed.assign(static_cast<size_t>(count), 0);
  memory.column = nCol;
  memory.ascending = bAscending;
  memory.trait = trait;
  memory.valid = GetItemCount() == count && !memory.callbackTexts;
  if (!memory.valid) memory.Drop();
  return true;
}
