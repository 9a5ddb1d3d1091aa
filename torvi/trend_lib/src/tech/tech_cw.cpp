/*
 * Estimates how traded volume is spread over price levels, by sharing each bar's volume across its
 * own low-to-high range and adding up the bars. GetRange picks how far back to go, the CalculateCW
 * overloads build parallel arrays of prices and volumes, and the Stat methods read those arrays
 * afterwards. Prices are stored as whole thousandths, so writer and readers must agree on the
 * factor 1000. When the circulating shares are unknown or too small, 100 average bars stand in for
 * them.
 */
#include "trend_lib/tech/tech_cw.h"

#include <algorithm>
#include <cmath>

#include "tech/tech_framework.h"

using trv_tech::kTiny;

namespace {

// A reported share count below this is treated like a missing one and leads to the fallback
// estimates.
constexpr double kMinShares = 1000000;

// The circulating shares when they are known and large enough to weigh bars by.
bool KnownShares(CStockInfo& info, double* shares) { return info.GetShareCurrency(shares) && *shares >= kMinShares; }

// A volume range widened by 1% of each end's magnitude, at least 3 apart.
void Widen(double* lo, double* hi) {
  *hi += std::fabs(*hi) * 0.01;
  *lo -= std::fabs(*lo) * 0.01;
  // Keeps a chart range from collapsing: 100 and 100 become 99 and 101, then 99 and 102, while an
  // all-zero range becomes 0 to 3.
  if (*hi - *lo < 3) *hi = *lo + 3;
}

void Give(double* out, double value) {
  if (out != nullptr) *out = value;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

BOOL CCW::IsSpan(int nStart, int nEnd) const {
  return m_pKData != nullptr && nStart >= 0 && nStart < m_pKData->GetSize() && nEnd >= 0 && nEnd < m_pKData->GetSize();
}

// Walks back from nEnd until the volume passes m_dTurnover times the circulating shares. Without a
// share count each bar weighs 1 against a target of 100 per unit of turnover, so a turnover of 1
// stops at the 101st bar. If the target is never passed, the range starts at bar 0. The incoming
// nStart is ignored, and an nEnd out of range becomes the last bar.
BOOL CCW::GetRange(int& nStart, int& nEnd, CStockInfo& info) {
  if (m_pKData == nullptr || m_pKData->GetSize() == 0) return FALSE;
  MakeParametersValid();
  if (nEnd < 0 || nEnd >= m_pKData->GetSize()) nEnd = m_pKData->GetSize() - 1;
  double shares = 0;
  const bool byVolume = KnownShares(info, &shares);
  const double target = m_dTurnover * (byVolume ? shares : 100);
  double weight = 0;
  nStart = 0;
  for (int i = nEnd; i >= 0; --i) {
    weight += byVolume ? m_pKData->ElementAt(i).volume : 1;
    if (weight > target) {
      nStart = i;
      break;
    }
  }
  return TRUE;
}

BOOL CCW::CalculateCW(double* pdVolume, int nStart, int nEnd, double dPrice, double dStep) {
  if (!IsSpan(nStart, nEnd)) return FALSE;
  double chips = 0;
  for (int i = nStart; i <= nEnd; ++i) {
    const kdata_t& bar = m_pKData->ElementAt(i);
    const double range = double{bar.high} - bar.low;
    // Flat bars have no range to spread over, and a price at or beyond either end of a bar gets
    // nothing from it.
    if (range <= kTiny || dPrice <= bar.low || dPrice >= bar.high) continue;
    const double volume = dStep < range ? bar.volume * dStep / range : bar.volume;
    // A triangle, zero at both ends and twice the average at the middle. A bar from 10 to 12 with
    // volume 1000 and step 0.5 gives 250, 500 and 250 at 10.5, 11 and 11.5, which adds up to its
    // volume.
    chips += volume * 4 * std::min(dPrice - bar.low, bar.high - dPrice) / range;
  }
  Give(pdVolume, chips);
  return TRUE;
}

BOOL CCW::GetMinMaxInfo(int nStart, int nEnd, double dMinPrice, double dMaxPrice, double dStep, double* pdMinVolume,
                        double* pdMaxVolume) {
  if (!IsSpan(nStart, nEnd) || dMinPrice >= dMaxPrice || dStep < kTiny) return FALSE;
  double lo = 0, hi = 0;
  bool any = false;
  // Each level is multiplied out from the minimum, so rounding errors do not pile up; the maximum
  // itself is not visited.
  for (int k = 0; dMinPrice + k * dStep < dMaxPrice; ++k) {
    double chips = 0;
    if (!CalculateCW(&chips, nStart, nEnd, dMinPrice + k * dStep, dStep)) continue;
    lo = any ? std::min(lo, chips) : chips;
    hi = any ? std::max(hi, chips) : chips;
    any = true;
  }
  Widen(&lo, &hi);
  Give(pdMinVolume, lo);
  Give(pdMaxVolume, hi);
  return any;
}

BOOL CCW::CalculateCW(int nStart, int nEnd, CStockInfo& info, double dStep, CTrvDWordArray& adwPrice,
                      CTrvDWordArray& adwVolume, double* pdMinVolume, double* pdMaxVolume, double* pdTotalVolume,
                      double* pdVolPercent) {
  float priceLow = 0, priceHigh = 0;
  if (!IsSpan(nStart, nEnd) || dStep < kTiny || !m_pKData->GetMinMaxInfo(nStart, nEnd, &priceLow, &priceHigh)) {
    return FALSE;
  }
  MakeParametersValid();
  const int growBy = static_cast<int>((double{priceHigh} - priceLow) / dStep) + 10;
  adwPrice.SetSize(0, growBy);
  adwVolume.SetSize(0, growBy);
  double lo = 0, hi = 0, total = 0;
  // From 10 to 12 in steps of 0.5 this adds 10, 10.5, 11 and 11.5. A span with a single price adds
  // no level, and the method then returns FALSE.
  for (int k = 0; priceLow + k * dStep < priceHigh; ++k) {
    const double price = priceLow + k * dStep;
    double chips = 0;
    CalculateCW(&chips, nStart, nEnd, price, dStep);
    adwPrice.Add(static_cast<DWORD>(price * 1000));
    adwVolume.Add(static_cast<DWORD>(chips));
    lo = k > 0 ? std::min(lo, chips) : chips;
    hi = k > 0 ? std::max(hi, chips) : chips;
    total += chips;
  }
  Widen(&lo, &hi);
  Give(pdMinVolume, lo);
  Give(pdMaxVolume, hi);
  Give(pdTotalVolume, total);
  double shares = 0;
  // The average volume per bar times 100, in line with GetRange: 50 bars at a turnover of 1 come
  // out as 0.5.
  if (!KnownShares(info, &shares)) shares = total * 100 / (nEnd - nStart + 1);
  Give(pdVolPercent, Clamp01(shares > kTiny ? total / (m_dTurnover * shares) : 1));
  return adwPrice.GetSize() > 0;
}

BOOL CCW::CalculateRecentCW(int nEnd, int nDays, CStockInfo& info, double dStep, CTrvDWordArray& adwPrice,
                            CTrvDWordArray& adwVolume, double* pdMinVolume, double* pdMaxVolume, double* pdTotalVolume,
                            double* pdVolPercent) {
  if (m_pKData == nullptr || m_pKData->GetSize() == 0) return FALSE;
  if (nEnd < 0 || nEnd >= m_pKData->GetSize()) nEnd = m_pKData->GetSize() - 1;
  // Both ends count, so nEnd 99 with nDays 20 covers bars 80 to 99; too short a history fails
  // instead of being cut down.
  const int nStart = nEnd - nDays + 1;
  if (nStart < 0) return FALSE;
  return CalculateCW(nStart, nEnd, info, dStep, adwPrice, adwVolume, pdMinVolume, pdMaxVolume, pdTotalVolume,
                     pdVolPercent);
}

BOOL CCW::CalculatePastCW(int nEnd, int nDays, CStockInfo& info, double dStep, CTrvDWordArray& adwPrice,
                          CTrvDWordArray& adwVolume, double* pdMinVolume, double* pdMaxVolume, double* pdTotalVolume,
                          double* pdVolPercent) {
  if (m_pKData == nullptr || m_pKData->GetSize() == 0) return FALSE;
  if (nEnd < 0 || nEnd >= m_pKData->GetSize()) nEnd = m_pKData->GetSize() - 1;
  int past = nEnd - nDays;
  int start = 0;
  // The bounds test must come before GetRange, which would turn a negative end into the last bar.
  if (past < 0 || past >= m_pKData->GetSize() || !GetRange(start, past, info)) return FALSE;
  const BOOL result =
      CalculateCW(start, past, info, dStep, adwPrice, adwVolume, pdMinVolume, pdMaxVolume, pdTotalVolume, nullptr);
  double traded = 0;
  for (int i = past + 1; i <= past + nDays && i < m_pKData->GetSize(); ++i) traded += m_pKData->ElementAt(i).volume;
  double shares = 0;
  if (!KnownShares(info, &shares)) shares = nDays > 0 ? traded * 100 / nDays : 0;
  // With estimated shares, 20 later days at a turnover of 1 replace 0.2, so 0.8 is reported.
  const double gone = shares > kTiny ? traded / (m_dTurnover * shares) : 1;
  Give(pdVolPercent, Clamp01(1 - gone));
  return result;
}

BOOL CCW::StatGainPercent(double* pdGainPercent, CTrvDWordArray& adwPrice, CTrvDWordArray& adwVolume,
                          double dPriceSel) {
  const int n = std::min(adwPrice.GetSize(), adwVolume.GetSize());
  double below = 0, total = 0;
  for (int i = 0; i < n; ++i) {
    total += adwVolume[i];
    // Levels at or below the chosen price count as in profit. Volumes 100, 200 and 100 at 10, 11
    // and 12 with a price of 11.5 give 0.75, a fraction and not a percentage.
    if (adwPrice[i] * 0.001 <= dPriceSel) below += adwVolume[i];
  }
  Give(pdGainPercent, total > kTiny ? below / total : 0);
  return TRUE;
}

BOOL CCW::StatCostAverage(double* pdCostAve, CTrvDWordArray& adwPrice, CTrvDWordArray& adwVolume) {
  const int n = std::min(adwPrice.GetSize(), adwVolume.GetSize());
  double cost = 0, total = 0;
  for (int i = 0; i < n; ++i) {
    cost += adwPrice[i] * 0.001 * adwVolume[i];
    total += adwVolume[i];
  }
  Give(pdCostAve, total > kTiny ? cost / total : 0);
  return TRUE;
}

// Finds the central price band by cutting an equal share of volume from each end, which relies on
// prices in ascending order. Volumes 100, 300, 200, 300, 100 at 10 to 14 with dMassVol 0.7 cut up
// to 150 per side, giving 11 to 13 and a mass price of 2 / 4 = 0.5.
BOOL CCW::StatMass(double* pdLower, double* pdUpper, double* pdMassPrice, CTrvDWordArray& adwPrice,
                   CTrvDWordArray& adwVolume, double dMassVol) {
  if (adwPrice.GetSize() != adwVolume.GetSize() || dMassVol < 0 || dMassVol > 1) return FALSE;
  const int n = adwPrice.GetSize();
  double total = 0;
  for (int i = 0; i < n; ++i) total += adwVolume[i];
  // Empty or volumeless input succeeds without writing the outputs, so callers should set them
  // beforehand.
  if (n == 0 || total <= kTiny) return TRUE;
  const double tail = (1 - dMassVol) * total / 2;
  int lower = 0;
  for (double sum = 0; lower < n; ++lower) {
    sum += adwVolume[lower];
    if (sum > tail) break;
  }
  int upper = n - 1;
  for (double sum = 0; upper >= 0; --upper) {
    sum += adwVolume[upper];
    if (sum > tail) break;
  }
  // The two ends can cross when little is kept: two equal levels with dMassVol 0 give lower 1 and
  // upper 0.
  if (upper < lower) return FALSE;
  const double lowerPrice = adwPrice[lower] * 0.001;
  const double upperPrice = adwPrice[upper] * 0.001;
  Give(pdLower, lowerPrice);
  Give(pdUpper, upperPrice);
  if (pdMassPrice != nullptr && n >= 2) {
    const double span = (static_cast<double>(adwPrice[n - 1]) - adwPrice[0]) * 0.001;
    if (span > kTiny) *pdMassPrice = Clamp01((upperPrice - lowerPrice) / span);
  }
  return TRUE;
}
