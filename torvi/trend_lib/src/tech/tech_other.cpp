/*
 * Computes a mixed set of price indicators from moves between nearby bars, price levels set by the
 * previous bar, and averages over a window. The Calculate methods run through CalculateCached,
 * where a false from the lambda means that the bar has no value, whether for lack of history or
 * because a divisor vanishes. The signal methods either compare values with fixed levels or leave
 * crosses and divergences to the shared helpers.
 */
#include "trend_lib/tech/tech_other.h"

#include <cmath>

#include "tech/tech_framework.h"

using trv_tech::kTiny;
using trv_tech::MD;

namespace {

// The swing index of bar i against the bar before; false for a bar that does not count.
bool SwingIndex(const CKData& k, int i, double* si) {
  // Reads bar i - 1, so i must be at least 1.
  const kdata_t& bar = k.ElementAt(i);
  const kdata_t& before = k.ElementAt(i - 1);
  const double a = std::fabs(double{bar.high} - before.close);
  const double b = std::fabs(double{bar.low} - before.close);
  const double c = std::fabs(double{bar.high} - before.low);
  const double d = double{before.close} - before.open;
  const double e = double{bar.close} - bar.open;
  // These four serve as divisors below, so a bar with any of them at zero is left out. That
  // includes a bar, or a predecessor, that closed where it opened.
  if (a < kTiny || b < kTiny || std::fabs(d) < kTiny || std::fabs(e) < kTiny) return false;
  // This is the case where c is the largest distance; the branches replace it when a or b is, and
  // a wins a tie. With a = 2, b = 1, c = 2.5 and d = 0.5, r is 2.5 + 0.5 = 3.
  double r = c + 1 / (4 * std::fabs(d));
  if (a >= b && a >= c) {
    r = a + 1 / (2 * b) + 1 / (4 * std::fabs(d));
  } else if (b >= a && b >= c) {
    r = b + 1 / (2 * a) + 1 / (4 * std::fabs(d));
  }
  if (std::fabs(r) < kTiny) return false;
  *si = ((double{bar.close} - before.close) + 1 / (2 * e) + d) * std::max(a, b) * 50 / (3 * r);
  return true;
}

}  // namespace

BOOL CREI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    // The oldest bar of the window looks back 8 bars. With m_nDays = 8 the first value is at bar
    // 15, whose window starts at bar 8 and reads bar 0.
    if (nIndex < m_nDays + 7) return false;
    const CKData& k = *m_pKData;
    const auto high = [&k](int i) { return double{k.ElementAt(i).high}; };
    const auto low = [&k](int i) { return double{k.ElementAt(i).low}; };
    const auto close = [&k](int i) { return double{k.ElementAt(i).close}; };
    double moves = 0, sizes = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      // A bar far above or below the bars before it does not count.
      const bool farBelow =
          high(i - 2) < close(i - 7) && high(i - 2) < close(i - 8) && high(i) < low(i - 5) && high(i) < low(i - 6);
      const bool farAbove =
          low(i - 2) > close(i - 7) && low(i - 2) > close(i - 8) && low(i) > high(i - 5) && low(i) > high(i - 6);
      if (!farBelow && !farAbove) moves += (high(i) - high(i - 2)) + (low(i) - low(i - 2));
      // The sizes include the bars whose moves were left out, so those pull the result towards 0.
      // As no move exceeds its size, the value stays between -1 and 1.
      sizes += std::fabs(high(i) - high(i - 2)) + std::fabs(low(i) - low(i - 2));
    }
    if (std::fabs(sizes) < kTiny) return false;
    v[0] = moves / sizes;
    return true;
  });
}

int CREI::SignalAt(int nIndex, UINT* pnCode) {
  double prev = 0, now = 0;
  if (nIndex <= 0 || !Calculate(&prev, nIndex - 1, FALSE) || !Calculate(&now, nIndex, FALSE)) {
    return Signal(pnCode, None, 0);
  }
  // The signal marks the bar that leaves the extreme zone, not the stay inside it: -0.7 followed
  // by -0.5 is bullish. A value resting exactly on the level triggers nothing.
  if (prev < -0.6 && now > -0.6) return Signal(pnCode, BullTrend, m_nBullIntensity);
  if (prev > 0.6 && now < 0.6) return Signal(pnCode, BearTrend, m_nBearIntensity);
  return Signal(pnCode, None, 0);
}

BOOL CDMKI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double rises = 0, falls = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      const kdata_t& before = m_pKData->ElementAt(i - 1);
      // Highs feed only the rises and lows only the falls, so a bar that exceeds its predecessor
      // both ways adds to both, and one inside it to neither. Rises of 3 and falls of 1 give 0.75.
      if (bar.high > before.high) rises += double{bar.high} - before.high;
      if (bar.low < before.low) falls += double{before.low} - bar.low;
    }
    if (std::fabs(rises + falls) < kTiny) return false;
    v[0] = rises / (rises + falls);
    return true;
  });
}

