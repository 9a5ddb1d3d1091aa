/*
 * Computes oscillators from the bars and derives buy and sell signals from their levels and
 * crossings. The helpers that can fail return false where a bar lacks history or a usable divisor,
 * and Calculate passes that on. Apart from CRSI and CDMI, Calculate hands CalculateCached a lambda
 * that fills one element of v for each output. CKDJ and CDMI smooth from bar to bar: their
 * incremental calls read the previous bar's results through the output pointers, so those calls
 * must follow the bars in order.
 */
#include "trend_lib/tech/tech_swing.h"

#include <cmath>

#include "tech/tech_framework.h"

using trv_tech::kTiny;
using trv_tech::MD;
using trv_tech::MeanMD;

namespace {

// The raw stochastic value of bar i over the `days` bars ending there.
bool Rsv(const CKData& k, int i, int days, double* rsv) {
  if (i - days + 1 < 0) return false;
  // With a high of 12, a low of 10 and a close of 11.5 the value is 75. A window with no spread
  // gives 100 instead of dividing by zero.
  double hh = 0, ll = 0;
  trv_tech::HighLow(k, i, days, &hh, &ll);
  *rsv = hh - ll < kTiny ? 100 : (k.ElementAt(i).close - ll) * 100 / (hh - ll);
  return true;
}

// The directional indexes of bar i over the n bars ending there, each at bar 1 or later.
bool DirectionalIndex(const CKData& k, int i, int n, double* up, double* down, double* dx) {
  // Each bar is compared with the one before it, so bar 0 cannot be in the window: with n of 14
  // the first bar to pass is 14, over bars 1 to 14.
  if (i - n + 1 < 1) return false;
  double sumUp = 0, sumDown = 0, sumRange = 0;
  for (int b = i - n + 1; b <= i; ++b) {
    const kdata_t& bar = k.ElementAt(b);
    const kdata_t& before = k.ElementAt(b - 1);
    // A bar that reaches beyond its predecessor on both sides adds to both sums.
    sumUp += std::max(0.0, double{bar.high} - before.high);
    sumDown += std::max(0.0, double{before.low} - bar.low);
    sumRange += std::max({std::fabs(double{bar.close} - bar.low), std::fabs(double{bar.high} - before.close),
                          std::fabs(double{bar.low} - before.close)});
  }
  // Both sums are divisors below, the second one through *up + *down. With up at 30 and down at
  // 10, dx is 20 * 100 / 40 = 50.
  if (std::fabs(sumRange) < kTiny || std::fabs(sumUp + sumDown) < kTiny) return false;
  *up = sumUp * 100 / sumRange;
  *down = sumDown * 100 / sumRange;
  *dx = std::fabs(*up - *down) * 100 / (*up + *down);
  return true;
}

// The mean of (high - low) over the `days` bars ending at `end`.
double MeanRange(const CKData& k, int end, int days) {
  // The difference of the two sums equals the sum of the differences, so two calls to Sum are
  // enough.
  return (trv_tech::Sum(k, end, days, &kdata_t::high) - trv_tech::Sum(k, end, days, &kdata_t::low)) / days;
}

// The main data against its mean over the `days` bars ending at bar i.
bool OscAt(const CKData& k, int i, int days, double* osc) {
  if (i + 1 < days) return false;
  const double mean = MeanMD(k, i, days);
  // A zero or negative mean gives no ratio. Otherwise the result lies around 1, not 100: 11
  // against a mean of 10 is 1.1.
  if (mean < kTiny) return false;
  *osc = MD(k, i) / mean;
  return true;
}

// The change of the main data against `days` bars back, in percent.
bool RocAt(const CKData& k, int i, int days, double* roc) {
  // The index test comes first so that i - days is never negative when the data is read. A move
  // from 10 to 12 gives 20.
  if (i < days || MD(k, i - days) <= 0 || MD(k, i) <= 0) return false;
  *roc = (MD(k, i) - MD(k, i - days)) * 100 / MD(k, i - days);
  return true;
}

}  // namespace

