// Which actions an order of the unfilled list allows, by its status and whether it is
// another user's order: the selection tests of the today-order tab's buttons, the context
// menu's greyed items and the actions' own qualifications.

#ifndef TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_ORDER_RULES_H_
#define TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_ORDER_RULES_H_

#include <initializer_list>

#include "common_api/order_row/order_item.h"

namespace account::unfilled {

inline bool StatusIn(int status, std::initializer_list<int> statuses) {
  for (int one : statuses) {
    if (one == status) return true;
  }
  return false;
}

inline bool IsOthersOrder(const COrderItem& item) { return item.GetRecord().OthersOrder == 1; }

// The buttons' tests and the per-symbol cancel.
inline bool AllowsCancel(const COrderItem& item) {
  return !IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 2, 3, 4, 9, 10, 11, 12, 13, 30, 31});
}
inline bool AllowsAmend(const COrderItem& item) {
  return !IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 2, 3, 4});
}
inline bool AllowsInactivate(const COrderItem& item) {
  return !IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 4});
}
inline bool AllowsRelease(const COrderItem& item) { return !IsOthersOrder(item) && item.GetRecord().Status == 3; }
inline bool AllowsAck(const COrderItem& item) {
  return item.GetShowFlag() != 0 && StatusIn(item.GetRecord().Status, {5, 6, 7});
}

// The cancel action's own test, wider than the button's: any status but the ended and the
// cancelling ones.
inline bool QualifiesForCancel(const COrderItem& item) {
  return !IsOthersOrder(item) && !StatusIn(item.GetRecord().Status, {8, 5, 6, 15, 7});
}

// The context menu's first four commands (cancel, amend, release, inactivate) that are
// greyed for an order: bit 0 cancel up to bit 3 inactivate.
inline unsigned GreyedMenuActions(const COrderItem& item) {
  if (IsOthersOrder(item)) return 0xF;
  const int status = item.GetRecord().Status;
  if (StatusIn(status, {0, 5, 6, 7, 8, 14, 15})) return 0xF;
  if (StatusIn(status, {9, 10, 11, 12, 13, 30, 31})) return 0xE;
  if (status == 2) return 0xC;
  if (status == 3) return 0x8;
  if (StatusIn(status, {1, 4})) return 0x4;
  return 0;
}

}  // namespace account::unfilled

#endif  // TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_ORDER_RULES_H_
