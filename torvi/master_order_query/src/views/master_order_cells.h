// Cell texts the three order views share.

#ifndef TORVI_MASTER_ORDER_QUERY_SRC_VIEWS_MASTER_ORDER_CELLS_H_
#define TORVI_MASTER_ORDER_QUERY_SRC_VIEWS_MASTER_ORDER_CELLS_H_

#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "win32/code_page.h"

namespace master_order_query {

template <size_t N>
CString WideField(const char (&field)[N]) {
  const std::u16string wide = win32::MultiByteToWide(std::string(field, strnlen(field, N)), CP_THREAD_ACP);
  return CString(wide.c_str());
}

// The order's side (1 buy, 2 sell). The master order lists' replies store their BuySell
// attribute in the record's Side, an order push in BuySell; the row's own texts read either.
inline int SideOf(const COrderItem::Record& record) { return record.Side ? record.Side : record.BuySell; }

inline CString BuySellText(const COrderItem& item) {
  return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(SideOf(item.GetRecord())));
}

inline CString FromText(const COrderItem& item) {
  return CCommData::GetInstance()->GetFromStr(static_cast<korvane_common::InputChannelType>(item.GetRecord().From));
}

inline CString Slot(const COrderItem& item, int slot) { return item.GetColumnTexts()[static_cast<size_t>(slot)]; }

}  // namespace master_order_query

#endif  // TORVI_MASTER_ORDER_QUERY_SRC_VIEWS_MASTER_ORDER_CELLS_H_
