/*
 * Turns raw list data into what the user sees and keeps no state between calls: heading text is
 * cut up piece by piece, a symbol's name is looked up anew each time, and an order is passed on by
 * its numbers.
 */
#include "today_orders/today_list_helpers.h"

#include <cstring>

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "shared_controls/order_details_seam.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace account::today_orders {

void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int last_column) {
  if (headings.IsEmpty()) return;
  int start = 0;
  for (int column = 1; column <= last_column && start <= headings.GetLength(); ++column) {
    // For "A|B" the first pass cuts 0 to 1 and moves to 2; the second finds no bar, ends at 3 and
    // moves to 4, past the length, which ends the loop.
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
  // One WCHAR less than the buffer is copied, so the zero from the initialiser stays as the
  // terminator.
  if (language == 1) std::memcpy(name, detail->Tname, sizeof(name) - sizeof(WCHAR));
  if (language == 2) std::memcpy(name, detail->CName, sizeof(name) - sizeof(WCHAR));
  if (language == 0) return account::WideOf(detail->EName);
  return CString(name);
}

void ShowListedOrderDetails(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  ShowOrderDetails(WideOf(record.OrderNo).GetString(), WideOf(record.AccountID).GetString(),
                   item.GetMultiPriceFill() ? 1 : 0, 0);
}

}  // namespace account::today_orders
