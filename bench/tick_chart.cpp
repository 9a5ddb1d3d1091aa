// The tick chart's store and frame. BM_AddTick stores 1,000,000 ticks a second apart through
// the chart, against BM_AddTickMapBaseline inserting the same records into a std::map (the
// target: within three times it). BM_TickFrame draws one 1,000 x 600 frame at zoom level 2
// with 1,000 and with 100,000 ticks stored: only the visible ticks are walked, so the two
// stay within 1.5 times each other, under 5 ms.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>

#include "common_api/comm_data.h"
#include "mfc/afxwin.h"
#include "tchart.h"

namespace {

constexpr int kTicks = 1000000;

CTickerData Tick(long long time, int i) {
  CTickerData tick;
  tick.m_tTime = time;
  tick.m_dPrice = 25000 + (i * 37) % 200;
  tick.m_dVolume = 1 + i % 17;
  return tick;
}

void BM_AddTick(benchmark::State& state) {
  const long long now = CCommData::GetInstance()->GetExchangeTime().GetTime();
  for (auto _ : state) {
    auto chart = std::make_unique<CTChart>();
    for (int i = 0; i < kTicks; ++i) {
      const CTickerData tick = Tick(now - kTicks + i, i);
      chart->AddTick(&tick);
    }
    benchmark::DoNotOptimize(chart->GetStore().m_pRoot);
  }
}
BENCHMARK(BM_AddTick)->Unit(benchmark::kMillisecond);

void BM_AddTickMapBaseline(benchmark::State& state) {
  const long long now = CCommData::GetInstance()->GetExchangeTime().GetTime();
  for (auto _ : state) {
    std::map<long long, std::unique_ptr<CTickerData>, std::greater<>> store;
    for (int i = 0; i < kTicks; ++i) {
      const CTickerData tick = Tick(now - kTicks + i, i);
      store.emplace_hint(store.begin(), tick.m_tTime, std::make_unique<CTickerData>(tick));
    }
    benchmark::DoNotOptimize(store.begin()->second.get());
  }
}
BENCHMARK(BM_AddTickMapBaseline)->Unit(benchmark::kMillisecond);

void BM_TickFrame(benchmark::State& state) {
  const int stored = static_cast<int>(state.range(0));
  const long long now = CCommData::GetInstance()->GetExchangeTime().GetTime();
  CTChart chart;
  chart.OnSize(nullptr, 0, MAKELPARAM(1000, 600));
  for (int i = 0; i < stored; ++i) {
    const CTickerData tick = Tick(now - stored + i, i);
    chart.AddTick(&tick);
  }
  chart.Draw(&chart.GetMemDC(), nullptr);
  for (auto _ : state) {
    chart.Draw(&chart.GetMemDC(), nullptr);
    benchmark::ClobberMemory();
  }
  state.counters["span"] = chart.GetSpan();
}
BENCHMARK(BM_TickFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
