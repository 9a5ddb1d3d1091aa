// The parts of an account window that the account document drives, each by the role it
// plays for the document. The views come with the tabs of their own parts of the library
// (the today orders with their four lists, open positions, cover calls, cash balances,
// client information) and the client's frame with its balance pane; each class implements
// its role here. The document finds a view among its own views by its role (the first view
// that plays it), keeps it, and skips a role that no view plays.
//
// All on the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_VIEW_ROLES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_VIEW_ROLES_H_

#include <vector>

#include "mfc/c_string.h"
#include "torviapi/replies/account_money_replies.h"
#include "win32/types.h"

class CGridHeaderCtrlTrait;
class CSettingsStore;

// The today-order tab, which shows the four order lists and the order event pop-ups. It is
// the window the document posts the order events (1379 to 1383) and sends the created
// orders (3525, 3527) to.
class ITodayOrderView {
 public:
  // The check boxes "HKF FUTURES", "HKF STK OPTIONS" and "GLOBAL FUTURES", in that order.
  virtual void GetPanelFlags(bool& futures, bool& stock_options, bool& global) = 0;
  // Shows the trigger and market-maker panes while their lists hold rows, hides them
  // otherwise, and lays the tab out again.
  virtual void UpdateSubPanes() = 0;
  // The shown and hidden filters and the three market boxes; a null store gives the
  // defaults.
  virtual void LoadFilterState(CSettingsStore* store) = 0;
  virtual void SaveFilterState(CSettingsStore* store) = 0;
  // Sets the three market boxes, shows them and has the document re-file its orders.
  virtual void SetMarketFilter(bool futures, bool stock_options, bool global) = 0;

 protected:
  ~ITodayOrderView() = default;
};

// One of the four order lists of the today-order tab.
class IOrderListView {
 public:
  // Which list; also the wParam of its selection notice (3035).
  enum Kind { kWorkingList = 1, kFilledList = 2, kTriggerList = 3, kMarketMakerList = 4 };

  virtual Kind GetOrderListKind() const = 0;
  // Posts 3035 to the frame three parents up when the list has a selected row.
  virtual void PostSelectionNotice() = 0;
  // The header trait whose open filter drop-down an account switch closes; null for a list
  // without one.
  virtual CGridHeaderCtrlTrait* GetFilterHeaderTrait() = 0;

 protected:
  ~IOrderListView() = default;
};

// The open-position tab.
class IPositionMainView {
 public:
  // Appends the owners of the tab's position lists.
  virtual void GetVistors(std::vector<void*>& visitors) = 0;
  // The tab's button that its own first update disables too; enabling does nothing while
  // the tab's fair-price flag is set.
  virtual void EnableControls(BOOL enable) = 0;
  // The tab's own fair-price flag.
  virtual bool GetFairPriceFlag() const = 0;
  virtual void SetFairPrice(int value) = 0;
  // The newest margin-cut notice of the account.
  virtual void OnMarginCut(int first, int second, int third, CString text) = 0;
  // The today-order tab's market boxes changed (1 shown): the tab shows the same.
  virtual void SetClassOptions(int futures, int stock_options, int global) = 0;

 protected:
  ~IPositionMainView() = default;
};

// The cover-call tab.
class ICoverCallView {
 public:
  using Items = std::vector<tagACCOUNT_COVERED_CALL_LIST_RSP::_ItemDataStream>;
  // Fills the list from the items; the tab owns them from then on.
  virtual void HandleCoverCallList(Items* items) = 0;

 protected:
  ~ICoverCallView() = default;
};

// A tab whose requests belong to objects of its own (its commands or models) rather than
// to the tab itself: the cash balance summary and breakdown, the cover calls, the instrument
// vouchers. Safe closes drop those owners' work.
class IVisitorOwnerView {
 public:
  virtual void GetVistors(std::vector<void*>& visitors) = 0;

 protected:
  ~IVisitorOwnerView() = default;
};

// The client information tab, as its login channel delete needs it.
class IClientInfoView {
 public:
  // Asks for the login channels of the document's account again.
  virtual void RequestLoginChannelList() = 0;

 protected:
  ~IClientInfoView() = default;
};

// The balance pane of the client's own account frame.
class IAccountBalancePane {
 public:
  // Both fair-price flags to 1.
  virtual void SetFairPriceFlags() = 0;
  // Shows the market columns whose bits are set (1, 2, 4) and hides the others.
  virtual void ShowMarketColumns(unsigned flags) = 0;
  // Clears the pane's balance figures.
  virtual void UnRegAndReq() = 0;
  virtual void GetVistors(std::vector<void*>& visitors) = 0;
  // What the client information tab changed: the margin class text, shown for every market,
  // and a market's credit limit (0 HK futures, 1 stock options, 2 global futures).
  virtual void SetGroupText(const CString& text) = 0;
  virtual void SetMarketValue(double credit_limit, int market) = 0;

 protected:
  ~IAccountBalancePane() = default;
};

// The client's own account frame (not the account executive's).
class IAccountClientFrame {
 public:
  virtual IAccountBalancePane* GetBalancePane() = 0;

 protected:
  ~IAccountClientFrame() = default;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_VIEW_ROLES_H_
