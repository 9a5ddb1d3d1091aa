// The swing techniques: the oscillators.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_SWING_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_SWING_H_

#include "trend_lib/tech/technique.h"

#include <vector>

struct KDJParameters {
  int m_nRSVDays = 9;
  int m_nKDays = 3;
  int m_nDDays = 3;
  int m_nJKind = 1;  // 1: J = 3K - 2D; any other: J = 3D - 2K
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nRSVDays);
    v.Days(m_nKDays);
    v.Days(m_nDDays);
    v.Days(m_nJKind);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The stochastic K, D and J lines. Without bIncremental it starts where the weight of
// older bars has fallen below 0.001.
class CKDJ : public CTechniqueOf<KDJParameters, kRangeOf3> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  // The range of K, D and J, as of every technique of three outputs.
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pK, double* pD, double* pJ, int nIndex, BOOL bIncremental) override;
};

struct RParameters : DaysParameters {
  RParameters() : DaysParameters{20} {}
};

// Williams' %R, 0 to 100.
class CR : public CTechniqueOf<RParameters, kRange0To100> {
 public:
  using CTechnique::Calculate;
  using CTechniqueOf::CTechniqueOf;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct RSIParameters {
  CTechDayArray m_adwDays{10, 20};
  int m_nOversoldIntensity = 10;
  int m_nGoldenIntensity = 15;
  int m_nDeadIntensity = -15;
  template <class V>
  void VisitParameters(V& v) {
    v.DayArray(m_adwDays);
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The relative strength index, one line per day count, 0 to 100.
class CRSI : public CTechniqueOf<RSIParameters, kRange0To100> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  // Not cached.
  BOOL Calculate(double* pValue, int nIndex, int nDays, BOOL bIncremental) override;
};

struct BIASParameters : DaysZoneParameters {
  BIASParameters() : DaysZoneParameters{10} {}
};

// The distance of the main data from its average, in percent.
class CBIAS : public CTechniqueOf<BIASParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct MTMParameters : DaysCrossParameters {
  MTMParameters() : DaysCrossParameters{10, 10} {}
};

// Momentum: the main data against m_nDays bars back, x 100; with its average as output 2.
class CMTM : public CTechniqueWithMA<MTMParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct DMIParameters : DaysParameters {
  DMIParameters() : DaysParameters{7} {}
};

// Directional movement: +DI, -DI, ADX and ADXR. Keeps the ADX of the last m_nDays bars it
// computed, for ADXR.
class CDMI : public CTechniqueOf<DMIParameters, kRangeOf4> {
 public:
  using CTechniqueOf::CTechniqueOf;
  void Clear() override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pDIUp, double* pDIDown, double* pADX, double* pADXR, int nIndex, BOOL bIncremental) override;

 protected:
  // Puts the ADX of a bar in the ring.
  void Remember(double dADX, int nIndex);
  // The ADX the ring holds for the bar.
  bool Recall(int nIndex, double* pdADX) const;

  std::vector<double> m_adADX;
  std::vector<int> m_anADXIndex;
  int m_nADXPos = -1;
};

struct ROCParameters : DaysCrossParameters {
  ROCParameters() : DaysCrossParameters{10, 10} {}
};

// Rate of change against m_nDays bars back, in percent; with its average as output 2.
class CROC : public CTechniqueWithMA<ROCParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct CCCIParameters {
  int m_nDays = 14;
  double m_dFactor = 0.015;
  int m_nMADays = 10;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Factor(m_dFactor);
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The commodity channel index; with its average as output 2.
class CCCI : public CTechniqueWithMA<CCCIParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct CVParameters {
  int m_nDays = 10;
  int m_nROCDays = 10;
  int m_nOversoldIntensity = 10;
  int m_nOverboughtIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Days(m_nROCDays);
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nOverboughtIntensity);
  }
};

// Chaikin volatility: the change of the average range in percent.
class CCV : public CTechniqueOf<CVParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct ARBRParameters {
  int m_nDays = 26;
  int m_nGoldenIntensity = 15;
  int m_nDeadIntensity = -15;
  int m_nOversoldIntensity = 10;
  int m_nOverboughtIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nOverboughtIntensity);
  }
};

// The popularity (AR) and willingness (BR) lines.
class CARBR : public CTechniqueOf<ARBRParameters, kRangeOf2> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pAR, double* pBR, int nIndex, BOOL bIncremental) override;
};

struct CCRParameters {
  int m_nDays = 26;
  int m_nMA1Days = 10;
  int m_nMA2Days = 20;
  int m_nMA3Days = 40;
  int m_nMA4Days = 62;
  int m_nOversoldIntensity = 10;
  int m_nOverboughtIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Days(m_nMA1Days);
    v.Days(m_nMA2Days);
    v.Days(m_nMA3Days);
    v.Days(m_nMA4Days);
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nOverboughtIntensity);
  }
};

// The middle willingness CR; with four averages of it as outputs 2 to 5.
class CCR : public CTechniqueOf<CCRParameters, kRangeOf5> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
  BOOL Calculate(double* pCR, double* pMA1, double* pMA2, double* pMA3, double* pMA4, int nIndex,
                 BOOL bIncremental) override;
};

struct OSCParameters : DaysCrossParameters {
  OSCParameters() : DaysCrossParameters{10, 6} {}
};

// The main data against its average; with its average as output 2.
class COSC : public CTechniqueWithMA<OSCParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct UOSParameters {
  int m_nDays1 = 7;
  int m_nDays2 = 14;
  int m_nDays3 = 28;
  int m_nMADays = 6;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays1);
    v.Days(m_nDays2);
    v.Days(m_nDays3);
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The ultimate oscillator: the mean of three OSC lines; with its average as output 2.
class CUOS : public CTechniqueWithMA<UOSParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct MAOSCParameters {
  int m_nDays1 = 6;
  int m_nDays2 = 12;
  int m_nMADays = 6;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays1);
    v.Days(m_nDays2);
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The difference of two moving averages; with its average as output 2.
class CMAOSC : public CTechniqueWithMA<MAOSCParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct BIAS36Parameters {
  int m_nOversoldIntensity = 10;
  int m_nOverboughtIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nOverboughtIntensity);
  }
};

// The 3-day average minus the 6-day average.
class C36BIAS : public CTechniqueOf<BIAS36Parameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct DPOParameters : DaysCrossParameters {
  DPOParameters() : DaysCrossParameters{10, 6} {}
};

// The detrended price oscillator; with its average as output 2.
class CDPO : public CTechniqueWithMA<DPOParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct KSTParameters {
  CTechDayArray m_adwROCDays{9, 12, 18, 24};
  int m_nMADays = 6;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.DayArray(m_adwROCDays);
    v.Days(m_nMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// Know-sure-thing: rates of change weighted by their place; with its average as output 2.
class CKST : public CTechniqueWithMA<KSTParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_SWING_H_
