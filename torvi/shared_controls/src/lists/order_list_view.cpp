#include "shared_controls/order_list_view.h"

#include "base/logging.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/cursor.h"
#include "win32/listview.h"

IMPLEMENT_DYNAMIC(COrderListView, CBaseView)

BEGIN_MESSAGE_MAP(COrderListView, CBaseView)
  ON_WM_SIZE()
END_MESSAGE_MAP()

COrderListView::COrderListView(UINT grid_id, WPARAM list, ClearedRows cleared)
    : m_nGridId(grid_id), m_nList(list), m_ClearedRows(cleared) {
  DCHECK(list >= 1 && list <= 4) << "the selection notice names one of the four order lists";
}

COrderListView::~COrderListView() = default;

int COrderListView::CreateGrid(LPCREATESTRUCT create, DWORD style) {
  if (CBaseView::OnCreate(create) == -1) return -1;
  return m_Grid.Create(style, CRect(), this, m_nGridId) ? 0 : -1;
}

void COrderListView::PrepareOrderGrid(CGridParentMode* mode, bool xp_rows) {
  // The mode first: its filter and sorter n belong to column n, the hidden label column's
  // too, so that a column's filter tasks reach that column's filter.
  m_Grid.SetMode(mode);
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  if (xp_rows) m_Grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_Grid.InsertHiddenLabelColumn();
}

void COrderListView::FitOrderColumns(std::span<const int> hidden, COLORREF odd, COLORREF even) {
  m_Grid.FitAllColumns(TRUE);
  for (int column : hidden) {
    if (column < m_Grid.GetColumnCount()) m_Grid.ShowColumn(column, FALSE);
  }
  m_Grid.SetRowColor(odd, even);
}

void COrderListView::OnSize(UINT type, int cx, int cy) {
  CBaseView::OnSize(type, cx, cy);
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.MoveWindow(0, 0, cx, cy);
}

void COrderListView::SetFont(int size) {
  m_Grid.CreateViewListFont(size);
  m_Grid.FitAllColumns(FALSE);
}

void COrderListView::OnCustomerSettingChange() {
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.OnCustomSettingChange();
}

void COrderListView::FocusGrid() {
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.SetFocus();
}

void COrderListView::TrackMenuAtCursor(CMenu& menu) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

std::vector<int> COrderListView::SelectedRows() const {
  std::vector<int> rows;
  if (!::IsWindow(m_Grid.GetSafeHwnd())) return rows;
  for (int row = m_Grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_Grid.GetNextItem(row, LVNI_SELECTED)) {
    rows.push_back(row);
  }
  return rows;
}

void COrderListView::ClearSelection() {
  if (!::IsWindow(m_Grid.GetSafeHwnd())) return;
  constexpr UINT kStates = LVIS_SELECTED | LVIS_FOCUSED;
  if (m_ClearedRows == ClearedRows::kEvery) {
    for (int row = 0; row < m_Grid.GetItemCount(); ++row) m_Grid.SetItemState(row, 0, kStates);
    return;
  }
  for (int row = m_Grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_Grid.GetNextItem(-1, LVNI_SELECTED)) {
    m_Grid.SetItemState(row, 0, kStates);
  }
}

void COrderListView::PostToOwner(WPARAM list, LPARAM detail) {
  CWnd* owner = this;
  for (int level = 0; level < 3 && owner != nullptr; ++level) owner = owner->GetParent();
  if (owner != nullptr) owner->PostMessage(kSelectionNotice, list, detail);
}

void COrderListView::PostSelection() {
  if (::IsWindow(m_Grid.GetSafeHwnd()) && m_Grid.GetSelectedCount() > 0) PostToOwner(m_nList, 0);
}

void COrderListView::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  const UINT state = change->uNewState & (LVIS_SELECTED | LVIS_FOCUSED);
  if (state == LVIS_SELECTED || state == (LVIS_SELECTED | LVIS_FOCUSED)) PostToOwner(m_nList, 0);
  *result = 0;
}