// K smooths the raw value and D smooths K, each new value taking one part in m_nKDays or m_nDDays.
// An incremental call needs the previous bar's K and D in *pK and *pD; without either pointer the
// lines are rebuilt from older bars.
BOOL CKDJ::Calculate(double* pK, double* pD, double* pJ, int nIndex, BOOL bIncremental) {
  return CalculateCached(nIndex, {pK, pD, pJ}, [&](double* v) {
    // Held as doubles so that (k - 1) / k below is not an integer division.
    const double k = m_nKDays, d = m_nDDays;
    // The bar's own raw value, which the walk below ends at.
    double last = 0;
    if (!Rsv(*m_pKData, nIndex, m_nRSVDays, &last)) return false;
    // A rebuilt line starts from 50, the middle of the scale, and the walk is long enough for this
    // seed to fade.
    double valueK = 50, valueD = 50;
    int first = nIndex;
    if (bIncremental && pK != nullptr && pD != nullptr) {
      valueK = *pK;
      valueD = *pD;
    } else {
      // Back to where both lines give older bars less than 0.001 of their weight.
      double weightK = 1, weightD = 1;
      // With both day counts at 3 a step leaves 2/3 of the weight, so 18 steps bring it under
      // 0.001 and the walk starts 18 bars back, or at bar 0 if that comes sooner.
      for (first = nIndex; first > 0 && !(weightK < 0.001 && weightD < 0.001); --first) {
        weightK *= (k - 1) / k;
        weightD *= (d - 1) / d;
      }
    }
    for (int i = first; i <= nIndex; ++i) {
      double rsv = last;
      // Early bars without a full window are passed over and leave both lines as they were. The
      // last bar is not worked out twice, since its value is already in last.
      if (i < nIndex && !Rsv(*m_pKData, i, m_nRSVDays, &rsv)) continue;
      valueK = ((k - 1) * valueK + rsv) / k;
      // D takes the K of this same bar, so the order of these two lines matters.
      valueD = ((d - 1) * valueD + valueK) / d;
    }
    v[0] = valueK;
    v[1] = valueD;
    // With K at 80 and D at 70 the first kind gives 100 and the other gives 50, so J can leave the
    // range of 0 to 100.
    v[2] = m_nJKind == 1 ? 3 * valueK - 2 * valueD : 3 * valueD - 2 * valueK;
    return true;
  });
}

// TechMinMax over the three outputs: Calculate(v, i, computed) for each bar, the bars whose
// cache slots exist taken in a loop of their own that calls nothing, so that the lines and
// the range stay in registers.
BOOL CKDJ::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  if (nStart < 0 || nEnd < 0 || nStart > nEnd) return FALSE;
  const TechParametersChecked checked(*this);
  // One bit for each of the three lines; a slot is read only when all three are set.
  constexpr unsigned char kLines = 0x07;
  const double k = m_nKDays, d = m_nDDays;
  const bool jFromK = m_nJKind == 1;
  double values[3] = {};
  bool computed = false;
  trv_tech::Extremes extremes;
  for (int i = nStart; i <= nEnd; ++i) {
    // The bar count and the cache pointers are read afresh on each outer pass, after any Calculate
    // call of the pass before.
    const int bars = m_pKData != nullptr ? m_pKData->GetSize() : 0;
    unsigned char* const has = m_pbHasCache;
    double* const cache[3] = {m_pdCache[0], m_pdCache[1], m_pdCache[2]};
    if (computed && has != nullptr && cache[0] != nullptr && cache[1] != nullptr && cache[2] != nullptr) {
      // A bar that computed came before, so every later one does: its raw value exists.
      const int end = std::min({nEnd, bars - 1, m_nIndexStart + m_nLength - 1});
      double valueK = values[0], valueD = values[1], valueJ = values[2];
      double lo = extremes.min();
      double hi = extremes.max();
      // The inner loop stops at the requested end, the last bar or the last cache slot, whichever
      // comes first, and does not run for a bar that lies before the first slot.
      for (; i <= end && i >= m_nIndexStart; ++i) {
        const int slot = i - m_nIndexStart;
        if ((has[slot] & kLines) == kLines) {
          valueK = cache[0][slot];
          valueD = cache[1][slot];
          valueJ = cache[2][slot];
        } else {
          double rsv = 0;
          // The result needs no test: Rsv fails only when its window starts before bar 0, and an
          // earlier bar has already passed that.
          Rsv(*m_pKData, i, m_nRSVDays, &rsv);
          // These are the incremental steps of Calculate written out again. Both places must
          // change together, or a cached line would depend on which of them filled it.
          valueK = ((k - 1) * valueK + rsv) / k;
          valueD = ((d - 1) * valueD + valueK) / d;
          valueJ = jFromK ? 3 * valueK - 2 * valueD : 3 * valueD - 2 * valueK;
          cache[0][slot] = valueK;
          cache[1][slot] = valueD;
          cache[2][slot] = valueJ;
          // The bits are set after the three values are in place, as they vouch for the whole
          // slot.
          has[slot] |= kLines;
        }
        for (const double value : {valueK, valueD, valueJ}) {
          if (value < lo) lo = value;
          if (value > hi) hi = value;
        }
      }
      // The lines go back into values so that a Calculate call after this loop can carry on from
      // the last bar done here.
      values[0] = valueK;
      values[1] = valueD;
      values[2] = valueJ;
      extremes.Take(lo);
      extremes.Take(hi);
      // If the loop ended early for lack of slots, i is now the first bar not done and goes on to
      // Calculate.
      if (i > nEnd) break;
    }
    // Until a bar has succeeded, computed is false and Calculate rebuilds the lines from older
    // bars; from then on values holds the previous bar's lines. A bar that fails adds nothing to
    // the range.
    if (!Calculate(&values[0], &values[1], &values[2], i, computed)) continue;
    computed = true;
    for (const double value : values) extremes.Take(value);
  }
  return extremes.Give(pdMin, pdMax);
}

