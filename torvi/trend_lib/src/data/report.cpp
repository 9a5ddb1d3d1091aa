/*
 * Keeps quote snapshots ordered by time and volume, and sums or merges their five bid and ask
 * levels. Volume is taken as a running total that grows with time, and inserting and cleaning both
 * enforce this. StatBuySellEx goes through the array from oldest to newest, so it needs the sorted
 * order to let the newest quotes win.
 */
#include "trend_lib/data/report.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "data/price_rules.h"
#include "trend_lib/base/trv_time.h"

namespace {

using trv::kAbsent;

bool IsClean(const report_t& r) {
  return r.time > 0 && r.price >= kAbsent && r.volume >= kAbsent && CTrvTime::InTradeTime(r.time, 60);
}

double SumOf(const float (&levels)[5]) {
  double sum = 0;
  for (float v : levels) sum += v;
  return sum;
}

using Queue = std::deque<std::pair<DWORD, DWORD>>;  // price x 1000, volume

// Keeps the run of prices from the front that moves strictly one way, dropping entries that
// break it.
template <typename Beyond>
void KeepRun(Queue& queue, Beyond beyond) {
  Queue kept;
  for (const auto& entry : queue) {
    if (kept.empty() || beyond(entry.first, kept.back().first)) kept.push_back(entry);
  }
  queue.swap(kept);
}

// Stops at the shorter of n and the queue; slots beyond that keep the zeros StatBuySellEx filled
// in.
void WriteOut(const Queue& queue, float* prices, float* volumes, int n) {
  for (int i = 0; i < n && i < static_cast<int>(queue.size()); ++i) {
    prices[i] = static_cast<float>(queue[i].first / 1000.0);
    volumes[i] = static_cast<float>(queue[i].second);
  }
}

}  // namespace

int CReport::InsertReportSort(const report_t& report) {
  if (!IsClean(report)) return -1;
  for (int i = GetSize() - 1; i >= 0; --i) {
    const report_t& r = m_pData[i];
    // An equal volume means no trade in between, so the new report takes the old one's place even
    // at another time.
    if (report.time == r.time || std::fabs(report.volume - r.volume) < kAbsent) {
      m_pData[i] = report;
      return i;
    }
    if (report.time > r.time) {
      if (report.volume < r.volume) return -1;
      InsertAt(i + 1, report);
      return i + 1;
    }
    // An older report cannot hold more volume than a later one. With 500 at time 100 and 800 at
    // time 200, a report of 900 at time 150 is refused, while one of 600 goes in between.
    if (report.volume > r.volume) return -1;
  }
  InsertAt(0, report);
  return 0;
}

void CReport::Sort() {
  SortBy([](const report_t& a, const report_t& b) { return a.time != b.time ? a.time < b.time : a.volume < b.volume; });
}

void CReport::RemoveDirty() {
  for (int i = GetSize() - 1; i >= 0; --i) {
    // Without growth over its predecessor a report adds no trade; the first of such a run stays.
    if (!IsClean(m_pData[i]) || (i > 0 && m_pData[i].volume - m_pData[i - 1].volume < kAbsent)) {
      RemoveAt(i);
    }
  }
}

BOOL CReport::GetMMLD(int i, double* buy, double* sell, double* difference) const {
  if (i < 0 || i >= GetSize()) return FALSE;
  const double bids = SumOf(m_pData[i].buy_volume);
  const double asks = SumOf(m_pData[i].sell_volume);
  if (buy != nullptr) *buy = bids;
  if (sell != nullptr) *sell = asks;
  if (difference != nullptr) *difference = bids - asks;
  return TRUE;
}

BOOL CReport::GetMMLDMinMaxInfo(double* min, double* max) const {
  double low = 0;
  // The upper bound does not fall below 500, and an empty array gives 0 to 500.
  double high = 500;
  bool any = false;
  for (int i = 0; i < GetSize(); ++i) {
    for (double sum : {SumOf(m_pData[i].buy_volume), SumOf(m_pData[i].sell_volume)}) {
      low = any ? std::min(low, sum) : sum;
      high = std::max(high, sum);
      any = true;
    }
  }
  if (min != nullptr) *min = low;
  if (max != nullptr) *max = high;
  return TRUE;
}

// Each output array must have room for n values, as all four are zeroed without a null check.
BOOL CReport::StatBuySellEx(float* sellPrices, float* sellVolumes, float* buyPrices, float* buyVolumes, int n) const {
  std::fill_n(sellPrices, n, 0.0f);
  std::fill_n(sellVolumes, n, 0.0f);
  std::fill_n(buyPrices, n, 0.0f);
  std::fill_n(buyVolumes, n, 0.0f);
  Queue asks;
  Queue bids;
  for (int i = 0; i < GetSize(); ++i) {
    const report_t& r = m_pData[i];
    // Pushed from the deepest level up, so the best price ends at the front.
    for (int level = 4; level >= 0; --level) {
      if (r.sell_price[level] > kAbsent) {
        asks.emplace_front(static_cast<DWORD>(r.sell_price[level] * 1000), static_cast<DWORD>(r.sell_volume[level]));
      }
      if (r.buy_price[level] > kAbsent) {
        bids.emplace_front(static_cast<DWORD>(r.buy_price[level] * 1000), static_cast<DWORD>(r.buy_volume[level]));
      }
    }
    // The newest best ask leads the run. With new asks 10.02 to 10.06, an older 10.01 is dropped
    // while an older 10.07 stays behind them as a deeper level.
    KeepRun(asks, [](DWORD price, DWORD previous) { return price > previous; });
    KeepRun(bids, [](DWORD price, DWORD previous) { return price < previous; });
  }
  WriteOut(asks, sellPrices, sellVolumes, n);
  WriteOut(bids, buyPrices, buyVolumes, n);
  return TRUE;
}
