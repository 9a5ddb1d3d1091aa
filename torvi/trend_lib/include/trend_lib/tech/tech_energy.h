// The energy techniques: volume and the indicators built on volume and money flow.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_ENERGY_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_ENERGY_H_

#include "trend_lib/tech/tech_trend.h"
#include "trend_lib/tech/technique.h"

struct VOLUMEParameters {
  CTechDayArray m_adwMADays{5, 10};
  int m_nBottomDivIntensity = 15;
  int m_nTopDivIntensity = -15;
  int m_nBullIntensity = 10;
  int m_nBearIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.DayArray(m_adwMADays);
    v.Intensity(m_nBottomDivIntensity);
    v.Intensity(m_nTopDivIntensity);
    v.Intensity(m_nBullIntensity);
    v.Intensity(m_nBearIntensity);
  }
};

// Average volume, one line per day count. Its signal compares the trend with the fixed
// intensities 10 and -10 before it looks for a divergence.
class CVOLUME : public CTechniqueOf<VOLUMEParameters> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  // 0 to the highest volume of the span + 1, at least 3.
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override;
  using CTechnique::Calculate;
  // Not cached.
  BOOL Calculate(double* pValue, int nIndex, int nDays, BOOL bIncremental) override;
};

struct NVIParameters : MACrossParameters {
  NVIParameters() : MACrossParameters{25} {}
};

// A volume index and its exponential average, from 100 at bar 0: the index follows the price
// on the bars whose volume fell (kOnFall) or rose.
template <class Params, bool kOnFall>
class CVolumeIndexOf : public CTechniqueOf<Params, kRangeOf2> {
 public:
  using CTechniqueOf<Params, kRangeOf2>::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, double* pMA, int nIndex, BOOL bIncremental) override;
};

struct PVIParameters : NVIParameters {};
extern template class CVolumeIndexOf<NVIParameters, true>;
extern template class CVolumeIndexOf<PVIParameters, false>;

// The negative volume index.
class CNVI : public CVolumeIndexOf<NVIParameters, true> {
 public:
  using CVolumeIndexOf::CVolumeIndexOf;
};

// The positive volume index.
class CPVI : public CVolumeIndexOf<PVIParameters, false> {
 public:
  using CVolumeIndexOf::CVolumeIndexOf;
};

struct VRParameters : DaysTrendParameters {
  VRParameters() : DaysTrendParameters{12} {}
};
struct MFIParameters : DaysTrendParameters {
  MFIParameters() : DaysTrendParameters{10} {}
};
struct WVADParameters : DaysTrendParameters {
  WVADParameters() : DaysTrendParameters{24} {}
};

// Volume ratio: rising against falling bars' volume.
class CVR : public CTechniqueOf<VRParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct VROCParameters {
  int m_nDays = 10;
  int m_nMADays = 10;
  int m_nBottomDivIntensity = 10;
  int m_nTopDivIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Days(m_nMADays);
    v.Intensity(m_nBottomDivIntensity);
    v.Intensity(m_nTopDivIntensity);
  }
};

// Volume rate of change over m_nDays; with its average as output 2.
class CVROC : public CTechniqueWithMA<VROCParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct OBVParameters {
  int m_nBottomDivIntensity = 10;
  int m_nTopDivIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Intensity(m_nBottomDivIntensity);
    v.Intensity(m_nTopDivIntensity);
  }
};

// On-balance volume, summed from bar 0.
class COBV : public CTechniqueOf<OBVParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct MOBVParameters {
  int m_nMA1Days = 12;
  int m_nMA2Days = 26;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nMA1Days);
    v.Days(m_nMA2Days);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// OBV and two moving averages of it.
class CMOBV : public CTechniqueOf<MOBVParameters, kRangeOf3, COBV> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using COBV::Calculate;
  BOOL Calculate(double* pOBV, double* pMA1, double* pMA2, int nIndex, BOOL bIncremental) override;
};

// Money flow index over m_nDays, 0 to 100.
class CMFI : public CTechniqueOf<MFIParameters, kRange0To100> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

// MACD of the volume, with MACD's parameters, signal and range.
class CVMACD : public CMACD {
 public:
  using CMACD::CMACD;

 protected:
  bool FollowsVolume() const override { return true; }
};

// Williams' variable accumulation and distribution over m_nDays.
class CWVAD : public CTechniqueOf<WVADParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct EMVParameters : DaysCrossParameters {
  EMVParameters() : DaysCrossParameters{14, 9} {}
};

// Ease of movement over m_nDays; with its average as output 2.
class CEMV : public CTechniqueWithMA<EMVParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct VRSIParameters {
  int m_nDays = 10;
  int m_nBottomDivIntensity = 15;
  int m_nTopDivIntensity = -15;
  int m_nOversoldIntensity = 10;
  int m_nOverboughtIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nDays);
    v.Intensity(m_nBottomDivIntensity);
    v.Intensity(m_nTopDivIntensity);
    v.Intensity(m_nOversoldIntensity);
    v.Intensity(m_nOverboughtIntensity);
  }
};

// Volume relative strength: the average volume of up bars against down bars, 0 to 100.
class CVRSI : public CTechniqueOf<VRSIParameters, kRange0To100> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

// New volume relative strength: the share of volume on bars whose volume grew.
class CNVRSI : public CVRSI {
 public:
  using CVRSI::Calculate;
  using CVRSI::CVRSI;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct ADParameters : DaysParameters {
  ADParameters() : DaysParameters{8} {}
};

// Accumulation and distribution over m_nDays.
class CAD : public CTechniqueOf<ADParameters, kRangeOf1> {
 public:
  using CTechnique::Calculate;
  using CTechniqueOf::CTechniqueOf;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

// The cumulative index of one bar: its body against its range, times its volume.
class CCI : public CTechniqueOf<NoParameters, kRangeOf1> {
 public:
  using CTechnique::Calculate;
  using CTechniqueOf::CTechniqueOf;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_ENERGY_H_
