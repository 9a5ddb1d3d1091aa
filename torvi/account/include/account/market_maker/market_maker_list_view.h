// CMarketMakerListView: the market-maker order list of the today-order tab, the splitter's
// second row, shown while the account has market-making orders: each a two-sided quote with
// its bid and ask. Its grid is owner-data over the document's market-maker list and grid
// mode; the view sends no list request and registers no push.
//
// From it the user cancels, amends (through the market-making amend dialog, also from a
// price picked in a bid or ask cell), inactivates and releases quotes, aborts an amendment
// and opens the order's details; the Status cell's pop-up cancels, releases or inactivates
// one quote. A quote that follows a strategy cannot be amended, and another user's quotes
// are never cancelled, inactivated or released from here.
//
// It tells the tab three parents up of its selection by posting 3035 with wParam 4, or 0
// for a click on no row.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_MAKER_MARKET_MAKER_LIST_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_MAKER_MARKET_MAKER_LIST_VIEW_H_

#include <string>
#include <tuple>
#include <vector>

#include "account/account_document.h"
#include "account/today_orders/waiting_order_list_view.h"

class CMarketMakerListView : public CWaitingOrderListView {
  DECLARE_DYNCREATE(CMarketMakerListView)

 public:
  enum Column : int {
    kOrderNoColumn = 1,
    kStatusColumn = 2,
    kSymbolColumn = 3,
    kNameColumn = 4,
    kBidPriceColumn = 9,
    kBidQtyColumn = 10,
    kAskPriceColumn = 11,
    kAskQtyColumn = 12,
    kRefOrderNoColumn = 20,
    kLastColumn = 24,
  };

  CMarketMakerListView();
  ~CMarketMakerListView() override;

  // IOrderListView.
  Kind GetOrderListKind() const override { return kMarketMakerList; }

  // CBaseRegAndReq.
  void ClearData() override;

  bool IsInactivatable(const COrderItem& item) override;
  bool IsReleasable(const COrderItem& item) override;

  bool IsAmendable(const COrderItem& item) const override;

  CString GetCellText(OrderRow item, int column) override;

  // The cell traits' callbacks of this list; `owner` is the view's CellList().
  static int GetStatusValue(int row, int column, double& value, void* owner);
  static int GetPriceQtyValue(int row, int column, double& value, void* owner);

 protected:
  void OnDblClickList(NMHDR* header, LRESULT* result);
  LRESULT OnCellEditBegin(WPARAM row, LPARAM);
  LRESULT OnStatusChoice(WPARAM choice, LPARAM cell);
  LRESULT OnCellValuePicked(WPARAM text, LPARAM cell);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns() override;
  void LoadColumnHeadings() override;
  void OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) override;
  void AmendOrder(const OrderRow& item) override;
  void ChangeOrderStatus(const OrderRow& item, bool release) override;
  void SendStatusChange(const OrderRow& item, int to_status);
  void RefreshAfterChoice();
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_MAKER_MARKET_MAKER_LIST_VIEW_H_
