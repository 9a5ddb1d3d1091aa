/*
 * Derives indicators from volume, alone or joined with price, and turns them into signals. Those
 * over a fixed window are summed afresh from the bars inside CalculateCached, while the cumulative
 * ones carry their totals forward from bar 0 through CalculateRunning, one step a bar. CMOBV
 * averages the totals of COBV::Calculate and keeps its three results in the cache itself. Signals
 * mostly pass a history and level check first, and only then look for a cross, a divergence or a
 * trend.
 */
#include "trend_lib/tech/tech_energy.h"

#include <cmath>

#include "tech/tech_framework.h"

using trv_tech::kTiny;
using trv_tech::MD;

namespace {

// One step of the negative (onFall) or positive volume index and its n-day average: the
// index follows the price on the bars whose volume fell (rose).
auto VolumeIndexStep(const CKData& k, int n, bool onFall) {
  // The step relies on v still holding the previous bar's index and average, so bars must come in
  // ascending order from bar 0, which seeds both with 100. The captured reference to k must
  // outlive the run.
  return [&k, n, onFall](int i, double* v) {
    if (i == 0) {
      v[0] = v[1] = 100;
      return;
    }
    const double now = MD(k, i), before = MD(k, i - 1);
    const float volume = k.ElementAt(i).volume, volumeBefore = k.ElementAt(i - 1).volume;
    const bool moved = onFall ? volumeBefore > volume : volume > volumeBefore;
    // The index is a running product: 100 becomes 102 when the price goes from 50 to 51. A zero
    // price would fix it at 0 for good or divide by zero, so such bars leave it as it was.
    if (moved && now > kTiny && before > kTiny) v[0] *= now / before;
    // The average moves on even when the index stands still. With n = 9 the weights are 0.2 and
    // 0.8, so an index of 102 after an average of 100 gives 100.4.
    v[1] = 2.0 / (n + 1) * v[0] + (n - 1.0) / (n + 1) * v[1];
  };
}

}  // namespace

BOOL CVOLUME::Calculate(double* pValue, int nIndex, int nDays, BOOL /*bIncremental*/) {
  if (!PrepareIndex(nIndex) || nDays <= 0 || nIndex + 1 < nDays) return FALSE;
  // A null pValue is allowed and merely asks whether the mean exists.
  if (pValue != nullptr) *pValue = trv_tech::Sum(*m_pKData, nIndex, nDays, &kdata_t::volume) / nDays;
  return TRUE;
}

BOOL CVOLUME::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  if (m_pKData == nullptr || nStart < 0 || nStart > nEnd || nEnd >= m_pKData->GetSize()) return FALSE;
  double highest = 0;
  for (int i = nStart; i <= nEnd; ++i) highest = std::max<double>(highest, m_pKData->ElementAt(i).volume);
  // The range starts at 0 and leaves one unit above the tallest bar: 500 gives 0 to 501. The floor
  // of 3 keeps a span without volume from collapsing to an empty range.
  return FixedRange(pdMin, pdMax, 0, std::max(std::max(highest, 1.0) + 1, 3.0));
}

int CVOLUME::SignalAt(int nIndex, UINT* pnCode) {
  if (!PrepareIndex(nIndex)) return Signal(pnCode, None, 0);
  const int trend = GetTrendIntensity(nIndex, m_adwMADays, m_nBullIntensity, m_nBearIntensity, pnCode);
  // Only a trend of exactly 10 or -10 can be replaced by a divergence, when IsNewValue agrees.
  // Otherwise the trend goes back unchanged, along with the code GetTrendIntensity was given to
  // fill.
  if (trend == 10 && m_pKData->IsNewValue(nIndex, FALSE, 115)) {
    return Signal(pnCode, BottomDivergence, m_nBottomDivIntensity);
  }
  if (trend == -10 && m_pKData->IsNewValue(nIndex, TRUE, 115)) return Signal(pnCode, TopDivergence, m_nTopDivIntensity);
  return trend;
}

template <class Params, bool kOnFall>
BOOL CVolumeIndexOf<Params, kOnFall>::Calculate(double* pValue, double* pMA, int nIndex, BOOL bIncremental) {
  // No value is given before m_nMADays bars exist. After that, an incremental call continues from
  // the previous bar's values, which both outputs must hold on entry; with either one null the run
  // starts over from bar 0.
  if (!this->PrepareIndex(nIndex) || nIndex + 1 < this->m_nMADays) return FALSE;
  return this->CalculateRunning(nIndex, bIncremental, {pValue, pMA},
                                VolumeIndexStep(*this->m_pKData, this->m_nMADays, kOnFall));
}

