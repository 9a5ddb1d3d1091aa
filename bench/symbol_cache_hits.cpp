// Look-ups answered from the symbol-detail cache (GetSymboldetailDB) by one and by four
// threads at once, against the baseline of the bare concurrent hash map's find of the same
// codes: the cost of the eviction guard and of the atomic read of the shared record.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tbb/concurrent_unordered_map.h>
#include <boost/make_shared.hpp>

#include "common_api/symbol_cache.h"
#include "symbol_records_for_benchmark.h"

namespace {

constexpr std::size_t kRecords = 100000;

const std::vector<std::string>& Codes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < kRecords; ++i) all.push_back(SymbolCodeForBenchmark(i));
    return all;
  }();
  return codes;
}

SymbolCache& Cache() { return LoadedSymbolCacheForBenchmark(kRecords); }

using RawMap = tbb::concurrent_unordered_map<std::string, boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>>;

RawMap& Raw() {
  static RawMap* map = [] {
    auto* made = new RawMap(kRecords);
    for (const auto& record : SymbolRecordsForBenchmark(kRecords))
      made->emplace(record.Symbol, boost::make_shared<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>(record));
    return made;
  }();
  return *map;
}

void BM_CacheHits(benchmark::State& state) {
  SymbolCache& cache = Cache();
  const std::vector<std::string>& codes = Codes();
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 7919;
  for (auto _ : state) benchmark::DoNotOptimize(cache.GetSymboldetailDB(codes[i++ % kRecords].c_str()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CacheHits)->Threads(1)->Threads(4)->UseRealTime();

void BM_RawConcurrentMapFindBaseline(benchmark::State& state) {
  RawMap& map = Raw();
  const std::vector<std::string>& codes = Codes();
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 7919;
  for (auto _ : state) {
    const auto found = map.find(codes[i++ % kRecords]);
    benchmark::DoNotOptimize(found->second);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RawConcurrentMapFindBaseline)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
