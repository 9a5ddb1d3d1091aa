// Applying AE order pushes to an order row (UpdateByOrderPush: a part fill and a status
// push, each refreshing its text slots), against the baseline of copying the row, which
// every list does when it takes a row over.
#include <cstring>

#include <benchmark/benchmark.h>

#include "common_api/order_row/order_item.h"

namespace {

COrderItem WorkingRow() {
  COrderItem::Record item;
  std::strcpy(item.OrderNo, "B1");
  std::strcpy(item.Symbol, "HSIZ4");
  item.Status = 24;
  item.Qty = 1000000;
  item.LeavesQty = 1000000;
  return COrderItem(item, false);
}

void BM_UpdateByOrderPush(benchmark::State& state) {
  COrderItem row = WorkingRow();
  tagAE_ORDER_PUSH_RSP fill;
  fill.FillType = 1;
  fill.Status = 24;
  fill.AveFillPrice = 100;
  fill.DealPrice = 100;
  tagAE_ORDER_PUSH_RSP status;
  status.FillType = 0;
  status.Status = 24;
  status.Qty = 1000000;
  int remain = 1000000;
  for (auto _ : state) {
    if (--remain <= 0) {
      state.PauseTiming();
      row = WorkingRow();
      remain = 999999;
      state.ResumeTiming();
    }
    fill.RemainQty = remain;
    benchmark::DoNotOptimize(row.UpdateByOrderPush(&fill));
    status.RemainQty = remain;
    benchmark::DoNotOptimize(row.UpdateByOrderPush(&status));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2));
}
BENCHMARK(BM_UpdateByOrderPush);

void BM_CopyRowBaseline(benchmark::State& state) {
  const COrderItem row = WorkingRow();
  for (auto _ : state) {
    COrderItem copy(row);
    benchmark::DoNotOptimize(copy);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CopyRowBaseline);

}  // namespace