int CKDJ::SignalAt(int nIndex, UINT* pnCode) {
  // The fork tests below read the lines from the cache, so it is prepared before anything is
  // calculated.
  PrepareCache(0, -1, FALSE);
  double k = 0, d = 0, j = 0;
  if (!Calculate(&k, &d, &j, nIndex, FALSE)) return Signal(pnCode, None, 0);
  // A crossing counts only with both lines in the outer quarter: K at 20 and D at 18 can give a
  // golden cross, K at 30 cannot.
  if (k < 25 && d < 25 && IsGoldenFork(nIndex, CacheOf(1), CacheOf(2))) {
    return Signal(pnCode, GoldenCross, m_nGoldenIntensity);
  }
  if (k > 75 && d > 75 && IsDeadFork(nIndex, CacheOf(1), CacheOf(2)))
    return Signal(pnCode, DeadCross, m_nDeadIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CR::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < m_nDays) return false;
    double hh = 0, ll = 0;
    trv_tech::HighLow(*m_pKData, nIndex, m_nDays, &hh, &ll);
    // Measured down from the high, so a close at the top gives 0 and one at the bottom 100. With a
    // range of 10 to 20, a close of 18 gives 20.
    v[0] = hh - ll < kTiny ? 100 : (hh - m_pKData->ElementAt(nIndex).close) * 100 / (hh - ll);
    return true;
  });
}

// Compares plain sums of the rises and falls over nDays changes, which takes nDays + 1 bars.
// Nothing is carried over from bar to bar, so the incremental flag has no use here.
BOOL CRSI::Calculate(double* pValue, int nIndex, int nDays, BOOL /*bIncremental*/) {
  if (!PrepareIndex(nIndex) || nDays <= 0 || nIndex < nDays || nIndex <= 0) return FALSE;
  const trv_tech::Field field = trv_tech::MainField(*m_pKData);
  const kdata_t* bars = m_pKData->GetData();
  // When the main data is a plain field of the bar it is read directly, which spares a MaindataAt
  // call for each bar; a null field means it has to be asked for.
  const auto at = [&](int i) { return field != nullptr ? double{bars[i].*field} : m_pKData->MaindataAt(i); };
  double rise = 0, fall = 0, before = at(nIndex - nDays);
  for (int i = nIndex - nDays + 1; i <= nIndex; ++i) {
    const double now = at(i);
    if (now > before) {
      rise += now - before;
    } else {
      // An unchanged value lands here too and adds 0.
      fall += before - now;
    }
    before = now;
  }
  // Rises of 3 against falls of 1 give 75. A window without any change gives 100.
  if (pValue != nullptr) *pValue = rise + fall < kTiny ? 100 : rise * 100 / (rise + fall);
  return TRUE;
}

