#include "today_orders/today_list_helpers.h"

#include <cstring>

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "common_api/order_row/order_item.h"
#include "shared_controls/order_details_seam.h"
#include "win32/listview.h"

namespace account::today_orders {

void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int last_column) {
  if (headings.IsEmpty()) return;
  int start = 0;
  for (int column = 1; column <= last_column && start <= headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    const CString token = headings.Mid(start, end - start);
    if (token.IsEmpty()) break;
    grid.SetColumnHeading(column, token);
    start = end + 1;
  }
}

CString SymbolNameText(const char* symbol) {
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol);
  if (!detail) return CString();
  const int language = CConfigData::GetInstance()->GetLangue();
  WCHAR name[200] = {};
  if (language == 1) std::memcpy(name, detail->Tname, sizeof(name) - sizeof(WCHAR));
  if (language == 2) std::memcpy(name, detail->CName, sizeof(name) - sizeof(WCHAR));
  if (language == 0) return account::WideOf(detail->EName);
  return CString(name);
}

std::vector<int> SelectedRows(const CGridListCtrlEx& grid) {
  std::vector<int> rows;
  if (!::IsWindow(grid.GetSafeHwnd())) return rows;
  for (int row = grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = grid.GetNextItem(row, LVNI_SELECTED)) {
    rows.push_back(row);
  }
  return rows;
}

void ClearGridSelection(CGridListCtrlEx& grid) {
  if (!::IsWindow(grid.GetSafeHwnd())) return;
  for (int row = grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = grid.GetNextItem(-1, LVNI_SELECTED)) {
    grid.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
  }
}

void PostToTodayTab(CWnd& view, unsigned list, long detail) {
  CWnd* tab = &view;
  for (int level = 0; level < 3 && tab != nullptr; ++level) tab = tab->GetParent();
  if (tab != nullptr) tab->PostMessage(3035, list, detail);
}

bool SelectsRow(const NMLISTVIEW& change) {
  const UINT state = change.uNewState & (LVIS_SELECTED | LVIS_FOCUSED);
  return state == LVIS_SELECTED || state == (LVIS_SELECTED | LVIS_FOCUSED);
}

void ShowListedOrderDetails(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  ShowOrderDetails(WideOf(record.OrderNo).GetString(), WideOf(record.AccountID).GetString(),
                   item.GetMultiPriceFill() ? 1 : 0, 0);
}

}  // namespace account::today_orders
