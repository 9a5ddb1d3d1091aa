// CAccountBlanceController: drives the balance pane of an account frame for one account.
// For each market the account trades (HK futures, stock options, global futures: the
// "AccountTypeFlag" bits 1, 2 and 4) it keeps one balance model whose collections go to the
// pane's handlers, asks the frame's open position summary pane for the market's tab, and
// runs a refresh thread of its own that re-evaluates the balances and the pane's positions
// from the latest prices once a second.
//
// Threads: SetAccount, the entry points and the destructor on the UI thread; the ticks on
// the refresh thread, whose loop is a message loop with a repeating 1000 ms delayed task (so
// it follows virtual time in tests). The models deliver to the pane on the threads of their
// replies and pushes and on the refresh thread. A start after a stop joins the old refresh
// thread before it starts a new one; the destructor joins it before it releases the models.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_ACCOUNT_BALANCE_CONTROLLER_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_ACCOUNT_BALANCE_CONTROLLER_H_

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class CAccountBalanceCollection;
class CMultiCurrencyAccountBalanceMode;
class IOpenPositionSummaryPane;
class PositionControl;

namespace base {
class Thread;
}  // namespace base

// The balance pane as its controller drives it. The handlers run on the delivering thread.
class IBalanceResults {
 public:
  virtual void OnHKFuturesBalance(boost::shared_ptr<CAccountBalanceCollection> collection) = 0;
  virtual void OnStockOptionsBalance(boost::shared_ptr<CAccountBalanceCollection> collection) = 0;
  virtual void OnGlobalFuturesBalance(boost::shared_ptr<CAccountBalanceCollection> collection) = 0;
  // The position tab's control once the tab linked itself; null before.
  virtual PositionControl* GetPositionControl() = 0;
  // The refresh thread's poll of the position control's latest prices; none without one.
  virtual void PollPositions();

 protected:
  ~IBalanceResults() = default;
};

class CAccountBlanceController {
 public:
  // The markets, as the balance models number them.
  enum Market { kHKFutures = 0, kStockOptions = 1, kGlobalFutures = 2, kMarkets = 3 };

  explicit CAccountBlanceController(IBalanceResults* pane);
  CAccountBlanceController(const CAccountBlanceController&) = delete;
  CAccountBlanceController& operator=(const CAccountBlanceController&) = delete;
  ~CAccountBlanceController();

  // Ends the refresh thread (after its tick under way) and releases the models, after which
  // nothing reaches the pane; the owner calls it before its own members go. Again does
  // nothing.
  void Shutdown();

  void SetOwner(IOpenPositionSummaryPane* summary_pane) { m_pSummaryPane = summary_pane; }
  IOpenPositionSummaryPane* GetOwner() const { return m_pSummaryPane; }
  // Asks the client data cache for the account's detail; the completion starts.
  void RequestAccountDetailFinal(const std::string& account);
  bool OnRequestAccDetail(void* detail);
  // The cached detail of the account, if any, stops the controller for it.
  bool ApplyAccountDetail(const std::string& account);
  // Starts (`start`) or stops the controller for the account and its market flags.
  void SetAccount(const std::string& account, int market_flags, bool start);
  // Sets the fair-price flag; answers its previous value.
  bool EnableFairPrice();
  void GetVistors(std::vector<void*>& visitors);

  const std::string& GetAccount() const { return m_strAccount; }
  int GetMarketFlags() const { return m_nMarketFlags; }
  // The model of a market; empty before its first start.
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> GetModelForTesting(Market market) const;
  // Ticks run since construction, and whether a refresh thread runs.
  int GetTickCountForTesting() const { return m_nTicks.load(); }
  bool IsRefreshRunningForTesting() const;

 private:
  static int MarketFlag(int market) { return 1 << market; }
  void StartRefresh();
  void StopRefresh();
  void ScheduleTick();
  void Tick();
  void RunTick();

  IBalanceResults* const m_pPane;
  IOpenPositionSummaryPane* m_pSummaryPane = nullptr;
  // By market: HK futures, stock options, global futures.
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> m_pModels[kMarkets];
  // Guards the model pointers, which the refresh thread copies before each tick.
  mutable std::mutex m_ModelsLock;
  std::string m_strAccount;
  int m_nMarketFlags = 0;
  std::unique_ptr<base::Thread> m_pWorker;
  std::atomic<bool> m_bStop{true};
  std::atomic<bool> m_bFairPrice{false};
  std::atomic<int> m_nTicks{0};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_ACCOUNT_BALANCE_CONTROLLER_H_
