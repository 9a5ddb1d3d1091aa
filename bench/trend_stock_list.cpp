// The stock list over 10,000 stocks: a container sorted by its change-percent column (11) beside
// std::sort of the same stock records by their precomputed keys, and of the bare keys alone
// (what the comparisons cost without moving a record); and a user column of three variables
// evaluated for every stock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/variant.h"
#include "trend_lib/expr/express.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr int kStocks = 10000;

// Shanghai A shares quoted on one day, their changes spread over -10 % to +10 %.
const std::vector<CStockInfo>& Stocks() {
  static const std::vector<CStockInfo> stocks = [] {
    std::vector<CStockInfo> out(kStocks);
    // The fixed seed repeats the same changes in each run, so the timings of different runs sort
    // the same input.
    std::mt19937 random(20050630);
    std::uniform_real_distribution<float> change(-0.1f, 0.1f);
    for (int i = 0; i < kStocks; ++i) {
      CStockInfo& info = out[static_cast<std::size_t>(i)];
      const std::string digits = std::to_string(600000 + i);
      const std::u16string code(digits.begin(), digits.end());
      // Copies the six digits without a terminating zero; what follows them is what the
      // constructor of CStockInfo left there.
      std::copy(code.begin(), code.end(), info.m_szCode);
      info.m_dwMarket = TRV_MARKET_SHSE;
      info.m_type = CStockInfo::typeshA;
      info.m_datetech = 20050630;
      info.m_fLast = 10;
      // m_fLast is the base and m_fClose the current price, as ChangePercent() reads them.
      info.m_fClose = 10 * (1 + change(random));
      info.m_fVolume = static_cast<float>(1000 + i);
    }
    return out;
  }();
  return stocks;
}

// As the container is filled for the stock list: its stocks, then their index by code.
void Fill(CStockContainer& container) {
  // The benchmark refills one container again and again, so the stocks of the round before have to
  // go first.
  container.Clear();
  for (const CStockInfo& stock : Stocks()) {
    // Stocks() hands out const records shared by the benchmarks, so the container gets a copy.
    CStockInfo copy = stock;
    container.Add(copy);
  }
  container.SetMap();
}

// Widened to double before multiplying, so the key is not rounded to float: 10.5 over 10 gives 5.
double ChangePercent(const CStockInfo& stock) { return double{stock.m_fClose} * 100 / stock.m_fLast - 100; }

void BM_SortContainerByChangePercent(benchmark::State& state) {
  CStockContainer container;
  for (auto _ : state) {
    // Sorting reorders the container in place, so each iteration needs it refilled in code order;
    // the refill stays out of the time.
    state.PauseTiming();
    Fill(container);
    state.ResumeTiming();
    container.Sort(11, TRUE);
    benchmark::DoNotOptimize(container.GetStockInfoByID(0).m_fClose);
  }
  state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(BM_SortContainerByChangePercent)->Unit(benchmark::kMicrosecond);

void BM_StdSortOfStocksByPrecomputedKey(benchmark::State& state) {
  // The whole record travels with its key, so the sort pays for moving stocks while its
  // comparisons read only the key.
  struct Keyed {
    double key;
    CStockInfo stock;
  };
  std::vector<Keyed> keyed;
  for (const CStockInfo& stock : Stocks()) keyed.push_back({ChangePercent(stock), stock});
  std::vector<Keyed> sorted;
  for (auto _ : state) {
    state.PauseTiming();
    sorted = keyed;
    state.ResumeTiming();
    std::sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    benchmark::DoNotOptimize(sorted.front().stock.m_fClose);
  }
  state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(BM_StdSortOfStocksByPrecomputedKey)->Unit(benchmark::kMicrosecond);

void BM_StdSortOfPrecomputedKeys(benchmark::State& state) {
  // The second member is the stock's position, which a list could use to find the record; the
  // comparison ignores it, so equal keys have no set order.
  std::vector<std::pair<double, int>> keys;
  for (int i = 0; i < kStocks; ++i) keys.emplace_back(ChangePercent(Stocks()[static_cast<std::size_t>(i)]), i);
  std::vector<std::pair<double, int>> sorted;
  for (auto _ : state) {
    state.PauseTiming();
    sorted = keys;
    state.ResumeTiming();
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(sorted.front().second);
  }
  state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(BM_StdSortOfPrecomputedKeys)->Unit(benchmark::kMicrosecond);

void BM_UserColumnOfThreeVariables(benchmark::State& state) {
  CIndex column;
  // This ID is the one AfxGetVariantValue is asked for below; that it equals kStocks has no
  // meaning.
  column.m_nID = 10000;
  column.m_strName = u"Turnover change";
  // Price less previous close, over previous close, times volume in lots: three variables, with
  // the previous close read twice.
  column.SetExpressString(u"(现价-昨收)/昨收*成交量(手)");
  AfxGetProfile().GetSListColumnsUser().Add(column);
  std::vector<CStockInfo> stocks = Stocks();
  double sum = 0;
  for (auto _ : state) {
    for (CStockInfo& stock : stocks) {
      double value = 0;
      // Only values the call reports as computed enter the sum, which is handed to DoNotOptimize
      // so that the work has a use.
      if (AfxGetVariantValue(10000, stock, &value, nullptr)) sum += value;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kStocks);
  // The profile outlives this function, and the library may call a benchmark several times while
  // it settles the iteration count. Without this, each call would add one more column under the
  // same ID. It removes all user columns, not just this one.
  AfxGetProfile().GetSListColumnsUser().RemoveAll();
}
BENCHMARK(BM_UserColumnOfThreeVariables)->Unit(benchmark::kMillisecond);

}  // namespace
