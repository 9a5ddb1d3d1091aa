// The techniques drawn over the price bars, in price units: the bars themselves (CKLine, for
// the price pane's range), moving averages, the bull-and-bear index, Bollinger bands, the
// average price, stop-and-reverse and the index overlay.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_OVERLAY_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_OVERLAY_H_

#include "trend_lib/base/trv_string.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/tech/technique.h"

class CStDatabase;

// The bars: their price range, widened by 1% of its height on each side.
class CKLine : public CTechniqueOf<NoParameters> {
 public:
  using CTechniqueOf::CTechniqueOf;
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override;
};

struct MAParameters {
  enum Kinds { typeMA = 1, typeEXPMA = 2 };
  int m_nKind = typeMA;
  CTechDayArray m_adwMADays{5, 10, 20};
  int m_nGoldenIntensity = 15;
  int m_nDeadIntensity = -15;
  int m_nBullIntensity = 10;
  int m_nBearIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Whole(m_nKind, typeMA, typeEXPMA);
    v.DayArray(m_adwMADays);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
    v.Intensity(m_nBullIntensity);
    v.Intensity(m_nBearIntensity);
  }
};

// Moving averages of the main data, simple or exponential, one line per day count.
class CMA : public CTechniqueOf<MAParameters> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override;
  using CTechnique::Calculate;
  // Not cached; the exponential kind recomputes from bar 0 unless bIncremental.
  BOOL Calculate(double* pValue, int nIndex, int nDays, BOOL bIncremental) override;
};

struct BBIParameters {
  int m_nMA1Days = 3;
  int m_nMA2Days = 6;
  int m_nMA3Days = 12;
  int m_nMA4Days = 24;
  int m_nGoldenIntensity = 10;
  int m_nDeadIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nMA1Days);
    v.Days(m_nMA2Days);
    v.Days(m_nMA3Days);
    v.Days(m_nMA4Days);
    v.Intensity(m_nGoldenIntensity);
    v.Intensity(m_nDeadIntensity);
  }
};

// The mean of four moving averages.
class CBBI : public CTechniqueOf<BBIParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct BOLLParameters {
  double m_dUpFactor = 2.0;
  double m_dDownFactor = 2.0;
  int m_nMADays = 20;
  int m_nSupportIntensity = 10;
  int m_nResistIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Factor(m_dUpFactor);
    v.Factor(m_dDownFactor);
    // The sample deviation needs at least two days.
    v.Whole(m_nMADays, 2, CTechnique::kMaxDays);
    v.Intensity(m_nSupportIntensity);
    v.Intensity(m_nResistIntensity);
  }
};

// Middle, upper and lower band: the moving average and the sample deviation times a factor.
class CBOLL : public CTechniqueOf<BOLLParameters, kRangeOf3> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pMid, double* pUp, double* pDown, int nIndex, BOOL bIncremental) override;
};

// The bar's average price, amount / volume brought into its range.
class CPV : public CTechniqueOf<NoParameters, kRangeOf1> {
 public:
  using CTechnique::Calculate;
  using CTechniqueOf::CTechniqueOf;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
};

struct SARParameters {
  int m_nWindowDays = 4;
  int m_bStartUp = 1;
  double m_dStep = 0.02;
  double m_dLimit = 0.2;
  int m_nBullIntensity = 10;
  int m_nBearIntensity = -10;
  template <class V>
  void VisitParameters(V& v) {
    v.Days(m_nWindowDays);
    v.Whole(m_bStartUp, 0, 0x7FFFFFFF);
    v.Factor(m_dStep);
    v.Factor(m_dLimit);
    v.Intensity(m_nBullIntensity);
    v.Intensity(m_nBearIntensity);
  }
};

// Stop and reverse. Keeps the state of its current trend, valid while bars are computed in
// ascending order; GetSignal rebuilds it from bar 0 on every call.
class CSAR : public CTechniqueOf<SARParameters, kRangeOf1> {
 public:
  using CTechniqueOf::CTechniqueOf;
  int SignalAt(int nIndex, UINT* pnCode) override;
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;

 protected:
  BOOL CalculateSAR(double* pValue, int nIndex, BOOL bIncremental);

  BOOL m_bCurUp = m_bStartUp;
  BOOL m_bTurn = FALSE;  // the trend turned at the last computed bar
  double m_dCurAF = m_dStep;
  double m_dHighest = -1;
  double m_dLowest = -1;
};

struct DJParameters {
  CTrvString m_strCodeSha{u"1A0001"};
  CTrvString m_strCodeSzn{u"399001"};
  template <class V>
  void VisitParameters(V& v) {
    v.Text(m_strCodeSha);
    v.Text(m_strCodeSzn);
  }
};

// The index overlay: prepares the Shanghai and Shenzhen index series beside the current
// stock. It computes nothing itself. The two index stocks are shared by every instance.
class CDJ : public CTechniqueOf<DJParameters> {
 public:
  using CTechniqueOf::CTechniqueOf;
  // Prepares both index series, reloading them when the stock's code changed since the last
  // call; always TRUE. The last two arguments are not used.
  BOOL PrepareStockData(CStDatabase* pDB, LPCWSTR lpszCodeOrg, int nKType, int nKFormat, int nMaindataType,
                        DWORD dwAutoResumeDRBegin, int nAutoResumeDRLimit);

  static CTrvString m_strCodeOrg;
  static CStock m_stockSha;
  static CStock m_stockSzn;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_OVERLAY_H_
