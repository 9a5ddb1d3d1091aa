/*
 * Computes averages, bands and trend levels on the price scale and turns their position against
 * the bars into signals. CBBI, CBOLL and CPV hand CalculateCached a lambda that fills v and
 * returns false where a bar has no value, while CMA works out each call afresh. CSAR keeps its
 * trend state in members between bars, so its bars have to be walked in order from the first one.
 * CDJ loads two stocks into static members that all its instances share.
 */
#include "trend_lib/tech/tech_overlay.h"

#include <cmath>

#include "data/price_rules.h"
#include "tech/tech_framework.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/trend_afx.h"

using trv_tech::Get;
using trv_tech::kTiny;
using trv_tech::MD;

BOOL CKLine::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  // Both ends must be existing bars. An end before the start passes this test and keeps the
  // starting range of -1 to 1.
  if (m_pKData == nullptr || nStart < 0 || nStart >= m_pKData->GetSize() || nEnd < 0 || nEnd >= m_pKData->GetSize()) {
    return FALSE;
  }
  double lo = -1;
  double hi = 1;
  if (nEnd >= nStart) trv_tech::HighLow(*m_pKData, nEnd, nEnd - nStart + 1, &hi, &lo);
  // A margin of 1% of the spread goes on either side: a low of 10 and a high of 20 give 9.9 and
  // 20.1.
  return FixedRange(pdMin, pdMax, lo - (hi - lo) * 0.01, hi + (hi - lo) * 0.01);
}

// With a null pValue the result only tells whether bar nIndex has a value. The exponential kind is
// held to the same nDays bars of history as the plain mean.
BOOL CMA::Calculate(double* pValue, int nIndex, int nDays, BOOL bIncremental) {
  if (!PrepareIndex(nIndex) || nDays <= 0 || nIndex + 1 < nDays) return FALSE;
  if (m_nKind == typeMA) {
    if (pValue != nullptr) *pValue = trv_tech::MeanMD(*m_pKData, nIndex, nDays);
    return TRUE;
  }
  // The two weights add up to 1: for 5 days a is 4/6 and w is 2/6.
  const double a = (nDays - 1.0) / (nDays + 1.0);
  const double w = 2.0 / (nDays + 1.0);
  // On entry *pValue must hold the average of bar nIndex - 1, since it is read before it is
  // overwritten. Bar 0 has no predecessor and takes its own main data.
  if (bIncremental && pValue != nullptr) {
    *pValue = nIndex == 0 ? MD(*m_pKData, 0) : a * *pValue + w * MD(*m_pKData, nIndex);
    return TRUE;
  }
  // With no previous value to build on, the average is rebuilt from the same seed at bar 0, at the
  // cost of a pass over all bars up to nIndex.
  double ema = MD(*m_pKData, 0);
  for (int i = 1; i <= nIndex; ++i) ema = a * ema + w * MD(*m_pKData, i);
  if (pValue != nullptr) *pValue = ema;
  return TRUE;
}

int CMA::SignalAt(int nIndex, UINT* pnCode) {
  // A fork takes precedence; the trend across the day counts is asked for only when there is none.
  const int fork = GetForkSignal(nIndex, m_adwMADays, m_nGoldenIntensity, m_nDeadIntensity, pnCode);
  if (fork != 0) return fork;
  return GetTrendIntensity(nIndex, m_adwMADays, m_nBullIntensity, m_nBearIntensity, pnCode);
}

BOOL CMA::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  MakeParametersValid();
  return TechMinMaxDays(nStart, nEnd, pdMin, pdMax, this, m_adwMADays);
}

BOOL CBBI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    double sum = 0;
    for (int days : {m_nMA1Days, m_nMA2Days, m_nMA3Days, m_nMA4Days}) {
      double ma = 0;
      // One average without a value leaves the whole line without one, as a sum of fewer than four
      // would not fit the division below.
      if (!m_pKData->GetMA(&ma, nIndex, days)) return false;
      sum += ma;
    }
    v[0] = sum / 4;
    return true;
  });
}

