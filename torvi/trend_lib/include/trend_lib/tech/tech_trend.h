// The trend techniques: MACD, the MIKE support and resistance levels and the psychological
// line.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_TREND_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_TREND_H_

#include "trend_lib/tech/technique.h"

struct MACDParameters {
  int m_nEMA1Days = 12;
  int m_nEMA2Days = 26;
  int m_nDIFDays = 9;
  int m_nBottomDivIntensity = 15;
  int m_nTopDivIntensity = -15;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nEMA1Days);
    v.Days(m_nEMA2Days);
    v.Days(m_nDIFDays);
    v.Intensity(m_nBottomDivIntensity);
    v.Intensity(m_nTopDivIntensity);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// Two exponential averages of the main data (EMA1, EMA2), their difference DIF and its
// average DEA: outputs 1 to 4. Its range covers DIF, DEA and the histogram 2 x (DIF - DEA).
// Without bIncremental it starts where the weight of older bars has fallen below 0.001.
class CMACD : public CTechniqueOf<MACDParameters> {
 public:
  explicit CMACD(CKData* pKData = nullptr);
  void SetDefaultParameters() override;
  int SignalAt(int nIndex, UINT* pnCode) override;
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pEMA1, double* pEMA2, double* pDIF, double* pDEA, int nIndex, BOOL bIncremental) override;

 protected:
  // The averages follow the main data here, the volume in CVMACD.
  virtual bool FollowsVolume() const { return false; }

 private:
  // Ready for a calculation: the weights of the three averages (the previous value's and the
  // new bar's, kept for the day counts they were computed for) and the field they follow
  // (null for the main data of the average kind, which is computed per bar).
  void PrepareSource();
  double SourceAt(int nIndex) const;
  // The four lines of bar nIndex from those of the bar before, in place.
  void Step(double* pdLines, int nIndex) const;

  int m_anWeightDays[3] = {};
  double m_adKeep[3] = {};
  double m_adTake[3] = {};
  float kdata_t::*m_pSource = nullptr;
};

struct MIKEParameters : DaysParameters {
  MIKEParameters() : DaysParameters{12} {}
};

// Three resistance and three support levels around the typical price; not cached, no range.
class CMIKE : public CTechniqueOf<MIKEParameters> {
 public:
  using CTechniqueOf::CTechniqueOf;
  BOOL CalculateMIKE(double* pWR, double* pMR, double* pSR, double* pWS, double* pMS, double* pSS, int nIndex);
};

struct PSYParameters : DaysZoneParameters {
  PSYParameters() : DaysZoneParameters{12} {}
};

// The percentage of rising bars among the last m_nDays.
class CPSY : public CTechniqueOf<PSYParameters, kRange0To100> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_TREND_H_
