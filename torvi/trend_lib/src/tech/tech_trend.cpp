/*
 * Computes three indicators over a price series: a difference of two exponential averages with its
 * own smoothed line, six levels around a typical price, and the share of rising bars in a window.
 * In CMACD, PrepareSource turns day counts into weights, Step moves four linked lines on by one
 * bar, and Calculate either continues from the previous bar or starts afresh further back.
 * GetMinMaxInfo runs the same recurrence over a range and leaves the lines in the cache of
 * CTechnique, which SignalAt fills before it looks for divergences.
 */
#include "trend_lib/tech/tech_trend.h"

#include <algorithm>
#include <cmath>

#include "tech/tech_framework.h"

using trv_tech::MD;

CMACD::CMACD(CKData* pKData) : CTechniqueOf(pKData) {
  m_nAxisLine = 5;
  m_nDotCount = 2;
}

void CMACD::SetDefaultParameters() {
  CTechniqueOf::SetDefaultParameters();
  m_nAxisLine = 5;
  m_nDotCount = 2;
}

// The two weights of an exponential average add up to 1: for 12 days keep is 11/13 and take is
// 2/13. They are derived again only for a day count that has changed. m_pKData must be set.
void CMACD::PrepareSource() {
  const int days[3] = {m_nEMA1Days, m_nEMA2Days, m_nDIFDays};
  for (int k = 0; k < 3; ++k) {
    if (m_anWeightDays[k] == days[k]) continue;
    m_anWeightDays[k] = days[k];
    m_adKeep[k] = (days[k] - 1.0) / (days[k] + 1.0);
    m_adTake[k] = 2.0 / (days[k] + 1.0);
  }
  m_pSource = FollowsVolume() ? &kdata_t::volume : trv_tech::MainField(*m_pKData);
}

// A null m_pSource is a valid state: the value then comes from MaindataAt, and GetMinMaxInfo
// leaves out its span loop.
inline double CMACD::SourceAt(int nIndex) const {
  return m_pSource != nullptr ? m_pKData->GetData()[nIndex].*m_pSource : m_pKData->MaindataAt(nIndex);
}

// Expects the previous bar's lines in pdLines and overwrites them. The order matters: the
// difference takes both averages already updated, and the last line smooths that new difference.
// The old value of element 2 is not read.
inline void CMACD::Step(double* pdLines, int nIndex) const {
  const double x = SourceAt(nIndex);
  pdLines[0] = m_adKeep[0] * pdLines[0] + m_adTake[0] * x;
  pdLines[1] = m_adKeep[1] * pdLines[1] + m_adTake[1] * x;
  pdLines[2] = pdLines[0] - pdLines[1];
  pdLines[3] = m_adKeep[2] * pdLines[3] + m_adTake[2] * pdLines[2];
}

// In incremental mode pEMA1, pEMA2 and pDEA must hold the values of bar nIndex - 1 on entry; pDIF
// is not needed, as Step derives it. If one of the three is null, the bar is computed afresh.
BOOL CMACD::Calculate(double* pEMA1, double* pEMA2, double* pDIF, double* pDEA, int nIndex, BOOL bIncremental) {
  return CalculateCached(nIndex, {pEMA1, pEMA2, pDIF, pDEA}, [&](double* v) {
    // The longest of the three day counts sets the first bar that computes: with 12, 26 and 9 days
    // it is index 25.
    if (nIndex + 1 < m_nEMA1Days || nIndex + 1 < m_nEMA2Days || nIndex + 1 < m_nDIFDays) return false;
    PrepareSource();
    if (bIncremental && pEMA1 != nullptr && pEMA2 != nullptr && pDEA != nullptr) {
      v[0] = *pEMA1;
      v[1] = *pEMA2;
      v[3] = *pDEA;
      Step(v, nIndex);
      return true;
    }
    // Back to where both averages give older bars less than 0.001 of their weight.
    int first = nIndex;
    // With 12 and 26 days the longer average decides: its keep is 25/27, which falls below 0.001
    // after 90 steps, so the start lies 90 bars back, or at bar 0 if that comes first.
    for (double weight1 = 1, weight2 = 1; first > 0 && !(weight1 < 0.001 && weight2 < 0.001); --first) {
      weight1 *= m_adKeep[0];
      weight2 *= m_adKeep[1];
    }
    // Both averages start on the same value, so their difference starts at 0.
    v[0] = v[1] = SourceAt(first);
    v[2] = v[3] = 0;
    for (int i = first + 1; i <= nIndex; ++i) Step(v, i);
    return true;
  });
}

