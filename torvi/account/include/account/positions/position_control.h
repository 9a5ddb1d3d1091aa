// PositionControl: how the open position tab of an account gets its positions. Per market
// group of the account it makes the client module's position modes and keeps them alive,
// hands their summaries to the tab's lists, the frame's open position summary pane and the
// process-wide position signals, and offers the views the close-position action.
//
// Groups start lazily: the balance pane starts a group once its first balance arrived, and
// only after both lists are registered with windows and the account is set. Release returns
// every group to not started.
//
// Threads: the views' calls on the UI thread; StartMarketModes also from the balance pane's
// handlers; the mode handlers on the thread the modes deliver on; the bid/ask roads from the
// balance controller's refresh thread. The lock guards the modes and the started flags; the
// suspended and stopped flags are atomic.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_CONTROL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_CONTROL_H_

#include <atomic>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/positions/position_roles.h"
#include "common_api/vistor_proxy.h"
#include "mfc/c_string.h"
#include "torviapi/ccs.h"

class GlobalFuturesMarketPositionMode;
class MarketPositionMode;

class PositionControl {
 public:
  // The group bits of StartMarketModes.
  enum Group { kFuturesGroup = 1, kStockOptionsGroup = 2, kGlobalFuturesGroup = 4 };

  PositionControl();
  PositionControl(const PositionControl&) = delete;
  PositionControl& operator=(const PositionControl&) = delete;
  // Frees the modes without releasing them: the tab releases first.
  ~PositionControl();

  void SetSummaryView(IPositionSummaryList* view) { m_pSummaryView = view; }
  void SetOpenPositionView(IOpenPositionList* view) { m_pOpenPositionView = view; }
  void SetBalancePane(IBalanceNavSource* pane) { m_pBalancePane = pane; }
  void SetOwner(IOpenPositionSummaryPane* pane) { m_pSummaryPane = pane; }
  void SetAccount(const std::string& account);
  const std::string& GetAccount() const { return m_strAccount; }

  // Starts the groups of `groups` not yet started.
  void StartMarketModes(int groups);
  void Release();
  void GetVistors(std::vector<void*>& visitors);

  void SetClassOptions(int futures, int stock_options, int global);
  PositionSummaryPtr GetSelectedSummary();
  void ShowSummaryDetail(PositionSummaryPtr summary);
  void ClearOpenPositionView();
  // Asks with the close-position confirmation, then hands the order to the host. `side` 1
  // buys, 2 sells; a price of DBL_MAX is 0.
  void ClosePosition(PositionSummaryPtr summary, double price, int quantity, int side, const CString& date_time);
  bool IsBalanceNAVReady(int group);
  // While on, summaries reach nobody; either way the lists ignore single updates until their
  // next whole list.
  void SetFairPrice(bool on);
  bool GetFairPrice() const { return m_bSuspended.load(); }

  // The balance controller's roads to the modes' bid/ask prices: start and stop following
  // them (the stopped flag too), and one poll of the latest prices, which ends early once
  // stopped.
  void StartBidAsk();
  void StopBidAsk();
  void PollBidAsk();
  bool IsStopped() const { return m_bStopped.load(); }

  // The market modes in creation order, and the global futures mode (null when none).
  std::vector<boost::shared_ptr<MarketPositionMode>> GetModesForTesting();
  boost::shared_ptr<GlobalFuturesMarketPositionMode> GetGlobalFuturesModeForTesting();

  // Bound into the modes.
  void HandleAllSymbolPositionSummaryUpdate(korvane_common::MarginAccountTypeType type, const std::string& currency,
                                            PositionSummaries summaries);
  void HandleSymbolPositionSummaryUpdate(korvane_common::MarginAccountTypeType type, PositionSummaryPtr summary);
  void HandleSymbolPositionProfitLossUpdate(korvane_common::MarginAccountTypeType type, const std::string& currency,
                                            double floating, double second);

 private:
  // Under the lock.
  void AddMarketMode(korvane_common::MarginAccountTypeType type);
  std::vector<boost::shared_ptr<MarketPositionMode>> AllModes();

  IPositionSummaryList* m_pSummaryView = nullptr;
  IOpenPositionSummaryPane* m_pSummaryPane = nullptr;
  IOpenPositionList* m_pOpenPositionView = nullptr;
  IBalanceNavSource* m_pBalancePane = nullptr;
  std::vector<boost::shared_ptr<MarketPositionMode>> m_vecModes;
  boost::shared_ptr<GlobalFuturesMarketPositionMode> m_pGlobalFuturesMode;
  std::string m_strAccount;
  bool m_bFuturesStarted = false;
  bool m_bStockOptionsStarted = false;
  bool m_bGlobalFuturesStarted = false;
  VistorProxy m_VistorProxy;
  std::atomic<bool> m_bSuspended{false};
  std::atomic<bool> m_bStopped{false};
  CCS m_Lock;
};

// The currency of a margin account type's market mode: "HKD" for 0 and 1, "CNY" for 3 and 4,
// empty for 2 and anything else.
std::string PositionModeCurrency(int type);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_CONTROL_H_
