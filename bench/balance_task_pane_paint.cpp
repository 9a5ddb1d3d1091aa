// The balance task pane of one market with 12 currencies: a collection delivered from another
// thread, as the refresh thread and the margin pushes hand them over (every 100 ms at most),
// taken up on the UI thread and its four currency grids painted; beside four plain grid lists
// of the same rows and columns painted alike (the target: within twice their time, so that a
// delivery every 100 ms keeps the UI thread under a tenth busy, under 10 ms a round). A third
// measure paints only what each delivery invalidated, as the shown pane's UI thread does.
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "account/balances/global_futures_task_pane.h"
#include "common_api/account_balance_collection.h"
#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "mfc/frame_wnd.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/message_queue.h"

namespace {

constexpr int kCurrencies = 12;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr int kRows[] = {5, 4, 2, 2};
const char* const kCodes[kCurrencies] = {"HKD", "USD", "CNY", "EUR", "JPY", "GBP",
                                         "AUD", "SGD", "CAD", "CHF", "NZD", "KRW"};

boost::shared_ptr<CAccountBalanceCollection> Collection(int round) {
  auto collection = boost::make_shared<CAccountBalanceCollection>();
  collection->Reset();
  collection->SetMarginType(1);
  collection->SetCurrencyCount(kCurrencies);
  for (int k = 0; k < kCurrencies; ++k) {
    tagCLIENT_MARGINVALUES_PUSH_RSP push;
    std::snprintf(push.Currency, sizeof(push.Currency), "%s", kCodes[k]);
    push.OpenBal = 100000.0 * (k + 1) + round;
    push.PL = (k % 2 ? -1 : 1) * (1250.5 + round);
    push.CashIO = 300.0 * k;
    push.ClientMargin = 5000.0 + k;
    auto item = boost::make_shared<CAccountBalanceItem>();
    item->SetCurrencyStr(CString(kCodes[k]));
    item->SetCurrencyRate(1);
    item->FillFromMarginValuesPush(&push);
    collection->SetAccountBalanceItem(item);
  }
  return collection;
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The pane of one market with 12 currencies under a frame, built from a first collection.
class DeliveredPane {
 public:
  explicit DeliveredPane(bool shown) : pane_(1) {
    frame_->Create(nullptr, u"bench", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    pane_.Create(u"Balances", frame_, CRect(0, 0, kWidth, kHeight), FALSE, 11144,
                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    pane_.MoveWindow(0, 0, kWidth, kHeight);
    if (shown) frame_->ShowWindow(SW_SHOW);
    pane_.HandleGFutureResult(Collection(0));
    Pump();
  }
  DeliveredPane(const DeliveredPane&) = delete;
  DeliveredPane& operator=(const DeliveredPane&) = delete;
  ~DeliveredPane() {
    pane_.ReleaseBalanceMode();
    pane_.DestroyWindow();
    frame_->DestroyWindow();
    Pump();
  }
  CGlobalFuturesTaskPane& pane() { return pane_; }
  // The next collection, handed over from another thread as the refresh thread does.
  void DeliverFromAnotherThread() {
    const int next = ++round_;
    std::thread worker([this, next] { pane_.HandleGFutureResult(Collection(next)); });
    worker.join();
  }

 private:
  CFrameWnd* frame_ = new CFrameWnd;  // deletes itself as its window goes
  CGlobalFuturesTaskPane pane_;
  int round_ = 0;
};

void BM_BalanceTaskPaneTwelveCurrenciesDelivered(benchmark::State& state) {
  DeliveredPane delivered(false);
  CGlobalFuturesTaskPane& pane = delivered.pane();
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) {
    state.PauseTiming();
    delivered.DeliverFromAnotherThread();
    state.ResumeTiming();
    Pump();
    for (int grid = CGlobalFuturesTaskPane::kCashBalance; grid < CGlobalFuturesTaskPane::kAccountInfo; ++grid) {
      canvas.Paint(pane.GetGrid(grid).GetSafeHwnd());
    }
  }
  state.counters["repaints"] = pane.GetRepaintCountForTesting();
}
BENCHMARK(BM_BalanceTaskPaneTwelveCurrenciesDelivered)->Unit(benchmark::kMillisecond);

// The same deliveries on a shown pane, where the UI thread paints what each one invalidated
// (the cells whose texts changed) as its own WM_PAINT: a round as the terminal runs it.
void BM_BalanceTaskPaneTwelveCurrenciesDeliveredAndPaintedByTheUIThread(benchmark::State& state) {
  DeliveredPane delivered(true);
  CGlobalFuturesTaskPane& pane = delivered.pane();
  for (auto _ : state) {
    state.PauseTiming();
    delivered.DeliverFromAnotherThread();
    state.ResumeTiming();
    Pump();
  }
  state.counters["repaints"] = pane.GetRepaintCountForTesting();
  state.counters["cells"] = pane.GetChangedCellCountForTesting();
}
BENCHMARK(BM_BalanceTaskPaneTwelveCurrenciesDeliveredAndPaintedByTheUIThread)->Unit(benchmark::kMillisecond);

// The baseline: four plain grid lists of the same rows and columns, painted.
void BM_FourPlainGridsOfTheSameSize(benchmark::State& state) {
  CWnd parent;
  parent.CreateEx(0, AfxRegisterWndClass(0), u"bench", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0);
  std::vector<std::unique_ptr<CGridListCtrlEx>> grids;
  for (const int rows : kRows) {
    auto grid = std::make_unique<CGridListCtrlEx>();
    grid->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, kWidth, 160), &parent, 1);
    grid->InsertHiddenLabelColumn();
    for (int column = 1; column <= kCurrencies + 2; ++column) {
      grid->InsertColumnTrait(column, u"", LVCFMT_RIGHT, 100, column, CGridColumnTraitText::CreateInstance());
    }
    for (int row = 0; row < rows; ++row) {
      grid->InsertItem(row, u"");
      for (int column = 1; column <= kCurrencies + 2; ++column) {
        grid->SetItemText(row, column, column == 1 ? u"OPEN BALANCE" : u"1,234,567.89");
      }
    }
    grids.push_back(std::move(grid));
  }
  Pump();
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) {
    for (const auto& grid : grids) canvas.Paint(grid->GetSafeHwnd());
  }
  parent.DestroyWindow();
}
BENCHMARK(BM_FourPlainGridsOfTheSameSize)->Unit(benchmark::kMillisecond);

}  // namespace
