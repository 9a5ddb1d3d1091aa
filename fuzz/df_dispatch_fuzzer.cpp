// The data-feed session's received documents: one input is one text, handed to the API
// object's dispatch with its reply and push parsers. Each push then takes the path a
// delivery takes through the price caches: stored by its type, and read back as the copy a
// pane gets, which must match what was stored. Replies are freed on arrival.
#include <boost/shared_ptr.hpp>
#include <cstring>
#include <string>

#include "df_api_impl.h"
#include "fuzz_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_spi.h"
#include "torviapi/error_rsp.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/price_cache_options_stat.h"
#include "torviapi/price_cache_profit_loss.h"
#include "torviapi/price_cache_update.h"
#include "torviapi/reference_no_type.h"

namespace {

std::string SymbolOf(const char (&field)[50]) { return std::string(field, strnlen(field, 50)); }

// The key a cache files a record under.
template <class Record>
std::string KeyOf(const Record& record) {
  return SymbolOf(record.BroadcastSymbol);
}
std::string KeyOf(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& record) {
  return CSymbolPriceOptionsStat::OptionsStatKey(record);
}

// The copy a pane reads back is a copy of the record just stored, when the cache kept it.
// Returns the key, or "" when the push is not of the cache's record class.
template <class Record, class Cache>
std::string CheckCopy(const BasePushRespond& push, Cache* cache,
                      void (Cache::*get)(const std::string&, boost::shared_ptr<Record>&)) {
  const auto* stored = dynamic_cast<const Record*>(&push);
  if (!stored) return std::string();
  const std::string key = KeyOf(*stored);
  boost::shared_ptr<Record> copy;
  (cache->*get)(key, copy);
  if (copy) {
    FUZZ_CHECK(copy.get() != stored);
    FUZZ_CHECK(std::strncmp(copy->BroadcastSymbol, stored->BroadcastSymbol, 50) == 0);
    FUZZ_CHECK(copy->Count == stored->Count);
  }
  return key;
}

void ReadBack(const BasePushRespond& push) {
  if (push.Count <= 0) return;
  switch (push.BroadcastType) {
    case BT_SYMBOL_PRICEDEPTH:
    case BT_SYMBOL_PRICEDEPTH_V2:
      CheckCopy(push, CSymbolPriceDepth::GetInstance(), &CSymbolPriceDepth::GetPriceDepthPtr);
      break;
    case BT_SYMBOL_PRICEINFO_BIDASK: {
      CSymbolPriceBidAsk* cache = CSymbolPriceBidAsk::GetInstance();
      // Removed again where the cache can, so that a long run does not fill it.
      cache->DeletePriceInfoBidAsk(CheckCopy(push, cache, &CSymbolPriceBidAsk::GetPriceInfoBidAskPtr));
      break;
    }
    case BT_SYMBOL_PRICEINFO_PRICE: {
      CSymbolPriceInfo* cache = CSymbolPriceInfo::GetInstance();
      cache->DeletePriceInfoPrice(CheckCopy(push, cache, &CSymbolPriceInfo::GetPriceInfoPricePtr));
      break;
    }
    case BT_SYMBOL_PROFITLOSS_BIDASK:
      CheckCopy(push, CSymbolProfitLossBidAsk::GetInstance(), &CSymbolProfitLossBidAsk::GetProfitLossBidAskPtr);
      break;
    case BT_CLIENT_SYMBOL_OPTIONS_STAT:
      CheckCopy(push, CSymbolPriceOptionsStat::GetInstance(), &CSymbolPriceOptionsStat::GetOptionsStatPtr);
      break;
    default:
      break;
  }
}

class CachingSpi : public CTorviDFSpi {
 public:
  void OnSpiReserved(int) override {}
  void OnDisconnected() override {}
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override {
    delete rsp;
    delete error;
  }
  void OnPushHandle(unsigned char type, BasePushRespond* raw) override {
    const boost::shared_ptr<BasePushRespond> push(raw);
    FUZZ_CHECK(push);
    FUZZ_CHECK(push->BroadcastType == type);
    UpdatePriceCaches(push);
    ReadBack(*push);
  }
  void SendXml(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  static CachingSpi spi;
  static CTorviDFApi::Impl* api = [] {
    auto* impl = new CTorviDFApi::Impl;
    impl->RegisterTorviSpi(&spi);
    return impl;
  }();
  api->HandleReadXml(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
