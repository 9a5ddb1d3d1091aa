// The library's own techniques: the cycle oscillator and its denoised form, the relative
// turnover and the detrended percentage.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CYCLE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CYCLE_H_

#include "trend_lib/data/stock_info.h"
#include "trend_lib/tech/technique.h"

struct CYOParameters {
  CTechDayArray m_adwMTMDays{9, 12, 18, 24};
  int m_nMADays = 6;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.DayArray(m_adwMTMDays);
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The cycle oscillator: momentums over the day counts weighted by their place; with its
// average as output 2.
class CCYO : public CTechniqueWithMA<CYOParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct DCYOParameters : CYOParameters {};

// The denoised cycle oscillator: the cycle oscillator averaged over m_nMADays bars; with its
// own average as output 2.
class CDCYO : public CTechniqueWithMA<DCYOParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct HSLParameters : DaysCrossParameters {
  HSLParameters() : DaysCrossParameters{30, 6} {}
};

// The relative turnover: the stock's turnover against its market's main index, 1 on every
// bar when the stock or its share count is unknown. Its parameters are kept and stored but
// not read.
class CHSL : public CTechniqueOf<HSLParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  // The turnover of the market's main index on the date of bar nIndex, in percent; 0 when it
  // cannot be told.
  static double GetMainChangeHand(DWORD dwMarket, CKData& kdata, int nIndex);
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
  // The mean relative turnover of the nDays bars ending at nIndex that compute; not cached.
  BOOL Calculate(double* pValue, int nIndex, int nDays, BOOL bIncremental) override;

  CStockInfo m_stockinfo;  // set by the caller
};

struct DPERParameters {
  int m_nDays = 30;
  int m_nMADays = 6;
  int m_nDetrendDays = 12;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Days(m_nMADays);
    v.Days(m_nDetrendDays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The detrended percentage: the share of the last m_nDays bars whose detrended price lies
// below the current one, 0 to 100; with its average as output 2.
class CDPER : public CTechniqueWithMA<DPERParameters, kRange0To100> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CYCLE_H_
