// The strategy tests' world: a data source serving day bars by stock code, the stock container
// knowing the stocks, and the library's clock fixed; all put back when the test ends.

#ifndef TORVI_TREND_LIB_TESTS_STRATEGY_FIXTURES_H_
#define TORVI_TREND_LIB_TESTS_STRATEGY_FIXTURES_H_

#include <cmath>
#include <map>
#include <string>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "facade_fixtures.h"
#include "globals_for_testing.h"
#include "trend_lib/strategy/strategy.h"
#include "trend_lib/trend_afx.h"

namespace trend_test {

class BarsByCodeStore : public FixtureStore {
 public:
  int LoadKData(CStock* stock, int kType) override {
    if (kType != CKData::ktypeDay) return 0;
    const auto found = bars.find(stock->GetStockInfo().GetStockCode());
    if (found == bars.end()) return 0;
    CKData& k = stock->GetKData(kType);
    for (int i = 0; i < found->second.GetSize(); ++i) k.InsertKDataSort(found->second[i]);
    return found->second.GetSize();
  }
  std::map<std::u16string, CKData> bars;
};

// `count` weekday dates from `first` (a weekday), as YYYYMMDD.
inline std::vector<DWORD> Weekdays(DWORD first, int count) {
  std::vector<DWORD> days;
  CTrvTime day;
  day.FromStockTimeDay(first);
  while (static_cast<int>(days.size()) < count) {
    const int weekday = day.GetDayOfWeek();
    if (weekday != 1 && weekday != 7) days.push_back(day.ToStockTimeDay());
    day += CTrvTimeSpan(1, 0, 0, 0);
  }
  return days;
}

// Bars that wander around `base`, different for each seed; every day trades.
inline CKData WanderingBars(const std::vector<DWORD>& days, double base, int seed) {
  CKData k(CKData::ktypeDay);
  double close = base;
  for (size_t i = 0; i < days.size(); ++i) {
    const double open = close;
    close = base * (1 + 0.2 * std::sin((i + seed * 7) / (5.0 + seed)) + 0.05 * std::sin(i * 1.7 + seed));
    const double high = std::max(open, close) * 1.01;
    const double low = std::min(open, close) * 0.99;
    k.Add(DayBar(days[i], static_cast<float>(open), static_cast<float>(high), static_cast<float>(low),
                 static_cast<float>(close), 10000, static_cast<float>(10000 * close)));
  }
  return k;
}

class StrategyWorld {
 public:
  StrategyWorld() : store_(static_cast<BarsByCodeStore*>(db_.SetMain(new BarsByCodeStore))) {
    trv::SetNowForTesting(CTrvTime(2024, 6, 28, 20, 0, 0).GetTime());
    AfxSetDB(&db_);
  }
  ~StrategyWorld() {
    AfxSetDB(nullptr);
    AfxGetStockMain(TRV_MARKET_SHSE).Clear();
    AfxGetStockMain(TRV_MARKET_SZSE).Clear();
    trv::SetNowForTesting(0);
  }
  StrategyWorld(const StrategyWorld&) = delete;
  StrategyWorld& operator=(const StrategyWorld&) = delete;

  // A Shanghai A share (or the index) known to the container, with its bars in the store.
  void AddStock(LPCWSTR code, const CKData& bars, LONG type = CStockInfo::typeshA) {
    container_.Add(StockOf(TRV_MARKET_SHSE, code, type, code));
    store_->bars[code] = bars;
  }
  BarsByCodeStore& store() { return *store_; }

 private:
  FacadeForTesting db_;
  BarsByCodeStore* store_;
  MainContainerForTesting container_;
};

// A strategy over the given codes whose one time zone covers [first, last].
inline void SetZone(CStrategy& strategy, DWORD first, DWORD last) {
  COpParam& op = strategy.GetOpParam();
  CTrvTime begin;
  CTrvTime end;
  begin.FromStockTimeDay(first);
  end.FromStockTimeDay(last);
  op.m_atmBegin.RemoveAll();
  op.m_atmEnd.RemoveAll();
  op.m_atmBegin.Add(begin);
  op.m_atmEnd.Add(end + CTrvTimeSpan(0, 23, 59, 59));
}

inline CTrvTime Day(DWORD date) {
  CTrvTime t;
  t.FromStockTimeDay(date);
  return t;
}

}  // namespace trend_test

#endif  // TORVI_TREND_LIB_TESTS_STRATEGY_FIXTURES_H_
