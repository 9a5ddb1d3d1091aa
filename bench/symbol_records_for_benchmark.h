// The synthetic symbol records the symbol-cache benchmarks share: as many futures as asked,
// codes "S000000", "S000001", ..., every one a full record; and a cache loaded with them.

#ifndef BENCH_SYMBOL_RECORDS_FOR_BENCHMARK_H_
#define BENCH_SYMBOL_RECORDS_FOR_BENCHMARK_H_

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/symbol_cache.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

inline std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> SymbolRecordsForBenchmark(std::size_t count) {
  std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> records(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(records[i].Symbol, sizeof(records[i].Symbol), "S%06zu", i);
    std::strcpy(records[i].Exchange, "HKF");
    std::strcpy(records[i].Class, "HSI");
    std::strcpy(records[i].StatusFlag, "00001010000000000000");
    std::strcpy(records[i].ExpiryDate, "20240228");
  }
  return records;
}

// A symbol cache of the process holding `count` such records; made on first use and kept.
inline SymbolCache& LoadedSymbolCacheForBenchmark(std::size_t count) {
  static SymbolCache* cache = [count] {
    auto* made = new SymbolCache;
    made->LoadSymbolDetailIntoTempMap(SymbolRecordsForBenchmark(count));
    return made;
  }();
  return *cache;
}

inline std::string SymbolCodeForBenchmark(std::size_t index) {
  char code[16];
  std::snprintf(code, sizeof(code), "S%06zu", index);
  return code;
}

#endif  // BENCH_SYMBOL_RECORDS_FOR_BENCHMARK_H_