int CBBI::SignalAt(int nIndex, UINT* pnCode) {
  double low = 0, high = 0, prev = 0, now = 0;
  // The cross compares this bar with the one before, so bar 0 can give none.
  if (nIndex <= 0) return Signal(pnCode, None, 0);
  if (!IntensityPreparePrice(nIndex, pnCode, 0, 120, &low, &high, 0.4, 0.6) || !Calculate(&prev, nIndex - 1, FALSE) ||
      !Calculate(&now, nIndex, FALSE)) {
    return 0;
  }
  const kdata_t& bar = m_pKData->ElementAt(nIndex);
  const kdata_t& before = m_pKData->ElementAt(nIndex - 1);
  // The bar has lifted wholly above the line low in the range, or sunk below it high up.
  if (low > bar.close && prev > before.low && now < bar.low) return Signal(pnCode, GoldenCross, m_nGoldenIntensity);
  // With high at 20, a line that goes from 21, under an earlier high of 21.5, to 21.2, over a bar
  // high of 21, gives a dead cross if the bar closed above 20.
  if (bar.close > high && prev < before.high && now > bar.high) return Signal(pnCode, DeadCross, m_nDeadIntensity);
  return 0;
}

BOOL CBOLL::Calculate(double* pMid, double* pUp, double* pDown, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pMid, pUp, pDown}, [&](double* v) {
    const int n = m_nMADays;
    double mean = 0;
    // A single day is refused because the sample deviation below divides by n - 1.
    if (n <= 1 || !m_pKData->GetMA(&mean, nIndex, n)) return false;
    double squares = 0;
    for (int i = nIndex - n + 1; i <= nIndex; ++i) squares += (MD(*m_pKData, i) - mean) * (MD(*m_pKData, i) - mean);
    // Data of 1, 2 and 3 have a mean of 2 and squares of 2, so the deviation is 1 and factors of 2
    // put the bands at 4 and 0.
    const double deviation = std::sqrt(squares / (n - 1));
    v[0] = mean;
    v[1] = mean + m_dUpFactor * deviation;
    v[2] = mean - m_dDownFactor * deviation;
    return true;
  });
}

int CBOLL::SignalAt(int nIndex, UINT* pnCode) {
  double mid = 0, up = 0, down = 0;
  if (!Calculate(&mid, &up, &down, nIndex, FALSE)) return Signal(pnCode, None, 0);
  // The bands follow the main data, but it is the close that is held against them.
  const double close = Get(*m_pKData, nIndex, &kdata_t::close);
  if (close < down) return Signal(pnCode, Support, m_nSupportIntensity);
  if (close > up) return Signal(pnCode, Resistance, m_nResistIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CPV::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    const kdata_t& bar = m_pKData->ElementAt(nIndex);
    // A bar without trade has no average price, and a zero volume must not reach the division.
    if (bar.volume <= kTiny || bar.amount <= kTiny) return false;
    v[0] = trv::ScaledAverage(double{bar.amount} / bar.volume, bar.open, bar.high, bar.low, bar.close);
    return true;
  });
}

