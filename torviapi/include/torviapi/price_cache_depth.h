// CSymbolPriceDepth: the process-wide cache of the last price-depth push (types 5 and 44; the
// later of the two wins) of every symbol, keyed by its BroadcastSymbol.
//
// The broadcast delivery stores each push here on its thread before the subscribers run;
// panes and models read copies on theirs. Readers take no lock: the map is a concurrent one
// and each entry's pointer is swapped atomically, so a read never waits for a push and sees
// either the previous record or the new one. The stored record is shared with the push's
// subscribers and never changed.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_DEPTH_H_
#define TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_DEPTH_H_

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/df_push_records.h"

template <class Record>
class CSymbolPriceStore;

class CSymbolPriceDepth {
 public:
  // The one instance, made on first use (thread-safe) and destroyed at process exit.
  static CSymbolPriceDepth* GetInstance();

  CSymbolPriceDepth(const CSymbolPriceDepth&) = delete;
  CSymbolPriceDepth& operator=(const CSymbolPriceDepth&) = delete;

  // Replaces the symbol's record; a null record, or one whose Count is 0 or less, is
  // ignored.
  void UpdatePriceDepth(boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> record);
  // A new copy of the symbol's record into `record`; left as it was when the symbol has
  // none.
  void GetPriceDepthPtr(const std::string& symbol, boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP>& record);

 private:
  CSymbolPriceDepth();
  ~CSymbolPriceDepth();

  std::unique_ptr<CSymbolPriceStore<tagSYMBOL_PRICEDEPTH_RSP>> store_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_DEPTH_H_
