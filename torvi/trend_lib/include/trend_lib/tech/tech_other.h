// The other techniques: range expansion, DeMarker, percent change, amplitude, contrarian
// levels, accumulation swing and average true range.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_OTHER_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_OTHER_H_

#include "trend_lib/tech/technique.h"

struct REIParameters : DaysTrendParameters {
  REIParameters() : DaysTrendParameters{8} {}
};

// The range expansion index, -1 to 1.
class CREI : public CTechniqueOf<REIParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct DMKIParameters : DaysZoneParameters {
  DMKIParameters() : DaysZoneParameters{13} {}
};

// The DeMarker index: rises of the high against rises and falls together, 0 to 1.
class CDMKI : public CTechniqueOf<DMKIParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct PCNTParameters : MACrossParameters {
  PCNTParameters() : MACrossParameters{6} {}
};

// The change of the main data from the bar before, in percent; with its average as output 2.
class CPCNT : public CTechniqueWithMA<PCNTParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct HLCParameters : DaysCrossParameters {
  HLCParameters() : DaysCrossParameters{12, 6} {}
};

// The average of (high + low + 2 x close) / 4; with its average as output 2.
class CHLC : public CTechniqueWithMA<HLCParameters> {
 public:
  using CTechniqueWithMA::CTechniqueWithMA;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechniqueWithMA::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

// The contrarian levels from the bar before: AH, NH, AL and NL.
class CCDP : public CTechniqueOf<NoParameters, kRangeOf4> {
 public:
  using CTechnique::Calculate;
  using CTechniqueOf::CTechniqueOf;
  BOOL Calculate(double* pAH, double* pNH, double* pAL, double* pNL, int nIndex, BOOL bIncremental) override;
};

struct ASIParameters : DaysDivergenceParameters {
  ASIParameters() : DaysDivergenceParameters{6} {}
};

// The accumulation swing index: swing indexes summed over m_nDays bars that count.
class CASI : public CTechniqueOf<ASIParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct ATRParameters : DaysZoneParameters {
  ATRParameters() : DaysZoneParameters{14} {}
};

// The average true range.
class CATR : public CTechniqueOf<ATRParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_OTHER_H_
