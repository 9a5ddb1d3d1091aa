// The EAS index pane under a stream: 2,000 index symbols pushing 10,000 values a second.
// BM_EasSecondOfPushes is one second's UI-thread work: the 10,000 values stored (each push
// handler's copy and the closure it leaves) and the once-a-second rebuild and repaint of the
// list's page; its time over a second is how busy the UI thread is (target under 10 %, 100
// ms). BM_EasRebuildAndPaint is the rebuild and repaint alone (target under 16 ms), and
// BM_BareListPage the baseline in the same run: the page of listview_paint's bare owner-data
// list, of the same size; the rebuild and repaint stay within three times it.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "list_page_for_benchmark.h"
#include "quoteboard/eas_index_pane.h"
#include "quoteboard/eas_tab_dock_pane.h"
#include "tab_pane_frame_for_benchmark.h"
#include "torviapi/df_push_records.h"

namespace {

constexpr int kSymbols = 2000;
constexpr int kValuesPerSecond = 10000;
constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr UINT kPaneId = 44864;

boost::shared_ptr<BasePushRespond> EasPush(int symbol, int step) {
  auto push = boost::make_shared<tagSYMBOL_PRICEINFO_EAS_RSP>();
  std::snprintf(push->BroadcastSymbol, sizeof(push->BroadcastSymbol), "IDX%04d", symbol);
  push->Action = 1;
  push->EAS = 10000 + symbol + step * 0.25;
  return push;
}

// The host docked in its frame over a recording delegate, every symbol stored once.
class EasPaneForBenchmark {
 public:
  EasPaneForBenchmark() : frame_("EasIndexBench", kWidth, kHeight) {
    host_ = new CEASTabDockPane;
    frame_.Dock(host_, u"EAS", CRect(0, 0, kWidth, kHeight), kPaneId);
    for (int symbol = 0; symbol < kSymbols; ++symbol) {
      pushes_.push_back(EasPush(symbol, 0));
      pushes_.push_back(EasPush(symbol, 1));
    }
    StoreSecond(0);
    Refresh();
  }

  CEASIndexPane& pane() { return *host_->GetPane(); }
  // A second's values: each symbol in turn, on the DATA_FEED thread's behalf, then the closure
  // the UI thread runs.
  void StoreSecond(int second) {
    for (int value = 0; value < kValuesPerSecond; ++value) {
      const int symbol = (second * kValuesPerSecond + value) % kSymbols;
      boost::function<void()> closure;
      pane().GetStats().OnEASPush(pushes_[static_cast<std::size_t>(symbol * 2 + value % 2)], &closure);
      if (closure) closure();
    }
  }
  // The refresh timer's turn, and the page painted.
  void Refresh() {
    pane().SendMessage(WM_TIMER, CEASIndexPane::kRefreshTimer);
    canvas_.Paint(pane().GetGrid().GetSafeHwnd());
  }
  int Rows() { return pane().GetGrid().GetItemCount(); }

 private:
  TabPaneFrameForBenchmark frame_;
  CEASTabDockPane* host_ = nullptr;
  std::vector<boost::shared_ptr<BasePushRespond>> pushes_;
  PageCanvasForBenchmark canvas_{kWidth, kHeight};
};

void BM_EasSecondOfPushes(benchmark::State& state) {
  EasPaneForBenchmark pane;
  if (pane.Rows() != kSymbols) {
    state.SkipWithError(("the list shows " + std::to_string(pane.Rows()) + " rows").c_str());
    return;
  }
  int second = 1;
  for (auto _ : state) {
    pane.StoreSecond(second++);
    pane.Refresh();
  }
  state.SetItemsProcessed(state.iterations() * kValuesPerSecond);
  // Each iteration is a second of the stream: the share of that second the work took.
  state.counters["ui_busy_percent"] = benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EasSecondOfPushes)->Unit(benchmark::kMillisecond);

void BM_EasRebuildAndPaint(benchmark::State& state) {
  EasPaneForBenchmark pane;
  if (pane.Rows() != kSymbols) {
    state.SkipWithError(("the list shows " + std::to_string(pane.Rows()) + " rows").c_str());
    return;
  }
  for (auto _ : state) {
    // The store holds a value, so the timer's turn rebuilds.
    pane.pane().ScheduleRefresh();
    pane.Refresh();
  }
}
BENCHMARK(BM_EasRebuildAndPaint)->Unit(benchmark::kMillisecond);

// The baseline: listview_paint's bare owner-data list page of the same size.
void BM_BareListPage(benchmark::State& state) {
  PaintBareListPagesForBenchmark(state, {kSymbols, 10, 88, kWidth, kHeight});
}
BENCHMARK(BM_BareListPage)->Unit(benchmark::kMillisecond);

}  // namespace
