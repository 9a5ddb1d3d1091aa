// The quote board's refresh.
//
// One pass of a 20-row tab whose price and bid/ask records all changed, cells into a sink
// (BM_RefreshPassOfTwentyChangedRows), beside the cache updates alone that come before it
// (BM_CacheUpdatesOfTwentySymbols): the ratio less one is the pass's own share.
//
// The load of a busy terminal (BM_RefreshAndPaintUnderLoad): 500 symbols over five tabs,
// 2,000 price and bid/ask pushes a second into the caches from a thread of their own, and a
// refresh thread that every 250 ms passes over every tab, as each tab's view does, its cells
// written by the grids on the UI thread (this thread); after each pass the visible tab is
// sorted by its Last column, its columns fitted every fourth pass as the view fits them, and
// its page painted. The time of an iteration is one pass's refresh-and-paint, from the
// refresh thread's start to the end of the paint; the counter ui_busy_pct is the share of the
// run's wall time the UI thread spent on messages, sorting, fitting and painting. Beside it,
// BM_PaintOfTheVisibleTab paints the same page with nothing changing: the ratio is what the
// load adds to a paint.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "quote_page_for_benchmark.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_list.h"
#include "quoteboard/quote_board_model.h"
#include "quoteboard/quote_cell_traits.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"
#include "ui/grid/grid_column_trait_text.h"

namespace {

using namespace quote_page;
using Clock = std::chrono::steady_clock;

constexpr int kTabs = 5;
constexpr int kPushesPerSecond = 2000;
constexpr auto kPushBatchPeriod = std::chrono::milliseconds(10);
constexpr auto kRefreshPeriod = std::chrono::milliseconds(250);
// The view fits its columns after every fourth pass.
constexpr int kPassesPerFit = 4;
constexpr UINT kPassDone = WM_APP + 0x2E01;

// 1. One refresh pass of 20 rows ------------------------------------------------------------

constexpr int kPassRows = 20;

std::vector<std::string> PassSymbols() {
  std::vector<std::string> symbols;
  for (int i = 0; i < kPassRows; ++i) symbols.push_back(SymbolName(i));
  return symbols;
}

void BM_CacheUpdatesOfTwentySymbols(benchmark::State& state) {
  const std::vector<std::string> symbols = PassSymbols();
  int round = 0;
  for (auto _ : state) ChangeAll(symbols, ++round);
  state.SetItemsProcessed(state.iterations() * kPassRows);
}
BENCHMARK(BM_CacheUpdatesOfTwentySymbols)->Unit(benchmark::kMicrosecond);

void BM_RefreshPassOfTwentyChangedRows(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  CQuoteBoardModel model;
  long long cells = 0;
  CString last_text;
  model.SetRowAddedCallback([](const CQuoteBoardModel::Row&) {});
  model.SetCellTextCallback([&](const CQuoteBoardModel::Row&, int, const CString& text) {
    ++cells;
    last_text = text;
  });
  const std::vector<std::string> symbols = PassSymbols();
  for (const std::string& symbol : symbols) model.AddSymbol(Detail(symbol), -2);
  int round = 0;
  ChangeAll(symbols, ++round);
  model.RefreshFromPriceCaches();
  cells = 0;
  for (auto _ : state) {
    ChangeAll(symbols, ++round);
    benchmark::DoNotOptimize(model.RefreshFromPriceCaches());
  }
  benchmark::DoNotOptimize(last_text);
  if (cells < state.iterations() * kPassRows * 10) state.SkipWithError("the pass sent too few cells");
  state.counters["cells_per_pass"] = static_cast<double>(cells) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kPassRows);
  model.UnregisterAll();
}
BENCHMARK(BM_RefreshPassOfTwentyChangedRows)->Unit(benchmark::kMicrosecond);

// 2. The loaded terminal ----------------------------------------------------------------------

// The pushes: kPushesPerSecond records a second, price and bid/ask in turn, over all symbols.
class PushFeeder {
 public:
  explicit PushFeeder(int symbols) : symbols_(symbols) {
    thread_ = std::thread([this] { Run(); });
  }
  ~PushFeeder() {
    stop_ = true;
    thread_.join();
  }
  long long pushes() const { return pushes_.load(); }

 private:
  void Run() {
    constexpr int per_batch = kPushesPerSecond * kPushBatchPeriod.count() / 1000;
    std::vector<std::string> names;
    for (int i = 0; i < symbols_; ++i) names.push_back(SymbolName(i));
    int next = 0;
    int round = 0;
    auto due = Clock::now();
    while (!stop_) {
      for (int i = 0; i < per_batch; ++i) {
        const long long stamp = g_stamp++;
        if (i % 2 == 0) {
          PushPrice(names[next], stamp, ++round);
        } else {
          PushBidAsk(names[next], stamp, round);
          next = (next + 1) % symbols_;
        }
      }
      pushes_ += per_batch;
      due += kPushBatchPeriod;
      std::this_thread::sleep_until(due);
    }
  }