int CRSI::SignalAt(int nIndex, UINT* pnCode) {
  if (nIndex <= 0) return Signal(pnCode, None, 0);
  // The fork is found once for all day counts, and its direction is told below by the intensity it
  // returned.
  const int fork = GetForkSignal(nIndex, m_adwDays, m_nGoldenIntensity, m_nDeadIntensity, pnCode);
  // The day counts are tried in array order and the first to meet a condition decides. One that
  // cannot be calculated ends the search without a signal, even if later ones could be.
  for (int i = 0; i < m_adwDays.GetSize(); ++i) {
    const int days = static_cast<int>(m_adwDays[i]);
    double prev = 0, now = 0;
    if (!Calculate(&prev, nIndex - 1, days, FALSE) || !Calculate(&now, nIndex, days, FALSE)) {
      return Signal(pnCode, None, 0);
    }
    if (now < 20) return Signal(pnCode, Oversold, m_nOversoldIntensity);
    if (now < 40 && fork == m_nGoldenIntensity) return Signal(pnCode, GoldenCross, m_nGoldenIntensity);
    if (now > 60 && fork == m_nDeadIntensity) return Signal(pnCode, DeadCross, m_nDeadIntensity);
  }
  return Signal(pnCode, None, 0);
}

BOOL CBIAS::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < m_nDays) return false;
    const double mean = MeanMD(*m_pKData, nIndex, m_nDays);
    // The distance from the mean in percent: 11 against a mean of 10 gives 10. A mean of zero or
    // less counts as no distance instead of a failure.
    v[0] = mean <= kTiny ? 0 : (MD(*m_pKData, nIndex) - mean) * 100 / mean;
    return true;
  });
}

int CBIAS::SignalAt(int nIndex, UINT* pnCode) {
  // The levels are not symmetric: the lower one is -10 and the upper one only 5.
  return GetLevelSignal(nIndex, pnCode, -10, m_nOversoldIntensity, Oversold, 5, m_nOverboughtIntensity, Overbought);
}

BOOL CMTM::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || MD(*m_pKData, nIndex - m_nDays) <= 0) return false;
    // A ratio in percent, so 100 means no change and 12 against 10 gives 120, where RocAt would
    // give 20.
    v[0] = MD(*m_pKData, nIndex) * 100 / MD(*m_pKData, nIndex - m_nDays);
    return true;
  });
}

int CMTM::SignalAt(int nIndex, UINT* pnCode) {
  return GetZoneForkSignal(nIndex, pnCode, m_nDays + m_nMADays, 0.3, 0.6, m_nGoldenIntensity, m_nDeadIntensity);
}

void CDMI::Clear() {
  // Emptying the ring makes the next calculation set it up again, since its size no longer matches
  // the day count.
  m_adADX.clear();
  m_anADXIndex.clear();
  m_nADXPos = -1;
  CTechniqueOf::Clear();
}

// Writes the next slot of the ring, over the oldest entry once it is full. The ring must already
// have its size, as the modulo divides by it; from -1 the first entry goes to slot 0.
void CDMI::Remember(double dADX, int nIndex) {
  m_nADXPos = (m_nADXPos + 1) % static_cast<int>(m_adADX.size());
  m_adADX[m_nADXPos] = dADX;
  m_anADXIndex[m_nADXPos] = nIndex;
}

bool CDMI::Recall(int nIndex, double* pdADX) const {
  // Searched by bar number, not by position, because bars without a value are never remembered and
  // leave gaps in the sequence.
  for (std::size_t i = 0; i < m_anADXIndex.size(); ++i) {
    if (m_anADXIndex[i] != nIndex) continue;
    *pdADX = m_adADX[i];
    return true;
  }
  return false;
}