namespace {

struct MacdLines {
  double ema1 = 0, ema2 = 0, dif = 0, dea = 0;
};

// The bars of a range that lie in the cache's span, with what the loop needs of the technique.
struct MacdSpan {
  const kdata_t* bars;
  const float kdata_t::*source;
  double keep[3];
  double take[3];
  double* const* cache;
  unsigned char* has;
  int start;
};

constexpr unsigned char kMacdLines = 0x0F;

// Takes bars first..last, all in the cache's span, from `lines` on: a bar the cache holds is
// read, any other is stepped and written. Its own function, calling nothing, so that the four
// recurrences and the range's ends stay in registers from bar to bar whatever the compiler
// keeps of the caller's loop. Returns the bar after the last.
[[gnu::noinline]] int StepCachedSpan(const MacdSpan& span, int first, int last, MacdLines& lines, double& lo,
                                     double& hi) {
  const kdata_t* const bars = span.bars;
  const float kdata_t::*const source = span.source;
  const double keep1 = span.keep[0], keep2 = span.keep[1], keepDea = span.keep[2];
  const double take1 = span.take[0], take2 = span.take[1], takeDea = span.take[2];
  double* const ema1s = span.cache[0];
  double* const ema2s = span.cache[1];
  double* const difs = span.cache[2];
  double* const deas = span.cache[3];
  unsigned char* const has = span.has;
  const int start = span.start;
  double ema1 = lines.ema1, ema2 = lines.ema2, dif = lines.dif, dea = lines.dea;
  double low = lo, high = hi;
  int i = first;
  for (; i <= last; ++i) {
    const int slot = i - start;
    // A held bar also replaces the running values, so the next bar to be stepped continues from
    // the cached ones.
    if ((has[slot] & kMacdLines) == kMacdLines) {
      ema1 = ema1s[slot];
      ema2 = ema2s[slot];
      dif = difs[slot];
      dea = deas[slot];
    } else {
      const double x = bars[i].*source;
      ema1 = keep1 * ema1 + take1 * x;
      ema2 = keep2 * ema2 + take2 * x;
      dif = ema1 - ema2;
      dea = keepDea * dea + takeDea * dif;
      ema1s[slot] = ema1;
      ema2s[slot] = ema2;
      difs[slot] = dif;
      deas[slot] = dea;
      has[slot] |= kMacdLines;
    }
    const double bar = 2 * (dif - dea);
    low = std::min(low, std::min(dif, std::min(dea, bar)));
    high = std::max(high, std::max(dif, std::max(dea, bar)));
  }
  lines = {ema1, ema2, dif, dea};
  lo = low;
  hi = high;
  return i;
}

}  // namespace

