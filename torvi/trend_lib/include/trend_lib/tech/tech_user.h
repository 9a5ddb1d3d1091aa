// CTechUser: one technique of the outside TrendTech plug-in (trend_lib/trend_tech.h), with
// the technique id 10000 + n for the plug-in's n-th technique, behaving as a built-in one.
//
// The plug-in is loaded from the program folder only, at the first use that needs it, and
// again at the next use after a load that failed. Without it there are no user techniques:
// the count is 0, every name empty, every id invalid and every calculation fails.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_USER_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_USER_H_

#include "trend_lib/base/trv_string.h"
#include "trend_lib/tech/technique.h"
#include "trend_lib/trend_tech.h"

class CTechUser : public CTechnique {
 public:
  static constexpr UINT kFirstID = 10000;

  explicit CTechUser(CKData* pKData = nullptr);

  // The plug-in's number of techniques, 0 without it.
  static UINT GetTechUserCount();
  // The name and short name of the technique id; empty when the plug-in does not tell.
  static CTrvString GetTechUserName(int nTech);
  static CTrvString GetTechUserShortName(int nTech);

  // Keeps the id, and takes the plug-in's description of it; FALSE for an id the plug-in
  // does not have.
  BOOL SetTechUserID(int nTech);
  UINT GetTechUserID() const { return m_nTechUserID; }
  // The stock of the series, handed to the plug-in; not owned.
  void SetStock(CStock* pStock) { m_pStock = pStock; }
  // The plug-in's line count, 2 for one line with its moving average.
  UINT GetLineCount() const;
  // Lines 1 to 5; line 2 is "MA" for one line with its moving average.
  CTrvString GetLineName(int nLine) const;

  void SetDefaultParameters() override;
  // Copies the id and the description, not the stock.
  void AttachParameters(const CTechUser& src);
  BOOL IsValidParameters() override;
  // A cross of two lines below (above) the gates gives 10 (-10) when those are the
  // technique's cross intensities; otherwise the plug-in decides.
  int GetSignal(int nIndex, UINT* pnCode) override;
  BOOL GetMinMaxInfo(int nStart, int nEnd, double* pdMin, double* pdMax) override;
  // Each computes only when the plug-in's line count is its number of outputs; the
  // two-output one also gives one line with its moving average.
  BOOL Calculate(double* pValue1, double* pValue2, double* pValue3, double* pValue4, double* pValue5, int nIndex,
                 BOOL bIncremental) override;
  BOOL Calculate(double* pValue1, double* pValue2, double* pValue3, double* pValue4, int nIndex,
                 BOOL bIncremental) override;
  BOOL Calculate(double* pValue1, double* pValue2, double* pValue3, int nIndex, BOOL bIncremental) override;
  BOOL Calculate(double* pValue1, double* pValue2, int nIndex, BOOL bIncremental) override;
  BOOL Calculate(double* pValue, int nIndex, BOOL bIncremental) override;
  using CTechnique::Calculate;

 protected:
  BOOL CalculateLines(int nLines, double* const* ppValues, int nIndex, BOOL bIncremental);
  // The call record for a bar, zeroed, with the stock and series filled in.
  TechUserCalc MakeCalc(int nIndex, BOOL bIncremental) const;
  bool HasAutoMA() const { return m_info.m_nLineCount == 1 && m_info.m_bAutoMA != 0; }

  UINT m_nTechUserID;
  TechUserInfo m_info;
  CStock* m_pStock;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TECH_TECH_USER_H_
