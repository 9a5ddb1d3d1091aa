// CTechnique: the base of every technical indicator (technique). A technique works on one
// K-line series that it does not own, caches what it computes per bar and answers four kinds
// of question: the values of its one to five output lines at a bar (Calculate), the range of
// those values over a span of bars (GetMinMaxInfo), a buy or sell signal at a bar with its
// reason (GetSignal, GetIntensity) and its own parameters.
//
// Signals are intensities in -15..15 (positive buy, negative sell, 0 none) with a reason
// code (IntensityCodes). Every output pointer may be null: a null output is neither written
// nor cached. Every calculation first replaces invalid parameters by the defaults, which are
// then kept. Failure is a FALSE (or 0) result with the outputs untouched; nothing throws.
//
// One technique object is used by one thread at a time: Calculate writes the cache and some
// techniques keep running state between bars visited in ascending order.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECHNIQUE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECHNIQUE_H_

#include <initializer_list>
#include <type_traits>

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/data/kdata.h"

// Parameters. Each technique class declares its parameters once, in a struct whose members
// carry the defaults and whose VisitParameters names each member's validity rule in member
// order (which is also the order of the stored parameter block):
//   Days(int&)           a day count, 1..1024
//   Intensity(int&)      a signal intensity, -15..15
//   Whole(int&, lo, hi)  an integer in lo..hi
//   Factor(double&)      a factor or price multiple, > 0
//   DayArray(CTechDayArray&)  non-empty, every element a day count
//   Text(CTrvString&)    non-empty
// CTechniqueOf gives the technique its defaults, validity and AttachParameters from it.

// A day-count parameter: a CTrvDWordArray that technique objects can copy.
class CTechDayArray : public CTrvDWordArray {
 public:
  CTechDayArray() = default;
  CTechDayArray(std::initializer_list<DWORD> days) { Assign(days); }
  CTechDayArray(const CTechDayArray& src) : CTrvDWordArray() { Copy(src); }
  CTechDayArray& operator=(const CTechDayArray& src) {
    Copy(src);
    return *this;
  }
  void Assign(std::initializer_list<DWORD> days);
};

class CTechnique {
 public:
  enum IntensityCodes : UINT {
    None = 1,
    BottomDivergence = 2,  // price makes a new low, the indicator does not
    TopDivergence = 3,     // price makes a new high, the indicator does not
    GoldenCross = 4,       // the fast line crosses above the slow line
    DeadCross = 5,         // the fast line crosses below the slow line
    BullTrend = 6,         // lines rising, fast above slow, gap widening
    BearTrend = 7,         // lines falling, fast below slow, gap widening
    Overbought = 8,
    Oversold = 9,
    Support = 10,     // price below the lower band
    Resistance = 11,  // price above the upper band
  };
  static constexpr int kMaxIntensity = 15;
  static constexpr int kMaxDays = 1024;

  CTechnique();
  explicit CTechnique(CKData* pKData);
  // A copy takes the series and the display hints, never the cache.
  CTechnique(const CTechnique& src);
  CTechnique& operator=(const CTechnique& src);
  virtual ~CTechnique();

  // A new technique of the id's class (1-53) on the series with its default parameters;
  // null for any other id, user techniques included. The caller deletes it.
  static CTechnique* CreateTechnique(UINT nTech, CKData* pKData);

  void SetKData(CKData* pKData);
  CKData* GetKData() const { return m_pKData; }
  int GetDotCount() const { return m_nDotCount; }
  int GetAxisLine() const { return m_nAxisLine; }