template <class Params, bool kOnFall>
int CVolumeIndexOf<Params, kOnFall>::SignalAt(int nIndex, UINT* pnCode) {
  this->PrepareCache(0, -1, FALSE);
  return this->GetForkSignal(nIndex, this->m_nGoldenIntensity, this->m_nDeadIntensity, pnCode);
}

// The member templates are defined in this source file, so other translation units can link only
// to the instantiations named here. A new variant needs its own line.
template class CVolumeIndexOf<NVIParameters, true>;
template class CVolumeIndexOf<PVIParameters, false>;

BOOL CVR::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    // The window's oldest bar is compared with the one before it, so bar m_nDays is the first with
    // a value.
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double up = 0, down = 0, all = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const double volume = m_pKData->ElementAt(i).volume;
      if (MD(*m_pKData, i) > MD(*m_pKData, i - 1)) up += volume;
      if (MD(*m_pKData, i) < MD(*m_pKData, i - 1)) down += volume;
      all += volume;
    }
    if (down + all / 2 < kTiny) return false;
    // Half of the window's whole volume is added to both sides, which keeps the ratio finite when
    // no bar fell. Up 600, down 300 and unchanged 100 give (600 + 500) * 100 / (300 + 500) =
    // 137.5. With volume only on rising bars the value is 300, only on falling bars 33.3.
    v[0] = (up + all / 2) * 100 / (down + all / 2);
    return true;
  });
}

int CVR::SignalAt(int nIndex, UINT* pnCode) {
  double low = 0, high = 0, value = 0;
  if (!PrepareGates(nIndex, pnCode, m_nDays, 120, 0.309, 0.682, &low, &high, &value)) return 0;
  const int trend = GetTrendIntensity1(nIndex, m_nBullIntensity, m_nBearIntensity, pnCode);
  // Level and trend must agree: a low value counts only in a bull trend of full m_nBullIntensity,
  // a high one only in an equally full bear trend.
  if (value < low && trend == m_nBullIntensity) return Signal(pnCode, BullTrend, trend);
  if (value > high && trend == m_nBearIntensity) return Signal(pnCode, BearTrend, trend);
  return 0;
}

BOOL CVROC::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays) return false;
    const double before = m_pKData->ElementAt(nIndex - m_nDays).volume;
    const double now = m_pKData->ElementAt(nIndex).volume;
    // Going from 2000 to 3000 gives 50. A bar without volume at either end fails, so a halt never
    // shows up as a fall of 100 percent.
    if (before <= 0 || now <= 0) return false;
    v[0] = (now - before) * 100 / before;
    return true;
  });
}

int CVROC::SignalAt(int nIndex, UINT* pnCode) {
  // Both level outputs are null because only the verdict matters here; the signal itself comes
  // from the divergence test.
  if (!IntensityPrepare(nIndex, pnCode, m_nDays + m_nMADays, 120, nullptr, nullptr, 0.3, 0.7)) return 0;
  return GetDivergenceSignal(nIndex, pnCode, CacheOf(1), CacheOf(2), m_nBottomDivIntensity, m_nTopDivIntensity);
}

BOOL COBV::Calculate(double* pValue, int nIndex, BOOL bIncremental) {
  if (!PrepareIndex(nIndex)) return FALSE;
  const CKData& k = *m_pKData;
  // The total starts at the first bar's volume, so its level depends on where the series begins.
  // Volumes 100, 50 and 30 at prices 10, 11 and 10.5 give 100, 150 and 120; an unchanged price
  // leaves the total alone.
  return CalculateRunning(nIndex, bIncremental, {pValue}, [&k](int i, double* v) {
    const double volume = k.ElementAt(i).volume;
    if (i == 0) {
      v[0] = volume;
    } else if (MD(k, i) > MD(k, i - 1)) {
      v[0] += volume;
    } else if (MD(k, i) < MD(k, i - 1)) {
      v[0] -= volume;
    }
  });
}

int COBV::SignalAt(int nIndex, UINT* pnCode) {
  PrepareCache(0, -1, FALSE);
  return GetDivergenceSignal(nIndex, pnCode, CacheOf(1), nullptr, m_nBottomDivIntensity, m_nTopDivIntensity);
}

