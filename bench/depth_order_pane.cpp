// The depth order pane's hot paths: a recount of the own-order quantities over 5,000
// working orders, against summing the same orders into a plain std::unordered_map (the
// target: within 3x of it); and one refresh pass of a live pane — a 10-level long depth
// moved by a tick written into the rows, the columns fitted — with the visible page of its
// list painted (the target: under 16 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/order_row/order_item.h"
#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_price_column.h"
#include "list_page_for_benchmark.h"
#include "long_depth_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "quiet_trade_api_for_benchmark.h"
#include "torviapi/df_push_records.h"
#include "ui/grid/grid_torvi_list.h"

namespace {

constexpr int kOrders = 5000;
constexpr double kCentre = 17250;
constexpr int kWidth = 420;
constexpr int kHeight = 760;

// Working orders of HSIF4 on 200 prices around the centre, both sides, a third of them new.
std::vector<COrderItem::Record> WorkingOrders() {
  std::vector<COrderItem::Record> records(kOrders);
  for (int i = 0; i < kOrders; ++i) {
    COrderItem::Record& record = records[i];
    std::snprintf(record.OrderNo, sizeof(record.OrderNo), "%d", 100000 + i);
    std::strcpy(record.Symbol, "HSIF4");
    record.Side = i % 2 == 0 ? 1 : 2;
    record.Price = kCentre - 100 + i % 200;
    record.Qty = 1 + i % 7;
    record.LeavesQty = record.Qty;
    record.Status = i % 3 == 0 ? 1 : 4;
  }
  return records;
}

struct PlainQty {
  int bid = 0;
  int ask = 0;
  int bid_new = 0;
  int ask_new = 0;
};

void BM_PlainSumOf5000Orders(benchmark::State& state) {
  const std::vector<COrderItem::Record> records = WorkingOrders();
  std::unordered_map<double, PlainQty> sums;
  for (auto _ : state) {
    for (auto& [price, qty] : sums) qty = PlainQty{};
    for (const COrderItem::Record& record : records) {
      PlainQty& qty = sums[record.Price];
      (record.Side == 1 ? qty.bid : qty.ask) += record.LeavesQty;
      if (record.Status == 1) (record.Side == 1 ? qty.bid_new : qty.ask_new) += record.LeavesQty;
    }
    benchmark::DoNotOptimize(sums.size());
  }
  state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_PlainSumOf5000Orders)->Unit(benchmark::kMicrosecond);

void BM_DepthOrderRecountOf5000Orders(benchmark::State& state) {
  LadderPriceColumn column;
  column.SetSymbolParameters(0, 0, 1);
  column.CreateDataForPriceCol(kCentre, 0);
  LadderOrderBook book(column);
  book.SetShowNewQty(true);
  book.SetSymbol("HSIF4");
  book.SaveUnFilledOrderList(column.Data(), WorkingOrders());
  if (column.Data()->working_orders.size() != static_cast<size_t>(kOrders)) state.SkipWithError("orders not filed");
  for (auto _ : state) book.UpdateOrderQtyInMap();
  state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_DepthOrderRecountOf5000Orders)->Unit(benchmark::kMicrosecond);

// A symbol no database knows: the pane shows its long depth.
constexpr char kLongDepthSymbol[] = "LDBENCH";

boost::shared_ptr<CLongPriceDepthContain> TenLevels(double bid) {
  return TenLongDepthLevelsForBenchmark(kLongDepthSymbol, bid);
}

void PumpPosted() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void BM_DepthOrderRefreshPassAndPage(benchmark::State& state) {
  // The pane's requests go to a trade API that sends nowhere.
  QuietTradeApiForBenchmark trade_api;
  auto* frame = new CFrameWnd;
  frame->Create(nullptr, u"Depth Order", WS_POPUP, CRect(0, 0, kWidth, kHeight));
  auto* pane = new CDepthOrderDockPane;
  pane->Create(u"Depth Order", frame, WS_CHILD | WS_VISIBLE, 44694);
  pane->MoveWindow(0, 0, kWidth, kHeight);
  pane->SetSymbol(u"LDBENCH");
  pane->Column().SetSymbolParameters(0, 0, 1);
  pane->Column().CreateDataForPriceCol(kCentre, 0);
  pane->GetList()->EnsureVisible(1500, FALSE);
  PumpPosted();
  const boost::shared_ptr<CLongPriceDepthContain> depths[2] = {TenLevels(kCentre - 1), TenLevels(kCentre)};
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  int turn = 0;
  for (auto _ : state) {
    pane->Market().OnUpdateLPriceDepth(depths[turn++ % 2]);
    pane->Update_UIRefresh(false);
    canvas.Paint(pane->GetList()->GetSafeHwnd());
  }
  if (pane->GetCellText(1500, 4).IsEmpty() && pane->GetCellText(1501, 4).IsEmpty()) {
    state.SkipWithError("no depth reached the rows");
  }
  frame->DestroyWindow();
  PumpPosted();
}
BENCHMARK(BM_DepthOrderRefreshPassAndPage)->Unit(benchmark::kMillisecond);

}  // namespace