  // Drops the cache and the carried intensity.
  virtual void Clear();
  virtual void ClearLastIntensity();
  // Computes (and so caches) bars nStart..nEnd (-1: the last bar) through GetMinMaxInfo;
  // bForce drops the cache first.
  virtual BOOL PrepareCache(int nStart, int nEnd, BOOL bForce);
  virtual void SetDefaultParameters();
  virtual BOOL IsValidParameters();
  // The intensity of a signal at the bar, 0 for none; *pnCode its reason.
  virtual int GetSignal(int nIndex, UINT* pnCode);
  // GetSignal, or the last signal's intensity fading one unit a bar toward +-1 when the bars
  // are visited in ascending order after ClearLastIntensity.
  virtual int GetIntensity(int nIndex, UINT* pnCode, BOOL bTraceBack);
  // The latest signal at or before the bar, faded by the bars since.
  virtual int GetIntensityTraceback(int nIndex, UINT* pnCode);
  virtual BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax);
  // bIncremental: the outputs hold the values of bar nIndex - 1, from which recursive
  // techniques compute bar nIndex in one step.
  virtual BOOL Calculate(double* pValue1, double* pValue2, double* pValue3, double* pValue4, double* pValue5,
                         int nIndex, BOOL bIncremental);
  virtual BOOL Calculate(double* pValue1, double* pValue2, double* pValue3, double* pValue4, int nIndex,
                         BOOL bIncremental);
  virtual BOOL Calculate(double* pValue1, double* pValue2, double* pValue3, int nIndex, BOOL bIncremental);
  virtual BOOL Calculate(double* pValue1, double* pValue2, int nIndex, BOOL bIncremental);
  virtual BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental);
  // One line for a given day count, for the moving-average style techniques.
  virtual BOOL Calculate(double* pValue, int nIndex, int nDays, BOOL bIncremental);
  // Output 1 and its nMADays moving average.
  virtual BOOL CalculateMA(double* pValue, double* pMA, int nIndex, BOOL bIncremental, int nMADays);

  // The parameter validity rules every technique applies.
  static bool IsValidDays(int nDays) { return nDays >= 1 && nDays <= kMaxDays; }
  static bool IsValidIntensity(int nIntensity) { return nIntensity >= -kMaxIntensity && nIntensity <= kMaxIntensity; }
  // Non-empty, every element a valid day count.
  static bool IsValidDays(const CTrvDWordArray& adwDays);

 protected:
  // The signal of the technique classes: their GetSignal makes the parameters valid, then
  // asks this. No signal here.
  virtual int SignalAt(int nIndex, UINT* pnCode);

  // Sets *pnCode when it is given and returns the intensity.
  static int Signal(UINT* pnCode, UINT nCode, int nIntensity) {
    if (pnCode != nullptr) *pnCode = nCode;
    return nIntensity;
  }
  // Replaces invalid parameters by the defaults.
  void MakeParametersValid();
  // TRUE when the series exists and holds nIndex; the parameters are then valid.
  BOOL PrepareIndex(int nIndex);

  BOOL LoadFromCache(int nIndex, double* p1, double* p2 = nullptr, double* p3 = nullptr, double* p4 = nullptr,
                     double* p5 = nullptr);
  BOOL StoreToCache(int nIndex, double* p1, double* p2 = nullptr, double* p3 = nullptr, double* p4 = nullptr,
                    double* p5 = nullptr);
  // StoreToCache once the series, the index and the parameters are known to be good.
  BOOL WriteCache(int nIndex, double* const* ppValues);
  // The cached values of output k (1-5) by cache slot, null until it is first stored.
  double* CacheOf(int k) const { return m_pdCache[k - 1]; }

  // The road of most Calculate overloads: series and index checked, parameters valid, the
  // cache tried; else compute(values) fills N values and says whether the bar computes, and
  // they go to the outputs and the cache. Defined in the library's sources.
  template <int N, typename Compute>
  BOOL CalculateCached(int nIndex, double* const (&outputs)[N], Compute&& compute);
  // The road of the recursive series that start at bar 0: step(i, values) turns the values of
  // bar i - 1 into those of bar i (bar 0: the start). Incremental with every output given,
  // else from bar 0, caching every bar.
  template <int N, typename Step>
  BOOL CalculateRunning(int nIndex, BOOL bIncremental, double* const (&outputs)[N], Step&& step);

  // Gates from the technique's range over the nMinMaxDays bars ending at nIndex:
  // low = min + (max - min) x dGateLow, high likewise.
  BOOL IntensityPrepare(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double* pdLow, double* pdHigh,
                        double dGateLow, double dGateHigh);
  // The same on the price range (lowest low, highest high) of the series.
  BOOL IntensityPreparePrice(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double* pdLow, double* pdHigh,
                             double dGateLow, double dGateHigh);
  // On cache arrays: the bar's value is a new top (bottom) over nDays bars, and the earlier
  // extreme lies 5 to 30 bars back.
  BOOL IsNewValue(int nIndex, BOOL bTop, int nDays, double* pdValue1, double* pdValue2);
  BOOL IsDeviateOnBottom(int nIndex, double* pdValue1, double* pdValue2);
  BOOL IsDeviateOnTop(int nIndex, double* pdValue1, double* pdValue2);
  BOOL IsGoldenFork(int nIndex, double* pdValue1, double* pdValue2);
  BOOL IsDeadFork(int nIndex, double* pdValue1, double* pdValue2);
  // Crosses of the day-count lines, of output 1 against output 2, or of two cache arrays.
  int GetForkSignal(int nIndex, CTrvDWordArray& adwDays, UINT nGolden, UINT nDead, UINT* pnCode);
  int GetForkSignal(int nIndex, UINT nGolden, UINT nDead, UINT* pnCode);
  int GetForkSignal(int nIndex, double* pdValue1, double* pdValue2, UINT nGolden, UINT nDead, UINT* pnCode);
  int GetTrendIntensity(int nIndex, CTrvDWordArray& adwDays, UINT nLong, UINT nShort, UINT* pnCode);
  int GetTrendIntensity1(int nIndex, UINT nLong, UINT nShort, UINT* pnCode);
  int GetTrendIntensity2(int nIndex, UINT nLong, UINT nShort, UINT* pnCode);
  int GetTrendIntensity(int nIndex, double* pdValue1, double* pdValue2, UINT nLong, UINT nShort, UINT* pnCode);

  // The range of every output of the N-output Calculate over the span, bIncremental after
  // the first bar that computes; FALSE when none does.
  BOOL GetOutputsMinMax(int nOutputs, int nStart, int nEnd, double* pdMin, double* pdMax);

  // The gates over nMinMaxDays bars and output 1 at nIndex, which must both compute.
  BOOL PrepareGates(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double dGateLow, double dGateHigh,
                    double* pdLow, double* pdHigh, double* pdValue);

  // The standard signal patterns of the families, on gates over 120 bars.
  // Gated cross: output 1 below the low gate crossing above its average gives nGolden
  // (code 4), above the high gate crossing below it nDead (code 5).
  int GetGatedCrossSignal(int nIndex, UINT* pnCode, int nMaxDays, double dGateLow, double dGateHigh, int nGolden,
                          int nDead);
  // Zone: output 1 below the low gate gives nLow with nLowCode, above the high gate nHigh
  // with nHighCode. A failed gate or calculation gives 0.
  int GetZoneSignal(int nIndex, UINT* pnCode, int nMaxDays, int nMinMaxDays, double dGateLow, double dGateHigh,
                    int nLow, UINT nLowCode, int nHigh, UINT nHighCode);
  // Divergence of price against two cache arrays: code 2 with nBottom, code 3 with nTop.
  int GetDivergenceSignal(int nIndex, UINT* pnCode, double* pdValue1, double* pdValue2, int nBottom, int nTop);
  // Output 1 below a fixed level gives nLow with nLowCode, above another nHigh with nHighCode.
  int GetLevelSignal(int nIndex, UINT* pnCode, double dLow, int nLow, UINT nLowCode, double dHigh, int nHigh,
                     UINT nHighCode);
  // Output 1 and 2 both below the low gate crossing up (code 4), both above the high gate
  // crossing down (code 5), on the cache arrays of outputs 1 and 2.
  int GetZoneForkSignal(int nIndex, UINT* pnCode, int nMaxDays, double dGateLow, double dGateHigh, int nGolden,
                        int nDead);

  CKData* m_pKData;
  double* m_pdCache[5];  // output k's value per cache slot (bar index - m_nIndexStart)
  // Per cache slot, bit k set where output k's array holds a value: one byte a bar for all
  // outputs, so that a long series' cache is mostly its values.
  unsigned char* m_pbHasCache;
  int m_nLength;      // bars the cache covers; 0 = no cache
  int m_nIndexStart;  // bar of cache slot 0; -1 = no cache
  int m_nDotCount;    // display hints for the drawing code
  int m_nAxisLine;
  int m_nLastIntensity;
  UINT m_nLastIntensityCode;

 private:
  friend class TechParametersChecked;

  BOOL HasCacheSlot(int nIndex) const;
  void FreeCache();
  BOOL AllocCache(int k);
  // The first steps of a calculation: the series, the index and the parameters, then the
  // cache. Copies the `count` outputs into out; -1 when the bar cannot compute, 1 when the
  // cache answered, 0 when it is to be computed.
  int BeginCalculate(int nIndex, double* const* outputs, int count, double** out);

  // Above 0 while a walk over bars runs that made the parameters valid at its start.
  int m_nParametersChecked;
};

