// Techniques over 100,000 day bars as the K-line chart takes them: the range of MA(5, 10, 20),
// MACD(12, 26, 9) and KDJ(9, 3, 3) with a cleared cache, and RSI(10, 20) bar by bar for each
// day count as its range walk does. Each runs beside a plain loop over the same float bars
// doing the same arithmetic: the same window sums and recurrences.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "trend_lib/data/kdata.h"
#include "trend_lib/tech/tech_overlay.h"
#include "trend_lib/tech/tech_swing.h"
#include "trend_lib/tech/tech_trend.h"

namespace {

constexpr int kBars = 100000;

// Same float precision as the prices Series() copies into kdata_t, so both sides of a pair compute
// from identical inputs.
struct Bar {
  float open, high, low, close;
};

// Built on the first call and shared afterwards. A bar opens at the close before it, and the high
// and low lie 0.2 outside the body, so no window of these bars is flat.
const std::vector<Bar>& Bars() {
  static const std::vector<Bar> bars = [] {
    std::vector<Bar> out;
    float close = 20;
    for (int i = 0; i < kBars; ++i) {
      const float open = close;
      close = std::max(2.0f, close + 0.3f * std::sin(i / 7.0f) + 0.05f * std::cos(i / 3.0f));
      out.push_back({open, std::max(open, close) + 0.2f, std::min(open, close) - 0.2f, close});
    }
    return out;
  }();
  return bars;
}

// The dates are only rising numbers, not calendar days: i = 31 gives 19900132. The techniques are
// built from the address of the returned object, so the benchmarks declare it before them and it
// is destroyed after them.
CKData Series() {
  CKData k(CKData::ktypeDay);
  k.SetSize(kBars);
  for (int i = 0; i < kBars; ++i) {
    kdata_t& bar = k.ElementAt(i);
    bar.date = 19900101 + static_cast<DWORD>(i);
    bar.open = Bars()[i].open;
    bar.high = Bars()[i].high;
    bar.low = Bars()[i].low;
    bar.close = Bars()[i].close;
    bar.volume = 1000;
    bar.amount = 1000 * bar.close;
  }
  return k;
}

// The limits start crossed, so the first Take sets both; with no Take at all, lo stays above hi.
struct Extremes {
  double lo = 1e300, hi = -1e300;
  void Take(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

void BM_MA(benchmark::State& state) {
  CKData k = Series();
  CMA ma(&k);
  for (auto _ : state) {
    double lo = 0, hi = 0;
    benchmark::DoNotOptimize(ma.GetMinMaxInfo(0, kBars - 1, &lo, &hi));
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_MA);

void BM_MAPlainLoop(benchmark::State& state) {
  const std::vector<Bar>& bars = Bars();
  for (auto _ : state) {
    Extremes range;
    for (int days : {5, 10, 20}) {
      // The first full window ends at index days - 1: for 5 days, i = 4 sums bars 0 to 4. The sum
      // is built afresh for each bar instead of being rolled forward.
      for (int i = days - 1; i < kBars; ++i) {
        double sum = 0;
        for (int j = i - days + 1; j <= i; ++j) sum += bars[j].close;
        range.Take(sum / days);
      }
    }
    benchmark::DoNotOptimize(range);
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_MAPlainLoop);

void BM_MACD(benchmark::State& state) {
  CKData k = Series();
  CMACD macd(&k);
  for (auto _ : state) {
    // Clearing inside the timed loop makes each iteration compute the series again, so the cost of
    // clearing counts too.
    macd.Clear();
    double lo = 0, hi = 0;
    benchmark::DoNotOptimize(macd.GetMinMaxInfo(0, kBars - 1, &lo, &hi));
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_MACD);

void BM_MACDPlainLoop(benchmark::State& state) {
  const std::vector<Bar>& bars = Bars();
  for (auto _ : state) {
    Extremes range;
    // Both averages start at the first close and dea at 0, which makes the difference at bar 0
    // zero; the recurrence therefore begins at bar 1.
    double ema1 = bars[0].close, ema2 = ema1, dea = 0;
    for (int i = 1; i < kBars; ++i) {
      // The weights are 2 / (n + 1) for the new value and the rest for the old one: 2/13 for 12
      // days, 2/27 for 26, and 2/10 = 0.2 for the 9-day dea.
      ema1 = 11.0 / 13 * ema1 + 2.0 / 13 * bars[i].close;
      ema2 = 25.0 / 27 * ema2 + 2.0 / 27 * bars[i].close;
      const double dif = ema1 - ema2;
      dea = 0.8 * dea + 0.2 * dif;
      // The skip comes after the updates, so the first 25 bars still feed the averages and only
      // stay out of the range. Bar 25 is the first with 26 closes behind it.
      if (i < 25) continue;
      range.Take(dif);
      range.Take(dea);
      range.Take(2 * (dif - dea));
    }
    benchmark::DoNotOptimize(range);
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_MACDPlainLoop);

void BM_RSI(benchmark::State& state) {
  CKData k = Series();
  CRSI rsi(&k);
  for (auto _ : state) {
    Extremes range;
    for (int days : {10, 20}) {
      // Kept outside the bar loop, so a call receives what the call before left in v, and reset
      // when the day count changes. The last argument turns true one bar after the first full set
      // of changes: for 10 days, at bar 11.
      double v = 0;
      for (int i = 0; i < kBars; ++i) {
        if (rsi.Calculate(&v, i, days, i > days)) range.Take(v);
      }
    }
    benchmark::DoNotOptimize(range);
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_RSI);

void BM_RSIPlainLoop(benchmark::State& state) {
  const std::vector<Bar>& bars = Bars();
  for (auto _ : state) {
    Extremes range;
    for (int days : {10, 20}) {
      // A window of days changes needs days + 1 closes: for 10 days, i = 10 reads bars 0 to 10.
      for (int i = days; i < kBars; ++i) {
        double rise = 0, fall = 0;
        for (int j = i - days + 1; j <= i; ++j) {
          const double change = double{bars[j].close} - bars[j - 1].close;
          if (change > 0) {
            rise += change;
          } else {
            // Subtracting a negative change keeps fall positive; an unchanged close also lands
            // here and adds nothing.
            fall -= change;
          }
        }
        // A window without movement would divide by zero and counts as 100. Otherwise a rise of 3
        // against a fall of 1 gives 75.
        range.Take(rise + fall < 1e-8 ? 100 : rise * 100 / (rise + fall));
      }
    }
    benchmark::DoNotOptimize(range);
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_RSIPlainLoop);

void BM_KDJ(benchmark::State& state) {
  CKData k = Series();
  CKDJ kdj(&k);
  for (auto _ : state) {
    kdj.Clear();
    double lo = 0, hi = 0;
    benchmark::DoNotOptimize(kdj.GetMinMaxInfo(0, kBars - 1, &lo, &hi));
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_KDJ);

void BM_KDJPlainLoop(benchmark::State& state) {
  const std::vector<Bar>& bars = Bars();
  for (auto _ : state) {
    Extremes range;
    double k = 50, d = 50;
    // Bar 8 is the first with nine bars, 0 to 8. The window's extremes start from bar i itself, so
    // the inner loop covers just the eight before it.
    for (int i = 8; i < kBars; ++i) {
      double hh = bars[i].high, ll = bars[i].low;
      for (int j = i - 8; j < i; ++j) {
        hh = std::max<double>(hh, bars[j].high);
        ll = std::min<double>(ll, bars[j].low);
      }
      const double rsv = hh - ll < 1e-8 ? 100 : (bars[i].close - ll) * 100 / (hh - ll);
      // Order matters: d smooths the k of this bar, not the previous one. From 50 and 50, an rsv
      // of 75 gives k = 58.33, d = 52.78 and a third line of 69.44.
      k = (2 * k + rsv) / 3;
      d = (2 * d + k) / 3;
      range.Take(k);
      range.Take(d);
      range.Take(3 * k - 2 * d);
    }
    benchmark::DoNotOptimize(range);
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_KDJPlainLoop);

}  // namespace
