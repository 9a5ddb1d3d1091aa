// What the today-order tab's order lists share: their language headings, the symbol's name
// column and the order details of a listed order.

#ifndef TORVI_ACCOUNT_SRC_TODAY_ORDERS_TODAY_LIST_HELPERS_H_
#define TORVI_ACCOUNT_SRC_TODAY_ORDERS_TODAY_LIST_HELPERS_H_

#include "mfc/c_string.h"

class CGridListCtrlEx;
class COrderItem;

namespace account::today_orders {

// Sets the "|"-separated headings on columns 1, 2 and on; the first empty one ends the walk.
void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int last_column);
// The symbol's name in the user's language; empty for a symbol without details.
CString SymbolNameText(const char* symbol);
// The order details dialog of a listed order (the day's, with its several-prices flag).
void ShowListedOrderDetails(const COrderItem& item);

}  // namespace account::today_orders

#endif  // TORVI_ACCOUNT_SRC_TODAY_ORDERS_TODAY_LIST_HELPERS_H_
