// The price-cache step of a push delivery: which push types the caches keep, and where.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_UPDATE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_UPDATE_H_

#include <boost/shared_ptr.hpp>

struct BasePushRespond;

// Stores a market-data record in its cache by its BroadcastType: 5 and 44 in
// CSymbolPriceDepth, 7 in CSymbolPriceBidAsk, 9 in CSymbolPriceInfo, 22 in
// CSymbolProfitLossBidAsk, 39 in CSymbolPriceOptionsStat. Any other type, or a null record,
// is left alone, as is a record that is not of the class its type names. The record is
// shared, not copied. Any thread.
void UpdatePriceCaches(const boost::shared_ptr<BasePushRespond>& record);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_UPDATE_H_
