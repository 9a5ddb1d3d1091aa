// CWaitingOrderListView: what the trigger and the market-maker lists of the today-order tab
// share, the two lists of orders that wait to be released or sent on: the bar's actions
// on the selection, the right-click menu and its commands, and the questions they ask. Each
// list brings its columns, its tests of an order (amend, inactivate, release), its order
// ticket, its amend dialog and its status change request.
//
// The actions skip another user's orders; the menu's work on the current order, looked up
// in the document's live orders when used.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_WAITING_ORDER_LIST_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_WAITING_ORDER_LIST_VIEW_H_

#include "account/today_orders/today_order_list_view.h"

class CWaitingOrderListView : public CTodayOrderListView {
 public:
  static constexpr UINT kGridId = 1291;
  enum MenuCommand : UINT {
    kAmendCommand = 20000,
    kCancelCommand = 20001,
    kReleaseCommand = 20002,
    kInactivateCommand = 20003,
    kDetailsCommand = 20004,
    kAbortAmendCommand = 20005,
    kLastCommand = 20006,
  };

  ~CWaitingOrderListView() override;

  // IOrderListView.
  CGridHeaderCtrlTrait* GetFilterHeaderTrait() override { return nullptr; }

  // ITodayOrderList.
  void GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) override;
  void CancelSelection() override { CancelOrders(false); }
  void AmendSelection() override { AmendSelectedOrder(); }
  void ReleaseSelection() override { ChangeOrdersStatus(true); }
  void InactivateSelection() override { ChangeOrdersStatus(false); }
  void AckSelection() override {}

  // The actions: the current order (`current`) or the selected ones.
  void CancelOrders(bool current);
  void AmendSelectedOrder() { AmendOrders(false); }
  void AmendOrders(bool current);
  // Asks once, then changes each selected order of this user that is neither deleted nor
  // being deleted.
  void ChangeOrdersStatus(bool release);
  // What the bar offers: cancel for any order of this user among the selection, the others
  // by the first selected order.
  bool CanCancelSelection() const;
  bool CanAmendSelection() const;
  bool CanReleaseSelection();
  bool CanInactivateSelection();

  virtual bool IsAmendable(const COrderItem& item) const = 0;

  // A waiting order's number is marked by whether another user's it is, as in every order
  // list, not by a settlement.
  using CDocumentOrderListView<CAccountDocument>::GetOrderNoValue;

 protected:
  CWaitingOrderListView(WPARAM list, ModeOfDocument mode);

  // A modal confirmation with the texts `title` and `text`; true for the answer 1.
  bool Confirm(UINT title, UINT text);

  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);

  // The list's own amendment of one order, through its dialog.
  virtual void AmendOrder(const OrderRow& item) = 0;
  // The list's own release (`release`) or inactivation of one order the action keeps.
  virtual void ChangeOrderStatus(const OrderRow& item, bool release) = 0;

 private:
  // The first selected order; null for none.
  OrderRow FirstSelectedOrder() const;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_WAITING_ORDER_LIST_VIEW_H_