  const int symbols_;
  std::atomic<bool> stop_{false};
  std::atomic<long long> pushes_{0};
  std::thread thread_;
};

// Every kRefreshPeriod, a pass over every tab; then a kPassDone message to `window`.
class RefreshThread {
 public:
  RefreshThread(std::vector<std::unique_ptr<Tab>>& tabs, HWND window) : tabs_(tabs), window_(window) {
    thread_ = std::thread([this] { Run(); });
  }
  // A pass may be waiting for this thread to write its cells: the messages are answered
  // until the thread ends.
  ~RefreshThread() {
    stop_ = true;
    while (!finished_) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }
    thread_.join();
  }
  Clock::time_point pass_start() const { return Clock::time_point(Clock::duration(start_.load())); }

 private:
  void Run() {
    auto due = Clock::now() + kRefreshPeriod;
    while (!stop_) {
      std::this_thread::sleep_until(due);
      due += kRefreshPeriod;
      if (stop_) break;
      start_ = Clock::now().time_since_epoch().count();
      for (auto& tab : tabs_) tab->RefreshPass();
      ::PostMessageW(window_, kPassDone, 0, 0);
    }
    finished_ = true;
  }

  std::vector<std::unique_ptr<Tab>>& tabs_;
  const HWND window_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::atomic<Clock::duration::rep> start_{0};
  std::thread thread_;
};

void BM_RefreshAndPaintUnderLoad(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  std::unique_ptr<CWnd> parent(MakeParent());
  std::vector<std::unique_ptr<Tab>> tabs;
  for (int i = 0; i < kTabs; ++i) tabs.emplace_back(new Tab(*parent, i, i == 0));
  Tab& visible = *tabs.front();
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  {
    PushFeeder warm_up(kTabs * kRowsPerTab);
    std::this_thread::sleep_for(kRefreshPeriod);
  }
  for (auto& tab : tabs) tab->RefreshPass();
  visible.grid.FitAllColumns(TRUE);

  PushFeeder feeder(kTabs * kRowsPerTab);
  RefreshThread refresher(tabs, parent->GetSafeHwnd());
  Clock::duration busy{};
  double worst_ms = 0;
  int passes = 0;
  const long long pushes_before = feeder.pushes();
  const auto run_start = Clock::now();
  for (auto _ : state) {
    if (!PumpUntilPosted(kPassDone, 20 * kRefreshPeriod, busy)) {
      state.SkipWithError("no refresh pass arrived");
      break;
    }
    const auto ui_start = Clock::now();
    SortByLast(visible);
    if (++passes % kPassesPerFit == 0) visible.grid.FitAllColumns(FALSE);
    canvas.Paint(visible.grid.GetSafeHwnd());
    const auto end = Clock::now();
    busy += end - ui_start;
    const double seconds = std::chrono::duration<double>(end - refresher.pass_start()).count();
    worst_ms = std::max(worst_ms, seconds * 1000);
    state.SetIterationTime(seconds);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - run_start).count();
  state.counters["ui_busy_pct"] = 100.0 * std::chrono::duration<double>(busy).count() / wall;
  state.counters["worst_ms"] = worst_ms;
  state.counters["pushes_per_s"] = static_cast<double>(feeder.pushes() - pushes_before) / wall;
  state.counters["cells_written"] = static_cast<double>(visible.grid.GetWrittenCellCount());
  state.SetItemsProcessed(state.iterations() * kTabs * kRowsPerTab);
  tabs.clear();
  parent->DestroyWindow();
}
BENCHMARK(BM_RefreshAndPaintUnderLoad)->Iterations(24)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PaintOfTheVisibleTab(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  std::unique_ptr<CWnd> parent(MakeParent());
  Tab tab(*parent, 0, true);
  ChangeAll(
      [] {
        std::vector<std::string> symbols;
        for (int i = 0; i < kRowsPerTab; ++i) symbols.push_back(SymbolName(i));
        return symbols;
      }(),
      1);
  tab.RefreshPass();
  tab.grid.FitAllColumns(TRUE);
  SortByLast(tab);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(tab.grid.GetSafeHwnd());
  state.SetItemsProcessed(state.iterations());
  parent->DestroyWindow();
}
BENCHMARK(BM_PaintOfTheVisibleTab)->Unit(benchmark::kMillisecond);

}  // namespace
