// The open position tab's summary list: a page of 40 summary rows painted, beside the bare
// list view with the same rows and columns (the target: within twice its time); and 500
// summaries taking a quarter second's worth of single-symbol updates (500, of 2,000 a second)
// from another thread, taken on the UI thread and the visible page painted, as every 250 ms
// (the target: each round under 16 ms, which keeps the UI thread under a quarter busy).
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "account/positions/position_summary_view.h"
#include "common_api/symbol_position_summary.h"
#include "grid_settle_for_benchmark.h"
#include "list_page_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"

namespace {

constexpr int kWidth = 1700;
constexpr int kHeight = 780;

PositionSummaryPtr Summary(int index, double market) {
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item{};
  std::snprintf(item.Symbol, sizeof(item.Symbol), "S%04dF4", index);
  std::snprintf(item.Currency, sizeof(item.Currency), "HKD");
  item.TicksPerPoint = 1;
  item.ContractSize = 1;
  item.LongQty = 2 + index % 5;
  item.ShortQty = index % 3;
  item.LongSum = item.LongQty * 17000.0;
  item.ShortSum = item.ShortQty * 17010.0;
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetAccountType(korvane_common::MARGIN_HK_FUTURES_HKD);
  summary->SetInputCurrency("HKD");
  summary->SetSummaryData(&item);
  SymbolPositionSummary::PositionItem lot{};
  std::snprintf(lot.Symbol, sizeof(lot.Symbol), "%s", item.Symbol);
  std::snprintf(lot.OrderNo, sizeof(lot.OrderNo), "L%d", index);
  lot.BuySell = 1;
  lot.Qty = item.LongQty;
  lot.Price = 17000;
  lot.SymbolPL = 50;
  summary->AddPositionDetail(&lot);
  auto price = boost::make_shared<SymbolBidAskPrice>();
  price->symbol = item.Symbol;
  price->bid = price->ask = market;
  summary->SetProfitlossBidAsk(price);
  return summary;
}

// The view's frame, which is also the main window the GRID thread hands its rows to.
class MainFrame : public CFrameWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (RunMainThreadFunctionForBenchmark(message, lParam)) return 0;
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class SummaryViewForBenchmark {
 public:
  explicit SummaryViewForBenchmark(int rows) {
    frame_ = new MainFrame;
    frame_->Create(nullptr, u"Positions", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    WidgetModule::SetMainHWND(frame_->GetSafeHwnd());
    grid_.Start();
    view_ = new CPositionSummaryView;
    view_->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame_, 1, nullptr);
    view_->SetPositionControl(nullptr);
    PositionSummaries summaries;
    for (int i = 0; i < rows; ++i) summaries.push_back(Summary(i, 17005));
    view_->UpdateAllSummaries(korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &summaries);
    SettleGridForBenchmark();
  }
  ~SummaryViewForBenchmark() {
    SettleGridForBenchmark();
    frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
  }
  CPositionSummaryView& view() { return *view_; }
  HWND list() { return view_->GetGrid().GetSafeHwnd(); }

 private:
  TorviProcessThread grid_{TorviProcessThread::GRID};
  CFrameWnd* frame_ = nullptr;
  CPositionSummaryView* view_ = nullptr;
};

void BM_SummaryPageOf40Rows(benchmark::State& state) {
  SummaryViewForBenchmark summary(40);
  if (summary.view().GetGrid().GetItemCount() != 40) {
    state.SkipWithError("the rows did not arrive");
    return;
  }
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(summary.list());
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_SummaryPageOf40Rows)->Unit(benchmark::kMicrosecond);

// The floor: the bare list view with the same 40 rows and the 17 columns.
void BM_BareListPageOf40Rows(benchmark::State& state) {
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &BareListParentProcForBenchmark;
    wc.lpszClassName = u"BenchSummaryParent";
    return RegisterClassW(&wc) != 0;
  }();
  (void)registered;
  HWND parent = CreateWindowExW(0, u"BenchSummaryParent", u"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                nullptr, nullptr);
  HWND list = CreateBareListForBenchmark(parent, {40, 17, 100, kWidth, kHeight});
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(list);
  state.SetItemsProcessed(state.iterations() * 40);
  DestroyWindow(parent);
}
BENCHMARK(BM_BareListPageOf40Rows)->Unit(benchmark::kMicrosecond);

// One 250 ms round of 500 summaries under 2,000 updates a second: the refresh thread's 500
// updates, the UI thread taking them (the rows replaced on the GRID thread) and painting the
// visible page.
void BM_QuarterSecondOfUpdatesThenThePage(benchmark::State& state) {
  constexpr int kRows = 500;
  SummaryViewForBenchmark summary(kRows);
  if (summary.view().GetGrid().GetItemCount() != kRows) {
    state.SkipWithError("the rows did not arrive");
    return;
  }
  std::vector<PositionSummaryPtr> updates[2];
  for (int i = 0; i < kRows; ++i) {
    updates[0].push_back(Summary(i, 17006));
    updates[1].push_back(Summary(i, 17004));
  }
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto& batch = updates[round++ % 2];
    std::thread worker([&] {
      for (const auto& update : batch) {
        summary.view().UpdateSummary(korvane_common::MARGIN_HK_FUTURES_HKD, update);
      }
    });
    worker.join();
    state.ResumeTiming();
    SettleGridForBenchmark();
    SettleGridForBenchmark();
    canvas.Paint(summary.list());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_QuarterSecondOfUpdatesThenThePage)->Unit(benchmark::kMillisecond);

}  // namespace
