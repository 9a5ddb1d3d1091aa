// CTriggerListView: the trigger order list of the today-order tab, the splitter's top row,
// shown while the account has trigger orders. Its grid is owner-data over the document's
// trigger list and grid mode; the view sends no list request and registers no push.
//
// From it the user cancels, amends (through the trigger type's amend dialog), inactivates
// and releases trigger orders, aborts an amendment and opens the order's details; a click
// on the order number opens the order ticket, one on the symbol the advanced depth pane
// when the preferences let price clicks open panes. Another user's orders are never
// cancelled, amended, inactivated or released from here.
//
// It tells the tab three parents up (view, splitter, frame, tab) of its selection by posting
// 3035 with wParam 3, or 0 for a click on no row.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_TRIGGER_TRIGGER_LIST_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_TRIGGER_TRIGGER_LIST_VIEW_H_

#include <string>
#include <tuple>
#include <vector>

#include "account/account_document.h"
#include "account/today_orders/waiting_order_list_view.h"

class CTriggerListView : public CWaitingOrderListView {
  DECLARE_DYNCREATE(CTriggerListView)

 public:
  enum Column : int {
    kOrderNoColumn = 1,
    kStatusColumn = 2,
    kSymbolColumn = 3,
    kNameColumn = 4,
    kBuySellColumn = 7,
    kConditionsColumn = 15,
    kRefOrderNoColumn = 19,
    kLastColumn = 23,
  };
  // The statuses a trigger order is released to and inactivated to.
  static constexpr int kReleasedStatus = 20;
  static constexpr int kInactiveStatus = 27;

  CTriggerListView();
  ~CTriggerListView() override;

  // IOrderListView.
  Kind GetOrderListKind() const override { return kTriggerList; }

  // CBaseRegAndReq.
  void ClearData() override;

  bool IsAmendable(const COrderItem& item) const override;
  bool IsInactivatable(const COrderItem& item) override;
  bool IsReleasable(const COrderItem& item) override;

  CString GetCellText(OrderRow item, int column) override;

  // The status cell's callback; `owner` is the view's CellList().
  static int GetStatusValue(int row, int column, double& value, void* owner);

 protected:
  void OnDblClickList(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns() override;
  void LoadColumnHeadings() override;
  void OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) override;
  void AmendOrder(const OrderRow& item) override;
  void ChangeOrderStatus(const OrderRow& item, bool release) override;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_TRIGGER_TRIGGER_LIST_VIEW_H_
