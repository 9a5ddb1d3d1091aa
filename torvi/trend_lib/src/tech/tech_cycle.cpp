/*
 * Computes a weighted price momentum, its average, a stock's turnover measured against its
 * market's, and the rank of a detrended price among recent bars. The one-bar Calculate methods
 * hand a lambda to CalculateCached, which runs it only if BeginCalculate has not settled the call,
 * and stores the result only when the lambda returns true. A false therefore means that the bar
 * has no value. The signal methods add up the history they need and pass it, with two fractions,
 * to GetGatedCrossSignal.
 */
#include "trend_lib/tech/tech_cycle.h"

#include "tech/tech_framework.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/trend_afx.h"

using trv_tech::MD;

namespace {

// The cycle value of bar n: the momentum against each day count back (100 where that bar
// has no price), weighted 1, 2, ... by the day counts' places.
bool CycleAt(const CKData& k, int n, const CTrvDWordArray& days, double* cycle) {
  double sum = 0, weights = 0;
  for (int i = 0; i < days.GetSize(); ++i) {
    const int back = n - static_cast<int>(days[i]);
    // A day count reaching before the first bar fails the whole value instead of shrinking the
    // average. With day counts 5 and 10 and momenta 110 and 104 the result is (1 * 110 + 2 * 104)
    // / 3 = 106.
    if (back < 0) return false;
    const double momentum = MD(k, back) > 0 ? MD(k, n) * 100 / MD(k, back) : 100;
    sum += (i + 1) * momentum;
    weights += i + 1;
  }
  if (weights <= 0) return false;
  *cycle = sum / weights;
  return true;
}

// The main data of bar b less the mean of the 2m bars before it; 0 without them.
double Detrended(const CKData& k, int b, int m) {
  // Bar b itself stays out of the mean: with m = 10 the first usable bar is 20, measured against
  // bars 0 to 19.
  if (b < 2 * m) return 0;
  return MD(k, b) - trv_tech::MeanMD(k, b - 1, 2 * m);
}

// The share base of the Shanghai index: it grows 8% a year from 585,000,000 on 19 May 2004,
// and before 3000 days ahead of that falls linearly to 0 at 5000 days.
double ShanghaiShares(DWORD date, int kType) {
  CTrvTime time;
  if (!time.FromStockTime(date, CKData::IsDayOrMin(kType))) return 585000000;
  const LONG days = (time - CTrvTime(2004, 5, 19, 0, 0, 0)).GetDays();
  // The growth is simple, not compound: 365 days on gives 631,800,000. At -3000 days this line
  // yields about 200,342,466, the factor of the line below, so the two pieces meet there.
  if (days >= -3000) return (1 + days * 0.08 / 365) * 585000000;
  return (1 - (-3000.0 - days) / 2000) * 200342465.75342467;
}

}  // namespace

BOOL CCYO::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (m_adwMTMDays.GetSize() == 0 || nIndex < static_cast<int>(MaxDays(m_adwMTMDays))) return false;
    return CycleAt(*m_pKData, nIndex, m_adwMTMDays, v);
  });
}

int CCYO::SignalAt(int nIndex, UINT* pnCode) {
  if (nIndex <= 1) return Signal(pnCode, None, 0);
  const int maxDays = static_cast<int>(MaxDays(m_adwMTMDays)) + m_nMADays;
  return GetGatedCrossSignal(nIndex, pnCode, maxDays, 0.2, 0.6, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CDCYO::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < static_cast<int>(MaxDays(m_adwMTMDays))) return false;
    double sum = 0;
    // One failing bar fails the mean. The test above covers only the newest bar and CycleAt
    // refuses the older ones, so with a longest day count of 30 and m_nMADays of 6 the first value
    // is at bar 35.
    for (int n = nIndex - m_nMADays + 1; n <= nIndex; ++n) {
      double cycle = 0;
      if (!CycleAt(*m_pKData, n, m_adwMTMDays, &cycle)) return false;
      sum += cycle;
    }
    v[0] = sum / m_nMADays;
    return true;
  });
}