BOOL CDMI::Calculate(double* pDIUp, double* pDIDown, double* pADX, double* pADXR, int nIndex, BOOL bIncremental) {
  if (!PrepareIndex(nIndex)) return FALSE;
  const int n = m_nDays;
  if (nIndex < n) return FALSE;
  if (LoadFromCache(nIndex, pDIUp, pDIDown, pADX, pADXR)) return TRUE;
  double up = 0, down = 0, dx = 0;
  if (!DirectionalIndex(*m_pKData, nIndex, n, &up, &down, &dx)) return FALSE;
  // A new day count makes the remembered values useless. The ring is sized to n and its bar
  // numbers set to -1, which matches no bar that is looked up.
  if (static_cast<int>(m_adADX.size()) != n) {
    m_adADX.assign(n, 0);
    m_anADXIndex.assign(n, -1);
    m_nADXPos = -1;
  }
  double adx = 0, adxr = 0;
  bool hasADXR = false;
  if (bIncremental && pADX != nullptr) {
    // The previous ADX keeps n - 1 parts of n: with n of 14, a previous 20 and a dx of 34 give 21.
    adx = ((n - 1) * *pADX + dx) / n;
    double back = 0;
    // Recall has to run before Remember: when consecutive bars fill the ring of n, the value of n
    // bars back is the oldest one, and Remember overwrites it.
    adxr = Recall(nIndex - n, &back) ? (back + adx) / 2 : 0;
    hasADXR = true;
    Remember(adx, nIndex);
  } else {
    int first = nIndex;
    // Goes back until the zero that adx starts from keeps less than 0.001 of its weight, which
    // takes 94 bars with n of 14, or to bar 0.
    for (double weight = 1; first > 0 && !(weight < 0.001); --first) weight *= (n - 1.0) / n;
    for (int b = first; b <= nIndex; ++b) {
      double barUp = 0, barDown = 0, barDX = 0;
      // A bar without a directional index leaves the running average as it was.
      if (!DirectionalIndex(*m_pKData, b, n, &barUp, &barDown, &barDX)) continue;
      adx = ((n - 1) * adx + barDX) / n;
      Remember(adx, b);
      // The average of n bars back is picked up as the walk passes it. With n of 14 this needs bar
      // 28 or later, because bar 14 is the first that can have a value.
      if (b == nIndex - n) {
        adxr = adx;
        hasADXR = true;
      }
    }
    adxr = (adxr + adx) / 2;
  }
  // In a rebuild that did not meet the earlier bar the null entry leaves *pADXR untouched and goes
  // to the cache as null, while the other three results are still given.
  double* const values[4] = {&up, &down, &adx, hasADXR ? &adxr : nullptr};
  double* const outputs[4] = {pDIUp, pDIDown, pADX, pADXR};
  for (int k = 0; k < 4; ++k) {
    if (outputs[k] != nullptr && values[k] != nullptr) *outputs[k] = *values[k];
  }
  StoreToCache(nIndex, values[0], values[1], values[2], values[3]);
  return TRUE;
}

BOOL CROC::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) { return RocAt(*m_pKData, nIndex, m_nDays, v); });
}

int CROC::SignalAt(int nIndex, UINT* pnCode) {
  return GetZoneForkSignal(nIndex, pnCode, m_nDays + m_nMADays, 0.309, 0.6, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CCCI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < m_nDays) return false;
    // The close counts twice: a high of 12, a low of 8 and a close of 11 give 10.5.
    const auto typical = [this](int i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      return (double{bar.high} + bar.low + 2.0 * bar.close) / 4;
    };
    double mean = 0, deviation = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) mean += typical(i);
    mean /= m_nDays;
    // This needs a second pass, as the deviation is the mean distance from a mean that is known
    // only after the first.
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) deviation += std::fabs(typical(i) - mean);
    deviation /= m_nDays;
    // Bars that all have the same typical price give no value, since the deviation is a divisor.
    if (std::fabs(deviation) < kTiny) return false;
    // A typical price 1 above the mean with a deviation of 0.5 and a factor of 0.015 gives about
    // 133.
    v[0] = (typical(nIndex) - mean) / (deviation * m_dFactor);
    return true;
  });
}

int CCCI::SignalAt(int nIndex, UINT* pnCode) {
  double value = 0;
  if (!Calculate(&value, nIndex, FALSE)) return Signal(pnCode, None, 0);
  const int fork = GetForkSignal(nIndex, m_nGoldenIntensity, m_nDeadIntensity, pnCode);
  // A crossing counts only outside the band of -100 to 100; one inside it returns 0.
  if (value < -100 && fork == m_nGoldenIntensity) return Signal(pnCode, GoldenCross, fork);
  if (value > 100 && fork == m_nDeadIntensity) return Signal(pnCode, DeadCross, fork);
  return 0;
}

BOOL CCV::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    // The earlier window ends m_nROCDays - 1 bars back. With both counts at 10 the first bar is
    // 18, which compares bars 9 to 18 with bars 0 to 9.
    if (nIndex + 2 < m_nDays + m_nROCDays) return false;
    const double now = MeanRange(*m_pKData, nIndex, m_nDays);
    const double before = MeanRange(*m_pKData, nIndex - m_nROCDays + 1, m_nDays);
    if (std::fabs(before) < kTiny) return false;
    v[0] = (now - before) * 100 / before;
    return true;
  });
}

