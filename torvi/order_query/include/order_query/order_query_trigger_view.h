// COrderQueryTriggerView: the trigger orders list of the order enquiry pane, the first row of
// the form view's splitter: the handled users' trigger (conditional) orders in the
// document's trigger grid mode, with 21 columns, sorting, the trigger time and date filters
// and the column profiles "Default" and "Special".
//
// From its context menu and the form view's buttons it inactivates (Pending, 20, to 27) and
// releases (27 to Pending) orders and amends them through the trigger amendment dialogs, all
// as trigger amendments it sends and owns itself, and cancels orders and aborts amendments
// through the order module's operator; every action works on copies of the rows and passes
// another user's order by. A click on an order number opens the host's advanced order pane,
// one on a symbol the advanced depth pane while the preferences let price clicks open panes.
// It tells the form view three parents up of its selection (3035, list 3).
//
// UI thread, except OnAmendRsp, which runs on the API thread and touches no window.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_TRIGGER_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_TRIGGER_VIEW_H_

#include <array>
#include <tuple>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/gdi_objects.h"
#include "order_query/order_query_list_view.h"

class CAPITrait;
struct tagTRIGGER_ORDER_REQUESTAMEND;

class COrderQueryTriggerView : public COrderQueryListView {
  DECLARE_DYNCREATE(COrderQueryTriggerView)

 public:
  static constexpr UINT kGridId = 7057;
  enum MenuCommand : UINT {
    kAmendCommand = 20000,
    kCancelCommand,
    kInactiveCommand,
    kReleaseCommand,
    kDetailsCommand,
    kAbortAmendCommand,
  };
  enum Column : int { kOrderNoColumn = 1, kStatusColumn = 2, kSymbolColumn = 5, kLastColumn = 21 };

  COrderQueryTriggerView();
  ~COrderQueryTriggerView() override;

  // IOrderQueryListView. The selection notice names the list (3) with lParam 0, so that
  // the buttons follow the selected row's new status after a refresh.
  Kind GetOrderListKind() const override { return kTriggerList; }
  void* GetRequestOwner() override { return this; }

  // A copy of the shown row, or empty outside the rows.
  OrderRow GetItem(int row) const { return GetOrderCopy(row); }
  const OrderRow& GetMenuRow() const { return m_pMenuRow; }
  void SetMenuRow(OrderRow row) { m_pMenuRow = std::move(row); }

  // False for another user's order, one in Pend Credit (23), a trailing stop (type 8) and
  // type 14.
  static bool IsAmendable(const COrderItem& item);
  // The tests of the selection the form view enables its buttons with.
  bool CanCancel() const;
  bool CanAmend() const;
  bool CanInactivate() const;
  bool CanRelease() const;

  // Asks once and sends the status change of each selected order that may take it: from
  // Pending (20) to inactivate, from 27 to release, never another user's.
  void InactivateOrRelease(bool release);
  void AmendSelected();
  void CancelOrders(bool menu_row);
  void ShowDetails(int row);
  // The context menu of the menu row, built as it is shown; the caller destroys it.
  void BuildContextMenu(CMenu& menu);
  void OnAmendRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

  // The status cell's callback; `view` is the view's CellList().
  static int GetStatusValue(int row, int column, double& value, void* view);
  CString GetRowText(const OrderRow& item, int column) const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  void SetColumnHeadings() override;
  bool Confirm(UINT title, UINT text);
  void SendAmendment(const tagTRIGGER_ORDER_REQUESTAMEND& request);
  void MakeMenuPictures();

  OrderRow m_pMenuRow;
  // Amend, Cancel, Inactive, Release, Order Details.
  std::array<CBitmap, 5> m_MenuPictures;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_TRIGGER_VIEW_H_
