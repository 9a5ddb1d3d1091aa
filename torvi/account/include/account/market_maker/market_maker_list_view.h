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
#include "account/account_view_roles.h"
#include "account/today_orders/today_order_list.h"
#include "shared_controls/order_list_view.h"

class CMarketMakerListView : public CDocumentOrderListView<CAccountDocument>,
                             public IOrderListView,
                             public ITodayOrderList {
  DECLARE_DYNCREATE(CMarketMakerListView)

 public:
  static constexpr UINT kGridId = 1291;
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
  enum MenuCommand : UINT {
    kAmendCommand = 20000,
    kCancelCommand = 20001,
    kReleaseCommand = 20002,
    kInactivateCommand = 20003,
    kDetailsCommand = 20004,
    kAbortAmendCommand = 20005,
    kLastCommand = 20006,
  };

  CMarketMakerListView();
  ~CMarketMakerListView() override;

  // IOrderListView.
  Kind GetOrderListKind() const override { return kMarketMakerList; }
  void PostSelectionNotice() override { PostSelection(); }
  CGridHeaderCtrlTrait* GetFilterHeaderTrait() override { return nullptr; }

  // CBaseRegAndReq.
  void ClearData() override;
  void SetLang(int language) override;

  // ITodayOrderList.
  void GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) override;
  void CancelSelection() override { CancelOrders(false); }
  void AmendSelection() override { AmendSelectedOrder(); }
  void ReleaseSelection() override { ChangeOrdersStatus(true); }
  void InactivateSelection() override { ChangeOrdersStatus(false); }
  void AckSelection() override {}
  void ClearSelection() override { COrderListView::ClearSelection(); }
  bool IsInactivatable(const COrderItem& item) override;
  bool IsReleasable(const COrderItem& item) override;

  void CancelOrders(bool current);
  void AmendSelectedOrder() { AmendOrders(false); }
  void AmendOrders(bool current);
  void ChangeOrdersStatus(bool release);
  void ShowMarketMakerOrderDetails(int row);
  bool CanCancelSelection() const;
  bool CanAmendSelection() const;
  bool CanReleaseSelection() const;
  bool CanInactivateSelection() const;
  static bool IsAmendable(const COrderItem& item);

  const std::string& GetCurrentOrderNo() const { return m_strCurrentOrderNo; }
  CString GetCellText(OrderRow item, int column);

  // The cell traits' callbacks; `owner` is the view.
  static int GetOrderNoValue(const int& row, void* owner);
  static std::tuple<char, char, char> GetOrderNoColour(const int& row, void* owner);
  static int GetStatusValue(int row, int column, double& value, void* owner);
  static bool IsOthersOrder(const int& row, void* owner);
  static int GetPriceQtyValue(int row, int column, double& value, void* owner);
  static void GetPriceFormat(void* owner, const int& row, int& decimals, int& ticks_per_point, double& tick_size);
  static int GetCallPutValue(int row, int column, double& value, void* owner);

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnClickList(NMHDR* header, LRESULT* result);
  void OnDblClickList(NMHDR* header, LRESULT* result);
  void OnRClickList(NMHDR* header, LRESULT* result);
  void OnMenuCommand(UINT command);
  LRESULT OnCellEditBegin(WPARAM row, LPARAM);
  LRESULT OnStatusChoice(WPARAM choice, LPARAM cell);
  LRESULT OnCellValuePicked(WPARAM text, LPARAM cell);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  void LoadColumnHeadings();
  OrderRow CurrentOrder() const;
  void AmendOrder(const OrderRow& item);
  void SendStatusChange(const OrderRow& item, int to_status);
  bool Confirm(UINT title, UINT text);
  void RefreshAfterChoice();

  std::string m_strCurrentOrderNo;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_MAKER_MARKET_MAKER_LIST_VIEW_H_
