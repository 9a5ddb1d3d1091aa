// The rebuild of an account's position summaries from a margin-position push of 500
// summaries with one detail each: a summary per item with its detail and settled
// profit/loss, sorted, and the symbols to follow. The baseline builds the same 500
// summaries alone, so the ratio is the list's own share (look-ups, sorting, symbols).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common_api/market_position_summary_list.h"
#include "testsupport/position_records_for_testing.h"

namespace {

constexpr int kSummaries = 500;

boost::shared_ptr<tagCLIENT_MARGINPOSITION_PUSH_RSP> Push() {
  std::vector<testsupport::HeldSymbol> held;
  // Pushed in descending order, so that the sort has work.
  for (int i = kSummaries; i > 0; --i) held.push_back({"RB" + std::to_string(i)});
  return testsupport::MarginPositionPush("A1", held);
}

void BM_SummariesAlone(benchmark::State& state) {
  const auto push = Push();
  for (auto _ : state) {
    std::vector<boost::shared_ptr<SymbolPositionSummary>> summaries;
    for (int i = 0; i < push->SummaryCount; ++i) {
      boost::shared_ptr<SymbolPositionSummary> summary(new SymbolPositionSummary());
      summary->SetSummaryData(&push->Summaries[i]);
      summary->AddPositionDetail(&push->Positions[i]);
      summaries.push_back(summary);
    }
    benchmark::DoNotOptimize(summaries);
  }
}
BENCHMARK(BM_SummariesAlone)->Unit(benchmark::kMicrosecond);

void BM_RebuildFromFiveHundredSummaryPush(benchmark::State& state) {
  MarketPositionSummaryList list(testsupport::DefaultDetailsForTesting::Make(), korvane_common::MARGIN_HK_FUTURES_HKD,
                                 "HKD");
  const auto push = Push();
  for (auto _ : state) {
    MarketPositionSummaryList::SummaryList summaries;
    std::vector<_RegSymbolInfo> symbols;
    list.RebuildFromPush(push.get(), &summaries, &symbols);
    benchmark::DoNotOptimize(symbols);
  }
}
BENCHMARK(BM_RebuildFromFiveHundredSummaryPush)->Unit(benchmark::kMicrosecond);

}  // namespace
