// A strategy's whole simulation over 50 stocks of 1,200 day bars with MACD and KDJ as its buy
// techniques, beside the baseline of the same two techniques' signals computed over the same
// bars alone: the run should cost little more than the signals it reads.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/store/null_data.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/strategy/strategy.h"
#include "trend_lib/tech/tech_catalogue.h"
#include "trend_lib/tech/technique.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr int kStocks = 50;
// Also the length of World's day list, and so the end of the bar loop in BM_SignalsAlone.
constexpr int kBars = 1200;

// Serves each stock's bars by its code.
class BarsStore : public CNullData {
 public:
  BarsStore() { m_bIsOK = TRUE; }
  int GetDBType() override { return dbtypeSelfDB; }
  LPCWSTR GetDBTypeName() override { return u"bench"; }
  // Returns the number of bars loaded. Anything but day bars, or a code not in the map, gives 0
  // and leaves the stock's data as it was.
  int LoadKData(CStock* stock, int kType) override {
    if (kType != CKData::ktypeDay) return 0;
    // find does not add an entry for an unknown code, as the map's [] would.
    const auto found = bars.find(stock->GetStockInfo().GetStockCode());
    if (found == bars.end()) return 0;
    CKData& k = stock->GetKData(kType);
    // Emptied first, so a repeated load replaces the bars and does not append them a second time.
    k.SetSize(0);
    for (int i = 0; i < found->second.GetSize(); ++i) k.Add(found->second[i]);
    return found->second.GetSize();
  }
  std::map<std::u16string, CKData> bars;
};

// Hands the store to the database's own pointer, which owns it from then on; World keeps a plain
// pointer to the same object and must not delete it.
class Source : public CStDatabase {
 public:
  explicit Source(BarsStore* store) { m_pStore.reset(store); }
};

// Code 7 is 600007. The digits are ASCII, so copying them one by one gives valid UTF-16.
std::u16string Code(int i) {
  const std::string digits = std::to_string(600000 + i);
  return std::u16string(digits.begin(), digits.end());
}

std::vector<DWORD> Weekdays() {
  std::vector<DWORD> days;
  CTrvTime day(2015, 1, 5, 0, 0, 0);
  while (static_cast<int>(days.size()) < kBars) {
    // Day 1 is Sunday and day 7 Saturday. The start is a Monday, so the 1,200 days make 240 full
    // weeks; holidays are not left out.
    if (day.GetDayOfWeek() != 1 && day.GetDayOfWeek() != 7) days.push_back(day.ToStockTimeDay());
    day += CTrvTimeSpan(1, 0, 0, 0);
  }
  return days;
}

// A repeatable price path: each bar opens at the last close and moves by at most 3%, the sum of
// the two waves' 0.02 and 0.01, and never closes below 1. The seed varies the starting price from
// 10 to 16 and the wave's length. For seed 0, the first bar opens and closes at 10, with a high of
// 10.1 and a low of 9.9.
CKData Bars(const std::vector<DWORD>& days, int seed) {
  CKData k(CKData::ktypeDay);
  double close = 10 + seed % 7;
  for (size_t i = 0; i < days.size(); ++i) {
    const double open = close;
    close = std::max(
        1.0, close * (1 + 0.02 * std::sin((i + seed * 13) / (4.0 + seed % 5)) + 0.01 * std::sin(i * 1.3 + seed)));
    kdata_t bar{};
    CTrvTime t;
    t.FromStockTimeDay(days[i]);
    bar.date = days[i];
    bar.time = t.GetTime();
    bar.open = static_cast<float>(open);
    bar.close = static_cast<float>(close);
    bar.high = static_cast<float>(std::max(open, close) * 1.01);
    bar.low = static_cast<float>(std::min(open, close) * 0.99);
    bar.volume = 10000;
    bar.amount = static_cast<float>(10000 * close);
    k.Add(bar);
  }
  return k;
}

// The stocks, known to the container and served by the data source, for the whole program.
struct World {
  // The store is made before the source that takes it, which follows the order of the members. The
  // source is registered last, when all the bars are in place.
  World() : days(Weekdays()), store(new BarsStore), source(store) {
    for (int i = 0; i < kStocks; ++i) {
      const std::u16string code = Code(i);
      CStockInfo info;
      info.SetStockCode(TRV_MARKET_SHSE, code.c_str());
      info.SetType(CStockInfo::typeshA);
      AfxGetStockContainer().Add(info);
      store->bars[code] = Bars(days, i);
    }
    AfxSetDB(&source);
  }
  std::vector<DWORD> days;
  BarsStore* store;
  Source source;
};

// Built on the first call and shared by both benchmarks, so they work on the same bars.
World& TheWorld() {
  static World world;
  return world;
}

void Define(CStrategy& strategy) {
  World& world = TheWorld();
  for (int i = 0; i < kStocks; ++i) strategy.AddStock(Code(i).c_str());
  strategy.GetSelectedTechsBuy().Add(STT_MACD);
  strategy.GetSelectedTechsBuy().Add(STT_KDJ);
  COpParam& op = strategy.GetOpParam();
  op.m_nBuyLogic = 2;
  op.m_nBuyLimit = 1;
  op.m_nSellLogic = 2;
  op.m_nSellLimit = -1;
  // Emptied first, so that the range added below is the only one.
  op.m_atmBegin.RemoveAll();
  op.m_atmEnd.RemoveAll();
  CTrvTime begin;
  CTrvTime end;
  // Day 30 is also the first bar the baseline asks about, so both benchmarks cover the same 1,170
  // days.
  begin.FromStockTimeDay(world.days[30]);
  end.FromStockTimeDay(world.days.back());
  op.m_atmBegin.Add(begin);
  op.m_atmEnd.Add(end);
}

// The baseline: each stock's two techniques made on its bars and asked for the signal of
// every bar the simulation visits.
void BM_SignalsAlone(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) {
    long sum = 0;
    for (int i = 0; i < kStocks; ++i) {
      // A fresh copy for each stock and iteration. The techniques point to it and are declared
      // after it, so they are destroyed first.
      CKData k = world.store->bars[Code(i)];
      std::unique_ptr<CTechnique> macd(CTechnique::CreateTechnique(STT_MACD, &k));
      std::unique_ptr<CTechnique> kdj(CTechnique::CreateTechnique(STT_KDJ, &k));
      // 1,170 bars, two techniques and 50 stocks make 117,000 signals an iteration; the sum keeps
      // the calls from being optimized away.
      for (int bar = 30; bar < kBars; ++bar) sum += macd->GetSignal(bar, nullptr) + kdj->GetSignal(bar, nullptr);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SignalsAlone)->Unit(benchmark::kMillisecond);

void BM_SimuRun(benchmark::State& state) {
  // Builds the shared data before the loop, so that the first iteration does not pay for it.
  TheWorld();
  for (auto _ : state) {
    // A new strategy each time, so no run starts from the cash or holdings of the last one. Its
    // definition is therefore part of the measured time.
    CStrategy strategy;
    Define(strategy);
    strategy.SimuReset();
    benchmark::DoNotOptimize(strategy.SimuRun(nullptr, nullptr));
    benchmark::DoNotOptimize(strategy.SimuGetCurrentCash());
  }
}
BENCHMARK(BM_SimuRun)->Unit(benchmark::kMillisecond);

}  // namespace
