// CListPanelDownView: the filled order list of the today-order tab, the lowest row of its
// splitter. One row per order that has fills (not one per fill): its grid is owner-data
// over the account document's filled list and its synchronous grid mode; the view sends no
// list request and registers no push.
//
// The user acknowledges fills from the tab's Ack button (the selected Filled orders not yet
// "Done") and from the Ack cell's pop-up (toggle, Standby, Waiting), each as one
// CLIENT_ORDERFILL_REQUESTACK whose answer is dropped. A click on an order number opens the
// host's advanced order pane for the order, one on a symbol the advanced depth pane, when
// the preferences let price clicks open panes.
//
// It tells the tab three parents up (view, splitter, frame, tab) of its selection by
// posting 3035 with wParam 2, or 0 for a click on no row (lParam 0) or a right-click on no
// row (lParam 2); a right-click on a row posts MAKELPARAM(2, AckStatus) for a Filled order,
// MAKELPARAM(2, 2) for another.
//
// Its context menu opens the order's details and exports the list as it is shown
// ("FillOrders") or with every fill of its orders fetched from the server
// ("FillOrderDetails"), both CSV files. An export of the fills counts every order's answer,
// an error or an empty one too, writes the file once all have come, names the orders it
// found no fills of, and drops the answers of an export that a later one replaced.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_FILLED_LIST_PANEL_DOWN_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_FILLED_LIST_PANEL_DOWN_VIEW_H_

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "account/account_document.h"
#include "account/today_orders/today_order_list_view.h"

class CListPanelDownView : public CTodayOrderListView {
  DECLARE_DYNCREATE(CListPanelDownView)

 public:
  static constexpr UINT kGridId = 1292;
  // The grid's columns (0 is the hidden label column).
  enum Column : int {
    kOrderNoColumn = 1,
    kStatusColumn = 2,
    kSymbolColumn = 3,
    kNameColumn = 4,
    kBuySellColumn = 7,
    kFillTimeColumn = 14,
    kAckColumn = 27,
    kLastColumn = 28,
  };
  // The context menu's commands.
  enum MenuCommand : UINT {
    kAckCommand = 20000,
    kDetailsCommand = 20001,
    kSplitCommand = 20002,
    kFillOrdersCommand = 20003,
    kFillOrderDetailsCommand = 20004,
    kLastCommand = 20005,
  };
  // An order of the fills export, as the list showed it and its details answer it.
  struct FillExportOrder {
    CString order_no, account, symbol, status, input_time;
    int side = 0;
    double price = 0;
    int order_qty = 0;
    int leaves_qty = 0;
  };
  // One fill of an answer.
  struct FillExportRow {
    CString order_no, trade_no, fill_date_time, exchange_order_no, fill_symbol, clear_date;
    int seq_no = 0, fill_qty = 0, exchange_seq_no = 0, deal_no = 0, split_qty = 0, buy_sell = 0;
    double fill_price = 0;
  };
  // The acknowledgement states of a fill.
  enum AckState : int { kAckWaiting = 1, kAckDone = 2, kAckStandby = 3 };

  CListPanelDownView();
  ~CListPanelDownView() override;

  // IOrderListView.
  Kind GetOrderListKind() const override { return kFilledList; }
  CGridHeaderCtrlTrait* GetFilterHeaderTrait() override { return m_pFillTimeFilter; }

  // CBaseRegAndReq.
  void ClearData() override;

  // ITodayOrderList: only the Ack action applies to fills.
  void GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) override;
  void CancelSelection() override {}
  void AmendSelection() override {}
  void ReleaseSelection() override {}
  void InactivateSelection() override {}
  void AckSelection() override { AckFilledOrders(false); }

  // 1 when a selected row is a Filled order not yet "Done".
  int HasAckableSelection() const;
  // `current` true: the current order when it is Filled; false: each selected Filled order
  // not yet "Done" (-1 without a selection). Answers the requests sent.
  int AckFilledOrders(bool current);
  // The rows as the grid shows them, visible columns only, into a file the user picks; a
  // file that cannot be written is named in a message. False then.
  bool ExportFillOrders();
  // Asks for every fill of the orders the list showed at the last right-click and writes
  // them to a file the user picks; answers the number of the export, 0 when none started.
  int ExportFillOrderDetails();
  // The export's answers, on the UI thread: an order's details (null: an error or no
  // record) and its fills (empty: an error or none). Those of an earlier export are dropped.
  void OnFillExportDetail(int export_number, const CString& order_no,
                          const std::shared_ptr<const FillExportOrder>& detail);
  void AppendFillDetails(int export_number, const CString& order_no, const std::vector<FillExportRow>& rows);
  // What the last fills export holds: the text so far and whether its file is written.
  const CString& GetFillExportText() const { return m_Export.text; }
  bool IsFillExportWritten() const { return m_Export.written; }
  // The split dialog for the current order, when its symbol is known.
  void SplitCurrentOrder();
  // The order details of the row, or of the current order for -1.
  void ShowFilledOrderDetails(int row);
  // Resets the Fill Time header's filter to the list's earliest and latest fills.
  void ResetFillTimeFilter();

  // The cell traits' callbacks of this list; `owner` is the view's CellList().
  static int GetStatusValue(const int& row, void* owner);
  static int GetAckValue(int row, int column, double& value, void* owner);
  // The sell colour also without an order.
  int GetSideValue(int row, int column, double& value);
  CString GetCellText(OrderRow item, int column) override;

 protected:
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);
  LRESULT OnAckEditBegin(WPARAM row, LPARAM);
  LRESULT OnAckChoice(WPARAM choice, LPARAM cell);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns() override;
  void LoadColumnHeadings() override;
  // The current order in the document's filled-order map, or null.
  OrderRow CurrentFilledOrder() const;
  void OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) override;
  void SendAck(const COrderItem& item, int ack_status);

  void RebuildExportOrders();
  // The running export's order of that number, or null.
  FillExportOrder* FindExportOrder(const CString& order_no);
  void CountFillExportAnswer(const CString& order_no, bool has_fills);

  CGridHeaderCtrlTrait* m_pFillTimeFilter = nullptr;
  // The list's orders at the last right-click, by order number, in the list's order.
  std::vector<FillExportOrder> m_ExportOrders;
  struct FillExport {
    int number = 0;
    CString path;
    CString text;
    std::vector<FillExportOrder> orders;
    // Each order's place in `orders`, by its number.
    std::unordered_map<std::u16string, size_t> places;
    size_t answered = 0;
    std::vector<CString> without_fills;
    bool written = false;
  };
  FillExport m_Export;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_FILLED_LIST_PANEL_DOWN_VIEW_H_
