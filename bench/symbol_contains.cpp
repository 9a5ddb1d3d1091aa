// The symbol search (SymbolContains) over a cache of 300,000 symbols for typed texts of 1, 2
// and 3 characters, scanning it whole (no limit reached) and stopping at a search box's
// limit of 50, against the baseline of a serial scan of the codes with the same match.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common_api/symbol_cache.h"
#include "symbol_records_for_benchmark.h"

namespace {

constexpr std::size_t kRecords = 300000;
// Typed texts of 1, 2 and 3 characters, by their length.
const char* const kTexts[] = {"", "7", "77", "777"};

SymbolCache& Cache() { return LoadedSymbolCacheForBenchmark(kRecords); }

void BM_SymbolContains(benchmark::State& state) {
  const std::string text = kTexts[state.range(0)];
  const int limit = static_cast<int>(state.range(1));
  for (auto _ : state) {
    SymbolCache::SymbolDetailMap found;
    Cache().SymbolContains(false, text, limit, false, found);
    benchmark::DoNotOptimize(found.size());
  }
}
BENCHMARK(BM_SymbolContains)
    ->ArgsProduct({{1, 2, 3}, {INT_MAX, 50}})
    ->ArgNames({"chars", "limit"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

bool ContainsIgnoringCase(const std::string& code, const std::string& text) {
  return std::search(code.begin(), code.end(), text.begin(), text.end(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
         }) != code.end();
}

void BM_SerialScanBaseline(benchmark::State& state) {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < kRecords; ++i) all.push_back(SymbolCodeForBenchmark(i));
    return all;
  }();
  const std::string text = kTexts[state.range(0)];
  for (auto _ : state) {
    std::size_t found = 0;
    for (const std::string& code : codes) found += ContainsIgnoringCase(code, text) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SerialScanBaseline)->DenseRange(1, 3)->ArgName("chars")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
