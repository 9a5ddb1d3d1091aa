// Filling the symbol-detail cache with 300,000 records (LoadSymbolDetailIntoTempMap, in
// parallel, replacing what a previous round stored), against the baseline of a serial
// fill of a plain hash map with the same shared copies.
#include <memory>
#include <string>
#include <unordered_map>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "common_api/symbol_cache.h"
#include "symbol_records_for_benchmark.h"

namespace {

constexpr std::size_t kRecords = 300000;

const std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& Records() {
  static const auto records = SymbolRecordsForBenchmark(kRecords);
  return records;
}

void BM_LoadSymbolDetailIntoTempMap(benchmark::State& state) {
  SymbolCache cache;
  for (auto _ : state) cache.LoadSymbolDetailIntoTempMap(Records());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecords));
}
BENCHMARK(BM_LoadSymbolDetailIntoTempMap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SerialHashMapFillBaseline(benchmark::State& state) {
  std::unordered_map<std::string, boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>> map(kRecords);
  for (auto _ : state) {
    for (const auto& record : Records())
      map[record.Symbol] = boost::make_shared<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>(record);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecords));
}
BENCHMARK(BM_SerialHashMapFillBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
