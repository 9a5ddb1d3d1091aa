#include "trend_lib/data/kdata.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/trv_calendar.h"
#include "data/price_rules.h"
#include "trend_lib/base/trv_time.h"

namespace {

using trv::kAbsent;

bool IsMinuteType(int kType) { return kType >= CKData::ktypeMin1 && kType <= CKData::ktypeMin60; }

// The bar's time by its date form, as the day and month groupings read it.
bool BarTime(DWORD date, bool isDay, CTrvTime* time) {
  return isDay ? time->FromStockTimeDay(date) : time->FromStockTimeMin(date);
}

void AddToGroup(kdata_t& group, const kdata_t& bar) {
  group.high = std::max(group.high, bar.high);
  group.low = std::min(group.low, bar.low);
  group.close = bar.close;
  group.volume += bar.volume;
  group.amount += bar.amount;
}

}  // namespace

CKData::CKData() : CKData(ktypeDay, mdtypeClose) {}

CKData::CKData(int kType, int maindataType)
    : m_nKType(kType), m_nCurFormat(formatOriginal), m_nCurMaindataType(maindataType) {}

CKData::CKData(const CKData& src) : CKData() { *this = src; }

CKData::CKData(CKData&& src) noexcept : CKData() { *this = std::move(src); }

CKData& CKData::operator=(CKData&& src) noexcept {
  if (this == &src) return *this;
  TrvRecordArray::operator=(std::move(src));
  m_nKType = src.m_nKType;
  m_nCurFormat = src.m_nCurFormat;
  m_nCurMaindataType = src.m_nCurMaindataType;
  m_drdata = std::move(src.m_drdata);
  m_original = std::move(src.m_original);
  return *this;
}

CKData& CKData::operator=(const CKData& src) {
  if (this == &src) return *this;
  Clear();
  m_nKType = src.m_nKType;
  m_nCurFormat = src.m_nCurFormat;
  m_nCurMaindataType = src.m_nCurMaindataType;
  m_drdata = src.m_drdata;
  Copy(src);
  m_original = src.m_original;
  return *this;
}

CKData::~CKData() = default;

void CKData::Clear() {
  SetSize(0);
  m_original.SetSize(0);
  m_nKType = ktypeDay;
  m_nCurFormat = formatOriginal;
  m_nCurMaindataType = mdtypeClose;
}

int CKData::InsertKDataSort(const kdata_t& bar) {
  return InsertSortedBy(bar, [](const kdata_t& k) { return k.date; });
}

BOOL CKData::IsDayOrMin(int kType) { return kType == ktypeDay || kType == ktypeWeek || kType == ktypeMonth; }

void CKData::AutoSetKType() {
  if (GetSize() < 4) return;
  LONG spacing = m_pData[1].time - m_pData[0].time;
  spacing = std::min(spacing, m_pData[2].time - m_pData[1].time);
  spacing = std::min(spacing, m_pData[3].time - m_pData[2].time);
  struct Rule {
    LONG below;
    int kType;
  } constexpr kRules[] = {{600, ktypeMin5},   {1200, ktypeMin15},  {2400, ktypeMin30},   {7200, ktypeMin60},
                          {172800, ktypeDay}, {864000, ktypeWeek}, {4320000, ktypeMonth}};
  for (const Rule& rule : kRules) {
    if (spacing < rule.below) {
      m_nKType = rule.kType;
      return;
    }
  }
}

// --- dates ------------------------------------------------------------------------------------

DWORD CKData::GetDate(int i) const {
  if (GetSize() == 0) return 0;
  if (i >= 0 && i < GetSize()) return m_pData[i].date;
  return m_pData[GetSize() - 1].date;
}

DWORD CKData::GetDateDay(int i) const {
  if (!IsMinuteType(m_nKType)) return GetDate(i);
  CTrvTime time;
  if (!time.FromStockTimeMin(GetDate(i))) return 0;
  return time.ToStockTimeDay();
}