int CDMKI::SignalAt(int nIndex, UINT* pnCode) {
  return GetLevelSignal(nIndex, pnCode, 0.3, m_nOversoldIntensity, Oversold, 0.7, m_nOverboughtIntensity, Overbought);
}

BOOL CPCNT::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    // Both prices must be positive, so a bar without a price does not read as a fall of 100
    // percent. From 10 to 10.5 the value is 5.
    if (nIndex <= 0 || MD(*m_pKData, nIndex - 1) <= 0 || MD(*m_pKData, nIndex) <= 0) return false;
    v[0] = (MD(*m_pKData, nIndex) - MD(*m_pKData, nIndex - 1)) * 100 / MD(*m_pKData, nIndex - 1);
    return true;
  });
}

int CPCNT::SignalAt(int nIndex, UINT* pnCode) {
  return GetGatedCrossSignal(nIndex, pnCode, m_nMADays, 0.5, 0.5, m_nGoldenIntensity, m_nDeadIntensity);
}

BOOL CHLC::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex + 1 < m_nDays) return false;
    double sum = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      // The close weighs as much as high and low together: 12, 10 and 11.5 give 11.25.
      sum += (double{bar.high} + bar.low + 2.0 * bar.close) / 4;
    }
    v[0] = sum / m_nDays;
    return true;
  });
}

int CHLC::SignalAt(int nIndex, UINT* pnCode) {
  double low = 0, high = 0, value = 0;
  // The gates over 360 bars only say whether enough history exists.
  if (!PrepareGates(nIndex, pnCode, m_nDays + m_nMADays, 360, 0.4, 0.6, &low, &high, &value)) return 0;
  return GetForkSignal(nIndex, m_nGoldenIntensity, m_nDeadIntensity, pnCode);
}

BOOL CCDP::Calculate(double* pAH, double* pNH, double* pAL, double* pNL, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pAH, pNH, pAL, pNL}, [&](double* v) {
    if (nIndex <= 0) return false;
    const kdata_t& before = m_pKData->ElementAt(nIndex - 1);
    const double high = before.high, low = before.low;
    // Only the previous bar is used, so the four levels are fixed before the current bar trades.
    // High 12, low 10 and close 11.5 give a centre of 11.25 and, in output order, 13.25, 12.5,
    // 9.25 and 10.5.
    const double cdp = (high + low + 2.0 * before.close) / 4;
    v[0] = cdp + (high - low);
    v[1] = 2 * cdp - low;
    v[2] = cdp - (high - low);
    v[3] = 2 * cdp - high;
    return true;
  });
}

BOOL CASI::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    if (nIndex < m_nDays || nIndex <= 0) return false;
    double sum = 0;
    int taken = 0;
    // Bars that SwingIndex rejects are passed over and older ones take their place, so the sum
    // holds m_nDays counted bars however far back they lie. It stops at bar 1, the last with a
    // predecessor, and fails if too few were found.
    for (int i = nIndex; i >= 1 && taken < m_nDays; --i) {
      double si = 0;
      if (!SwingIndex(*m_pKData, i, &si)) continue;
      sum += si;
      ++taken;
    }
    if (taken < m_nDays) return false;
    v[0] = sum;
    return true;
  });
}

int CASI::SignalAt(int nIndex, UINT* pnCode) {
  // The levels are not wanted, hence the nulls; the call only decides whether the divergence test
  // runs.
  if (!IntensityPrepare(nIndex, pnCode, m_nDays, 120, nullptr, nullptr, 0.3, 0.7)) return 0;
  return GetDivergenceSignal(nIndex, pnCode, CacheOf(1), CacheOf(2), m_nBottomDivIntensity, m_nTopDivIntensity);
}

BOOL CATR::Calculate(double* pValue, int nIndex, BOOL /*bIncremental*/) {
  return CalculateCached(nIndex, {pValue}, [&](double* v) {
    // Each bar of the window is read together with its predecessor, so bar m_nDays is the first
    // with a value.
    if (nIndex < m_nDays) return false;
    double sum = 0;
    for (int i = nIndex - m_nDays + 1; i <= nIndex; ++i) {
      const kdata_t& bar = m_pKData->ElementAt(i);
      const kdata_t& before = m_pKData->ElementAt(i - 1);
      sum += std::max({std::fabs(double{before.close} - before.low), std::fabs(double{before.close} - bar.high),
                       std::fabs(double{bar.high} - bar.low)});
    }
    v[0] = sum / m_nDays;
    return true;
  });
}

int CATR::SignalAt(int nIndex, UINT* pnCode) {
  double low = 0, high = 0, value = 0;
  if (!PrepareGates(nIndex, pnCode, m_nDays, 120, 0.3, 0.7, &low, &high, &value)) return 0;
  // A wide range reads as oversold, a narrow one as overbought.
  if (value > high) return Signal(pnCode, Oversold, m_nOversoldIntensity);
  if (value < low) return Signal(pnCode, Overbought, m_nOverboughtIntensity);
  return 0;
}
