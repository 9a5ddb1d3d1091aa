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

// The copy read back is of the record just stored, when the cache kept it.
template <class Record>
void CheckCopy(const boost::shared_ptr<Record>& copy, const Record* stored) {
  if (!copy || !stored) return;
  FUZZ_CHECK(copy.get() != stored);
  FUZZ_CHECK(std::strncmp(copy->BroadcastSymbol, stored->BroadcastSymbol, 50) == 0);
  FUZZ_CHECK(copy->Count == stored->Count);
}

void ReadBack(const boost::shared_ptr<BasePushRespond>& push) {
  if (push->Count <= 0) return;
  switch (push->BroadcastType) {
    case BT_SYMBOL_PRICEDEPTH:
    case BT_SYMBOL_PRICEDEPTH_V2:
      if (auto* record = dynamic_cast<tagSYMBOL_PRICEDEPTH_RSP*>(push.get())) {
        boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> copy;
        CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr(SymbolOf(record->BroadcastSymbol), copy);
        CheckCopy(copy, record);
      }
      break;
    case BT_SYMBOL_PRICEINFO_BIDASK:
      if (auto* record = dynamic_cast<tagSYMBOL_PRICEINFO_BIDASK_RSP*>(push.get())) {
        boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> copy;
        CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr(SymbolOf(record->BroadcastSymbol), copy);
        CheckCopy(copy, record);
        CSymbolPriceBidAsk::GetInstance()->DeletePriceInfoBidAsk(SymbolOf(record->BroadcastSymbol));
      }
      break;
    case BT_SYMBOL_PRICEINFO_PRICE:
      if (auto* record = dynamic_cast<tagSYMBOL_PRICEINFO_PRICE_RSP*>(push.get())) {
        boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> copy;
        CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(SymbolOf(record->BroadcastSymbol), copy);
        CheckCopy(copy, record);
        CSymbolPriceInfo::GetInstance()->DeletePriceInfoPrice(SymbolOf(record->BroadcastSymbol));
      }
      break;
    case BT_SYMBOL_PROFITLOSS_BIDASK:
      if (auto* record = dynamic_cast<tagSYMBOL_PROFITLOSS_BIDASK_RSP*>(push.get())) {
        boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> copy;
        CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAskPtr(SymbolOf(record->BroadcastSymbol), copy);
        CheckCopy(copy, record);
      }
      break;
    case BT_CLIENT_SYMBOL_OPTIONS_STAT:
      if (auto* record = dynamic_cast<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP*>(push.get())) {
        boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> copy;
        CSymbolPriceOptionsStat::GetInstance()->GetOptionsStatPtr(
            CSymbolPriceOptionsStat::OptionsStatKey(*record), copy);
        CheckCopy(copy, record);
      }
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
    ReadBack(push);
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
