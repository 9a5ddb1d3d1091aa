// CGridListCtrlEx: the header-click sort of a grid that holds its own rows.
#include "mfc/wait_cursor.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

struct SortContext {
  CGridListCtrlEx* grid;
  CGridColumnTrait* trait;
  int column;
  bool ascending;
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

int CALLBACK CGridListCtrlEx::SortFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  const auto* context = reinterpret_cast<const SortContext*>(lParamSort);
  WCHAR left[256] = {};
  WCHAR right[256] = {};
  context->grid->GetItemText(static_cast<int>(lParam1), context->column, left, 256);
  context->grid->GetItemText(static_cast<int>(lParam2), context->column, right, 256);
  return context->trait->OnSortRows(left, right, context->ascending ? TRUE : FALSE);
}

bool CGridListCtrlEx::SortColumn(int nCol, bool bAscending) {
  if (GetStyle() & LVS_OWNERDATA) return false;
  CGridColumnTrait* trait = GetColumnTrait(nCol);
  if (trait == nullptr || GetItemCount() == 0) return true;
  CWaitCursor wait;
  SortContext context{this, trait, nCol, bAscending};
  SortItemsEx(&CGridListCtrlEx::SortFunc, reinterpret_cast<DWORD_PTR>(&context));
  return true;
}
