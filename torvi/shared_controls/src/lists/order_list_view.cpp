#include "shared_controls/order_list_view.h"

#include "base/logging.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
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
