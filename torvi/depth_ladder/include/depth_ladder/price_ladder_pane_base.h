// CPriceLadderPaneBase: what the ladder and the depth order pane share around their engine.
// The pane owns its price list, the symbol's subscriber and long depth, the price column,
// order book, market data, order entry and amend, and the two workers (price update and
// refresh); it makes them all when it is made and, with its own dialog ids and messages,
// gives them the list, the confirmation boxes and the repaints. It keeps the loaded symbol
// with its details, the T+1 and Confirm boxes, the Cancel and price buttons, the right
// click that cancels a side at a price, the list's layout as the pane is sized, and the
// pane's section in the profile.
//
// Threads: the handlers on the UI thread; the workers touch the pane only through the
// column, the market data and sent or posted messages. Closing signals both workers, joins
// them while serving what they send, and only then withdraws the registrations; the
// destructor joins any that a pane never shown had started.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_LADDER_PANE_BASE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_LADDER_PANE_BASE_H_

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "mfc/c_string.h"
#include "ui/panes/rc_pane_dialog.h"

class CGridColumnTrait;
class CGridTorviList;
class CLongPriceDepthMode;
class CSymbolSubscriber;
class LadderMarketData;
class LadderOrderAmend;
class LadderOrderBook;
class LadderOrderEntry;
class LadderPriceColumn;
class LadderWorker;
struct CRuntimeClass;
struct NMHDR;

class CPriceLadderPaneBase : public CRCPaneDialog {
  DECLARE_DYNAMIC(CPriceLadderPaneBase)

 public:
  // What tells the two panes apart here.
  struct PaneIds {
    UINT list;
    UINT t_plus_1_check;
    UINT confirm_check;
    // The pane's own messages: the column was built (posted), the refresh pass's list work
    // (sent), a row to repaint (posted).
    UINT column_built_message;
    UINT refresh_list_message;
    UINT repaint_row_message;
    const char* price_worker_name;
    const char* refresh_worker_name;
    // The frame the pane floats in.
    CRuntimeClass* mini_frame;
    // Logged when the closing steps fail.
    const char* closing_failure;
  };

  CPriceLadderPaneBase(std::unique_ptr<CGridTorviList> list, const PaneIds& ids);
  ~CPriceLadderPaneBase() override;

  // Empties the list and the depth and drops the symbol's subscription.
  virtual void OnClearAll();
  void GetVistors(std::vector<void*>& visitors) override;

  void OnBnClickedButtonCancelAll();
  void OnBnClickedButtonCancelBid();
  void OnBnClickedButtonCancelAsk();
  void OnBnClickedButtonHigh();
  void OnBnClickedButtonLow();
  void OnBnClickedButtonPClose();
  void OnBnClickedButtonOpen();

  // Scrolling: with freeze on, to the freeze window's centre.
  void ScrollToPosInListCtrl(double price);
  void ScrollToPosInListCtrl(double first, double second);
  void ScrollToListCtrlCenter();
  // The price shown on a list row (its markers dropped); false when it has none.
  bool GetSelectedPriceFromListCtrl(int list_row, double& price, CString& text);
  // A list cell's text.
  virtual CString GetCellText(int list_row, int column) const = 0;
  // The side of a list column: buy for 1 to 4, sell for 6 to 9, 0 for the rest.
  static int GetBuySellType(int column);
  // Repaints one column row (any thread), where the list shows it.
  void UpdateCell(int row);
  void ListCtrLayout();

  // For the pane's owners and tests.
  const std::string& GetSymbol() const { return m_strSymbol; }
  LadderPriceColumn& Column() { return *m_pColumn; }
  LadderOrderBook& Book() { return *m_pBook; }
  LadderMarketData& Market() { return *m_pMarket; }
  LadderOrderAmend& Amend() { return *m_pAmend; }
  CSymbolSubscriber& Subscriber() { return *m_pSubscriber; }
  // One pass of each worker, as their threads run them.
  void Update_Item();
  void Update_UIRefresh(bool from_worker);
  // The workers' threads are running.
  bool AreWorkersRunning() const;

  int m_nTPlus1 = 0;
  int m_nConfirm = 1;

 protected:
  // A control placed from the bottom edge: `dy` above it, at `x`, `w` wide, 27 high.
  struct ControlPlace {
    UINT id;
    int x, dy, w;
  };

  void DoDataExchange(CDataExchange* pDX) override;
  // The order quantity's exchange, between the list's and the boxes'.
  virtual void ExchangeOrderQty(CDataExchange* pDX) = 0;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnNcDestroy();
  void OnClickCheckConfirm();
  void OnClickCheckTPlus1();
  void OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnRepaintRow(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // The list from the top 80 pixels down to `list_bottom` above the bottom edge, the
  // buttons in their places; the columns are laid out from the third size on, as the first
  // two come while the pane is set up.
  void LayOutPane(int cx, int cy, int list_bottom, std::span<const ControlPlace> places);
  // The price list's font, colours and nine columns after the hidden label column, with the
  // cells of `trait_of`; the price column keeps its width as the list is fitted.
  void SetUpPriceList(const std::function<CGridColumnTrait*(int column)>& trait_of);
  // Takes `symbol` and, where the symbol table has them, its details (the price grid and
  // whether it trades on HKF); the pane's title for it, with the pane's name `pane_name`.
  CString TakeSymbol(const CString& symbol, UINT pane_name);
  // The market data follows the symbol's exchange and its depth feeds.
  void FollowDepthFeeds();
  // The symbol's working orders asked for, its prices and depths subscribed.
  void SubscribeSymbol();
  // The subscriber feeds the market data, and both workers run.
  void StartWorkers();
  // The signed-on account's order push reaches the book.
  void RegisterOrderPush();
  // A refresh pass's list work; false when the pane is stopping or has no list.
  bool RefreshList();
  void SetTitle(const CString& title);
  void FocusList();

  std::unique_ptr<CGridTorviList> m_pList;
  std::unique_ptr<CSymbolSubscriber> m_pSubscriber;
  std::unique_ptr<CLongPriceDepthMode> m_pLongDepth;
  std::unique_ptr<LadderPriceColumn> m_pColumn;
  std::unique_ptr<LadderOrderBook> m_pBook;
  std::unique_ptr<LadderMarketData> m_pMarket;
  std::unique_ptr<LadderOrderEntry> m_pEntry;
  std::unique_ptr<LadderOrderAmend> m_pAmend;
  std::unique_ptr<LadderWorker> m_pPriceWorker;
  std::unique_ptr<LadderWorker> m_pRefreshWorker;
  std::string m_strSymbol;
  // The symbol's details were found when it was loaded.
  bool m_bHasDetails = false;
  bool m_bHKF = false;
  bool m_bLayoutSwitch = false;
  // The account whose order push is registered.
  std::string m_strPushAccount;
  DWORD m_dwUiThread = 0;

 private:
  const PaneIds m_Ids;
  bool m_bFirstSize = false;
  bool m_bSecondSize = false;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_LADDER_PANE_BASE_H_