BOOL CMOBV::Calculate(double* pOBV, double* pMA1, double* pMA2, int nIndex, BOOL bIncremental) {
  if (!PrepareIndex(nIndex)) return FALSE;
  const int n1 = m_nMA1Days, n2 = m_nMA2Days, most = std::max(n1, n2);
  if (nIndex + 1 < most) return FALSE;
  if (LoadFromCache(nIndex, pOBV, pMA1, pMA2)) return TRUE;
  double now = 0, sum1 = 0, sum2 = 0;
  int taken = 0;
  for (int i = nIndex; i >= 0; --i) {
    // Only the newest bar can continue from the caller's previous total in pOBV. The step works on
    // a copy, so a failing call leaves the caller's total intact.
    const bool step = i == nIndex && bIncremental && pOBV != nullptr;
    double obv = step ? *pOBV : 0;
    if (!COBV::Calculate(&obv, i, step)) continue;
    if (i == nIndex) now = obv;
    if (taken < n1) sum1 += obv;
    if (taken < n2) sum2 += obv;
    // The walk goes on until the longer window is full, the shorter sum having stopped at its own
    // length. With windows of 2 and 4 and totals 150, 130, 120 and 100, newest first, the averages
    // are 140 and 125.
    if (++taken < most) continue;
    double ma1 = sum1 / n1, ma2 = sum2 / n2;
    if (pOBV != nullptr) *pOBV = now;
    if (pMA1 != nullptr) *pMA1 = ma1;
    if (pMA2 != nullptr) *pMA2 = ma2;
    // The locals are stored, not the outputs, so a call with null pointers still caches the three
    // values.
    StoreToCache(nIndex, &now, &ma1, &ma2);
    return TRUE;
  }
  return FALSE;
}

int CMOBV::SignalAt(int nIndex, UINT* pnCode) {
  if (!PrepareIndex(nIndex)) return Signal(pnCode, None, 0);
  PrepareCache(0, -1, FALSE);
  double low = 0, high = 0;
  if (!IntensityPreparePrice(nIndex, pnCode, std::max(m_nMA1Days, m_nMA2Days), 120, &low, &high, 0.5, 0.5)) {
    return 0;
  }
  const double price = MD(*m_pKData, nIndex);
  // The price, not the volume total, is held against the levels. Below the low one a golden fork
  // of either neighbouring pair of cached lines is enough; above the high one a dead fork is.
  if (price < low && (IsGoldenFork(nIndex, CacheOf(1), CacheOf(2)) || IsGoldenFork(nIndex, CacheOf(2), CacheOf(3)))) {
    return Signal(pnCode, GoldenCross, m_nGoldenIntensity);
  }
  if (price > high && (IsDeadFork(nIndex, CacheOf(1), CacheOf(2)) || IsDeadFork(nIndex, CacheOf(2), CacheOf(3)))) {
    return Signal(pnCode, DeadCross, m_nDeadIntensity);
  }
  return 0;
}

BOOL CMFI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double positive = 0, negative = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const double typical = trv_tech::Typical(m_pKData->ElementAt(i));
      const double before = trv_tech::Typical(m_pKData->ElementAt(i - 1));
      const double flow = m_pKData->ElementAt(i).volume * typical;
      if (typical > before) positive += flow;
      if (typical < before) negative += flow;
    }
    // Bars with an unchanged typical price join neither side, so a window made up of them has no
    // value. Otherwise the result lies between 0 and 100: flows of 300 up and 100 down give 75.
    if (std::fabs(positive + negative) < kTiny) return false;
    v[0] = positive * 100 / (positive + negative);
    return true;
  });
}

int CMFI::SignalAt(int nIndex, UINT* pnCode) {
  double value = 0;
  if (!Calculate(&value, nIndex, FALSE)) return Signal(pnCode, None, 0);
  // The levels are fixed and inclusive, so unlike most signals here this one needs no history
  // beyond the window.
  if (value <= 20) return Signal(pnCode, BullTrend, m_nBullIntensity);
  if (value >= 80) return Signal(pnCode, BearTrend, m_nBearIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CWVAD::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < m_nDays) return false;
    double sum = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      // The body's share of the range scales the volume: open 10, close 10.5, low 10, high 11 and
      // volume 1000 add 500. A bar without range would divide by zero; it adds nothing but still
      // fills a place in the window.
      if (bar.high > bar.low) sum += (double{bar.close} - bar.open) * bar.volume / (double{bar.high} - bar.low);
    }
    v[0] = sum;
    return true;
  });
}

