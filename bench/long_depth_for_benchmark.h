// The ladder benchmarks' market: a long depth record of ten levels of a symbol, one point
// apart, made as a push would make it.

#ifndef BENCH_LONG_DEPTH_FOR_BENCHMARK_H_
#define BENCH_LONG_DEPTH_FOR_BENCHMARK_H_

#include <cstring>

#include <boost/shared_ptr.hpp>

#include "depth_ladder/depth_records.h"
#include "torviapi/df_push_records.h"

// Bids from `bid` down, asks from `bid` + 2 up.
inline boost::shared_ptr<CLongPriceDepthContain> TenLongDepthLevelsForBenchmark(const char* symbol, double bid) {
  tagSYMBOL_LONGPRICEDEPTH_RSP push;
  std::strncpy(push.BroadcastSymbol, symbol, sizeof(push.BroadcastSymbol) - 1);
  push.Count = 20;
  push.Items = new tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream[20];
  for (int level = 0; level < 10; ++level) {
    auto& bid_item = push.Items[2 * level];
    bid_item.IsBid = 1;
    bid_item.RefNo = level;
    bid_item.BidPremium = bid - level;
    bid_item.BidDemand = 10 + level;
    auto& ask_item = push.Items[2 * level + 1];
    ask_item.RefNo = level;
    ask_item.AskPremium = bid + 2 + level;
    ask_item.AskDemand = 20 + level;
  }
  boost::shared_ptr<CLongPriceDepthContain> contain(new CLongPriceDepthContain);
  contain->SetPriceFormat(0, 0, 1);
  contain->UpdateFromPush(&push);
  return contain;
}

#endif  // BENCH_LONG_DEPTH_FOR_BENCHMARK_H_
