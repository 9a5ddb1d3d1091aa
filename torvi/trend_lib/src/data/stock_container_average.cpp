// The two synthetic entries of a stock container: AVR, the plain average of every member's
// values and day bars, and WAVR, the same weighted by the members' total share counts. Indexes
// and bonds take no part.
#include <vector>

#include "base/trv_locks.h"
#include "data/price_rules.h"
#include "trend_lib/data/stock_container.h"

namespace {

// Running weights start at this tiny value instead of 0, so the division in Weighted has a nonzero
// divisor even when the first stock's share count is 0. Against real share counts its pull is
// negligible: a first value of 10 with weight 1000 gives 10000 / 1000.0001, about 9.999999.
constexpr double kWeightStart = 0.0001;

using Test = trv::ValueTest;

// One averaged value: a field of the stock information, of its base values, or a queue level.
struct Field {
  float CStockInfo::*top = nullptr;
  float basevalues_t::*base = nullptr;
  float (CStockInfo::*queue)[5] = nullptr;
  int level = 0;

  // Tries the pointers in order and falls through to queue, so exactly one of the three must be
  // set. The result is a reference, which lets SetAverage read a stock's value and update the
  // average through the same Field.
  float& Of(CStockInfo& info) const {
    if (top != nullptr) return info.*top;
    if (base != nullptr) return info.m_base.*base;
    return (info.*queue)[level];
  }
};

struct Rule {
  Field field;
  Test test;
  // When false, only the plain average receives the value; the weighted entry's field keeps what
  // Clear gave it, such as a volume of 0.
  bool weighted;
};

// Built on the first call and shared from then on. SetAverage sizes its counts and weights from
// this list and matches them by position, so a further averaged field needs only an entry here.
const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> out;
    const auto top = [&out](float CStockInfo::*member, Test test, bool weighted) {
      out.push_back({Field{member, nullptr, nullptr, 0}, test, weighted});
    };
    const auto base = [&out](float basevalues_t::*member, Test test, bool weighted) {
      out.push_back({Field{nullptr, member, nullptr, 0}, test, weighted});
    };
    for (auto member : {&CStockInfo::m_fLast, &CStockInfo::m_fOpen, &CStockInfo::m_fClose, &CStockInfo::m_fHigh,
                        &CStockInfo::m_fLow}) {
      top(member, Test::kPositive, true);
    }
    top(&CStockInfo::m_fVolume, Test::kPositive, false);
    top(&CStockInfo::m_fAmount, Test::kPositive, false);
    for (auto queue :
         {&CStockInfo::m_fBuyPrice, &CStockInfo::m_fBuyVolume, &CStockInfo::m_fSellPrice, &CStockInfo::m_fSellVolume}) {
      // Each level is a rule with its own count, so a stock without a value at level 4 does not
      // pull that level's average down.
      for (int level = 0; level < 5; ++level)
        out.push_back({Field{nullptr, nullptr, queue, level}, Test::kPositive, true});
    }
    using B = basevalues_t;
    for (auto member : {&B::ratio_liquidity, &B::ratio_quick, &B::velocity_receivables, &B::velocity_merchandise}) {
      base(member, Test::kNonZero, true);
    }
    base(&B::main_income, Test::kNonZero, false);
    for (auto member : {&B::cash_ps, &B::profit_margin, &B::netasset_yield}) base(member, Test::kNonZero, true);
    for (auto member : {&B::share_count_total, &B::share_count_a, &B::share_count_b, &B::share_count_h,
                        &B::share_count_national, &B::share_count_corp}) {
      base(member, Test::kPositive, false);
    }
    base(&B::profit_psud, Test::kNonZero, true);
    base(&B::asset, Test::kNonZero, false);
    for (auto member : {&B::ratio_holderright, &B::ratio_longdebt, &B::ration_debt, &B::netasset_ps,
                        &B::netasset_ps_regulate, &B::eps, &B::eps_deduct}) {
      base(member, Test::kNonZero, true);
    }
    for (auto member : {&B::net_profit, &B::main_profit, &B::total_profit}) base(member, Test::kNonZero, false);
    for (auto member : {&B::profit_inc, &B::income_inc, &B::asset_inc}) base(member, Test::kAlways, true);
    // The deviation of the annual gains is the last but one: it counts only with their average.
    top(&CStockInfo::m_fAnngainsAverage, Test::kSet, true);
    top(&CStockInfo::m_fAnngainsStddev, Test::kSet, true);
    top(&CStockInfo::m_fBeta, Test::kSet, true);
    return out;
  }();
  return rules;
}

bool TakesNoPart(const CStockInfo& info) {
  const LONG type = info.GetType();
  return type == CStockInfo::typeshIndex || type == CStockInfo::typeshBond || type == CStockInfo::typeszIndex ||
         type == CStockInfo::typeszBond;
}

// Clear must come first: the copy writes no terminator, and the zeros Clear leaves are what end
// the code. Clear also drops the bars and averages of an earlier run.
void Name(CStockInfo& entry, const char16_t* code, const char16_t* name) {
  entry.Clear();
  std::char_traits<char16_t>::copy(entry.m_szCode, code, std::char_traits<char16_t>::length(code));
  entry.m_dwMarket = TRV_MARKET_WNKU;
  entry.SetStockName(name);
}

