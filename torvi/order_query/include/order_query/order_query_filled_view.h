// COrderQueryFilledView: the filled orders list of the order enquiry pane, the fourth row of
// the form view's splitter: one row per filled or part-filled order of the handled users in
// the document's filled-list grid mode, with 35 columns, header filters, sorting and the
// column profiles "Default" and "Special".
//
// From it the user acknowledges fills (CLIENT_ORDERFILL_REQUESTACK, answered to the
// document, which applies the new state), shows or hides rows, opens the order details and
// the split order dialog, the host's advanced order pane (order number click) and the
// advanced depth pane (symbol click, while the preferences let price clicks open panes). It
// tells the form view three parents up of its selection (3035, list 2).
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_FILLED_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_FILLED_VIEW_H_

#include <array>
#include <tuple>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/gdi_objects.h"
#include "order_query/order_query_list_view.h"

class CGridHeaderCtrlTraitNoneUIFilter;

class COrderQueryFilledView : public COrderQueryListView {
  DECLARE_DYNCREATE(COrderQueryFilledView)

 public:
  static constexpr UINT kGridId = 7058;
  enum MenuCommand : UINT { kAckCommand = 20000, kDetailsCommand, kSplitCommand };
  enum Column : int {
    kOrderNoColumn = 1,
    kStatusColumn = 2,
    kSymbolColumn = 5,
    kSideColumn = 8,
    kAckColumn = 31,
    kBrokerIdColumn = 32,
    kShowHideColumn = 33,
    kLastColumn = 35,
  };

  COrderQueryFilledView();
  ~COrderQueryFilledView() override;

  // IOrderQueryListView.
  Kind GetOrderListKind() const override { return kFilledList; }

  // The shown row (the document's own), or empty outside the rows.
  OrderRow GetRowOrder(int row) const { return GetOrderItem(row); }
  const OrderRow& GetCurrentOrder() const { return m_pCurrentOrder; }

  // Acknowledges every selected filled order not yet done (AckStatus 2).
  void AckOrders();
  // True when a selected row holds a filled order not yet done.
  bool HasAckableSelection() const;
  // Entry 0 ("Show") with a non-zero `show`, else entry 1 ("Hidden").
  void SetShowHideFilterCheck(int show, int value);
  // The context menu of the current order, built as it is shown; the caller destroys it.
  void BuildContextMenu(CMenu& menu);
  // The acknowledgement request of `order` with `ack_status`, answered to the document.
  void SendAck(const OrderRow& order, int ack_status);

  // The cells' callbacks of this list; `view` is the view's CellList().
  static int GetStatusValue(const int& row, void* view);
  static int GetAckValue(int row, int column, double& value, void* view);
  // The switch of every row, not of the done orders only.
  static int GetShowHideValue(int row, int column, double& value, void* view);
  // The value of the Status cell of an order: fills at several prices 4, several fills 2 or
  // 3, a part-filled queued order 1, else the status.
  static int StatusValueOf(const COrderItem& item);
  CString GetRowText(const OrderRow& item, int column) const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnOtherCellClick(int column, int row) override;
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnAck();
  void OnOrderDetails();
  void OnSplitOrder();
  LRESULT OnCellListChoice(WPARAM choice, LPARAM where);
  LRESULT OnSetCurrentOrder(WPARAM row, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  void SetColumnHeadings() override;
  void MakeMenuPictures();

  CGridHeaderCtrlTraitNoneUIFilter* m_pShowHideFilter = nullptr;
  OrderRow m_pCurrentOrder;
  // Ack, Order Details, Split Order.
  std::array<CBitmap, 3> m_MenuPictures;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_FILLED_VIEW_H_
