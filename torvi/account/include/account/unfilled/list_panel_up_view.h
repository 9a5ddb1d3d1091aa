// CListPanelUpView: the unfilled order list of the today-order tab, the third row of its
// splitter. It shows the account's orders of the day that still work or wait and those
// that ended without a fill (cancelled, rejected, deleted), which the user hides by
// acknowledging them. Its grid is owner-data over the account document's working list and
// grid mode; the view sends no list request and registers no push.
//
// It acts on the orders through the order module's operator: cancel, amend, release,
// inactivate, abort an amendment, the per-symbol forms, acknowledge (hide, and tell the
// server), the order details, and a CSV export, from its context menu, the Status cell's
// pop-up, the Price and O.Qty pick lists, a double click, and the tab's buttons and hot keys
// (the selection forms). Confirmations are modal boxes; only the answer 1 goes on.
//
// A click on an order number opens the host's advanced order pane for the order (IMaster,
// kept by SetMasterACC), and one on a symbol the depth library's advanced depth pane
// (shared_controls/depth_pane_seam.h), when the preferences let price clicks open panes.
//
// It tells the tab three parents up (view, splitter, frame, tab) of its selection by
// posting 3035 with wParam 1, or 0 for a click on no row.
//
// UI thread, except OnUnfilledAckReply, which runs on the API thread and touches no window.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_UNFILLED_LIST_PANEL_UP_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_UNFILLED_LIST_PANEL_UP_VIEW_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/account_document.h"
#include "account/today_orders/today_order_list_view.h"

class CAPITrait;
class CGridHeaderCtrlTraitNoneUIFilter;

class CListPanelUpView : public CTodayOrderListView {
  DECLARE_DYNCREATE(CListPanelUpView)

 public:
  static constexpr UINT kGridId = 1291;
  // The context menu's commands.
  enum MenuCommand : UINT {
    kCancelCommand = 20000,
    kAmendCommand,
    kReleaseCommand,
    kInactivateCommand,
    kAckCommand,
    kDetailsCommand,
    kCancelSymbolSideCommand,
    kCancelSymbolCommand,
    kReleaseSymbolSideCommand,
    kReleaseSymbolCommand,
    kInactivateSymbolSideCommand,
    kInactivateSymbolCommand,
    kAbortAmendCommand,
    kExportCommand,
  };
  // The grid's columns (0 is the hidden label column).
  enum Column : int {
    kOrderNoColumn = 1,
    kStatusColumn = 2,
    kSymbolColumn = 3,
    kBuySellColumn = 7,
    kPriceColumn = 15,
    kQtyColumn = 16,
    kShowHideColumn = 28,
    kLastColumn = 31,
  };

  CListPanelUpView();
  ~CListPanelUpView() override;

  // IOrderListView.
  Kind GetOrderListKind() const override { return kWorkingList; }
  CGridHeaderCtrlTrait* GetFilterHeaderTrait() override { return nullptr; }

  // CBaseRegAndReq.
  void ClearData() override;

  // Each flag becomes 1 when a selected row allows that action; flags no row allows stay as
  // the caller set them.
  void GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) override;
  // The "Show" (entry 0) and "Hidden" (entry 1) switches of the Show/Hide column's filter.
  void SetShowSwitch(int show);
  void SetHiddenSwitch(int hidden);
  // ITodayOrderList: the selection forms of the actions below.
  void CancelSelection() override { CancelOrders(false); }
  void AmendSelection() override { AmendOrders(false); }
  void ReleaseSelection() override { ReleaseOrders(false); }
  void InactivateSelection() override { InactivateOrders(false); }
  void AckSelection() override { AckOrders(false); }

  // The actions: `current` true for the current order, false for the selected rows.
  void CancelOrders(bool current);
  void AmendOrders(bool current);
  void AmendOrder(OrderRow item);
  void ReleaseOrders(bool current);
  void InactivateOrders(bool current);
  void AckOrders(bool current);
  // Every order of the document's working list, filtered out or not, of the current
  // order's symbol (and side); no question asked.
  void CancelSymbolOrders();
  void CancelSymbolSideOrders();
  void ReleaseSymbolOrders();
  void ReleaseSymbolSideOrders();
  void InactivateSymbolOrders();
  void InactivateSymbolSideOrders();
  // Row -1 for the current order. The order details dialog is not in this build: nothing.
  void ShowUnfilledOrderDetails(int row);
  // The rows as the grid shows them, visible columns only, into a file the user picks.
  void ExportUnfilledOrders();
  // Tells the server the done order is acknowledged.
  void SendUnfilledAck(OrderRow item);
  // API thread.
  void OnUnfilledAckReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  // Hides each selected done order that is still shown.
  void HideSelectedDoneOrders();

  // The cell traits' callbacks of this list; `owner` is the view's CellList().
  static int GetStatusValue(int row, int column, double& value, void* owner);
  static int GetPriceQtyValue(int row, int column, double& value, void* owner);
  CString GetCellText(OrderRow item, int column) override;

 protected:
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);
  LRESULT OnCellEditBegin(WPARAM row, LPARAM);
  LRESULT OnStatusChoice(WPARAM choice, LPARAM cell);
  LRESULT OnCellValuePicked(WPARAM text, LPARAM cell);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns() override;
  void LoadColumnHeadings() override;
  // The Order No. click: the host's advanced order pane for the row's order (the
  // market-maker form for a market-maker order).
  void OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) override;
  // The Show/Hide click toggles the row's flag.
  void OnOtherCellClick(int column, const OrderRow& item) override;
  // A modal confirmation with texts `title` and `text`; true for the answer 1.
  bool Confirm(UINT title, UINT text);
  void SendStatusChange(const OrderRow& item, int to_status);
  // The status-change form of release and inactivate.
  void ChangeStatusOrders(bool current, bool (*qualifies)(const COrderItem&), UINT title, UINT text, int to_status);
  // The per-symbol forms.
  void ForSymbolOrders(bool same_side, bool (*takes)(const COrderItem&),
                       const boost::function<void(const OrderRow&)>& act);

  CGridHeaderCtrlTraitNoneUIFilter* m_pShowHideFilter = nullptr;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_UNFILLED_LIST_PANEL_UP_VIEW_H_
