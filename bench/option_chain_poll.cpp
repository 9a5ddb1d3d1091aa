// The option chain's price poll.
//
// One pass over a chain of 200 series (100 strikes, a call and a put each) whose price and
// bid/ask records all changed since the last pass, into the model's rows and the document's
// (BM_PollPassOfTwoHundredChangedSeries), beside reading the same 400 records from the price
// caches alone (BM_ReadingTheFourHundredCacheRecords): the ratio is what the pass adds to the
// reads it cannot avoid. The caches are updated outside the timed part of each iteration.
#include <atomic>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/shared_ptr.hpp>

#include "common_api/comm_data.h"
#include "option_chain_for_benchmark.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_poll.h"
#include "quoteboard/options_price_model.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/context/symbol_detail_provider.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"

namespace {

using namespace option_chain_bench;
using testsupport::PutText;

constexpr int kStrikes = 100;

std::atomic<long long> g_stamp{1};

std::vector<std::string> AllSeries() {
  std::vector<std::string> names;
  for (int strike = 0; strike < kStrikes; ++strike) {
    names.push_back(SeriesName(false, strike));
    names.push_back(SeriesName(true, strike));
  }
  return names;
}

void ChangeAll(const std::vector<std::string>& names, int round) {
  for (const std::string& name : names) {
    const std::string stamp = std::to_string(g_stamp++);
    auto price = boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>(new tagSYMBOL_PRICEINFO_PRICE_RSP);
    PutText(price->BroadcastSymbol, name);
    PutText(price->TimeStamp, stamp);
    price->Count = 1;
    price->LastPrice = 100 + round % 17;
    price->HighPrice = 120;
    price->LowPrice = 90;
    price->Volume = 1000 + round;
    price->PrevClosePrice = 99;
    price->OpenBalance = 5000;
    CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(price);
    auto bidask = boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP>(new tagSYMBOL_PRICEINFO_BIDASK_RSP);
    PutText(bidask->BroadcastSymbol, name);
    PutText(bidask->TimeStamp, stamp);
    bidask->Count = 1;
    bidask->BidPremium = 99 + round % 13;
    bidask->AskPremium = 101 + round % 13;
    bidask->BidDemand = 5;
    bidask->AskDemand = 6;
    CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(bidask);
  }
}

void BM_ReadingTheFourHundredCacheRecords(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  const std::vector<std::string> names = AllSeries();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChangeAll(names, ++round);
    state.ResumeTiming();
    for (const std::string& name : names) {
      boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> price;
      CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(name, price);
      boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> bidask;
      CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr(name, bidask);
      benchmark::DoNotOptimize(price);
      benchmark::DoNotOptimize(bidask);
    }
  }
}
BENCHMARK(BM_ReadingTheFourHundredCacheRecords)->Unit(benchmark::kMicrosecond);

void BM_PollPassOfTwoHundredChangedSeries(benchmark::State& state) {
  LoadedChain chain(kStrikes);
  chain.Load();
  COptionPriceDocument& document = chain.document;
  document.SetPollingEnabled(true);
  if (document.GetRowCount() != kStrikes) {
    state.SkipWithError("the chain has not its rows");
    return;
  }
  COptionPricePoll poll(&document);
  const std::vector<std::string> names = AllSeries();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ChangeAll(names, ++round);
    state.ResumeTiming();
    benchmark::DoNotOptimize(poll.RunPass());
  }
}
BENCHMARK(BM_PollPassOfTwoHundredChangedSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
