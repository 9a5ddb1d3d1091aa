// Preparing a stock for display: its bars loaded, adjusted for ex-rights events and derived
// for the K type the chart shows.
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

namespace {

// The stock container's record of the stock, or else the stock's own information.
CStockInfo KnownInfo(CStock& stock) {
  CStockInfo info;
  if (!AfxGetStockContainer().GetStockInfo(stock.GetStockCode(), &info, nullptr)) info = stock.GetStockInfo();
  return info;
}

}  // namespace

BOOL AfxReloadStock(CStock& stock) {
  const CStockInfo info = KnownInfo(stock);
  stock.Clear();
  stock.SetStockInfo(&info);
  stock.SetDatabase(&AfxGetDB());
  stock.PrepareData(CStock::dataK, CKData::ktypeDay, FALSE);
  stock.GetKDataDay().MergeKData(&info.m_kdata);
  for (int kType : {CKData::ktypeWeek, CKData::ktypeMonth, CKData::ktypeMin1, CKData::ktypeMin3, CKData::ktypeMin5,
                    CKData::ktypeMin15, CKData::ktypeMin30, CKData::ktypeMin60}) {
    stock.PrepareData(CStock::dataK, kType, FALSE);
  }
  return TRUE;
}

BOOL AfxPrepareStockData(CStDatabase* db, CStock& stock, int kType, int kFormat, int mainDataType, int fill,
                         int reload) {
  const CStockInfo info = KnownInfo(stock);
  stock.SetDatabase(db);
  stock.PrepareData(CStock::dataK, CKData::ktypeDay, reload);
  stock.PrepareData(CStock::dataK, CKData::ktypeMin1, reload);
  stock.PrepareData(CStock::dataDR, CKData::ktypeDay, reload);
  CKData& days = stock.GetKDataDay();
  // The day bar of today's reports rides with the stock information.
  if (reload || days.GetCurFormat() == CKData::formatOriginal) days.MergeKData(&info.m_kdata);
  CKData& k = stock.GetKData(kType);
  k.SetDRData(stock.GetDRData());
  days.SetDRData(stock.GetDRData());
  if (fill) days.FullFillKData(AfxGetStockMain(TRV_MARKET_SHSE).GetKDataDay(), FALSE);
  CStProfile& profile = AfxGetProfile();
  const DWORD resumeBegin = profile.GetAutoResumeDRBegin();
  const double resumeLimit = profile.GetAutoResumeDRLimit();
  days.ChangeCurFormat(kFormat, resumeBegin, resumeLimit);
  if (kType == CKData::ktypeWeek || kType == CKData::ktypeMonth) {
    if (kFormat == CKData::formatOriginal) {
      stock.PrepareData(CStock::dataK, kType, reload);
    } else {
      stock.ExtractKData(kType, TRUE);
    }
  } else if (kType != CKData::ktypeDay) {
    stock.PrepareData(CStock::dataK, kType, reload);
    k.ChangeCurFormat(kFormat, resumeBegin, resumeLimit);
  }
  k.SetMaindataType(mainDataType);
  return TRUE;
}