int CCV::SignalAt(int nIndex, UINT* pnCode) {
  double c1 = 0, c2 = 0, c3 = 0;
  // A turn needs three bars in a row, so one missing value rules the signal out.
  if (nIndex <= 1 || !Calculate(&c1, nIndex - 2, FALSE) || !Calculate(&c2, nIndex - 1, FALSE) ||
      !Calculate(&c3, nIndex, FALSE)) {
    return Signal(pnCode, None, 0);
  }
  // The volatility turns back inside its zone.
  if (c1 < 0 && c2 < 0 && c3 < 0 && c1 >= c2 && c2 < c3) return Signal(pnCode, Oversold, m_nOversoldIntensity);
  // All three values must lie on the same side of zero: 5, 8, 6 is a turn down from the top, while
  // -1, 8, 6 is not.
  if (c1 > 0 && c2 > 0 && c3 > 0 && c1 <= c2 && c2 > c3) return Signal(pnCode, Overbought, m_nOverboughtIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CARBR::Calculate(double* pAR, double* pBR, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pAR, pBR}, [&](double* v) {
    // The window has m_nDays bars and the close before its first one is read as well, so the first
    // bar with a value is m_nDays.
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double arUp = 0, arDown = 0, brUp = 0, brDown = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      const double closeBefore = m_pKData->ElementAt(i - 1).close;
      arUp += double{bar.high} - bar.open;
      arDown += double{bar.open} - bar.low;
      // A gap can put the whole bar on one side of the previous close; the limit at 0 keeps such a
      // bar from taking away from the other sum.
      brUp += std::max(0.0, bar.high - closeBefore);
      brDown += std::max(0.0, closeBefore - bar.low);
    }
    // Each ratio has its own divisor, and if either is missing neither line gets a value.
    if (arDown < kTiny || brDown < kTiny) return false;
    v[0] = arUp * 100 / arDown;
    v[1] = brUp * 100 / brDown;
    return true;
  });
}

int CARBR::SignalAt(int nIndex, UINT* pnCode) {
  double ar = 0, br = 0;
  if (!Calculate(&ar, &br, nIndex, FALSE)) return Signal(pnCode, None, 0);
  const int fork = GetForkSignal(nIndex, m_nGoldenIntensity, m_nDeadIntensity, pnCode);
  // A crossing is tested before the plain levels, so a golden cross with AR under 50 is reported
  // as the cross and not as oversold. One line in its zone is enough.
  if ((ar < 50 || br < 50) && fork == m_nGoldenIntensity) return Signal(pnCode, GoldenCross, fork);
  if ((ar > 180 || br > 300) && fork == m_nDeadIntensity) return Signal(pnCode, DeadCross, fork);
  if (ar < 50) return Signal(pnCode, Oversold, m_nOversoldIntensity);
  if (ar > 200) return Signal(pnCode, Overbought, m_nOverboughtIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CCR::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double up = 0, down = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      const kdata_t& before = m_pKData->ElementAt(i - 1);
      // The reference is the average of all four prices of the bar before, not its close.
      const double middle = (double{before.open} + before.high + before.low + before.close) / 4;
      up += std::max(0.0, bar.high - middle);
      down += std::max(0.0, middle - bar.low);
    }
    if (down < kTiny) return false;
    // Highs that reach 6 above the reference in total, against lows that reach 4 below it, give
    // 150.
    v[0] = up * 100 / down;
    return true;
  });
}

BOOL CCR::Calculate(double* pCR, double* pMA1, double* pMA2, double* pMA3, double* pMA4, int nIndex,
                    BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pCR, pMA1, pMA2, pMA3, pMA4}, [&](double* v) {
    const int days[4] = {m_nMA1Days, m_nMA2Days, m_nMA3Days, m_nMA4Days};
    // The longest average sets how much history is needed, since one walk serves all four.
    const int most = *std::max_element(days, days + 4);
    if (nIndex + 1 < most + m_nDays) return false;
    double sums[4] = {};
    int taken = 0;
    // Walking back from nIndex, each sum takes the first days[k] values it meets. A bar without a
    // value is not counted, so the averages then reach further back.
    for (int i = nIndex; i >= m_nDays; --i) {
      double cr = 0;
      if (!Calculate(&cr, i, FALSE)) continue;
      if (i == nIndex) v[0] = cr;
      for (int k = 0; k < 4; ++k) {
        if (taken < days[k]) sums[k] += cr;
      }
      // The averages are handed out once more than most values have been taken, when every sum is
      // complete.
      if (++taken <= most) continue;
      for (int k = 0; k < 4; ++k) v[k + 1] = sums[k] / days[k];
      return true;
    }
    return false;
  });
}