int CDCYO::SignalAt(int nIndex, UINT* pnCode) {
  if (nIndex <= 1) return Signal(pnCode, None, 0);
  const int maxDays = static_cast<int>(MaxDays(m_adwMTMDays)) + m_nMADays;
  return GetGatedCrossSignal(nIndex, pnCode, maxDays, 0.45, 0.55, m_nGoldenIntensity, m_nDeadIntensity);
}

double CHSL::GetMainChangeHand(DWORD dwMarket, CKData& kdata, int nIndex) {
  if (nIndex < 0 || nIndex >= kdata.GetSize()) return 0;
  CStock* main = &AfxGetStockMain(dwMarket);
  const DWORD date = kdata.ElementAt(nIndex).date;
  CKData& index = main->GetKData(kdata.GetKType());
  // nIndex counts bars of kdata, not of the index, so the index bar is found by date. The 0
  // returned when there is none makes Calculate fail for the bar.
  const int bar = index.GetIndexByDate(date);
  if (bar < 0) return 0;
  const CTrvString code(main->GetStockCode());
  double shares = 0;
  if (code == u"1A0001") {
    shares = ShanghaiShares(date, kdata.GetKType());
  } else if (code == u"399001") {
    shares = 41000000;
  } else {
    return 0;
  }
  const kdata_t& day = index.ElementAt(bar);
  const double base = (double{day.open} + day.high + day.low + day.close) / 4 * shares;
  // Mean price times shares serves as the market's value: 10,000 * 41,000,000 = 4.1e11, so an
  // amount of 8.2e9 gives 2 percent. The test also catches the negative share base of dates more
  // than 5000 days back.
  return base > 1e-6 ? double{day.amount} * 100 / base : 0;
}

BOOL CHSL::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    double ratio = 0;
    // A stock without a turnover ratio still succeeds, with 1, the value of a stock that turns
    // over exactly like its market. A missing market turnover fails instead, as it would be the
    // divisor.
    if (!m_stockinfo.IsValidStock() || !m_stockinfo.GetRatioChangeHand(&ratio, m_pKData->ElementAt(nIndex).volume)) {
      v[0] = 1;
      return true;
    }
    const double main = GetMainChangeHand(m_stockinfo.GetMarket(), *m_pKData, nIndex);
    if (main <= 1e-6) return false;
    v[0] = ratio / main;
    return true;
  });
}

BOOL CHSL::Calculate(double* pValue, int nIndex, int nDays, BOOL /*bIncremental*/) {
  if (!PrepareIndex(nIndex) || nDays <= 0 || nIndex + 1 < nDays) return FALSE;
  double sum = 0;
  int taken = 0;
  // Bars without a value are skipped, not counted, so the mean can reach back further than nDays
  // bars; it fails only when the history runs out first.
  for (int i = nIndex; i >= 0 && taken < nDays; --i) {
    double value = 0;
    if (!Calculate(&value, i, FALSE)) continue;
    sum += value;
    ++taken;
  }
  if (taken < nDays) return FALSE;
  if (pValue != nullptr) *pValue = sum / nDays;
  return TRUE;
}

BOOL CDPER::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    const int n = m_nDays, m = m_nDetrendDays;
    if (nIndex + 1 < n + m) return false;
    const double now = Detrended(*m_pKData, nIndex, m);
    int below = 0;
    // Counts the n bars before this one that lie strictly below it; ties do not count. With n = 20
    // and 15 bars below, the value is 75.
    for (int b = nIndex - n; b < nIndex; ++b) below += Detrended(*m_pKData, b, m) < now;
    v[0] = below * 100.0 / n;
    return true;
  });
}

int CDPER::SignalAt(int nIndex, UINT* pnCode) {
  if (nIndex <= 1) return Signal(pnCode, None, 0);
  return GetGatedCrossSignal(nIndex, pnCode, m_nDays + m_nMADays + m_nDetrendDays, 0.15, 0.7, m_nGoldenIntensity,
                             m_nDeadIntensity);
}