namespace trv_tech {

// Validity of a parameter struct, by the rules its VisitParameters names.
class ParameterCheck {
 public:
  void Days(const int& v) { ok_ = ok_ && CTechnique::IsValidDays(v); }
  void Intensity(const int& v) { ok_ = ok_ && CTechnique::IsValidIntensity(v); }
  void Whole(const int& v, int lo, int hi) { ok_ = ok_ && v >= lo && v <= hi; }
  void Factor(const double& v) { ok_ = ok_ && v > 0; }
  void DayArray(const CTechDayArray& v) { ok_ = ok_ && CTechnique::IsValidDays(v); }
  void Text(const CTrvString& v) { ok_ = ok_ && !v.IsEmpty(); }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

}  // namespace trv_tech

// How a technique class takes its range (GetMinMaxInfo): over the values of its N-output
// Calculate, fixed at 0 to 100, or by an override of its own (none: FALSE).
enum TechRangeKinds : int {
  kRangeOwn = 0,
  kRangeOf1 = 1,
  kRangeOf2 = 2,
  kRangeOf3 = 3,
  kRangeOf4 = 4,
  kRangeOf5 = 5,
  kRange0To100 = 100,
};

// The parameter half of a technique class, and its range: Params holds the parameters with
// their defaults; Base is CTechnique or the technique the class extends, whose parameters
// come first.
template <class Params, int kRange = kRangeOwn, class Base = CTechnique>
class CTechniqueOf : public Base, public Params {
 public:
  // The class's own parameters, without those of the class it extends.
  using ParametersType = Params;

