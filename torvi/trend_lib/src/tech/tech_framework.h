// What the technique families share inside the library: the cached and running roads of
// Calculate, the range functions and readers of a series' bars. Callers check the bar
// indexes; the readers do not.

#ifndef TORVI_TREND_LIB_SRC_TECH_TECH_FRAMEWORK_H_
#define TORVI_TREND_LIB_SRC_TECH_TECH_FRAMEWORK_H_

#include <algorithm>

#include "trend_lib/tech/technique.h"

// Range functions over a span: the minimum and maximum of every output of the N-output
// Calculate, bIncremental after the first bar that computes, the outputs kept from bar to
// bar; bars that fail are skipped. FALSE when no bar computes (then 0 and 0).
BOOL TechMinMax(int nOutputs, int nStart, int nEnd, double* pdMin, double* pdMax, CTechnique* pTech);
// The same through the day-count overload, a fresh run for each day count of the array.
BOOL TechMinMaxDays(int nStart, int nEnd, double* pdMin, double* pdMax, CTechnique* pTech, CTrvDWordArray& adwDays);
// The largest element, 0 for an empty array.
DWORD MaxDays(const CTrvDWordArray& adwDays);
// A fixed range, as the bounded oscillators give it whatever the span.
inline BOOL FixedRange(double* pdMin, double* pdMax, double dMin, double dMax) {
  if (pdMin != nullptr) *pdMin = dMin;
  if (pdMax != nullptr) *pdMax = dMax;
  return TRUE;
}

namespace trv_tech {

constexpr double kTiny = 1e-8;

using Field = float kdata_t::*;

// The field of the bars that holds the main data, or null for the average kind, which
// CKData::MaindataAt computes. The window readers take the fields in place, without a call a
// bar: they are the inner loops of most techniques.
inline Field MainField(const CKData& k) {
  switch (k.GetMaindataType()) {
    case CKData::mdtypeAverage:
      return nullptr;
    case CKData::mdtypeOpen:
      return &kdata_t::open;
    default:
      return &kdata_t::close;
  }
}

// The main data of a bar as CKData::MaindataAt gives it.
inline double MD(const CKData& k, int i) {
  const Field field = MainField(k);
  return field != nullptr ? k.GetData()[i].*field : k.MaindataAt(i);
}

inline double Get(const CKData& k, int i, Field field) { return k.GetData()[i].*field; }

// The sum of a field over the `days` bars ending at `end`.
inline double Sum(const CKData& k, int end, int days, Field field) {
  const kdata_t* bars = k.GetData();
  double sum = 0;
  for (int i = end - days + 1; i <= end; ++i) sum += bars[i].*field;
  return sum;
}

inline double SumMD(const CKData& k, int end, int days) {
  const Field field = MainField(k);
  if (field == nullptr) {
    double sum = 0;
    for (int i = end - days + 1; i <= end; ++i) sum += k.MaindataAt(i);
    return sum;
  }
  return Sum(k, end, days, field);
}

inline double MeanMD(const CKData& k, int end, int days) { return SumMD(k, end, days) / days; }

// The highest high and lowest low of the `days` bars ending at `end`.
inline void HighLow(const CKData& k, int end, int days, double* highest, double* lowest) {
  const kdata_t* bars = k.GetData();
  float hh = bars[end].high;
  float ll = bars[end].low;
  for (int i = end - days + 1; i < end; ++i) {
    if (bars[i].high > hh) hh = bars[i].high;
    if (bars[i].low < ll) ll = bars[i].low;
  }
  *highest = hh;
  *lowest = ll;
}

// The typical price (high + low + close) / 3.
inline double Typical(const kdata_t& bar) { return (double{bar.high} + bar.low + bar.close) / 3; }

// The minimum and maximum of the values taken so far; 0 and 0 before the first.
class Extremes {
 public:
  void Take(double v) {
    if (!any_ || v < min_) min_ = v;
    if (!any_ || v > max_) max_ = v;
    any_ = true;
  }
  bool any() const { return any_; }
  double min() const { return min_; }
  double max() const { return max_; }
  BOOL Give(double* pdMin, double* pdMax) const {
    if (pdMin != nullptr) *pdMin = min_;
    if (pdMax != nullptr) *pdMax = max_;
    return any_;
  }

 private:
  bool any_ = false;
  double min_ = 0;
  double max_ = 0;
};

}  // namespace trv_tech

// Makes a technique's parameters valid once for a walk over bars: the calculations of the walk
// skip the check, since nothing in them changes the parameters.
class TechParametersChecked {
 public:
  explicit TechParametersChecked(CTechnique& technique) : technique_(technique) {
    technique_.MakeParametersValid();
    ++technique_.m_nParametersChecked;
  }
  TechParametersChecked(const TechParametersChecked&) = delete;
  TechParametersChecked& operator=(const TechParametersChecked&) = delete;
  ~TechParametersChecked() { --technique_.m_nParametersChecked; }

 private:
  CTechnique& technique_;
};

template <int N, typename Compute>
BOOL CTechnique::CalculateCached(int nIndex, double* const (&outputs)[N], Compute&& compute) {
  static_assert(N >= 1 && N <= 5);
  double* out[5] = {};
  if (const int begun = BeginCalculate(nIndex, outputs, N, out); begun != 0) return begun > 0;
  double values[N] = {};
  if (!compute(values)) return FALSE;
  for (int k = 0; k < N; ++k) {
    if (out[k] != nullptr) *out[k] = values[k];
  }
  WriteCache(nIndex, out);
  return TRUE;
}

template <int N, typename Step>
BOOL CTechnique::CalculateRunning(int nIndex, BOOL bIncremental, double* const (&outputs)[N], Step&& step) {
  static_assert(N >= 1 && N <= 5);
  double* out[5] = {};
  if (const int begun = BeginCalculate(nIndex, outputs, N, out); begun != 0) return begun > 0;
  double values[N] = {};
  double* all[5] = {};
  for (int k = 0; k < N; ++k) all[k] = &values[k];
  const bool everyOutput = std::all_of(outputs, outputs + N, [](double* p) { return p != nullptr; });
  if (bIncremental && nIndex > 0 && everyOutput) {
    for (int k = 0; k < N; ++k) values[k] = *outputs[k];
    step(nIndex, values);
    WriteCache(nIndex, all);
  } else {
    for (int i = 0; i <= nIndex; ++i) {
      step(i, values);
      WriteCache(i, all);
    }
  }
  for (int k = 0; k < N; ++k) {
    if (out[k] != nullptr) *out[k] = values[k];
  }
  return TRUE;
}

#endif  // TORVI_TREND_LIB_SRC_TECH_TECH_FRAMEWORK_H_