int CWVAD::SignalAt(int nIndex, UINT* pnCode) {
  double low = 0, high = 0, value = 0, before = 0;
  if (nIndex <= 0) return Signal(pnCode, None, 0);
  if (!PrepareGates(nIndex, pnCode, m_nDays, 120, 0.3, 0.7, &low, &high, &value) ||
      !Calculate(&before, nIndex - 1, FALSE)) {
    return 0;
  }
  if (value < low) return Signal(pnCode, BullTrend, m_nBullIntensity);
  if (value > high) return Signal(pnCode, BearTrend, m_nBearIntensity);
  return 0;
}

BOOL CEMV::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double sum = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      const kdata_t& before = m_pKData->ElementAt(i - 1);
      // Volume is a divisor, so a single bar without it fails the whole window instead of being
      // skipped. A midpoint rise of 0.5 with a range of 1 on volume 1000 adds 0.0005.
      if (std::fabs(bar.volume) < kTiny) return false;
      const double move = (double{bar.high} + bar.low) / 2 - (double{before.high} + before.low) / 2;
      sum += move * (double{bar.high} - bar.low) / bar.volume;
    }
    v[0] = sum / m_nDays;
    return true;
  });
}

int CEMV::SignalAt(int nIndex, UINT* pnCode) {
  return GetGatedCrossSignal(nIndex, pnCode, m_nDays + m_nMADays, 0.5, 0.5, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CVRSI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double up = 0, down = 0;
    int ups = 0, downs = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const double volume = m_pKData->ElementAt(i).volume;
      // An unchanged price counts as a rise. The two sides are averaged over their own bar counts,
      // so many small rises do not outweigh a few heavy falls by number alone.
      if (MD(*m_pKData, i) >= MD(*m_pKData, i - 1)) {
        up += volume;
        ++ups;
      } else {
        down += volume;
        ++downs;
      }
    }
    const double averageUp = ups > 0 ? up / ups : up;
    const double averageDown = downs > 0 ? down / downs : down;
    // Averages of 200 up and 100 down give 100 - 100 / 3 = 66.7. Without down volume the value is
    // 100, which avoids the division by zero.
    v[0] = averageDown < kTiny ? 100 : 100 - 100 / (averageUp / averageDown + 1);
    return true;
  });
}

int CVRSI::SignalAt(int nIndex, UINT* pnCode) {
  double low = 0, high = 0, value = 0;
  if (!PrepareGates(nIndex, pnCode, m_nDays, 120, 0.3, 0.7, &low, &high, &value)) return 0;
  // A divergence outranks the levels: oversold and overbought are reported only when there is
  // none.
  if (const int divergence =
          GetDivergenceSignal(nIndex, pnCode, CacheOf(1), CacheOf(2), m_nBottomDivIntensity, m_nTopDivIntensity)) {
    return divergence;
  }
  if (value < low) return Signal(pnCode, Oversold, m_nOversoldIntensity);
  if (value > high) return Signal(pnCode, Overbought, m_nOverboughtIntensity);
  return 0;
}

BOOL CNVRSI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double rising = 0, all = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const double volume = m_pKData->ElementAt(i).volume;
      // Volume is compared with the bar before, and price plays no part. With 600 of 1000 traded
      // on bars of rising volume the value is 60; a window without volume gives the middle, 50.
      if (volume > m_pKData->ElementAt(i - 1).volume) rising += volume;
      all += volume;
    }
    v[0] = all < kTiny ? 50 : rising * 100 / all;
    return true;
  });
}

BOOL CAD::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < m_nDays) return false;
    double sum = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      const double range = double{bar.high} - bar.low;
      // A close at the high counts the full volume, one at the low its negative, and one in the
      // middle nothing. Low 10, high 12, close 11.5 and volume 1000 add (1.5 - 0.5) * 1000 / 2 =
      // 500.
      if (range > kTiny) sum += ((double{bar.close} - bar.low) - (double{bar.high} - bar.close)) * bar.volume / range;
    }
    v[0] = sum;
    return true;
  });
}

BOOL CCI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    const kdata_t& bar = m_pKData->ElementAt(nIndex);
    const double range = double{bar.high} - bar.low;
    // With just one bar to go by, a bar without range has no value at all, where the summed
    // indicators merely add nothing for it.
    if (range < kTiny) return false;
    v[0] = (double{bar.close} - bar.open) / range * bar.volume;
    return true;
  });
}
