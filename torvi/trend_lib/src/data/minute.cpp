/*
 * Maintains minute records in time order and derives figures and K-line bars from them. Inserting
 * and cleaning work against the local day of the last record, so the array has to be sorted before
 * RemoveDirty or the statistics run. The volume statistics subtract the volume of the record
 * before, which makes neighbours in the array matter as much as the values themselves.
 */
#include "trend_lib/data/minute.h"

#include <algorithm>
#include <map>

#include "base/trv_calendar.h"
#include "data/price_rules.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/kdata.h"

namespace {

using trv::kAbsent;

bool IsClean(LONG time, float price, float volume) {
  return time > 0 && price >= kAbsent && volume >= kAbsent && CTrvTime::InTradeTime(time, 60);
}

void CopyCode(WCHAR (&to)[8], const WCHAR (&from)[8]) {
  std::copy(from, from + 7, to);
  to[7] = 0;
}

}  // namespace

// Needs at least one record, as it reads the last one without a check; both callers test the size
// first.
LONG CMinute::LatestDayStart() const {
  std::tm fields;
  if (CTrvTime(m_pData[GetSize() - 1].time).GetLocalTm(&fields) == nullptr) return trv::Now();
  return trv::MakeTimeOrNow(fields.tm_year + 1900, fields.tm_mon, fields.tm_mday, 0, 0, 0);
}

// Returns the place of the record, or -1 when it is refused. A record of the same time is
// overwritten, so times stay unique in an array filled this way.
int CMinute::InsertMinuteSort(const minute_t& record) {
  if (!IsClean(record.time, record.price, record.volume)) return -1;
  if (GetSize() > 0 && record.time <= LatestDayStart()) return -1;
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (m_pData[i].time == record.time) {
      m_pData[i] = record;
      return i;
    }
    if (m_pData[i].time < record.time) {
      InsertAt(i + 1, record);
      return i + 1;
    }
  }
  InsertAt(0, record);
  return 0;
}

void CMinute::Sort() {
  SortBy([](const minute_t& a, const minute_t& b) { return a.time < b.time; });
}

void CMinute::RemoveDirty() {
  if (GetSize() == 0) return;
  // Taken before the loop, because the last record may itself be removed.
  const LONG dayStart = LatestDayStart();
  for (int i = GetSize() - 1; i >= 0; --i) {
    const minute_t& r = m_pData[i];
    // Walking backwards keeps the indices still to be visited valid after RemoveAt. Of several
    // records with one time, the first stays.
    if (!IsClean(r.time, r.price, r.volume) || r.time < dayStart || (i > 0 && r.time == m_pData[i - 1].time)) {
      RemoveAt(i);
    }
  }
}

// Splits the traded volume by price direction, an unchanged price keeping the direction before it.
// Prices 10.0, 10.1, 10.1, 10.0 with volumes 100, 150, 180, 200 give outer 50 + 30 = 80 and inner
// 20; the first record's 100 goes to neither.
BOOL CMinute::StatVolumeInfo(double* now, double* outer, double* inner) const {
  double latest = 0;
  LONG latestTime = 0;
  double up = 0;
  double down = 0;
  bool rising = true;
  for (int i = 0; i < GetSize(); ++i) {
    const minute_t& r = m_pData[i];
    if (i == 0 || r.time > latestTime) {
      latestTime = r.time;
      latest = r.volume;
    }
    if (i == 0) continue;
    const double change = double{r.price} - m_pData[i - 1].price;
    if (change < -kAbsent) rising = false;
    if (change > kAbsent) rising = true;
    (rising ? up : down) += double{r.volume} - m_pData[i - 1].volume;
  }
  if (now != nullptr) *now = latest;
  if (outer != nullptr) *outer = up;
  if (inner != nullptr) *inner = down;
  return TRUE;
}

BOOL CMinute::StatDealInfo(CTrvDWordArray& prices, CTrvDWordArray& volumes, DWORD* maxVolume) const {
  std::map<DWORD, double> byPrice;
  for (int i = 0; i < GetSize(); ++i) {
    const double step = i == 0 ? m_pData[i].volume : double{m_pData[i].volume} - m_pData[i - 1].volume;
    // Prices become whole thousandths, 12.5 being 12500, so equal prices share a key and the map
    // yields them in rising order. A falling volume counts as 0.
    byPrice[static_cast<DWORD>(m_pData[i].price * 1000)] += std::max(step, 0.0);
  }
  prices.SetSize(0, static_cast<int>(byPrice.size()) + 1);
  volumes.SetSize(0, static_cast<int>(byPrice.size()) + 1);
  DWORD most = 0;
  for (const auto& [price, volume] : byPrice) {
    prices.Add(price);
    volumes.Add(static_cast<DWORD>(volume));
    most = std::max(most, static_cast<DWORD>(volume));
  }
  if (maxVolume != nullptr) *maxVolume = most;
  return prices.GetSize() > 0;
}

