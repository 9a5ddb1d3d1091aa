// What the option chain's benchmarks share: a chain of calls and puts by strike from a
// provider of their own, loaded into a document with no views, whose model sends nothing.

#ifndef BENCH_OPTION_CHAIN_FOR_BENCHMARK_H_
#define BENCH_OPTION_CHAIN_FOR_BENCHMARK_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/comm_data.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/options_price_model.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/context/symbol_detail_provider.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace option_chain_bench {

inline constexpr const char* kClass = "BOC";

inline std::string SeriesName(bool put, int strike) {
  return std::string(put ? "BOP" : "BOC") + std::to_string(10000 + strike);
}

inline boost::shared_ptr<const SymbolDetail> Series(bool put, int strike) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  testsupport::PutText(record.Symbol, SeriesName(put, strike));
  testsupport::PutText(record.Class, kClass);
  testsupport::PutText(record.Exchange, "HKF");
  testsupport::PutText(record.Market, "HKF");
  testsupport::PutText(record.ExpiryDate, "20240328");
  testsupport::PutText(record.StatusFlag, put ? "10000010000000000000" : "10100010000000000000");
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
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetailFromMem(const std::string&,
                                                                                    const std::string&,
                                                                                    const std::string&,
                                                                                    const std::string&) const override {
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

// A chain of `strikes` strikes, a call and a put each, loaded (without the at-the-money
// window) into a document whose work for the UI thread is dropped until a view joins it.
// The recording delegate stands in for the API's broadcasts.
class LoadedChain {
 public:
  explicit LoadedChain(int strikes) : provider_(new ChainProvider) {
    for (int strike = 0; strike < strikes; ++strike) {
      provider_->chain.push_back(Series(false, strike));
      provider_->chain.push_back(Series(true, strike));
    }
    MarketClassCache::ClassItem item;
    testsupport::PutText(item.Class, kClass);
    testsupport::PutText(item.Exchange, "HKF");
    testsupport::PutText(item.Market, "HKF");
    testsupport::PutText(item.StatusFlag, "1010");
    CCommData::GetInstance()->AddSymbolClass(&item);
    document.m_bAutoDelete = FALSE;
    document.SetFrame(&frame_);
    document.SetPoster([](boost::function<void()>) {});
    const boost::shared_ptr<ChainProvider> provider = provider_;
    document.SetModelMaker([provider](void* visitor) {
      auto model = OptionsPriceModel::Create(visitor, provider);
      model->SetRequestSender([](const boost::shared_ptr<CAPITrait>&) {});
      return model;
    });
  }
  LoadedChain(const LoadedChain&) = delete;
  LoadedChain& operator=(const LoadedChain&) = delete;
  ~LoadedChain() { document.CloseModel(); }

  // Selects the class and its date: the model builds the rows.
  void Load() {
    document.SelectClass(CCommData::GetInstance()->GetClassItem("HKF", kClass, CLASS_CATEGORY_OPTIONS_CALL),
                         u"2024-03");
    bool changed = false;
    document.ChangeDate(u"2024-03", false, &changed, true);
  }

  testsupport::RecordingDelegateForTesting delegate;

 private:
  // Before the document, which outlives neither.
  boost::shared_ptr<ChainProvider> provider_;
  AnyFrame frame_;

 public:
  COptionPriceDocument document;
};

}  // namespace option_chain_bench

#endif  // BENCH_OPTION_CHAIN_FOR_BENCHMARK_H_
