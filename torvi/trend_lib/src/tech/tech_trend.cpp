#include "trend_lib/tech/tech_trend.h"

#include <cmath>

#include "tech/tech_framework.h"

using trv_tech::MD;

namespace {

// The weights of an exponential average of n days: the previous value's and the new bar's.
double Keep(int n) { return (n - 1.0) / (n + 1.0); }
double Take(int n) { return 2.0 / (n + 1.0); }

}  // namespace

CMACD::CMACD(CKData* pKData) : CTechniqueOf(pKData) {
  m_nAxisLine = 5;
  m_nDotCount = 2;
}

void CMACD::SetDefaultParameters() {
  CTechniqueOf::SetDefaultParameters();
  m_nAxisLine = 5;
  m_nDotCount = 2;
}

double CMACD::SourceAt(int nIndex) const { return MD(*m_pKData, nIndex); }

BOOL CMACD::Calculate(double* pEMA1, double* pEMA2, double* pDIF, double* pDEA, int nIndex, BOOL bIncremental) {
  return CalculateCached(nIndex, {pEMA1, pEMA2, pDIF, pDEA}, [&](double* v) {
    const int n1 = m_nEMA1Days, n2 = m_nEMA2Days, n3 = m_nDIFDays;
    if (nIndex + 1 < std::max({n1, n2, n3})) return false;
    double ema1 = 0, ema2 = 0, dea = 0;
    int first = nIndex;
    if (bIncremental && pEMA1 != nullptr && pEMA2 != nullptr && pDEA != nullptr) {
      ema1 = *pEMA1;
      ema2 = *pEMA2;
      dea = *pDEA;
    } else {
      // Back to where both averages give older bars less than 0.001 of their weight.
      double weight1 = 1, weight2 = 1;
      for (first = nIndex; first > 0 && !(weight1 < 0.001 && weight2 < 0.001); --first) {
        weight1 *= Keep(n1);
        weight2 *= Keep(n2);
      }
      ema1 = ema2 = SourceAt(first);
      ++first;
    }
    double dif = ema1 - ema2;
    for (int i = first; i <= nIndex; ++i) {
      const double x = SourceAt(i);
      ema1 = Keep(n1) * ema1 + Take(n1) * x;
      ema2 = Keep(n2) * ema2 + Take(n2) * x;
      dif = ema1 - ema2;
      dea = Keep(n3) * dea + Take(n3) * dif;
    }
    v[0] = ema1;
    v[1] = ema2;
    v[2] = dif;
    v[3] = dea;
    return true;
  });
}

BOOL CMACD::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  if (m_pKData == nullptr) return FALSE;
  nEnd = std::min(nEnd, m_pKData->GetSize() - 1);
  const int first = std::min(nStart, nEnd);
  const int last = std::max(nStart, nEnd);
  if (first < 0 || first >= m_pKData->GetSize()) return FALSE;
  trv_tech::Extremes extremes;
  double v[4] = {};
  bool computed = false;
  for (int i = first; i <= last; ++i) {
    if (!Calculate(&v[0], &v[1], &v[2], &v[3], i, computed)) continue;
    computed = true;
    extremes.Take(v[2]);
    extremes.Take(v[3]);
    extremes.Take(2 * (v[2] - v[3]));
  }
  double lo = extremes.min() - std::fabs(extremes.min()) * 0.02;
  double hi = extremes.max() + std::fabs(extremes.max()) * 0.02;
  if (std::fabs(lo) < 1e-8) lo = -0.01;
  if (std::fabs(hi) < 1e-8) hi = 0.01;
  if (hi - lo < 0.03) hi = lo + 0.05;
  return FixedRange(pdMin, pdMax, lo, hi);
}

int CMACD::GetSignal(int nIndex, UINT* pnCode) {
  PrepareCache(0, -1, FALSE);
  double low = 0, high = 0, ema1 = 0, ema2 = 0, dif = 0, dea = 0;
  const int maxDays = std::max({m_nEMA1Days, m_nEMA2Days, m_nDIFDays});
  if (!IntensityPrepare(nIndex, pnCode, maxDays, 120, &low, &high, 0.309, 0.682) ||
      !Calculate(&ema1, &ema2, &dif, &dea, nIndex, FALSE)) {
    return 0;
  }
  if (const int divergence = GetDivergenceSignal(nIndex, pnCode, CacheOf(3), CacheOf(4), m_nBottomDivIntensity,
                                                 m_nTopDivIntensity)) {
    return divergence;
  }
  if (dif < low && dea < low) return Signal(pnCode, GoldenCross, m_nGoldenIntensity);
  if (dif > high && dea > high) return Signal(pnCode, DeadCross, m_nDeadIntensity);
  return 0;
}

BOOL CMIKE::CalculateMIKE(double* pWR, double* pMR, double* pSR, double* pWS, double* pMS, double* pSS, int nIndex) {
  if (!PrepareIndex(nIndex) || nIndex + 1 < 2 * m_nDays) return FALSE;
  const double typical = trv_tech::Typical(m_pKData->ElementAt(nIndex));
  double hh = 0, ll = 0, hh2 = 0, ll2 = 0;
  trv_tech::HighLow(*m_pKData, nIndex, m_nDays, &hh, &ll);
  trv_tech::HighLow(*m_pKData, nIndex, 2 * m_nDays, &hh2, &ll2);
  const double levels[6] = {typical + (typical - ll), typical + (hh - ll), typical + (hh2 - ll),
                            typical - (hh - typical), typical - (hh - ll), typical - (hh - ll2)};
  double* const outputs[6] = {pWR, pMR, pSR, pWS, pMS, pSS};
  for (int k = 0; k < 6; ++k) {
    if (outputs[k] != nullptr) *outputs[k] = levels[k];
  }
  return TRUE;
}

BOOL CPSY::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays) return false;
    int rising = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) rising += MD(*m_pKData, i) > MD(*m_pKData, i - 1);
    v[0] = rising * 100.0 / m_nDays;
    return true;
  });
}

int CPSY::GetSignal(int nIndex, UINT* pnCode) {
  double prev = 0, now = 0;
  if (nIndex <= 0 || !Calculate(&prev, nIndex - 1, FALSE) || !Calculate(&now, nIndex, FALSE)) {
    return Signal(pnCode, None, 0);
  }
  if (now < 30 && now >= prev) return Signal(pnCode, Oversold, m_nOversoldIntensity);
  if (now > 70 && now <= prev) return Signal(pnCode, Overbought, m_nOverboughtIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CPSY::GetMinMaxInfo(int, int, double* pdMin, double* pdMax) { return FixedRange(pdMin, pdMax, 0, 100); }
