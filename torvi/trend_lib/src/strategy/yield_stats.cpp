/*
 * Measures the return of a series, the spread of that return, and the beta of a stock against an
 * index, from overlapping windows of a fixed number of records. The year and day entry points
 * differ only in that window length, 240 or 1. The beta functions work out the stock's yield
 * themselves but take the index's yield and deviation as arguments, so those have to be calculated
 * beforehand with the matching length. A result of 1 means the outputs were written, 0 that they
 * were left alone; null outputs are skipped.
 */
#include "trend_lib/strategy/yield_stats.h"

#include <cmath>

#include "strategy/strategy_rules.h"
#include "trend_lib/data/kdata.h"

namespace {

using trv_strategy::kTiny;

// The yield and deviation over records `step` apart: the windows (i - step, i) for i from
// end down to start.
int YieldOver(CKData& k, double* yield, double* deviation, long days, int end, int step) {
  const int count = k.GetSize();
  if (end == -1) end = count - 1;
  if (end < 0 || end >= count) return 0;
  const long start = days == -1 ? 0 : end - days;
  // The oldest window also needs a base record, step places before start. With days 10 and step 1,
  // end must be at least 11.
  if (start < step || end < start) return 0;
  long n = 0;
  double sum = 0;
  double sum2 = 0;
  for (long i = end; i >= start; --i) {
    if (i - step < 0) continue;
    const float base = k.MaindataAt(static_cast<int>(i - step));
    if (base <= kTiny) continue;
    const float diff = k.MaindataAt(static_cast<int>(i)) - base;
    const double r = diff / static_cast<double>(base);
    ++n;
    sum += r;
    sum2 += r * r;
  }
  // Windows with an unusable base are skipped, so enough must remain: days 480 with step 240
  // visits 481 windows and needs 240 of them.
  const long wanted = days == -1 ? 240 : (step == 240 ? days - 240 : days);
  if (n == 0 || n < wanted) return 0;
  const double mean = sum / n;
  const double first = k.MaindataAt(static_cast<int>(start));
  double y = mean;
  if (first > kTiny) {
    const double ratio = std::fabs(k.MaindataAt(end) / first);
    // The overall ratio is turned into a compound rate per period: with step 240, n 480 and a
    // ratio of 1.21, the root is 1.21 to the power 0.5, giving 0.10. Without a usable first value
    // the plain mean stands.
    y = std::pow(10.0, std::log10(ratio) / (static_cast<double>(n) / (step == 240 ? 240.0 : 1.0))) - 1;
  }
  double v = sum2 / n - mean * mean;
  // Rounding can leave the variance of nearly equal returns just below zero, where a square root
  // would give NaN.
  if (v > 0) v = std::sqrt(v);
  if (yield) *yield = y;
  if (deviation) *deviation = v;
  return 1;
}

int BetaOver(CKData& s, CKData& m, double indexYield, double indexDeviation, double* beta, long days, int end,
             int step) {
  const int sCount = s.GetSize();
  const int mCount = m.GetSize();
  if (end != -1 && end >= sCount) return 0;
  if (sCount == 0 || mCount == 0) return 0;
  // An index whose returns do not spread gives no beta.
  if (std::fabs(indexDeviation) < kTiny) return 0;
  double sy = 0;
  if (!YieldOver(s, &sy, nullptr, days, end, step)) return 0;
  if (end == -1) end = sCount - 1;
  const long start = days == -1 ? 0 : end - days;
  if (start < step) return 0;
  // First guess: both series end on the same day. With 500 stock and 800 index records, end 499
  // maps to 799; if the dates differ, the index is searched for the stock's end date.
  long j = static_cast<long>(mCount - sCount) + end;
  if (j < 0 || j >= mCount) return 0;
  const DWORD endDate = s.GetDate(end);
  if (m.GetDate(static_cast<int>(j)) != endDate) {
    j = -1;
    for (int x = mCount - 1; x >= 0; --x) {
      if (m.GetDate(x) == endDate) {
        j = x;
        break;
      }
    }
    if (j < 0) return 0;
  }
  if ((days != -1 && j - days < 0) || end < start) return 0;
  long n = 0;
  long mismatches = 0;
  double sum = 0;
  for (long i = end - step; i + step >= start; --i) {
    const long jm = j + (i + step - end);
    if (jm - step < 0 || jm >= mCount || i < 0 || i + step >= sCount) break;
    const DWORD sDate = s.GetDate(static_cast<int>(i + step));
    const DWORD mDate = m.GetDate(static_cast<int>(jm));
    if (sDate < mDate) {
      ++mismatches;
      // The index has a day the stock lacks, so j drops by one and the next pass steps the index
      // back two records and the stock one. The opposite case below holds the index still.
      --j;
    } else if (sDate > mDate) {
      ++mismatches;
      ++j;
    } else {
      const double s0 = s.MaindataAt(static_cast<int>(i));
      const double m0 = m.MaindataAt(static_cast<int>(jm - step));
      if (s0 > kTiny && m0 > kTiny) {
        const double rs = (s.MaindataAt(static_cast<int>(i + step)) - s0) / s0;
        const double rm = (m.MaindataAt(static_cast<int>(jm)) - m0) / m0;
        ++n;
        sum += (rs - sy) * (rm - indexYield);
      }
    }
    if (mismatches >= 5) break;
  }
  const long wanted = days == -1 ? 240 : (step == 240 ? days - 240 : days);
  if (n == 0 || mismatches + n < wanted) return 0;
  // Covariance over the index variance: 0.0003 with a deviation of 0.02 gives 0.75.
  if (beta) *beta = sum / n / (indexDeviation * indexDeviation);
  return 1;
}

}  // namespace

int CalculateYieldYear(CKData& kdata, double* yield, double* deviation, long days, int end) {
  return YieldOver(kdata, yield, deviation, days, end, 240);
}

int CalculateYieldDay(CKData& kdata, double* yield, double* deviation, long days, int end) {
  return YieldOver(kdata, yield, deviation, days, end, 1);
}

int CalculateBeiteYear(CKData& stock, CKData& index, double indexYield, double indexDeviation, double* beta, long days,
                       int end) {
  return BetaOver(stock, index, indexYield, indexDeviation, beta, days, end, 240);
}

int CalculateBeiteDay(CKData& stock, CKData& index, double indexYield, double indexDeviation, double* beta, long days,
                      int end) {
  return BetaOver(stock, index, indexYield, indexDeviation, beta, days, end, 1);
}
