/*
 * Builds, copies and clears a strategy and describes it in a line of text. Copying goes through
 * CopyDefinitionAndState, which takes over the definition and both books but drops the prepared
 * stocks, so that PrepareData builds them again for the copy.
 */
#include "trend_lib/strategy/strategy.h"

#include "trend_lib/data/stock_container.h"
#include "trend_lib/tech/tech_catalogue.h"
#include "trend_lib/trend_afx.h"

// The resets fill both books with the start amount of the default parameters; RealReset also asks
// the database for its time range.
CStrategy::CStrategy() : m_nFileVersion(0), m_nSimuStatus(statusInit) {
  SimuReset();
  RealReset();
}

CStrategy::CStrategy(const CStrategy& src) : m_nFileVersion(0), m_nSimuStatus(statusInit) {
  CopyDefinitionAndState(src);
}

CStrategy& CStrategy::operator=(const CStrategy& src) {
  if (this != &src) CopyDefinitionAndState(src);
  return *this;
}

CStrategy::~CStrategy() { m_techstocks.Clear(); }

void CStrategy::CopyDefinitionAndState(const CStrategy& src) {
  // The prepared stocks hold techniques made on their own bars, so they are cleared here and not
  // carried over from src.
  m_techstocks.Clear();
  m_strPathName = src.m_strPathName;
  m_nFileVersion = src.m_nFileVersion;
  m_strName = src.m_strName;
  m_strDescript = src.m_strDescript;
  m_stocks = src.m_stocks;
  m_rate = src.m_rate;
  m_paramBuy = src.m_paramBuy;
  m_paramSell = src.m_paramSell;
  m_paramLongTrend = src.m_paramLongTrend;
  m_paramIndexTrend = src.m_paramIndexTrend;
  m_anTechsBuy.Copy(src.m_anTechsBuy);
  m_anTechsSell.Copy(src.m_anTechsSell);
  m_anTechsLongTrend.Copy(src.m_anTechsLongTrend);
  m_anTechsIndexTrend.Copy(src.m_anTechsIndexTrend);
  m_opparam = src.m_opparam;
  m_nSimuStatus = src.m_nSimuStatus;
  m_simu = src.m_simu;
  m_real = src.m_real;
}

void CStrategy::SetStocks(const CTrvStringArray& stocks) {
  m_stocks.RemoveAll();
  for (int i = 0; i < stocks.GetSize(); ++i) m_stocks.Add(stocks[i]);
}

BOOL CStrategy::OnClose() {
  ClearCache();
  return TRUE;
}

// Names up to three stocks and ten buy techniques, with dots after a longer list. A code the
// container doesn't know is shown as it is.
CTrvString CStrategy::GetStockTechString() {
  CTrvString text;
  const int codes = m_stocks.GetSize();
  for (int i = 0; i < codes && i < 3; ++i) {
    if (i > 0) text += u",";
    CStockInfo info;
    if (AfxGetStockContainer().GetStockInfo(m_stocks[i], &info, nullptr))
      text += info.GetStockName();
    else
      text += m_stocks[i];
  }
  if (codes > 3) text += u"...";
  if (codes == 0) text += u"没有选中股票";
  text += u";    ";
  const int techs = m_anTechsBuy.GetSize();
  for (int i = 0; i < techs && i < 10; ++i) {
    if (i > 0) text += u",";
    text += AfxGetSTTShortName(m_anTechsBuy[i]);
  }
  if (techs > 10) text += u"...";
  if (techs == 0) text += u"没有选中指标";
  return text;
}