int CCR::SignalAt(int nIndex, UINT* pnCode) {
  return GetLevelSignal(nIndex, pnCode, 40, m_nOversoldIntensity, Oversold, 300, m_nOverboughtIntensity, Overbought);
}

BOOL COSC::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) { return OscAt(*m_pKData, nIndex, m_nDays, v); });
}

int COSC::SignalAt(int nIndex, UINT* pnCode) {
  return GetGatedCrossSignal(nIndex, pnCode, m_nDays + m_nMADays, 0.3, 0.6, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CUOS::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    double sum = 0;
    // The three ratios count equally, and a day count without a value fails the whole bar.
    for (int days : {m_nDays1, m_nDays2, m_nDays3}) {
      double osc = 0;
      if (!OscAt(*m_pKData, nIndex, days, &osc)) return false;
      sum += osc;
    }
    v[0] = sum / 3;
    return true;
  });
}

int CUOS::SignalAt(int nIndex, UINT* pnCode) {
  // The longest day count sets the history that the signal asks for, because Calculate needs all
  // three.
  const int most = std::max({m_nDays1, m_nDays2, m_nDays3});
  return GetGatedCrossSignal(nIndex, pnCode, most + m_nMADays, 0.4, 0.6, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CMAOSC::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < std::max(m_nDays1, m_nDays2)) return false;
    // A difference in the units of the main data, not a ratio, so its size grows with the price
    // level. It is positive while the mean over m_nDays1 is the higher one.
    v[0] = MeanMD(*m_pKData, nIndex, m_nDays1) - MeanMD(*m_pKData, nIndex, m_nDays2);
    return true;
  });
}

int CMAOSC::SignalAt(int nIndex, UINT* pnCode) {
  const int most = std::max(m_nDays1, m_nDays2);
  return GetGatedCrossSignal(nIndex, pnCode, most + m_nMADays, 0.4, 0.5, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL C36BIAS::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    // The day counts are fixed at 3 and 6, so bar 5 is the first with a value.
    if (nIndex + 1 < 6) return false;
    v[0] = MeanMD(*m_pKData, nIndex, 3) - MeanMD(*m_pKData, nIndex, 6);
    return true;
  });
}

int C36BIAS::SignalAt(int nIndex, UINT* pnCode) {
  return GetZoneSignal(nIndex, pnCode, 6, 40, 0.02, 0.98, m_nOversoldIntensity, Oversold, m_nOverboughtIntensity,
                       Overbought);
}

BOOL CDPO::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    const int n = m_nDays;
    if (nIndex < 3 * n - 2) return false;
    // The mean covers 2 * n bars and ends n - 1 bars back. With n of 10, bar 28 is the first to
    // pass the test above, and its mean covers bars 0 to 19.
    v[0] = MD(*m_pKData, nIndex) - MeanMD(*m_pKData, nIndex - n + 1, 2 * n);
    return true;
  });
}

int CDPO::SignalAt(int nIndex, UINT* pnCode) {
  return GetGatedCrossSignal(nIndex, pnCode, 3 * m_nDays + m_nMADays, 0.2, 0.7, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CKST::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    const int count = m_adwROCDays.GetSize();
    // An empty list is refused because the weights would add up to 0.
    if (count == 0 || nIndex < static_cast<int>(MaxDays(m_adwROCDays))) return false;
    double sum = 0, weights = 0;
    for (int k = 0; k < count; ++k) {
      double roc = 0;
      if (!RocAt(*m_pKData, nIndex, static_cast<int>(m_adwROCDays[k]), &roc)) return false;
      // The weight is the place in the list, so later day counts count more whatever their length.
      // Changes of 2, 4, 6 and 8 give 60 / 10 = 6.
      sum += (k + 1) * roc;
      weights += k + 1;
    }
    v[0] = sum / weights;
    return true;
  });
}

int CKST::SignalAt(int nIndex, UINT* pnCode) {
  if (nIndex <= 1) return Signal(pnCode, None, 0);
  // MaxDays is unsigned in use here, so it is converted before the sum is handed on as an int.
  const int maxDays = static_cast<int>(MaxDays(m_adwROCDays)) + m_nMADays;
  return GetGatedCrossSignal(nIndex, pnCode, maxDays, 0.2, 0.6, m_nGoldenIntensity, m_nDeadIntensity);
}
