// What the trigger and market-maker lists share: the texts of their questions and menu
// items, and the tests of an order that their actions skip.

#ifndef TORVI_ACCOUNT_SRC_TODAY_ORDERS_WAITING_LIST_RULES_H_
#define TORVI_ACCOUNT_SRC_TODAY_ORDERS_WAITING_LIST_RULES_H_

#include <algorithm>
#include <initializer_list>

#include "common_api/order_row/order_item.h"
#include "module/account_strings.h"
#include "win32/types.h"

namespace account::waiting_lists {

inline constexpr UINT kCancelTitle = 1506;
inline constexpr UINT kCancelText = 1507;
inline constexpr UINT kSelectOrderText = 1508;
inline constexpr UINT kInactivateTitle = 1451;
inline constexpr UINT kInactivateText = 1450;
inline constexpr UINT kReleaseTitle = 1473;
inline constexpr UINT kReleaseText = 1474;
inline constexpr UINT kCancelItemText = 1476;
inline constexpr UINT kAmendItemText = 1477;
inline constexpr UINT kReleaseItemText = 1478;
inline constexpr UINT kInactivateItemText = 1479;
inline constexpr UINT kDetailsItemText = 1480;
inline constexpr UINT kAbortAmendItemText = 1505;

inline bool StatusIn(int status, std::initializer_list<int> statuses) {
  return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

inline bool IsOthers(const COrderItem& item) { return item.GetRecord().OthersOrder == 1; }

// Neither another user's, nor done, cancelled, rejected, being cancelled or deleted.
inline bool IsCancellable(const COrderItem& item) {
  return !IsOthers(item) && !StatusIn(item.GetRecord().Status, {8, 5, 6, 15, 7});
}

// A cancel item greyed for an order in one of these statuses.
inline bool CancelGreyed(int status) { return StatusIn(status, {0, 5, 6, 7, 8, 14, 15}); }

inline CString Text(UINT id) { return LoadAccountString(id); }

}  // namespace account::waiting_lists

#endif  // TORVI_ACCOUNT_SRC_TODAY_ORDERS_WAITING_LIST_RULES_H_
