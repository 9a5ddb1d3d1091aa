// COrderQueryUnFilledView: the working orders list of the order enquiry pane, the third row
// of the form view's splitter: the orders of the handled users that still work or wait on
// the server, and those that ended without a fill, one row per order in the document's
// working-orders grid mode, with 28 columns, header filters (the Status column's by the
// order's display state), sorting and the column profiles "Default" and "Special".
//
// It acts on copies of its rows (COrderItem::Clone) through the order module's operator:
// cancel, amend (through the amendment dialog), release, inactivate, abort an amendment and
// the per-symbol forms, from its context menu, the Status cell's pop-up and the Price and
// O.Qty pick lists; a change that must show goes back through the document. It sends the
// acknowledgement of a finished working order itself, and so owns those requests.
//
// A click on an order number opens the host's advanced order pane, one on a symbol the
// advanced depth pane (shared_controls/depth_pane_seam.h) while the preferences let price
// clicks open panes. It tells the form view three parents up of its selection (3035).
//
// UI thread, except OnUnfillAckRsp, which runs on the API thread and touches no window.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_UNFILLED_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_UNFILLED_VIEW_H_

#include <array>
#include <tuple>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/gdi_objects.h"
#include "order_query/order_query_list_view.h"

class CAPITrait;
class CGridHeaderCtrlTraitNoneUIFilter;

class COrderQueryUnFilledView : public COrderQueryListView {
  DECLARE_DYNCREATE(COrderQueryUnFilledView)

 public:
  static constexpr UINT kGridId = 7056;
  enum MenuCommand : UINT {
    kCancelCommand = 20000,
    kAmendCommand,
    kReleaseCommand,
    kInactiveCommand,
    kAckCommand,
    kDetailsCommand,
    kCancelSymbolSideCommand,
    kCancelSymbolCommand,
    kReleaseSymbolSideCommand,
    kReleaseSymbolCommand,
    kInactiveSymbolSideCommand,
    kInactiveSymbolCommand,
    kAbortAmendCommand,
  };
  enum Column : int {
    kOrderNoColumn = 1,
    kStatusColumn = 2,
    kSymbolColumn = 5,
    kSideColumn = 8,
    kPriceColumn = 13,
    kQtyColumn = 14,
    kShowHideColumn = 26,
    kLastColumn = 28,
  };

  COrderQueryUnFilledView();
  ~COrderQueryUnFilledView() override;

  // IOrderQueryListView.
  Kind GetOrderListKind() const override { return kWorkingList; }
  void* GetRequestOwner() override { return this; }

  // A copy of the shown row, or empty outside the rows.
  OrderRow GetItemAtRow(int row) const { return GetOrderCopy(row); }
  const OrderRow& GetCurrentItem() const { return m_pCurrentItem; }
  void SetCurrentItem(OrderRow item) { m_pCurrentItem = std::move(item); }
  // Entry 0 ("Show") with a non-zero `show_entry`, else entry 1 ("Hidden").
  void SetShowHideCheck(int show_entry, int check);

  // The actions; `current` the current item, else the selected rows in list order.
  void CancelOrders(bool current);
  void AmendOrders(bool current);
  void ReleaseOrders(bool current);
  void InactiveOrders(bool current);
  void AckOrders(bool current);
  void ShowOrderDetail(int row);
  void CancelSymbolOrders(bool same_side);
  void ReleaseSymbolOrders(bool same_side);
  void InactiveSymbolOrders(bool same_side);
  void AbortAmendment();
  void ReleaseSelected();
  void InactiveSelected();
  void AmendWithDialog(OrderRow order);
  void SendUnfillAck(OrderRow order);
  void OnUnfillAckRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void HideAckedSelection();
  void GetSelectedOrderActions(int& cancel, int& amend, int& inactive, int& release, int& ack);
  bool HasSelection() const;
  // A status change of the order (Status 4) from its status to `to_status`, entered by the
  // signed-on user.
  void SendStatusChange(const OrderRow& order, int to_status);
  // The context menu of the current item, built as it is shown; the caller destroys it.
  void BuildContextMenu(CMenu& menu);

  // The cells' callbacks of this list; `view` is the view's CellList().
  static int GetStatusValue(int row, int column, double& value, void* view);
  static int GetPriceQtyValue(int row, int column, double& value, void* view);
  void GetItemText(OrderRow item, int column, CString& text) const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnOtherCellClick(int column, int row) override;
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);
  LRESULT OnCellEditBegin(WPARAM row, LPARAM);
  LRESULT OnStatusPopupChoice(WPARAM choice, LPARAM where);
  LRESULT OnCellAmend(WPARAM text, LPARAM where);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  void SetColumnHeadings() override;
  bool Confirm(UINT title, UINT text);
  void ChangeStatus(bool current, bool with_message, bool (*qualifies)(const COrderItem&), UINT title, UINT text,
                    int to_status);
  void ForSymbolOrders(bool same_side, bool (*takes)(const COrderItem&),
                       const boost::function<void(const OrderRow&)>& act);

  // The menu's pictures, drawn at creation: cancel, amend, release, inactivate, acknowledge,
  // details, and the three per-symbol kinds.
  void MakeMenuPictures();

  CGridHeaderCtrlTraitNoneUIFilter* m_pShowHideFilter = nullptr;
  OrderRow m_pCurrentItem;
  std::array<CBitmap, 9> m_MenuPictures;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_UNFILLED_VIEW_H_
