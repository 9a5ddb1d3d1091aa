// GlobalFuturesMarketPositionMode: the global futures positions of one account, one
// MarketPositionMode per currency of the system's currency list (market "NHK", margin
// account type 2). It keeps the latest summaries of every currency and forwards the inner
// modes' notifications with the account type and the currency.
//
// Threads: Reg, the currency list's reply and Release on the owner's thread; the inner
// modes report on the UI thread (pushes) and on the account library's polling thread
// (polls). The lock (re-entrant) guards the modes, the summaries and the handlers, and is
// held while a handler runs, so none runs once Release has returned. An unset handler does
// nothing.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_GLOBAL_FUTURES_MARKET_POSITION_MODE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_GLOBAL_FUTURES_MARKET_POSITION_MODE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_api/market_position_mode.h"
#include "torviapi/context/context_api_session.h"

class GlobalFuturesMarketPositionMode {
 public:
  using SummaryVector = MarketPositionMode::SummaryVector;
  using AllSummariesHandler =
      boost::function<void(korvane_common::MarginAccountTypeType, std::string currency, SummaryVector)>;
  using SummaryHandler =
      boost::function<void(korvane_common::MarginAccountTypeType, boost::shared_ptr<const SymbolPositionSummary>)>;
  using ProfitLossHandler = boost::function<void(korvane_common::MarginAccountTypeType, std::string currency,
                                                 double floating, double second)>;

  GlobalFuturesMarketPositionMode(VistorProxy* visitor, const std::string& account);
  GlobalFuturesMarketPositionMode(const GlobalFuturesMarketPositionMode&) = delete;
  GlobalFuturesMarketPositionMode& operator=(const GlobalFuturesMarketPositionMode&) = delete;
  // Drops a currency list still on its way.
  ~GlobalFuturesMarketPositionMode();

  void SetAllSymbolPositionSummaryUpdateHandler(AllSummariesHandler handler);
  void SetSymbolPositionSummaryUpdateHander(SummaryHandler handler);
  void SetSymbolPositionProfitLossUpdateHandler(ProfitLossHandler handler);
  // Asks for the system's currency list; its reply comes on this thread.
  void Reg();
  // Releases every inner mode; none of them reaches a handler of this object afterwards.
  void Release();
  std::vector<boost::shared_ptr<MarketPositionMode>> GetPosModes() const;
  void GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }

 private:
  void HandleSystemCurrencyList(boost::shared_ptr<const std::vector<std::string>> currencies);
  void SetMarketPositionModeHandlers(const boost::shared_ptr<MarketPositionMode>& mode, const std::string& currency);
  void HandleAllSymbolPositionSummaryUpdate(const std::string& currency, const SummaryVector& summaries);
  void HandleSingleSymbolPositionSummaryUpdate(const std::string& currency,
                                               const boost::shared_ptr<const SymbolPositionSummary>& summary);
  void HandleProfitLoss(const std::string& currency, double floating, double second);

  std::vector<boost::shared_ptr<MarketPositionMode>> modes_;
  const std::string account_;
  std::map<std::string, SummaryVector> summaries_;
  AllSummariesHandler all_summaries_handler_;
  SummaryHandler summary_handler_;
  ProfitLossHandler profit_loss_handler_;
  VistorProxy* const visitor_;
  // Shared with the inner modes' handlers, which may outlive this object: its lock, and
  // whether the object is still there.
  struct Guard {
    CCS lock;
    bool alive = true;
  };
  const std::shared_ptr<Guard> guard_ = std::make_shared<Guard>();
  std::unique_ptr<ContextAPISession> session_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_GLOBAL_FUTURES_MARKET_POSITION_MODE_H_