// Multiplying the old mean by its count restores the sum: mean 10 over 2 values, then 16, gives
// (20 + 16) / 3 = 12. With count 0 the old value drops out, whatever it was.
float Mean(float old, double count, double v) { return static_cast<float>((old * count + v) / (count + 1)); }

// Same idea with weights: 10 at weight 100, joined by 20 at weight 300, gives 7000 / 400 = 17.5.
float Weighted(float old, double weights, double v, double w) {
  return static_cast<float>((old * weights + v * w) / (weights + w));
}

// The day bars of a stock into both averages, matched by day; a day they lack enters as 0.
void AddBars(const CKData& bars, CKData& plain, CKData& weighted, double stocks, double weights, double w) {
  for (int i = bars.GetSize() - 1; i >= 0; --i) {
    const kdata_t& bar = bars[i];
    for (CKData* into : {&plain, &weighted}) {
      int at = into->GetIndexByDate(bar.date);
      if (at < 0) {
        // With three stocks already counted, a close of 8 on a day new to the averages gives a
        // plain close of (0 * 3 + 8) / 4 = 2.
        kdata_t zero{};
        zero.date = bar.date;
        zero.time = bar.time;
        at = into->InsertKDataSort(zero);
      }
      kdata_t& avg = into->ElementAt(at);
      const bool byWeight = into == &weighted;
      for (auto member :
           {&kdata_t::open, &kdata_t::high, &kdata_t::low, &kdata_t::close, &kdata_t::volume, &kdata_t::amount}) {
        avg.*member =
            byWeight ? Weighted(avg.*member, weights, bar.*member, w) : Mean(avg.*member, stocks, bar.*member);
      }
    }
  }
}

}  // namespace

BOOL CStockContainer::SetAverage(PROGRESS_CALLBACK progress, void* cookie, int progressStart, int progressEnd) {
  trv::ContainerLock lock(*this);
  // Refused before either entry is touched, so earlier averages stay in place.
  if (progressEnd < progressStart) return FALSE;
  CStockInfo& plain = m_infoAverage;
  CStockInfo& weighted = m_infoWeightAverage;
  Name(plain, u"AVR", u"平均值");
  Name(weighted, u"WAVR", u"加权平均");

  const std::vector<Rule>& rules = Rules();
  std::vector<int> counts(rules.size(), 0);
  std::vector<double> weights(rules.size(), kWeightStart);
  double barStocks = 0;
  double barWeights = kWeightStart;
  bool firstBars = true;
  const int count = GetSize();
  // Reports about 25 times on a large container: 200 stocks give a step of 8. The floor of 1 keeps
  // the modulo below from dividing by 0.
  const int step = count < 25 ? 1 : count / 25;
  for (int i = 0; i < count; ++i) {
    if (progress != nullptr && i % step == 0) {
      progress(1, static_cast<DWORD>(progressStart + static_cast<long long>(i) * (progressEnd - progressStart) / count),
               nullptr, cookie);
    }
    CStockInfo& stock = ElementAt(i);
    if (TakesNoPart(stock)) continue;
    for (CStockInfo* entry : {&plain, &weighted}) {
      entry->m_reportLatest.time = stock.m_reportLatest.time;
      entry->m_datebase = stock.m_datebase;
    }
    const double w = stock.m_base.share_count_total;
    const bool gainsSet = trv::IsPresent(Test::kSet, stock.m_fAnngainsAverage);
    for (std::size_t r = 0; r < rules.size(); ++r) {
      const Rule& rule = rules[r];
      const double v = rule.field.Of(stock);
      // An absent value changes neither count nor weight of its rule, so each average covers just
      // the stocks that have the value.
      if (!trv::IsPresent(rule.test, v)) continue;
      if (rule.field.top == &CStockInfo::m_fAnngainsStddev && !gainsSet) continue;
      // The cleared entries hold the no-value marker for the annual gains: the weighted form
      // starts from 0 as it does for every other value.
      const bool first = counts[r] == 0;
      float& avg = rule.field.Of(plain);
      // Mean needs the count before this stock, hence the post-increment; first has to be read
      // before it for the same reason.
      avg = Mean(avg, counts[r]++, v);
      if (!rule.weighted) continue;
      float& wavg = rule.field.Of(weighted);
      wavg = Weighted(first ? 0 : wavg, weights[r], v, w);
      weights[r] += w;
    }
    // The first stock's bars seed both entries. AddBars then runs over the same bars with count 0,
    // which reproduces them instead of counting them twice.
    if (firstBars) {
      plain.m_kdata = stock.m_kdata;
      weighted.m_kdata = stock.m_kdata;
      firstBars = false;
    }
    AddBars(stock.m_kdata, plain.m_kdata, weighted.m_kdata, barStocks, barWeights, w);
    // Raised only after AddBars, which expects the totals without the current stock.
    barStocks += 1;
    barWeights += w;
  }
  if (progress != nullptr) progress(1, static_cast<DWORD>(progressEnd), nullptr, cookie);
  return TRUE;
}
