// CCW: the chip distribution. Each bar's volume is spread over its high-low range in a
// triangle that peaks at the middle of the range, and the bars of a window are summed per
// price step. The window reaches back until the circulating shares (or, without them, 100
// bars a unit) have changed hands m_dTurnover times.
//
// CCW computes through its own operations; the virtual Calculate, GetMinMaxInfo and
// GetSignal are the base class's. Distributions come in pairs of arrays of equal length:
// price levels as price x 1000 and the chip volume at each, truncated to whole numbers, in
// ascending price order. Every output pointer may be null.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CW_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CW_H_

#include "trend_lib/data/stock_info.h"
#include "trend_lib/tech/technique.h"

struct CWParameters {
  double m_dTurnover = 1.5;
  template <class V>
  void VisitParameters(V& v) {
    v.Factor(m_dTurnover);
  }
};

class CCW : public CTechniqueOf<CWParameters> {
 public:
  using CTechnique::GetMinMaxInfo;
  using CTechniqueOf::CTechniqueOf;

  // The window ending at nEnd (an nEnd outside the series becomes the last bar).
  BOOL GetRange(int& nStart, int& nEnd, CStockInfo& info);
  // The chips of bars nStart..nEnd at one price level.
  BOOL CalculateCW(double* pdVolume, int nStart, int nEnd, double dPrice, double dStep);
  // The range of the chip volumes over the price levels dMinPrice, + dStep, ... below
  // dMaxPrice, widened by 1% and at least 3 apart.
  BOOL GetMinMaxInfo(int nStart, int nEnd, double dMinPrice, double dMaxPrice, double dStep, double* pdMinVolume,
                     double* pdMaxVolume);
  // The whole distribution of bars nStart..nEnd; *pdVolPercent is the share of the float
  // the window traded, 0..1.
  BOOL CalculateCW(int nStart, int nEnd, CStockInfo& info, double dStep, CTrvDWordArray& adwPrice,
                   CTrvDWordArray& adwVolume, double* pdMinVolume, double* pdMaxVolume, double* pdTotalVolume,
                   double* pdVolPercent);
  // The distribution of the nDays bars ending at nEnd.
  BOOL CalculateRecentCW(int nEnd, int nDays, CStockInfo& info, double dStep, CTrvDWordArray& adwPrice,
                         CTrvDWordArray& adwVolume, double* pdMinVolume, double* pdMaxVolume, double* pdTotalVolume,
                         double* pdVolPercent);
  // The distribution as it stood nDays bars before nEnd; *pdVolPercent is the part of it
  // still held.
  BOOL CalculatePastCW(int nEnd, int nDays, CStockInfo& info, double dStep, CTrvDWordArray& adwPrice,
                       CTrvDWordArray& adwVolume, double* pdMinVolume, double* pdMaxVolume, double* pdTotalVolume,
                       double* pdVolPercent);

  // The share of chips at or below dPriceSel.
  static BOOL StatGainPercent(double* pdGainPercent, CTrvDWordArray& adwPrice, CTrvDWordArray& adwVolume,
                              double dPriceSel);
  static BOOL StatCostAverage(double* pdCostAve, CTrvDWordArray& adwPrice, CTrvDWordArray& adwVolume);
  // The price band that holds the share dMassVol (0..1) of the chips, cutting equal tails;
  // *pdMassPrice is its width against the whole span of levels.
  static BOOL StatMass(double* pdLower, double* pdUpper, double* pdMassPrice, CTrvDWordArray& adwPrice,
                       CTrvDWordArray& adwVolume, double dMassVol);

 private:
  BOOL IsSpan(int nStart, int nEnd) const;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_CW_H_
