// MarketPositionMode: the positions of one account in one market, margin account type and
// currency. It follows the account's margin-position push, keeps the summaries of the latest
// push (MarketPositionSummaryList), follows the profit/loss bid/ask prices of every symbol
// held — by push, by a direct record, and by a poll of the price cache that the owner runs
// about once a second — and tells its owner: all summaries, one changed summary, and the
// account's totals (floating, second; second is the options value for the stock types 1 and
// 4, today's profit/loss otherwise).
//
// Threads: Reg, Release and the setters on the owner's thread; pushes are applied on the UI
// thread, polls on the owner's polling thread. The mode's lock (re-entrant) is held by the
// poll, by the push roads and around every handler call, so the two roads never overlap and
// a handler may call the mode again. Once the shared closing flag is true, nothing more is
// applied and no handler is called; after Release no handler is called.
//
// Always held by boost::shared_ptr: its subscriptions keep it alive until Release.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_POSITION_MODE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_POSITION_MODE_H_

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>

#include "base/time.h"
#include "common_api/market_position_summary_list.h"
#include "common_api/vistor_proxy.h"

struct BasePushRespond;
class RegSymbolInfoWarp;

class MarketPositionMode : public boost::enable_shared_from_this<MarketPositionMode> {
 public:
  using SummaryVector = std::vector<boost::shared_ptr<const SymbolPositionSummary>>;
  using AllSummariesHandler = boost::function<void(SummaryVector)>;
  using SummaryHandler = boost::function<void(boost::shared_ptr<const SymbolPositionSummary>)>;
  using ProfitLossHandler = boost::function<void(double floating, double second)>;
  using Closing = std::shared_ptr<std::atomic<bool>>;

  // The forced window of HandleBidAskUpdate_Symbol_ForceUpdate.
  static constexpr std::int64_t kForceWindowMilliseconds = 10000;

  MarketPositionMode(VistorProxy* visitor, boost::shared_ptr<SymbolDetailProvider> provider, const std::string& market,
                     const std::string& account, korvane_common::MarginAccountTypeType type,
                     const std::string& currency, Closing closing, bool ignoreBidAskPush);
  MarketPositionMode(VistorProxy* visitor, boost::shared_ptr<SymbolDetailProvider> provider, const std::string& market,
                     const std::string& account, korvane_common::MarginAccountTypeType type,
                     const std::string& currency, bool ignoreBidAskPush);
  MarketPositionMode(const MarketPositionMode&) = delete;
  MarketPositionMode& operator=(const MarketPositionMode&) = delete;
  virtual ~MarketPositionMode();

  // Subscribes the margin-position push (market "HKF" with type 2 under an empty currency).
  void Reg();
  // Drops the margin-position and bid/ask subscriptions and the handlers, after a poll or
  // update under way has ended.
  void Release();

  void SetAllSymbolPositionSummaryUpdateHandler(AllSummariesHandler handler);
  void SetSymbolPositionSummaryUpdateHandler(SummaryHandler handler);
  void SetSymbolPositionProfitLossUpdateHandler(ProfitLossHandler handler);

  void EnableFairPrice() { fair_price_.exchange(true); }
  void DisableFairPrice() { fair_price_.exchange(false); }
  void SetFairPrice_LoadParameter(const std::string&, const std::string&, double, double, double) {}
  void ResetFairPrice_LoadParameter() {}
  void SetFairPrice_VolatilityQuery_Rsp(void*, int) {}

  bool IsHKFutures() const;
  std::string GetCurrency() const { return currency_; }

  // One poll of the price cache: every watched symbol whose cached record is newer than the
  // one applied last (every one inside the forced window) is applied; the totals go once to
  // the profit/loss handler at the end when anything was applied.
  void HandleBidAskUpdate_Symbol(bool fair);
  void HandleBidAskUpdate_Symbol_ForceUpdate();
  void HandleBidAskUpdate_StartSymbol();
  void HandleBidAskUpdate_StopSymbol();
  // Applies one record at once on the caller's thread.
  void UpdateSymbolProfitLossBidAsk(const tagSYMBOL_PROFITLOSS_BIDASK_RSP* record);

  // The symbols whose bid/ask prices are followed (those of the latest push); a copy.
  std::vector<_RegSymbolInfo> GetWatchListForTesting();

 private:
  bool IsClosing() const { return closing_ && closing_->load(); }
  bool IsHKFSTK() const { return account_type_ == 1 || account_type_ == 4; }
  std::string CurrencyKey() const;
  // (floating, second) of the totals table.
  void Totals(bool fair, double* floating, double* second);
  static std::vector<RegSymbolInfoWarp> ToWarps(const std::vector<_RegSymbolInfo>& symbols);

  void OnRtn_ClientMarginPositionPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  void HandleClientMarginPositionPush(const tagCLIENT_MARGINPOSITION_PUSH_RSP* push);
  void HandlerAllSymbolPositionSummaryUpdate(const MarketPositionSummaryList::SummaryList& summaries, double floating,
                                             double second, const std::vector<_RegSymbolInfo>& symbols);
  void OnRtnSymbolProfitlossBidAsk(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  void HandleSymbolProfitLossBidAsk(const boost::shared_ptr<SymbolBidAskPrice>& price, bool report);
  void HandleProfitLossBidAskUpdate(const boost::shared_ptr<const SymbolPositionSummary>& summary, double floating,
                                    double second, bool report);
  void TriggerCalTotalPL_For_AccountBalancePane(bool fair);
  // Whether the poll applies `stamp` of `symbol`; records the stamp. Under the lock.
  bool TakeStamp(const std::string& symbol, std::int64_t stamp);

  const std::string account_;
  const korvane_common::MarginAccountTypeType account_type_;
  const std::string currency_;
  const std::string market_;
  AllSummariesHandler all_summaries_handler_;
  SummaryHandler summary_handler_;
  ProfitLossHandler profit_loss_handler_;
  MarketPositionSummaryList summary_list_;
  std::vector<_RegSymbolInfo> watch_list_;
  VistorProxy* const visitor_;
  std::atomic<bool> fair_price_{false};
  CCS lock_;
  std::map<std::string, std::int64_t> time_stamps_;
  std::atomic<bool> stopped_{false};
  const bool ignore_bid_ask_push_;
  std::atomic<bool> forced_{false};
  base::TimeTicks force_start_;
  const Closing closing_;
  bool released_ = false;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_POSITION_MODE_H_