BOOL CMACD::GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) {
  if (m_pKData == nullptr) return FALSE;
  nEnd = std::min(nEnd, m_pKData->GetSize() - 1);
  // The ends may come in either order. An nEnd past the series is cut to its last bar, and a
  // negative lower end is refused.
  const int first = std::min(nStart, nEnd);
  const int last = std::max(nStart, nEnd);
  if (first < 0 || first >= m_pKData->GetSize()) return FALSE;
  const TechParametersChecked checked(*this);
  PrepareSource();
  trv_tech::Extremes extremes;
  double v[4] = {};
  double* const lines[5] = {&v[0], &v[1], &v[2], &v[3], nullptr};
  // Calculate(v, i, computed) for each bar, with its one step taken here, as a range spans
  // many bars: the four lines are carried in locals and the cache's arrays read and written in
  // place once the first bar written has made them.
  const kdata_t* const bars = m_pKData->GetData();
  const float kdata_t::*const source = m_pSource;
  const double keep1 = m_adKeep[0], keep2 = m_adKeep[1], keepDea = m_adKeep[2];
  const double take1 = m_adTake[0], take2 = m_adTake[1], takeDea = m_adTake[2];
  double* cache[4] = {};
  unsigned char* has = nullptr;
  int start = 0;
  int length = 0;
  // The length stays 0 until the flags and all four arrays exist, which turns off the span loop
  // and the slot access below. Calculate and WriteCache may allocate, so this runs again after
  // them.
  const auto findCache = [&] {
    has = m_pbHasCache;
    for (int k = 0; k < 4; ++k) cache[k] = m_pdCache[k];
    start = m_nIndexStart;
    length = has != nullptr && cache[0] != nullptr && cache[1] != nullptr && cache[2] != nullptr && cache[3] != nullptr
                 ? m_nLength
                 : 0;
  };
  findCache();
  MacdLines now;
  bool computed = false;
  for (int i = first; i <= last; ++i) {
    if (computed && source != nullptr) {
      double lo = extremes.min();
      double hi = extremes.max();
      // With 100 cached bars from 0 and a last bar of 104, the span stops at 99 and bars 100 to
      // 104 take the single steps below.
      const int end = std::min(last, start + length - 1);
      if (i >= start && i <= end) {
        const MacdSpan span{bars, source, {keep1, keep2, keepDea}, {take1, take2, takeDea}, cache, has, start};
        i = StepCachedSpan(span, i, end, now, lo, hi);
      }
      extremes.Take(lo);
      extremes.Take(hi);
      if (i > last) break;
    }
    const int slot = i - start;
    const bool inCache = slot >= 0 && slot < length;
    if (inCache && (has[slot] & kMacdLines) == kMacdLines) {
      now.ema1 = cache[0][slot];
      now.ema2 = cache[1][slot];
      now.dif = cache[2][slot];
      now.dea = cache[3][slot];
    } else if (computed) {
      v[0] = now.ema1;
      v[1] = now.ema2;
      v[2] = now.dif;
      v[3] = now.dea;
      Step(v, i);
      if (inCache) {
        for (int k = 0; k < 4; ++k) cache[k][slot] = v[k];
        has[slot] |= kMacdLines;
      } else {
        WriteCache(i, lines);
        findCache();
      }
      now.ema1 = v[0];
      now.ema2 = v[1];
      now.dif = v[2];
      now.dea = v[3];
    } else {
      const bool got = LoadFromCache(i, &v[0], &v[1], &v[2], &v[3]) || Calculate(&v[0], &v[1], &v[2], &v[3], i, FALSE);
      findCache();
      if (!got) continue;
      now.ema1 = v[0];
      now.ema2 = v[1];
      now.dif = v[2];
      now.dea = v[3];
    }
    computed = true;
    extremes.Take(now.dif);
    extremes.Take(now.dea);
    extremes.Take(2 * (now.dif - now.dea));
  }
  // Widens the range by 2% of each end's size and keeps it from collapsing: 0.1 to 0.11 becomes
  // 0.098 to 0.1122, narrower than 0.03, so the upper end moves to 0.148.
  double lo = extremes.min() - std::fabs(extremes.min()) * 0.02;
  double hi = extremes.max() + std::fabs(extremes.max()) * 0.02;
  if (std::fabs(lo) < 1e-8) lo = -0.01;
  if (std::fabs(hi) < 1e-8) hi = 0.01;
  if (hi - lo < 0.03) hi = lo + 0.05;
  return FixedRange(pdMin, pdMax, lo, hi);
}

int CMACD::SignalAt(int nIndex, UINT* pnCode) {
  // The divergence test reads 115 bars straight from the cached arrays, so the whole series is
  // computed into them first.
  PrepareCache(0, -1, FALSE);
  double low = 0, high = 0, ema1 = 0, ema2 = 0, dif = 0, dea = 0;
  const int maxDays = std::max({m_nEMA1Days, m_nEMA2Days, m_nDIFDays});
  if (!IntensityPrepare(nIndex, pnCode, maxDays, 120, &low, &high, 0.309, 0.682) ||
      !Calculate(&ema1, &ema2, &dif, &dea, nIndex, FALSE)) {
    return 0;
  }
  if (const int divergence =
          GetDivergenceSignal(nIndex, pnCode, CacheOf(3), CacheOf(4), m_nBottomDivIntensity, m_nTopDivIntensity)) {
    return divergence;
  }
  // Both lines have to lie beyond the gate; whether they cross is not tested here. For a range of
  // -1 to 1 the gates are -0.382 and 0.364.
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
  // With typical 10, a high of 12 and low of 9 over m_nDays, and 13 and 8 over twice that, the
  // levels are 11, 13, 14 upwards and 8, 7, 6 downwards.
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
    // The window's first bar is compared with the one before it, so m_nDays + 1 bars are needed.
    // An unchanged value is not a rise; 9 rises in 12 days give 75.
    if (nIndex < m_nDays) return false;
    int rising = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) rising += MD(*m_pKData, i) > MD(*m_pKData, i - 1);
    v[0] = rising * 100.0 / m_nDays;
    return true;
  });
}

int CPSY::SignalAt(int nIndex, UINT* pnCode) {
  double prev = 0, now = 0;
  if (nIndex <= 0 || !Calculate(&prev, nIndex - 1, FALSE) || !Calculate(&now, nIndex, FALSE)) {
    return Signal(pnCode, None, 0);
  }
  // An extreme value counts once it has stopped moving further out: 20 then 25 is oversold, 25
  // then 20 gives no signal.
  if (now < 30 && now >= prev) return Signal(pnCode, Oversold, m_nOversoldIntensity);
  if (now > 70 && now <= prev) return Signal(pnCode, Overbought, m_nOverboughtIntensity);
  return Signal(pnCode, None, 0);
}
