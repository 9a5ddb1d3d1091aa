// What the working orders list allows an order, by its status, its pending action and
// whether it is another user's: the status cell's value, the price and quantity cells'
// editing, the actions' own tests and the context menu's greyed items.

#ifndef TORVI_ORDER_QUERY_SRC_LISTS_ORDER_QUERY_RULES_H_
#define TORVI_ORDER_QUERY_SRC_LISTS_ORDER_QUERY_RULES_H_

#include <initializer_list>

#include <boost/function.hpp>

#include "common_api/order_row/order_item.h"

namespace order_query {

inline bool StatusIn(int status, std::initializer_list<int> statuses) {
  for (int one : statuses) {
    if (one == status) return true;
  }
  return false;
}

inline bool IsOthersOrder(const COrderItem& item) { return item.GetRecord().OthersOrder == 1; }

// The status cell's value: a queued order shows its pending action (101 to 105) or its part
// fill (106); `trigger` takes the trigger flag.
inline int StatusValue(const COrderItem& item, double& trigger) {
  const COrderItem::Record& record = item.GetRecord();
  trigger = record.TriggerOrder;
  if (record.Status != 4) return record.Status;
  const int pending = item.GetPendingAction();
  if (pending >= 0 && pending <= 4) return 101 + pending;
  return record.Qty - record.LeavesQty > 0 ? 106 : 4;
}

// -1 where the cell cannot be edited in place; else 0 for a buy, 1 for a sell, with `value`
// the column's number (13 the price, 14 the quantity, 0 the decimals).
inline int PriceQtyValue(const COrderItem& item, int column, double& value) {
  const COrderItem::Record& record = item.GetRecord();
  if (record.Qty == 0 || !StatusIn(record.Status, {1, 2, 3, 4})) return -1;
  if (StatusIn(item.GetPendingAction(), {0, 1, 3, 4})) return -1;
  if (column == 14) {
    value = record.Qty;
  } else if (column == 13) {
    if (record.OrdType == 1 && record.Price == 0) return -1;
    value = record.Price;
  } else if (column == 0) {
    value = item.GetPriceDecimals();
  }
  return record.BuySell == 1 ? 0 : 1;
}

// The actions' tests. Amend, release and inactivate, like cancel, never act on another
// user's order, whichever road they come by.
inline bool CanCancel(const COrderItem& item) {
  return !IsOthersOrder(item) && !StatusIn(item.GetRecord().Status, {5, 6, 7, 8, 15});
}
inline bool CanAmend(const COrderItem& item) {
  return !IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 2, 3, 4});
}
inline bool CanRelease(const COrderItem& item) { return !IsOthersOrder(item) && item.GetRecord().Status == 3; }
inline bool CanInactivate(const COrderItem& item) {
  return !IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 4});
}
inline bool CanAck(const COrderItem& item) {
  return item.GetShowFlag() != 0 && StatusIn(item.GetRecord().Status, {5, 6, 7});
}
// The per-symbol cancel's statuses.
inline bool CancelsBySymbol(const COrderItem& item) {
  return !IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 2, 3, 4, 9, 10, 11, 12, 13, 30, 31});
}

// The context menu's items 20000 to 20004 greyed for an order: bit n for item 20000 + n.
inline unsigned GreyedMenuItems(const COrderItem& item) {
  const int status = item.GetRecord().Status;
  unsigned greyed = 0;
  if (status == 0) {
    greyed = 0x1F;
  } else if (StatusIn(status, {1, 4})) {
    greyed = 0x4;
  } else if (status == 2) {
    greyed = 0xC;
  } else if (status == 3) {
    greyed = 0x8;
  } else if (StatusIn(status, {5, 6, 7, 8, 14, 15})) {
    greyed = 0xF;
  } else if (StatusIn(status, {9, 10, 11, 12, 13, 30, 31})) {
    greyed = 0xE;
  }
  if (!CanAck(item)) greyed |= 0x10;
  if (IsOthersOrder(item)) greyed |= 0xF;
  return greyed;
}

// What a list's change to its copy of a row does to the book's item (ChangeListedOrder):
// the copy's show or hide state, kept locally (the list's change told the server), or its
// pending action.
inline boost::function<void(COrderItem&)> ShownOrHidden(const COrderItem& copy) {
  const int show = copy.GetShowFlag();
  return [show](COrderItem& item) { item.SetShowHide(show, true); };
}
inline boost::function<void(COrderItem&)> PendingAction(const COrderItem& copy) {
  const int action = copy.GetPendingAction();
  return [action](COrderItem& item) { item.SetPendingAction(action); };
}

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_LISTS_ORDER_QUERY_RULES_H_
