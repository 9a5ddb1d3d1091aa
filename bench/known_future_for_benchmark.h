// The futures an order benchmark's rows are of, made known to the data cache as a signed-on
// terminal's symbols are: in its symbol map and in the detail cache the post-logon loader
// fills. A symbol the cache lacked would be looked for in the symbol database at every cell.
// UI thread, before the rows are loaded.

#ifndef BENCH_KNOWN_FUTURE_FOR_BENCHMARK_H_
#define BENCH_KNOWN_FUTURE_FOR_BENCHMARK_H_

#include <cstring>

#include "common_api/comm_data.h"

// `symbol` of exchange HKF, tradable as a future.
inline void KnowFutureForBenchmark(const char* symbol) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  std::strcpy(detail.Symbol, symbol);
  std::strcpy(detail.Exchange, "HKF");
  std::strcpy(detail.StatusFlag, "00001010000000000000");
  detail.TotalItem = 1;
  CCommData::GetInstance()->AddSymbol(&detail);
  CCommData::GetInstance()->AddToSymbolDetailTempMap(detail.Symbol, &detail);
}

#endif  // BENCH_KNOWN_FUTURE_FOR_BENCHMARK_H_