BOOL CKData::DateAt(int i, int& year, int& month, int& day, int& hour, int& minute) const {
  if (i < 0 || i >= GetSize()) return FALSE;
  CTrvTime time;
  std::tm fields;
  const bool decodes = (m_nKType >= ktypeMin5 && m_nKType <= ktypeMonth) &&
                       BarTime(m_pData[i].date, IsDayOrMin(m_nKType), &time) && time.GetLocalTm(&fields) != nullptr;
  if (!decodes) {
    year = month = day = hour = minute = 0;
    return FALSE;
  }
  year = fields.tm_year + 1900;
  month = fields.tm_mon + 1;
  day = fields.tm_mday;
  hour = fields.tm_hour;
  minute = fields.tm_min;
  return TRUE;
}

BOOL CKData::LatestDate(int& year, int& month, int& day, int& hour, int& minute) const {
  year = month = day = hour = minute = 0;
  if (GetSize() == 0) return FALSE;
  return DateAt(GetSize() - 1, year, month, day, hour, minute);
}

int CKData::CompareLatestDate(const CKData& other) const {
  int mine[5];
  int theirs[5];
  LatestDate(mine[0], mine[1], mine[2], mine[3], mine[4]);
  other.LatestDate(theirs[0], theirs[1], theirs[2], theirs[3], theirs[4]);
  bool equal = true;
  for (int i = 0; i < 5; ++i) {
    if (mine[i] > theirs[i]) return 1;
    equal = equal && mine[i] == theirs[i];
  }
  return equal ? 0 : -1;
}

DWORD CKData::ToDayDate(DWORD date) const { return IsMinuteType(m_nKType) ? date / 10000 + 19900000 : date; }

int CKData::GetIndexByDate(DWORD date) const {
  if (GetSize() == 0) return -1;
  if (date > m_pData[GetSize() - 1].date || date < m_pData[0].date) return -1;
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (m_pData[i].date == date) return i;
    if (m_pData[i].date < date) return -1;
  }
  return -1;
}

int CKData::GetAboutIndexByDate(DWORD date) const {
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (m_pData[i].date <= date) return i;
  }
  return -1;
}

// --- values -----------------------------------------------------------------------------------

float CKData::MaindataAt(int i) const {
  if (i < 0 || i >= GetSize()) return 0;
  const kdata_t& bar = m_pData[i];
  if (m_nCurMaindataType == mdtypeOpen) return bar.open;
  if (m_nCurMaindataType == mdtypeAverage && bar.volume > kAbsent && bar.amount > kAbsent) {
    return static_cast<float>(
        trv::ScaledAverage(double{bar.amount} / bar.volume, bar.open, bar.high, bar.low, bar.close));
  }
  return bar.close;
}

BOOL CKData::GetMinMaxInfo(int start, int end, float* min, float* max) const {
  if (start < 0 || end < 0 || end < start || end >= GetSize()) return FALSE;
  float low = m_pData[start].low;
  float high = m_pData[start].high;
  for (int i = start + 1; i <= end; ++i) {
    low = std::min(low, m_pData[i].low);
    high = std::max(high, m_pData[i].high);
  }
  if (min != nullptr) *min = low;
  if (max != nullptr) *max = high;
  return TRUE;
}

BOOL CKData::IsNewValue(int index, BOOL top, int days) const {
  if (index < days - 1 || index < 0 || index >= GetSize() || days < 3) return FALSE;
  const float value = MaindataAt(index);
  int extreme = -1;
  float extremeValue = 0;
  for (int k = index - 1; k >= index - days + 1 && k >= 0; --k) {
    const float v = MaindataAt(k);
    if (top ? v > value : v < value) return FALSE;
    if (extreme < 0 || (top ? v > extremeValue : v < extremeValue)) {
      extreme = k;
      extremeValue = v;
    }
  }
  return extreme >= 0 && extreme >= index - 30 && extreme <= index - 5;
}

BOOL CKData::GetMA(double* value, int index, int days) const {
  if (index < 0 || index >= GetSize() || days <= 0 || index + 1 < days) return FALSE;
  double sum = 0;
  for (int k = index - days + 1; k <= index; ++k) sum += MaindataAt(k);
  if (value != nullptr) *value = sum / days;
  return TRUE;
}

