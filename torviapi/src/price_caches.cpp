// The four symbol price caches and the cache step of a push delivery.
#include <typeinfo>

#include <boost/pointer_cast.hpp>

#include "price_cache_symbol_store.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/price_cache_options_stat.h"
#include "torviapi/price_cache_profit_loss.h"
#include "torviapi/price_cache_update.h"

// --- CSymbolPriceDepth --------------------------------------------------------------

CSymbolPriceDepth::CSymbolPriceDepth()
    : store_(std::make_unique<CSymbolPriceStore<tagSYMBOL_PRICEDEPTH_RSP>>(kSymbolPriceBuckets)) {}
CSymbolPriceDepth::~CSymbolPriceDepth() = default;

// static
CSymbolPriceDepth* CSymbolPriceDepth::GetInstance() {
  static CSymbolPriceDepth instance;
  return &instance;
}

void CSymbolPriceDepth::UpdatePriceDepth(boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> record) {
  store_->Update(std::move(record));
}

void CSymbolPriceDepth::GetPriceDepthPtr(const std::string& symbol,
                                         boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP>& record) {
  store_->CopyOut(symbol, record);
}

// --- CSymbolPriceBidAsk -------------------------------------------------------------

CSymbolPriceBidAsk::CSymbolPriceBidAsk()
    : store_(std::make_unique<CSymbolPriceStore<tagSYMBOL_PRICEINFO_BIDASK_RSP>>(kSymbolPriceBuckets)) {}
CSymbolPriceBidAsk::~CSymbolPriceBidAsk() = default;

// static
CSymbolPriceBidAsk* CSymbolPriceBidAsk::GetInstance() {
  static CSymbolPriceBidAsk instance;
  return &instance;
}

void CSymbolPriceBidAsk::UpdatePriceInfoBidAsk(boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> record) {
  store_->Update(std::move(record));
}

void CSymbolPriceBidAsk::GetPriceInfoBidAskPtr(const std::string& symbol,
                                               boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP>& record) {
  store_->CopyOut(symbol, record);
}

void CSymbolPriceBidAsk::DeletePriceInfoBidAsk(std::string symbol) { store_->Remove(symbol); }

// --- CSymbolPriceInfo ---------------------------------------------------------------

CSymbolPriceInfo::CSymbolPriceInfo()
    : store_(std::make_unique<CSymbolPriceStore<tagSYMBOL_PRICEINFO_PRICE_RSP>>(kSymbolPriceInfoBuckets)) {}
CSymbolPriceInfo::~CSymbolPriceInfo() = default;

// static
CSymbolPriceInfo* CSymbolPriceInfo::GetInstance() {
  static CSymbolPriceInfo instance;
  return &instance;
}

void CSymbolPriceInfo::UpdatePriceInfoPrice(boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> record) {
  store_->Update(std::move(record));
}

void CSymbolPriceInfo::GetPriceInfoPricePtr(const std::string& symbol,
                                            boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>& record) {
  store_->CopyOut(symbol, record);
}

void CSymbolPriceInfo::DeletePriceInfoPrice(std::string symbol) { store_->Remove(symbol); }

// --- CSymbolProfitLossBidAsk --------------------------------------------------------

CSymbolProfitLossBidAsk::CSymbolProfitLossBidAsk()
    : store_(std::make_unique<CSymbolPriceStore<tagSYMBOL_PROFITLOSS_BIDASK_RSP>>(kSymbolPriceBuckets)) {}
CSymbolProfitLossBidAsk::~CSymbolProfitLossBidAsk() = default;

// static
CSymbolProfitLossBidAsk* CSymbolProfitLossBidAsk::GetInstance() {
  static CSymbolProfitLossBidAsk instance;
  return &instance;
}

void CSymbolProfitLossBidAsk::UpdateProfitLossBidAsk(boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> record) {
  store_->Update(std::move(record));
}

void CSymbolProfitLossBidAsk::GetProfitLossBidAskPtr(const std::string& symbol,
                                                     boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP>& record) {
  store_->CopyOut(symbol, record);
}

boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> CSymbolProfitLossBidAsk::GetProfitLossBidAsk(std::string symbol) {
  return store_->Find(symbol);
}

// --- The cache step ---------------------------------------------------------------

namespace {

// The record as `Record`, or empty when it is not one. A record of exactly that class (what
// the push parsers make) is told by its type alone, without the search of the class
// hierarchy that a dynamic cast makes on every push.
template <class Record>
boost::shared_ptr<Record> PriceCacheRecordAs(const boost::shared_ptr<BasePushRespond>& record) {
  const BasePushRespond& object = *record;
  if (typeid(object) == typeid(Record)) return boost::static_pointer_cast<Record>(record);
  return boost::dynamic_pointer_cast<Record>(record);
}

}  // namespace

void UpdatePriceCaches(const boost::shared_ptr<BasePushRespond>& record) {
  if (!record) return;
  // Checked casts: a record whose class is not the one its type ID names is not stored,
  // since a cache reader would copy it as that class.
  switch (record->BroadcastType) {
    case BT_SYMBOL_PRICEDEPTH:
    case BT_SYMBOL_PRICEDEPTH_V2:
      CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(PriceCacheRecordAs<tagSYMBOL_PRICEDEPTH_RSP>(record));
      break;
    case BT_SYMBOL_PRICEINFO_BIDASK:
      CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(
          PriceCacheRecordAs<tagSYMBOL_PRICEINFO_BIDASK_RSP>(record));
      break;
    case BT_SYMBOL_PRICEINFO_PRICE:
      CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(PriceCacheRecordAs<tagSYMBOL_PRICEINFO_PRICE_RSP>(record));
      break;
    case BT_SYMBOL_PROFITLOSS_BIDASK:
      CSymbolProfitLossBidAsk::GetInstance()->UpdateProfitLossBidAsk(
          PriceCacheRecordAs<tagSYMBOL_PROFITLOSS_BIDASK_RSP>(record));
      break;
    case BT_CLIENT_SYMBOL_OPTIONS_STAT:
      CSymbolPriceOptionsStat::GetInstance()->UpdateOptionsStat(
          PriceCacheRecordAs<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>(record));
      break;
    default:
      break;
  }
}