// Moves the level on by one bar or starts a new trend. The trend members describe the bar of the
// last successful call, so incremental calls must run bar by bar with *pValue holding the previous
// level.
BOOL CSAR::CalculateSAR(double* pValue, int nIndex, BOOL bIncremental) {
  if (!PrepareIndex(nIndex) || nIndex + 1 < m_nWindowDays) return FALSE;
  const CKData& k = *m_pKData;
  const bool following = bIncremental && pValue != nullptr && nIndex > 0;
  if (following && !m_bTurn) {
    const double sar = *pValue;
    // The factor is copied before it may grow, so a new extreme speeds up only the steps after
    // this one.
    const double af = m_dCurAF;
    const kdata_t& prev = k.ElementAt(nIndex - 1);
    double next = 0;
    if (m_bCurUp) {
      if (prev.high > m_dHighest) {
        m_dHighest = prev.high;
        m_dCurAF = std::min(af + m_dStep, m_dLimit);
      }
      // From 10, with a factor of 0.02 and a previous high of 12, the level rises to 10.04. A low
      // of 10.03 in this bar lies under it and marks a turn, which the next incremental call
      // carries out.
      next = sar + af * (prev.high - sar);
      if (next > k.ElementAt(nIndex).low) m_bTurn = TRUE;
    } else {
      if (prev.low < m_dLowest) {
        m_dLowest = prev.low;
        m_dCurAF = std::min(af + m_dStep, m_dLimit);
      }
      next = sar - af * (sar - prev.low);
      if (next < k.ElementAt(nIndex).high) m_bTurn = TRUE;
    }
    *pValue = next;
    return TRUE;
  }
  // A new trend over the window ending at the bar: the opposite way after a turn, the
  // starting way at the start. The low only follows bars that did not raise the high.
  m_dHighest = k.ElementAt(nIndex).high;
  m_dLowest = k.ElementAt(nIndex).low;
  for (int i = nIndex - 1; i > nIndex - m_nWindowDays; --i) {
    if (k.ElementAt(i).high > m_dHighest) {
      m_dHighest = k.ElementAt(i).high;
    } else if (k.ElementAt(i).low < m_dLowest) {
      m_dLowest = k.ElementAt(i).low;
    }
  }
  m_bCurUp = following ? !m_bCurUp : m_bStartUp;
  m_bTurn = FALSE;
  m_dCurAF = m_dStep;
  // A rising trend starts from the low of the window and a falling one from its high, so the level
  // begins on the far side of the bars.
  const double sar = m_bCurUp ? m_dLowest : m_dHighest;
  if (pValue != nullptr) *pValue = sar;
  return TRUE;
}

BOOL CSAR::Calculate(double* pValue, int nIndex, BOOL bIncremental) {
  // A cached bar returns here without moving the trend state.
  if (LoadFromCache(nIndex, pValue)) return TRUE;
  if (bIncremental && pValue != nullptr && nIndex > 0) {
    if (!CalculateSAR(pValue, nIndex, TRUE)) return FALSE;
    StoreToCache(nIndex, pValue);
    return TRUE;
  }
  if (!PrepareIndex(nIndex)) return FALSE;
  double value = 0;
  bool computed = false;
  // The level depends on the whole history, so the walk starts at bar 0. The first bar with a full
  // window starts the trend, as computed is still false there; later bars follow it, and each
  // result is cached on the way.
  for (int i = 0; i <= nIndex; ++i) {
    if (!CalculateSAR(&value, i, computed)) continue;
    computed = true;
    StoreToCache(i, &value);
  }
  if (computed && pValue != nullptr) *pValue = value;
  return computed;
}

int CSAR::SignalAt(int nIndex, UINT* pnCode) {
  // m_bTurn belongs to the bar walked last, so the state is cleared and the walk done anew to end
  // at nIndex.
  Clear();
  if (!Calculate(nullptr, nIndex, FALSE) || !m_bTurn) return Signal(pnCode, None, 0);
  // m_bCurUp still names the trend that is being broken, hence a turn while it is up is bearish.
  return m_bCurUp ? Signal(pnCode, BearTrend, m_nBearIntensity) : Signal(pnCode, BullTrend, m_nBullIntensity);
}

CTrvString CDJ::m_strCodeOrg;
CStock CDJ::m_stockSha;
CStock CDJ::m_stockSzn;

BOOL CDJ::PrepareStockData(CStDatabase* pDB, LPCWSTR lpszCodeOrg, int nKType, int nKFormat, int nMaindataType,
                           DWORD /*dwAutoResumeDRBegin*/, int /*nAutoResumeDRLimit*/) {
  const int known = m_strCodeOrg.GetLength();
  // This must come before the member is overwritten. Only the length of the remembered code is
  // compared: after AB12, AB12X counts as unchanged. The first call has nothing to compare with
  // and reports no change.
  const bool changed = lpszCodeOrg != nullptr && known > 0 && CTrvString(lpszCodeOrg).Left(known) != m_strCodeOrg;
  m_strCodeOrg = lpszCodeOrg;
  m_stockSha.SetStockCode(TRV_MARKET_SHSE, m_strCodeSha);
  AfxPrepareStockData(pDB, m_stockSha, nKType, nKFormat, nMaindataType, 0, changed);
  m_stockSzn.SetStockCode(TRV_MARKET_SZSE, m_strCodeSzn);
  AfxPrepareStockData(pDB, m_stockSzn, nKType, nKFormat, nMaindataType, 0, changed);
  return TRUE;
}
