// CNullData: the do-nothing store. It is never ready, so the facade answers every load
// through it with 0; its own operations answer 1 without doing anything, except StoreKData,
// which answers 0. The K-line chart uses it: it keeps its bars itself and needs the facade
// only to exist.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_NULL_DATA_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_NULL_DATA_H_

#include "trend_lib/store/st_store.h"

class CNullData : public IStStore {
 public:
  CNullData() = default;
  CNullData(const CNullData&) = delete;
  CNullData& operator=(const CNullData&) = delete;
  ~CNullData() override = default;

  BOOL IsOK() override { return m_bIsOK; }
  LPCWSTR GetRootPath() override { return m_szRootPath; }
  int GetDBType() override { return dbtypeUnknown; }
  LPCWSTR GetDBTypeName() override { return u""; }
  DWORD GetMaxStockNumber() override { return 1; }
  int LoadCodetable(CStockContainer&) override { return 1; }
  int StoreCodetable(CStockContainer&) override { return 1; }
  int LoadKDataCache(CStockContainer&, PROGRESS_CALLBACK, void*, int, int) override { return 1; }
  int LoadBasetable(CStockContainer&) override { return 1; }
  int StoreBasetable(CStockContainer&) override { return 1; }
  int LoadBaseText(CStock*) override { return 1; }
  int LoadKData(CStock*, int) override { return 1; }
  int LoadDRData(CStock*) override { return 1; }
  int StoreDRData(CStock*) override { return 1; }
  int LoadReport(CStock*) override { return 1; }
  int LoadMinute(CStock*) override { return 1; }
  int LoadOutline(CStock*) override { return 1; }
  int StoreReport(report_t*, int, BOOL) override { return 1; }
  int StoreMinute(minute_t*, int) override { return 1; }
  int StoreOutline(outline_t*, int) override { return 1; }
  BOOL InstallCodetbl(LPCWSTR, LPCWSTR) override { return 1; }
  int InstallCodetblBlock(LPCWSTR, LPCWSTR) override { return 1; }
  int InstallCodetblFxjBlock(LPCWSTR, LPCWSTR) override { return 1; }
  int InstallKData(CKData&, BOOL) override { return 1; }
  int InstallKDataTy(LPCWSTR, int, PROGRESS_CALLBACK, void*) override { return 1; }
  int InstallKDataFxj(LPCWSTR, int, PROGRESS_CALLBACK, void*) override { return 1; }
  int InstallDRData(CDRData&) override { return 1; }
  int InstallDRDataRvl(LPCWSTR, LPCWSTR) override { return 1; }
  BOOL InstallDRDataFxj(LPCWSTR) override { return 1; }
  BOOL InstallBasetable(LPCWSTR, LPCWSTR) override { return 1; }
  int InstallBasetableTdx(LPCWSTR) override { return 1; }
  int InstallBasetableFxj(LPCWSTR) override { return 1; }
  BOOL InstallBaseText(const char*, int, LPCWSTR) override { return 1; }
  BOOL InstallBaseText(LPCWSTR, LPCWSTR) override { return 1; }
  BOOL InstallNewsText(const char*, int, LPCWSTR) override { return 1; }
  BOOL InstallNewsText(LPCWSTR, LPCWSTR) override { return 1; }
  BOOL GetFileName(CTrvString&, int, CStockInfo*, int) override { return 1; }
  int StoreKData(CStock*) override { return 0; }

 protected:
  // The state every store kind has: ready flag, and the root folder ending in a backslash.
  BOOL m_bIsOK = FALSE;
  WCHAR m_szRootPath[1024] = {};
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_NULL_DATA_H_