BOOL CKData::IsAdjacentDays(int index, int days) const {
  if (index < 0 || index >= GetSize() || days < 1 || days > index) return FALSE;
  const bool isDay = IsDayOrMin(m_nKType);
  CTrvTime first;
  CTrvTime last;
  if (!BarTime(m_pData[index - days].date, isDay, &first) || !BarTime(m_pData[index].date, isDay, &last)) {
    return FALSE;
  }
  LONG slack = 691200;
  if (m_nKType == ktypeMonth) slack = 5443200;
  if (m_nKType == ktypeWeek) slack = 1296000;
  return (last - first).GetTotalSeconds() < static_cast<LONG>(days) * 86400 + slack;
}

int CKData::StatIndex(DWORD date, int days) const {
  const int i = GetIndexByDate(date);
  if (i < 0 || i < days || !IsAdjacentDays(i, days)) return -1;
  return i;
}

int CKData::DiffBase(DWORD date, int days, double* base) const {
  const int i = StatIndex(date, days);
  if (i < 0 || m_pData[i - days].close < kAbsent) return -1;
  *base = m_pData[i - days].close;
  return i;
}

BOOL CKData::GetDiff(double* value, DWORD date, int days) const {
  double base = 0;
  const int i = DiffBase(date, days, &base);
  if (i < 0) return FALSE;
  if (value != nullptr) *value = m_pData[i].close - base;
  return TRUE;
}

BOOL CKData::GetDiffPercent(double* value, DWORD date, int days) const {
  double base = 0;
  const int i = DiffBase(date, days, &base);
  if (i < 0) return FALSE;
  if (value != nullptr) *value = m_pData[i].close * 100.0 / base - 100;
  return TRUE;
}

BOOL CKData::GetScope(double* value, DWORD date, int days) const {
  const int i = StatIndex(date, days);
  if (i < 0) return FALSE;
  double high = m_pData[i].high;
  double low = m_pData[i].low;
  for (int k = i - days + 1; k < i; ++k) {
    high = std::max<double>(high, m_pData[k].high);
    low = std::min<double>(low, m_pData[k].low);
  }
  const double base = m_pData[i - days].close;
  if (base <= 0) return FALSE;
  if (value != nullptr) *value = (high - low) * 100 / base;
  return TRUE;
}

BOOL CKData::GetVolumeSum(double* value, DWORD date, int days) const {
  const int i = StatIndex(date, days);
  if (i < 0) return FALSE;
  double sum = 0;
  for (int k = i - days + 1; k <= i; ++k) sum += m_pData[k].volume;
  if (value != nullptr) *value = sum;
  return TRUE;
}

BOOL CKData::GetRatioVolume(double* value, DWORD date, int days) const {
  const int i = StatIndex(date, days);
  if (i < 0) return FALSE;
  double sum = 0;
  for (int k = i - days; k < i; ++k) sum += m_pData[k].volume;
  if (std::fabs(sum) < 1) return FALSE;
  if (value != nullptr) *value = m_pData[i].volume / sum * days;
  return TRUE;
}

BOOL CKData::GetRS(double* value, DWORD date, int days) const {
  const int i = StatIndex(date, days);
  if (i <= 0) return FALSE;
  double up = 0;
  double down = 0;
  for (int k = i; k > i - days; --k) {
    const double change = double{m_pData[k].close} - m_pData[k - 1].close;
    if (change > 0) {
      up += change;
    } else {
      down -= change;
    }
  }
  if (value != nullptr) *value = std::fabs(down) < kAbsent ? 100 : up / down;
  return TRUE;
}

// --- conversions and merges -------------------------------------------------------------------

