// One poll of a market position mode watching 500 symbols whose cached profit/loss prices
// all changed: the cache reads, the replacement of every summary by its revalued clone and
// the account's totals. The baseline is the same cache updates and reads alone, so the
// ratio is the mode's own cost per poll.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common_api/market_position_mode.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/price_cache_profit_loss.h"

namespace {

constexpr int kSymbols = 500;

std::vector<std::string> Symbols() {
  std::vector<std::string> symbols;
  for (int i = 0; i < kSymbols; ++i) symbols.push_back("PB" + std::to_string(i));
  return symbols;
}

// Every symbol's price changes, with a newer stamp than the last round's.
void ChangePrices(const std::vector<std::string>& symbols, int round) {
  for (const std::string& symbol : symbols) {
    CSymbolProfitLossBidAsk::GetInstance()->UpdateProfitLossBidAsk(
        testsupport::BidAsk(symbol, 100 + round % 5, 101 + round % 5, std::to_string(round)));
  }
}

void BM_CacheReadsOnly(benchmark::State& state) {
  const std::vector<std::string> symbols = Symbols();
  int round = 0;
  for (auto _ : state) {
    ChangePrices(symbols, ++round);
    for (const std::string& symbol : symbols) {
      boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> record;
      CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAskPtr(symbol, record);
      benchmark::DoNotOptimize(record);
    }
  }
}
BENCHMARK(BM_CacheReadsOnly)->Unit(benchmark::kMicrosecond);

void BM_PollOfFiveHundredChangedSymbols(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  VistorProxy visitor;
  boost::shared_ptr<MarketPositionMode> mode(
      new MarketPositionMode(&visitor, testsupport::DefaultDetailsForTesting::Make(), "HKF", "A1",
                             korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", false));
  double totals = 0;
  mode->SetSymbolPositionProfitLossUpdateHandler([&](double floating, double) { totals += floating; });
  mode->Reg();
  const std::vector<std::string> symbols = Symbols();
  std::vector<testsupport::HeldSymbol> held;
  for (const std::string& symbol : symbols) held.push_back({symbol});
  delegate.broadcasts.Deliver("RegClientMarginPositionPush", "A1|0|HKD", testsupport::MarginPositionPush("A1", held));
  if (mode->GetWatchListForTesting().size() != symbols.size()) state.SkipWithError("the push was not applied");
  int round = 0;
  for (auto _ : state) {
    ChangePrices(symbols, ++round);
    mode->HandleBidAskUpdate_Symbol(false);
  }
  benchmark::DoNotOptimize(totals);
  mode->Release();
}
BENCHMARK(BM_PollOfFiveHundredChangedSymbols)->Unit(benchmark::kMicrosecond);

}  // namespace
