// What the today-order tab's action bar asks of the four lists of its splitter, whichever
// library part brings them: the trigger, market-maker, unfilled and filled lists each
// implement it; a row whose list has not been brought holds a plain placeholder view, which
// offers nothing. The tab addresses the rows by role.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_LIST_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_LIST_H_

#include "common_api/order_row/order_item.h"

struct CRuntimeClass;

// The rows of the today-order tab's splitter, top to bottom.
enum class TodayOrderRow : int { kTrigger = 0, kMarketMaker = 1, kUnfilled = 2, kFilled = 3 };
inline constexpr int kTodayOrderRows = 4;

class ITodayOrderList {
 public:
  // Which of the bar's single actions the selected rows allow: each flag becomes 1 when at
  // least one selected row allows it, and stays as the caller set it otherwise.
  virtual void GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) = 0;
  // The bar's single actions on the selected rows; each asks and sends as its list does.
  virtual void CancelSelection() = 0;
  virtual void AmendSelection() = 0;
  virtual void ReleaseSelection() = 0;
  virtual void InactivateSelection() = 0;
  virtual void AckSelection() = 0;
  // Drops the selected and focused state of every selected row.
  virtual void ClearSelection() = 0;
  // The market-maker list's tests of the "All" actions; the others take no order.
  virtual bool IsInactivatable(const COrderItem&) { return false; }
  virtual bool IsReleasable(const COrderItem&) { return false; }

 protected:
  ~ITodayOrderList() = default;
};

// The view class that makes the row's list; a placeholder without a list until the row's
// part registers its class (before any today-order tab is created). The unfilled row is
// always the unfilled list; the filled row is the filled list unless a class is registered
// for it.
void RegisterTodayOrderList(TodayOrderRow row, CRuntimeClass* view_class);
CRuntimeClass* TodayOrderListClass(TodayOrderRow row);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_LIST_H_
