// CSymbolProfitLossBidAsk: the process-wide cache of the last profit/loss bid/ask push (type
// 22) of every symbol, keyed by its BroadcastSymbol.
//
// The broadcast delivery stores each push here on its thread before the subscribers run;
// panes and models read copies on theirs. Readers take no lock: the map is a concurrent one
// and each entry's pointer is swapped atomically, so a read never waits for a push and sees
// either the previous record or the new one. The stored record is shared with the push's
// subscribers and never changed.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_PROFIT_LOSS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_PROFIT_LOSS_H_

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/df_push_records.h"

template <class Record>
class CSymbolPriceStore;

class CSymbolProfitLossBidAsk {
 public:
  // The one instance, made on first use (thread-safe) and destroyed at process exit.
  static CSymbolProfitLossBidAsk* GetInstance();

  CSymbolProfitLossBidAsk(const CSymbolProfitLossBidAsk&) = delete;
  CSymbolProfitLossBidAsk& operator=(const CSymbolProfitLossBidAsk&) = delete;

  // Replaces the symbol's record; a null record, or one whose Count is 0 or less, is
  // ignored.
  void UpdateProfitLossBidAsk(boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> record);
  // A new copy of the symbol's record into `record`; left as it was when the symbol has
  // none.
  void GetProfitLossBidAskPtr(const std::string& symbol, boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP>& record);
  // The stored record itself (shared, not copied: never change it), or an empty pointer.
  boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> GetProfitLossBidAsk(std::string symbol);

 private:
  CSymbolProfitLossBidAsk();
  ~CSymbolProfitLossBidAsk();

  std::unique_ptr<CSymbolPriceStore<tagSYMBOL_PROFITLOSS_BIDASK_RSP>> store_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_PROFIT_LOSS_H_
