// The live market-making statistics list under a stream: 1,000 account and symbol pairs,
// each pushing once a second. BM_MMStatsSecondOfPushes is one second's UI-thread work: the
// 1,000 statistics applied (the closures the delivery thread left, made on another thread
// outside the timing) and the once-a-second refresh: the snapshot, the list mode's filter and
// sort on the UI thread and the paint of the visible page. Its time over a second is how busy
// the UI thread is (target under 10 %, 100 ms). BM_MMStatsRefreshAndPaint is the refresh and
// paint alone (target under 16 ms), and BM_BareListPage the baseline in the same run: the
// page of listview_paint's bare owner-data list, of the same size.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "list_page_for_benchmark.h"
#include "order_query/mm_stats_pane.h"
#include "order_query/mm_stats_tab_dock_pane.h"
#include "tab_pane_frame_for_benchmark.h"
#include "torviapi/trade_push_records.h"

namespace {

constexpr int kPairs = 1000;
constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr UINT kPaneId = 0x2C;

boost::shared_ptr<BasePushRespond> StatisticsPush(int pair, int second) {
  auto push = boost::make_shared<tagMARKETMAKING_STATISTICS_PUSH_RSP>();
  std::snprintf(push->AccountID, sizeof(push->AccountID), "MM%03d", pair / 10);
  std::snprintf(push->Symbol, sizeof(push->Symbol), "FUT%02d", pair % 10);
  std::snprintf(push->BroadcastSymbol, sizeof(push->BroadcastSymbol), "%s", push->AccountID);
  push->TotalSecond = second;
  return push;
}

// The tab pane docked in its frame over a recording delegate, every pair stored once.
class StatsPaneForBenchmark {
 public:
  StatsPaneForBenchmark() : frame_("MMStatsBench", kWidth, kHeight) {
    host_ = new CMMStatsTabDockPane;
    // The exchange-request list goes nowhere: the benchmark gives the pushes itself.
    host_->GetListPane()->GetModelForTesting().SetSenderForTesting([](const boost::shared_ptr<CAPITrait>&) {});
    frame_.Dock(host_, u"MM", CRect(0, 0, kWidth, kHeight), kPaneId);
    ApplySecond(MakeSecond(0));
    Refresh();
  }

  CMMStatsPane& pane() { return *host_->GetListPane(); }
  // A second's pushes, one a pair, through the subscriber on another thread: the closures
  // the UI thread is to run.
  std::vector<boost::function<void()>> MakeSecond(int second) {
    std::vector<boost::function<void()>> closures(kPairs);
    std::thread delivery([&] {
      for (int pair = 0; pair < kPairs; ++pair) {
        pane().GetModelForTesting().OnStatisticsPush(StatisticsPush(pair, second),
                                                     &closures[static_cast<size_t>(pair)]);
      }
    });
    delivery.join();
    return closures;
  }
  static void ApplySecond(const std::vector<boost::function<void()>>& closures) {
    for (const auto& closure : closures) {
      if (closure) closure();
    }
  }
  // The refresh timer's turn, and the page painted.
  void Refresh() {
    pane().SendMessage(WM_TIMER, CMMStatsPane::kRefreshTimer);
    canvas_.Paint(pane().GetListForTesting().GetSafeHwnd());
  }
  int Rows() { return pane().GetListForTesting().GetItemCount(); }

 private:
  TabPaneFrameForBenchmark frame_;
  CMMStatsTabDockPane* host_ = nullptr;
  PageCanvasForBenchmark canvas_{kWidth, kHeight};
};

void BM_MMStatsSecondOfPushes(benchmark::State& state) {
  StatsPaneForBenchmark pane;
  if (pane.Rows() != kPairs) {
    state.SkipWithError(("the list shows " + std::to_string(pane.Rows()) + " rows").c_str());
    return;
  }
  int second = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const auto closures = pane.MakeSecond(second++);
    state.ResumeTiming();
    StatsPaneForBenchmark::ApplySecond(closures);
    pane.Refresh();
  }
  state.SetItemsProcessed(state.iterations() * kPairs);
  // Each iteration is a second of the stream: the share of that second the work took.
  state.counters["ui_busy_percent"] = benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MMStatsSecondOfPushes)->Unit(benchmark::kMillisecond);

void BM_MMStatsRefreshAndPaint(benchmark::State& state) {
  StatsPaneForBenchmark pane;
  if (pane.Rows() != kPairs) {
    state.SkipWithError(("the list shows " + std::to_string(pane.Rows()) + " rows").c_str());
    return;
  }
  for (auto _ : state) pane.Refresh();
}
BENCHMARK(BM_MMStatsRefreshAndPaint)->Unit(benchmark::kMillisecond);

// The baseline: listview_paint's bare owner-data list page of the same size.
void BM_BareListPage(benchmark::State& state) {
  PaintBareListPagesForBenchmark(state, {kPairs, 3, 88, kWidth, kHeight});
}
BENCHMARK(BM_BareListPage)->Unit(benchmark::kMillisecond);

}  // namespace