// Compares the last price with that of the nearest earlier record whose time lies 200 to 600
// before it: 10.2 against 10.0 gives 2. A price that is absent on either side ends the search with
// FALSE instead of trying an older record.
BOOL CMinute::GetDiffPercentMin5(double* value) const {
  if (GetSize() < 2) return FALSE;
  const minute_t& last = m_pData[GetSize() - 1];
  for (int i = GetSize() - 2; i >= 0; --i) {
    const LONG before = last.time - m_pData[i].time;
    if (before < 200 || before > 600) continue;
    if (last.price <= kAbsent || m_pData[i].price <= kAbsent) return FALSE;
    if (value != nullptr) *value = double{last.price} * 100 / m_pData[i].price - 100;
    return TRUE;
  }
  return FALSE;
}

BOOL CMinute::GetLBDKMinMaxInfo(double reference, double* min, double* max) const {
  if (reference < kAbsent) return FALSE;
  double low = 0;
  double high = 1;
  for (int i = 0; i < GetSize(); ++i) {
    const CTrvTime time(m_pData[i].time);
    const double share = CTrvTime::GetTimeTradeRatioOfOneDay(time, time);
    // Volume measured against the part of the reference due by this time: 500 against 1000 at a
    // share of 0.25 gives 2.
    const double ratio = m_pData[i].volume / reference / share;
    low = i == 0 ? ratio : std::min(low, ratio);
    high = i == 0 ? ratio : std::max(high, ratio);
  }
  if (high < kAbsent) high = 1;
  if (min != nullptr) *min = low;
  if (max != nullptr) *max = high;
  return TRUE;
}

BOOL CMinute::GetIndexWave(double* value, int index) const {
  double wave = 0;
  // The steps add up to a plain difference: index 20 starts at i = 8 and gives price[20] -
  // price[7]. Near the start it reaches back to record 0, and index 0 gives 0.
  for (int i = std::max(index - 12, 1); i <= index && i < GetSize(); ++i) {
    wave += double{m_pData[i].price} - m_pData[i - 1].price;
  }
  if (value != nullptr) *value = wave;
  return TRUE;
}

// The type of the first record decides for the whole array: 5, 15, 30 or 60 turns each record into
// one bar, any other value groups records.
int CMinute::ToKData(CKData& k) const {
  k.Clear();
  if (GetSize() == 0) return 0;
  const DWORD period = m_pData[0].type;
  if (period == 5 || period == 15 || period == 30 || period == 60) {
    k.SetKType(period == 5 ? CKData::ktypeMin5 : CKData::ktypeMin15);
    for (int i = 0; i < GetSize(); ++i) {
      const minute_t& r = m_pData[i];
      kdata_t bar{};
      bar.market = r.market;
      CopyCode(bar.code, r.code);
      bar.date = CTrvTime(r.time).ToStockTimeMin();
      bar.time = r.time;
      bar.open = (r.high + r.low + r.price) / 3;
      bar.high = r.high;
      bar.low = r.low;
      bar.close = r.price;
      bar.volume = r.volume;
      bar.amount = r.amount;
      k.Add(bar);
    }
    return k.GetSize();
  }

  k.SetKType(CKData::ktypeMin5);
  bool open = false;
  kdata_t group{};
  for (int i = 0; i < GetSize(); ++i) {
    const minute_t& r = m_pData[i];
    if (!open) {
      group = kdata_t{};
      group.market = r.market;
      CopyCode(group.code, r.code);
      group.open = group.close = r.price;
      group.high = r.high;
      group.low = r.low;
      group.volume = r.volume;
      group.amount = r.amount;
      open = true;
    } else {
      group.high = std::max(group.high, r.high);
      group.low = std::min(group.low, r.low);
      group.close = r.price;
      group.volume += r.volume;
      group.amount += r.amount;
    }
    const DWORD minute = CTrvTime(r.time).ToStockTimeMin();
    // A group closes on the record whose stock time is a multiple of 5 and takes its date from it,
    // so its length depends on the records present, not on a count of five.
    if (minute % 5 == 0) {
      group.date = minute;
      group.time = r.time;
      k.Add(group);
      open = false;
    }
  }
  return k.GetSize();
}
