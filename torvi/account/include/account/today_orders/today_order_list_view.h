// CTodayOrderListView: what the four order lists of the today-order tab share over the
// account document: the tab's roles (IOrderListView, ITodayOrderList), the current order
// that the last right-click or cell opening named, and the clicks: one on no row tells the
// tab (3035, 0, 0), one on the order number opens the list's order ticket (the plain one
// without a row or before the document), one on the symbol the advanced depth pane while
// the preferences let price clicks open panes. Each list brings its columns, its ticket and
// its actions.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_LIST_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_LIST_VIEW_H_

#include <string>

#include "account/account_document.h"
#include "account/account_view_roles.h"
#include "account/today_orders/today_order_list.h"
#include "shared_controls/order_list_view.h"

class IMaster;

class CTodayOrderListView : public CDocumentOrderListView<CAccountDocument>,
                            public IOrderListView,
                            public ITodayOrderList {
 public:
  // The columns every list has where the clicks look for them.
  static constexpr int kOrderNoColumn = 1;
  static constexpr int kSymbolColumn = 3;

  ~CTodayOrderListView() override;

  // IOrderListView.
  void PostSelectionNotice() override { PostSelection(); }
  // CBaseRegAndReq: the list's headings in the language, and the grid's texts again.
  void SetLang(int language) override;
  // ITodayOrderList.
  void ClearSelection() override { COrderListView::ClearSelection(); }

  // The order the last right-click or cell opening named; empty before.
  const std::string& GetCurrentOrderNo() const { return m_strCurrentOrderNo; }
  // The text of a cell, as the grid mode shows it.
  virtual CString GetCellText(OrderRow item, int column) = 0;

  // The cells' callbacks the today lists share beside those of every order list: the order
  // number also marks a settlement order (99); the call/put colour is a call's or a put's
  // only; the side colour needs an order.
  static int GetOrderNoValue(const int& row, void* list);
  static int GetCallPutValue(int row, int column, double& value, void* list);
  int GetSideValue(int row, int column, double& value);

 protected:
  CTodayOrderListView(UINT grid_id, WPARAM list, ModeOfDocument mode);

  // The current order among `orders`, or null.
  OrderRow CurrentOrderIn(const CAccountDocument::OrderMap& orders) const;
  // The current order among the document's live orders, or null.
  OrderRow CurrentOrder() const;

  // The grid with the list's columns, in the preferences' language and font.
  int OnCreate(LPCREATESTRUCT create);
  // What the cells draw from: the callbacks above and the shared ones, the status cell's
  // pop-up, the price and quantity cells' pick lists on a click, and the side colours.
  OrderCellSource CellSource();
  void OnClickList(NMHDR* header, LRESULT* result);
  virtual void InitColumns() = 0;
  virtual void LoadColumnHeadings() = 0;
  // The list's rows filtered, sorted and shown again, and the grid repainted.
  void RefreshRows();
  // The list's own order ticket for `item` of the document's account `account`.
  virtual void OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) = 0;
  // A click on a cell of the row's `item` (null outside the rows) other than those above.
  virtual void OnOtherCellClick(int, const OrderRow&) {}

  std::string m_strCurrentOrderNo;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_LIST_VIEW_H_
