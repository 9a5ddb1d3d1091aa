// Price pushes per second, from the received XML text to an updated cache entry: the
// data-feed dispatch, the SYMBOL_PRICEINFO_PRICE parser and the delivery's cache step, for a
// rotating set of symbols. Beside it, pugixml parsing the same documents alone, and a quote
// row's copy out of the cache.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/df_api.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_spi.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/reference_no_type.h"

namespace {

constexpr int kSymbols = 512;

std::string SymbolName(int index) { return "HSI" + std::to_string(10000 + index) + "Z4"; }

const std::vector<std::string>& Pushes() {
  static const std::vector<std::string> documents = [] {
    std::vector<std::string> texts;
    for (int i = 0; i < kSymbols; ++i) {
      texts.push_back(
          "<TASKREPLY><MESSAGE Type=\"DFReqReply\"><ANSWER API=\"SYMBOL_PRICEINFO_PRICE\" "
          "Action=\"1\" BroadcastSymbol=\"" +
          SymbolName(i) + "\" TimeStamp=\"2024-12-16 10:15:30.125\" LastPrice=\"" + std::to_string(19800 + i) +
          "\" LastQty=\"3\" HighPrice=\"19950\" LowPrice=\"19700\" OpenPrice=\"19750\" "
          "Volume=\"125000\" EquPrice=\"\" OpenBalance=\"54321\" PrevClosePrice=\"19720\" "
          "NoPrevClose=\"0\"/></MESSAGE></TASKREPLY>");
    }
    return texts;
  }();
  return documents;
}

// The client module's callback object as far as the cache: the broadcast delivery of each
// push, with no subscriber, which stores it in its cache.
// One push by each path is a function of its own, kept out of line so that instruction
// counts can be taken of it alone (valgrind --tool=callgrind --toggle-collect='*PassThrough*').
[[gnu::noinline]] void PassThroughApi(CTorviDFApi* api, const std::string& push) { api->HandleReadXml(push); }

[[gnu::noinline]] void PassThroughPugixml(const std::string& push) {
  pugi::xml_document document;
  benchmark::DoNotOptimize(document.load_buffer(push.data(), push.size()));
}

class CacheOnlySpi : public CTorviDFSpi {
 public:
  void OnSpiReserved(int) override {}
  void OnDisconnected() override {}
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp*) override { delete rsp; }
  void OnPushHandle(unsigned char, BasePushRespond* push) override {
    CBroadcastRtnTask({}, boost::shared_ptr<BasePushRespond>(push)).Run();
  }
  void SendXml(const std::string&) override {}
};

void BM_PricePushToCache(benchmark::State& state) {
  CacheOnlySpi spi;
  CTorviDFApi* api = CTorviDFApi::CreateTorviApi();
  api->RegisterTorviSpi(&spi);
  const std::vector<std::string>& pushes = Pushes();
  size_t next = 0;
  for (auto _ : state) {
    PassThroughApi(api, pushes[next]);
    next = (next + 1) % pushes.size();
  }
  state.SetItemsProcessed(state.iterations());
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> check;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(SymbolName(0), check);
  if (!check) state.SkipWithError("the pushes did not reach the cache");
  api->Release();
}
BENCHMARK(BM_PricePushToCache);

void BM_PugixmlParseOnly(benchmark::State& state) {
  const std::vector<std::string>& pushes = Pushes();
  size_t next = 0;
  for (auto _ : state) {
    PassThroughPugixml(pushes[next]);
    next = (next + 1) % pushes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PugixmlParseOnly);

// What a quote row pays per redraw: one copy out of a filled cache.
void BM_PriceCacheCopyOut(benchmark::State& state) {
  CacheOnlySpi spi;
  CTorviDFApi* api = CTorviDFApi::CreateTorviApi();
  api->RegisterTorviSpi(&spi);
  for (const std::string& text : Pushes()) api->HandleReadXml(text);
  api->Release();
  std::vector<std::string> symbols;
  for (int i = 0; i < kSymbols; ++i) symbols.push_back(SymbolName(i));
  size_t next = 0;
  for (auto _ : state) {
    boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> copy;
    CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbols[next], copy);
    benchmark::DoNotOptimize(copy.get());
    next = (next + 1) % symbols.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PriceCacheCopyOut)->ThreadRange(1, 4);

}  // namespace
