// What the today-order tab's order lists share: their language headings, the symbol's name
// column and the walk over their grid's selected rows.

#ifndef TORVI_ACCOUNT_SRC_TODAY_ORDERS_TODAY_LIST_HELPERS_H_
#define TORVI_ACCOUNT_SRC_TODAY_ORDERS_TODAY_LIST_HELPERS_H_

#include <vector>

#include "mfc/c_string.h"

class CGridListCtrlEx;
class COrderItem;
class CWnd;
struct NMLISTVIEW;

namespace account::today_orders {

// Sets the "|"-separated headings on columns 1, 2 and on; the first empty one ends the walk.
void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int last_column);
// The symbol's name in the user's language; empty for a symbol without details.
CString SymbolNameText(const char* symbol);
// The selected rows, top down; none before the grid exists.
std::vector<int> SelectedRows(const CGridListCtrlEx& grid);
// Drops the selected and focused state of every selected row.
void ClearGridSelection(CGridListCtrlEx& grid);
// Posts the selection notice 3035 to the today-order tab, three parents up of a list's view
// (view, splitter, frame, tab).
void PostToTodayTab(CWnd& view, unsigned list, long detail);
// The order details dialog of a listed order (the day's, with its several-prices flag).
void ShowListedOrderDetails(const COrderItem& item);
// Whether a list's item change selects its row, with or without the focus.
bool SelectsRow(const NMLISTVIEW& change);

}  // namespace account::today_orders

#endif  // TORVI_ACCOUNT_SRC_TODAY_ORDERS_TODAY_LIST_HELPERS_H_