  explicit CTechniqueOf(CKData* pKData = nullptr) : Base(pKData) {}

  void SetDefaultParameters() override {
    Base::SetDefaultParameters();
    static_cast<Params&>(*this) = Params();
  }
  BOOL IsValidParameters() override {
    trv_tech::ParameterCheck check;
    static_cast<Params&>(*this).VisitParameters(check);
    if constexpr (std::is_same_v<Base, CTechnique>) {
      return check.ok();
    } else {
      return check.ok() && Base::IsValidParameters();
    }
  }
  // Copies exactly the parameters of the class (those of the class it extends included).
  void AttachParameters(const CTechniqueOf& src) {
    if constexpr (!std::is_same_v<Base, CTechnique>) Base::AttachParameters(src);
    static_cast<Params&>(*this) = static_cast<const Params&>(src);
  }
  // The signal on valid parameters.
  int GetSignal(int nIndex, UINT* pnCode) override {
    this->MakeParametersValid();
    return this->SignalAt(nIndex, pnCode);
  }
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override {
    if constexpr (kRange == kRange0To100) {
      if (pdMin != nullptr) *pdMin = 0;
      if (pdMax != nullptr) *pdMax = 100;
      return TRUE;
    } else if constexpr (kRange != kRangeOwn) {
      return this->GetOutputsMinMax(kRange, nStart, nEnd, pdMin, pdMax);
    } else {
      return Base::GetMinMaxInfo(nStart, nEnd, pdMin, pdMax);
    }
  }
};

// A technique whose output 2 is the m_nMADays moving average of its output 1.
template <class Params, int kRange = kRangeOf2, class Base = CTechnique>
class CTechniqueWithMA : public CTechniqueOf<Params, kRange, Base> {
 public:
  using CTechniqueOf<Params, kRange, Base>::CTechniqueOf;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, double* pMA, int nIndex, BOOL bIncremental) override {
    this->MakeParametersValid();
    return this->CalculateMA(pValue, pMA, nIndex, bIncremental, this->m_nMADays);
  }
};

// The parameters of a technique that has none.
struct NoParameters {
  template <class Visitor>
  void VisitParameters(Visitor&) {}
};

// The parameter shapes that many techniques share; each technique derives its own struct
// from one with its default day counts.
struct DaysParameters {
  int m_nDays;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
  }
};

// A day count, then the intensities of the oversold and overbought zones.
struct DaysZoneParameters {
  int m_nDays;
  int m_nOversoldIntensity = 10;
  int m_nOverboughtIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nOverboughtIntensity);
  }
};

// A day count, then the intensities of a bull and a bear signal.
struct DaysTrendParameters {
  int m_nDays;
  int m_nBullIntensity = 10;
  int m_nBearIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Intensity(m_nBullIntensity);
    v.Intensity(m_nBearIntensity);
  }
};

// A day count and the day count of its moving average, then the cross intensities.
struct DaysCrossParameters {
  int m_nDays;
  int m_nMADays;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The day count of a moving average, then the cross intensities.
struct MACrossParameters {
  int m_nMADays;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// A day count, then the intensities of a bottom and a top divergence.
struct DaysDivergenceParameters {
  int m_nDays;
  int m_nBottomDivIntensity = 10;
  int m_nTopDivIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Intensity(m_nBottomDivIntensity);
    v.Intensity(m_nTopDivIntensity);
  }
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECHNIQUE_H_
