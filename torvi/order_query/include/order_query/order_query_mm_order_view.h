// COrderQueryMMOrderView: the market-making orders list of the order enquiry pane, the
// second row of the form view's splitter: one row per two-sided quote of the handled users in
// the document's market-making grid mode, with its bid and ask, sorting and the column
// profiles "Default" and "Special".
//
// From its context menu, its Status cell's pop-up and the form view's buttons it releases
// and inactivates quotes (market-making amendments with Status 4), amends their prices and
// quantities through the market-maker amendment dialog, cancels them, aborts a pending
// amendment and opens the order details; all through the order module's operator, on copies
// of the rows. Another user's quote is never changed from here. A click on an order number
// opens the host's market-maker ticket (or the plain one for a plain row), one on a symbol
// the advanced depth pane while the preferences let price clicks open panes. It tells the
// form view three parents up of its selection (3035, list 4).
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_MM_ORDER_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_MM_ORDER_VIEW_H_

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/gdi_objects.h"
#include "order_query/order_query_list_view.h"

class COrderQueryMMOrderView : public COrderQueryListView {
  DECLARE_DYNCREATE(COrderQueryMMOrderView)

 public:
  static constexpr UINT kGridId = 7089;
  enum MenuCommand : UINT {
    kAmendCommand = 20000,
    kCancelCommand,
    kInactiveCommand,
    kReleaseCommand,
    kDetailsCommand,
    kAbortAmendCommand,
  };
  enum Column : int { kOrderNoColumn = 1, kStatusColumn = 2, kSymbolColumn = 5, kLastTextColumn = 14 };

  COrderQueryMMOrderView();
  ~COrderQueryMMOrderView() override;

  // IOrderQueryListView.
  Kind GetOrderListKind() const override { return kMarketMakerList; }

  // A copy of the shown row, or empty outside the rows.
  OrderRow GetRowOrder(int row) const { return GetOrderCopy(row); }
  const OrderRow& GetCurrentOrder() const { return m_pCurrentOrder; }
  void SetCurrentOrder(OrderRow order) { m_pCurrentOrder = std::move(order); }
  int GetSelectedCount() const;

  // The tests of one quote; none passes for another user's.
  static bool CanAmend(const COrderItem& item);
  static bool CanInactivate(const COrderItem& item);
  static bool CanRelease(const COrderItem& item);
  static bool CanCancel(const COrderItem& item);
  // The tests of the selection the form view enables its buttons with.
  bool AnySelectedCanAmend() const;
  bool AnySelectedCanCancel() const;
  bool FirstSelectedCanRelease() const;
  bool FirstSelectedCanInactivate() const;

  // The actions. ChangeStatusOfSelected asks once and sends for each selected quote that
  // passes the action's own test; CancelOrders works on the current order, or the selection.
  void AmendSelected();
  void ChangeStatusOfSelected(bool release);
  void CancelOrders(bool current);
  void OpenOrderDetails();
  // The status change of a quote (Status 4) to `to_status`, entered by the signed-on user.
  void SendStatusChange(const OrderRow& order, int to_status);
  // The context menu of the current order, built as it is shown; the caller destroys it.
  void BuildContextMenu(CMenu& menu);

  // The status cell's callback; `view` is the view's CellList().
  static int GetStatusValue(int row, int column, double& value, void* view);
  CString GetRowText(const OrderRow& item, int column) const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OpenOrderTicket(IMaster& master, const COrderItem& item) override;
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);
  LRESULT OnCellListChoice(WPARAM choice, LPARAM where);
  LRESULT OnSetCurrentOrder(WPARAM row, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  // A copy of the listed quote of the order number; empty when the list shows none.
  OrderRow ListedOrder(const std::string& order_no) const;
  void InitColumns();
  void SetColumnHeadings() override;
  bool Confirm(UINT title, UINT text);
  void MakeMenuPictures();

  std::string m_strCurrentOrderNo;
  OrderRow m_pCurrentOrder;
  // Amend, Cancel, Inactive, Release, Order Details.
  std::array<CBitmap, 5> m_MenuPictures;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_MM_ORDER_VIEW_H_