int CKData::ConvertKData(const CKData& src, CKData& dst, int n) {
  if (n < 2) return 0;
  if (&src == &dst) {
    const CKData source(src);
    return ConvertKData(source, dst, n);
  }
  dst.SetSize(0, src.GetSize() / n + 5);
  for (int start = src.GetSize() % n; start + n <= src.GetSize(); start += n) {
    kdata_t group = src[start];
    for (int k = start + 1; k < start + n; ++k) AddToGroup(group, src[k]);
    dst.Add(group);
  }
  return dst.GetSize();
}

int CKData::GroupDays(const CKData& src, CKData& dst, int kType) {
  if (&src == &dst) {
    const CKData source(src);
    return GroupDays(source, dst, kType);
  }
  dst.Clear();
  dst.SetKType(kType);
  bool open = false;
  kdata_t group{};
  LONG firstTime = 0;
  int firstWeekday = 0;
  int firstMonth = 0;
  for (int i = 0; i < src.GetSize(); ++i) {
    LONG t = 0;
    if (!trv::DayFormToTime(src[i].date, &t)) continue;
    const int weekday = trv::LocalWeekday(t);
    int month = 0;
    if (kType == ktypeMonth) {
      std::tm fields;
      CTrvTime(t).GetLocalTm(&fields);
      month = fields.tm_year * 12 + fields.tm_mon;
    }
    const bool member =
        open && (kType == ktypeWeek ? weekday >= firstWeekday && t - firstTime <= 518400 : month == firstMonth);
    if (member) {
      AddToGroup(group, src[i]);
      continue;
    }
    if (open) dst.Add(group);
    group = src[i];
    firstTime = t;
    firstWeekday = weekday;
    firstMonth = month;
    open = true;
  }
  if (open) dst.Add(group);
  return dst.GetSize();
}

int CKData::DayToWeek(const CKData& src, CKData& dst) { return GroupDays(src, dst, ktypeWeek); }
int CKData::DayToMonth(const CKData& src, CKData& dst) { return GroupDays(src, dst, ktypeMonth); }

int CKData::MergeKData(const CKData* other) {
  if (other == nullptr || other->GetSize() == 0 || other->GetKType() != GetKType()) return 0;
  if (GetSize() == 0) {
    Copy(*other);
    m_original = other->m_original;
    return GetSize();
  }
  m_nGrowBy = other->GetSize() + 1;
  int placed = 0;
  for (int i = 0; i < other->GetSize(); ++i) {
    const kdata_t& bar = (*other)[i];
    if (bar.close < kAbsent || bar.open < kAbsent || bar.high < kAbsent || bar.low < kAbsent) continue;
    InsertKDataSort(bar);
    ++placed;
  }
  return placed;
}

int CKData::FullFillKData(const CKData& main, BOOL fillToEnd) {
  const int mainSize = main.GetSize();
  if (main.GetKType() != GetKType() || mainSize == 0 || GetSize() == 0) return 0;
  const DWORD limitMain = mainSize >= 5 ? main[mainSize - 5].date : 0;
  const DWORD limitThis = GetSize() >= 5 ? m_pData[GetSize() - 5].date : 0;
  int m = mainSize;
  for (int i = 0; i < mainSize; ++i) {
    if (main[i].date == m_pData[0].date) {
      m = i;
      break;
    }
  }
  if (mainSize - GetSize() - m > 0) m_nGrowBy = mainSize - GetSize() - m;

  int inserted = 0;
  for (int t = 0; m <= mainSize && t <= GetSize(); ++m, ++t) {
    if (!fillToEnd) {
      if (t == GetSize() && m_pData[GetSize() - 1].date < limitMain) break;
      if (m == mainSize && main[mainSize - 1].date < limitThis) break;
    }
    if (m > 0) {
      while (t < GetSize() && (m == mainSize || main[m].date > m_pData[t].date)) ++t;
    }
    while (m < mainSize && t > 0 && t <= GetSize() && (t == GetSize() || main[m].date < m_pData[t].date)) {
      kdata_t bar{};
      bar.date = main[m].date;
      bar.open = bar.high = bar.low = bar.close = m_pData[t - 1].close;
      InsertAt(t, bar);
      ++m;
      ++t;
      ++inserted;
    }
  }
  return inserted;
}
