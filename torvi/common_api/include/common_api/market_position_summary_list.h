// MarketPositionSummaryList: the position summaries of one account, margin account type and
// currency, rebuilt whole from every margin-position push, revalued one summary at a time by
// profit/loss bid/ask prices, and the account's profit/loss totals over them.
//
// Every operation holds the list's lock, so that a push's rebuild on the UI thread and a
// poll's replacement on the account library's polling thread never overlap; summaries are
// replaced, never changed, so a reader's summary stays as it was.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_POSITION_SUMMARY_LIST_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_POSITION_SUMMARY_LIST_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/symbol_position_summary.h"
#include "torviapi/ccs.h"
#include "torviapi/context/symbol_detail_provider.h"
#include "torviapi/df_requests.h"

class MarketPositionSummaryList {
 public:
  using SummaryList = std::vector<boost::shared_ptr<SymbolPositionSummary>>;

  MarketPositionSummaryList(boost::shared_ptr<SymbolDetailProvider> provider,
                            korvane_common::MarginAccountTypeType type, std::string currency);
  MarketPositionSummaryList(const MarketPositionSummaryList&) = delete;
  MarketPositionSummaryList& operator=(const MarketPositionSummaryList&) = delete;

  // The list becomes the push's summaries (a null push changes nothing), ascending by
  // symbol, which `summaries` and `symbols` (may be null) receive.
  void RebuildFromPush(const tagCLIENT_MARGINPOSITION_PUSH_RSP* push, SummaryList* summaries,
                       std::vector<_RegSymbolInfo>* symbols);
  // Replaces the symbol's summary by a clone revalued at `price`; the clone, or an empty
  // pointer when no summary has the symbol.
  boost::shared_ptr<const SymbolPositionSummary> ApplyBidAsk(const boost::shared_ptr<SymbolBidAskPrice>& price);

  double TotalFloatingProfitLoss();
  double TotalFloatingProfitLossFairPrice();
  double TotalTodayProfitLoss();
  double TotalTodayProfitLossFairPrice();
  double TotalOptionsValue();

 private:
  template <class Figure>
  double Total(Figure figure);

  const boost::shared_ptr<SymbolDetailProvider> provider_;
  SummaryList summaries_;
  const korvane_common::MarginAccountTypeType account_type_;
  const std::string currency_;
  CCS lock_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_MARKET_POSITION_SUMMARY_LIST_H_
