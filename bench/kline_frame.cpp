// One full frame of the K-line chart into its memory DC: a 1,600 x 900 client, 10,000 day
// bars loaded and the last 1,520 shown at a step of one pixel, the MA and BOLL overlays, the
// MACD and PSY panes and the volume strip. The baseline draws the same candles with bare
// FillSolidRect and LineTo calls into the same DC. The target: under 16 ms a frame, within
// three times the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kline_feed.h"
#include "mfc/afxwin.h"
#include "stock_graph.h"
#include "torviapi/context/kline_result.h"
#include "torviapi/kline_records.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr int kBars = 10000;

// Holds the chart's one request for the benchmark to answer.
class HeldFeed : public candle_chart::KLineFeed {
 public:
  std::time_t ExchangeNow() override { return CTrvTime(2026, 12, 14, 10, 30, 0).GetTime(); }
  void RequestKLine(const std::string&, _RVK_KLineType, unsigned long, unsigned long, base::WeakPtr<ContextAPISession>,
                    const tracked_objects::Location&, const Callback& callback) override {
    callbacks.push_back(callback);
  }
  bool ExchangeOf(const std::string&, std::string*) override { return false; }
  std::vector<Callback> callbacks;
};

boost::shared_ptr<const KLineResult> DayBars() {
  KLineDataRsp record;
  record.Header.KType = 7;
  std::strcpy(record.Header.Symbol, "HSIF4");
  record.TotalItem = kBars;
  record.Items = new _RVK_KLineData[kBars];
  double price = 20000;
  unsigned seed = 7;
  const std::time_t first = CTrvTime(1990, 1, 2, 0, 0, 0).GetTime();
  for (int i = 0; i < kBars; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double next = std::max(1000.0, price + static_cast<int>((seed >> 16) % 41 - 20) * 5.0);
    _RVK_KLineData& bar = record.Items[i];
    bar.Time = static_cast<std::int32_t>(first + static_cast<std::time_t>(i) * 86400);
    bar.Open = price;
    bar.Close = next;
    bar.High = std::max(price, next) + 15;
    bar.Low = std::min(price, next) - 15;
    bar.Volume = 1000 + (seed >> 8) % 5000;
    price = next;
  }
  return boost::shared_ptr<const KLineResult>(new KLineResult(&record));
}

// A chart in a host window with the frame's content.
class Chart {
 public:
  Chart() {
    candle_chart::SetKLineFeedForTesting(&feed_);
    host_.CreateEx(0, AfxRegisterWndClass(0), u"Chart", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0);
    graph_.RegistWindow(host_.GetSafeHwnd());
    graph_.OnSize(host_.GetSafeHwnd(), 0, MAKELPARAM(kWidth, kHeight));
    CTrvDWordArray& overlays = AfxGetProfile().GetGraphTechsKLine();
    overlays.RemoveAll();
    overlays.Add(STT_MA);
    overlays.Add(STT_BOLL);
    ChartSymbolRecord record{};
    record.kind = 2;
    std::memcpy(record.symbol, u"HSIF4", 10);
    graph_.OnSetSymbol(&record, CKData::ktypeDay);
    feed_.callbacks.back().Run(DayBars());
    graph_.OnMessage(host_.GetSafeHwnd(), candle_chart::WM_CHART_PRICE_FORMAT, 0, 0);
    graph_.TogglePaneTech(1);
    graph_.TogglePaneTech(2);
    graph_.SetStep(1);
    graph_.SetVisibleRange(-1, -1, -1);
  }
  ~Chart() {
    graph_.UnregistWindow(host_.GetSafeHwnd());
    host_.DestroyWindow();
    candle_chart::SetKLineFeedForTesting(nullptr);
  }
  CStockGraph& graph() { return graph_; }

 private:
  HeldFeed feed_;
  CWnd host_;
  CStockGraph graph_;
};

void BM_KLineFrame(benchmark::State& state) {
  Chart chart;
  CStockGraph& graph = chart.graph();
  graph.DrawAll(&graph.GetMemDC());
  for (auto _ : state) {
    graph.DrawAll(&graph.GetMemDC());
    benchmark::ClobberMemory();
  }
  state.counters["visible"] = graph.GetLast() - graph.GetFirst() + 1;
}
BENCHMARK(BM_KLineFrame)->Unit(benchmark::kMillisecond);

// The same candles with bare calls: a body fill and two wick segments a bar.
void BM_KLineFrameBaseline(benchmark::State& state) {
  Chart chart;
  CStockGraph& graph = chart.graph();
  graph.DrawAll(&graph.GetMemDC());
  CDC& dc = graph.GetMemDC();
  CKData& kdata = graph.GetShownKData();
  const CRect main = graph.GetMainRect();
  double min = 0, max = 0;
  graph.GetKLineMinMax(graph.GetFirst(), graph.GetLast(), &min, &max);
  for (auto _ : state) {
    for (int i = graph.GetFirst(); i <= graph.GetLast(); ++i) {
      const kdata_t& bar = kdata.ElementAt(i);
      auto y = [&](double v) { return static_cast<int>(main.bottom - (v - min) * (main.Height() - 17) / (max - min)); };
      const int x = main.left + (i - graph.GetFirst());
      const COLORREF colour = bar.open > bar.close ? RGB(255, 0, 0) : RGB(0, 255, 0);
      const int top = std::min(y(bar.open), y(bar.close));
      const int bottom = std::max(y(bar.open), y(bar.close)) + 1;
      dc.FillSolidRect(x, top, 1, bottom - top, colour);
      CPen pen(PS_SOLID, 1, colour);
      CPen* old = dc.SelectObject(&pen);
      dc.MoveTo(x, y(bar.high));
      dc.LineTo(x, top);
      dc.MoveTo(x, bottom);
      dc.LineTo(x, y(bar.low));
      dc.SelectObject(old);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KLineFrameBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
