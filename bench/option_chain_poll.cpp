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

using testsupport::PutText;

constexpr int kStrikes = 100;
constexpr const char* kClass = "BOC";

std::string SeriesName(bool put, int strike) { return std::string(put ? "BOP" : "BOC") + std::to_string(10000 + strike); }

boost::shared_ptr<const SymbolDetail> Series(bool put, int strike) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, SeriesName(put, strike));
  PutText(record.Class, kClass);
  PutText(record.Exchange, "HKF");
  PutText(record.Market, "HKF");
  PutText(record.ExpiryDate, "20240328");
  PutText(record.StatusFlag, put ? "10000010000000000000" : "10100010000000000000");
  record.StrikePrice = 10000 + 100.0 * strike;
  record.DecInPremium = 2;
  record.DecInStrikePrice = 0;
  boost::shared_ptr<SymbolDetail> detail(new SymbolDetail);
  detail->LoadFromRecord(record);
  return detail;
}

class ChainProvider : public SymbolDetailProvider {
 public:
  boost::shared_ptr<const SymbolDetail> GetSymbolDetail(const std::string&) const override {
    return boost::shared_ptr<const SymbolDetail>(new SymbolDetail);
  }
  void GetOptionSymbolDetailsByDate(const std::string&, const std::string&, const std::string&, const std::string&,
                                    std::vector<boost::shared_ptr<const SymbolDetail>>* details) const override {
    *details = chain;
  }
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetail(const std::string&, const std::string&,
                                                                             const std::string&,
                                                                             const std::string&) const override {
    return nullptr;
  }
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetailFromMem(
      const std::string&, const std::string&, const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::vector<boost::shared_ptr<const SymbolDetail>> chain;
};

class AnyFrame : public IOptionChainFrame {
 public:
  bool HasOtherChain(const COptionPriceDocument*, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
};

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
  testsupport::RecordingDelegateForTesting delegate;
  auto provider = boost::shared_ptr<ChainProvider>(new ChainProvider);
  for (int strike = 0; strike < kStrikes; ++strike) {
    provider->chain.push_back(Series(false, strike));
    provider->chain.push_back(Series(true, strike));
  }
  MarketClassCache::ClassItem item;
  PutText(item.Class, kClass);
  PutText(item.Exchange, "HKF");
  PutText(item.Market, "HKF");
  PutText(item.StatusFlag, "1010");
  CCommData::GetInstance()->AddSymbolClass(&item);
  const auto* chain_class = CCommData::GetInstance()->GetClassItem("HKF", kClass, CLASS_CATEGORY_OPTIONS_CALL);
  AnyFrame frame;
  COptionPriceDocument document;
  document.m_bAutoDelete = FALSE;
  document.SetFrame(&frame);
  // No views: what would be posted to them is dropped.
  document.SetPoster([](boost::function<void()>) {});
  document.SetModelMaker([provider](void* visitor) {
    auto model = OptionsPriceModel::Create(visitor, provider);
    model->SetRequestSender([](const boost::shared_ptr<CAPITrait>&) {});
    return model;
  });
  document.SelectClass(chain_class, u"2024-03");
  bool changed = false;
  document.ChangeDate(u"2024-03", false, &changed, true);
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
  document.CloseModel();
}
BENCHMARK(BM_PollPassOfTwoHundredChangedSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
