// The base of the data folder stores: the common state (ready flag, root ending in a
// backslash) and a 0 answer, without effect, for every operation a kind does not take.

#ifndef TORVI_TREND_LIB_SRC_STORE_EMPTY_STORE_H_
#define TORVI_TREND_LIB_SRC_STORE_EMPTY_STORE_H_

#include "trend_lib/store/st_store.h"

class CEmptyStore : public IStStore {
 public:
  CEmptyStore() = default;
  CEmptyStore(const CEmptyStore&) = delete;
  CEmptyStore& operator=(const CEmptyStore&) = delete;
  ~CEmptyStore() override = default;

  BOOL IsOK() override { return m_bIsOK; }
  LPCWSTR GetRootPath() override { return m_szRootPath; }
  DWORD GetMaxStockNumber() override { return 0; }
  int LoadCodetable(CStockContainer&) override { return 0; }
  int StoreCodetable(CStockContainer&) override { return 0; }
  int LoadKDataCache(CStockContainer&, PROGRESS_CALLBACK, void*, int, int) override { return 0; }
  int LoadBasetable(CStockContainer&) override { return 0; }
  int StoreBasetable(CStockContainer&) override { return 0; }
  int LoadBaseText(CStock*) override { return 0; }
  int LoadKData(CStock*, int) override { return 0; }
  int LoadDRData(CStock*) override { return 0; }
  int StoreDRData(CStock*) override { return 0; }
  int LoadReport(CStock*) override { return 0; }
  int LoadMinute(CStock*) override { return 0; }
  int LoadOutline(CStock*) override { return 0; }
  int StoreReport(report_t*, int, BOOL) override { return 0; }
  int StoreMinute(minute_t*, int) override { return 0; }
  int StoreOutline(outline_t*, int) override { return 0; }
  BOOL InstallCodetbl(LPCWSTR, LPCWSTR) override { return 0; }
  int InstallCodetblBlock(LPCWSTR, LPCWSTR) override { return 0; }
  int InstallCodetblFxjBlock(LPCWSTR, LPCWSTR) override { return 0; }
  int InstallKData(CKData&, BOOL) override { return 0; }
  int InstallKDataTy(LPCWSTR, int, PROGRESS_CALLBACK, void*) override { return 0; }
  int InstallKDataFxj(LPCWSTR, int, PROGRESS_CALLBACK, void*) override { return 0; }
  int InstallDRData(CDRData&) override { return 0; }
  int InstallDRDataRvl(LPCWSTR, LPCWSTR) override { return 0; }
  BOOL InstallDRDataFxj(LPCWSTR) override { return 0; }
  BOOL InstallBasetable(LPCWSTR, LPCWSTR) override { return 0; }
  int InstallBasetableTdx(LPCWSTR) override { return 0; }
  int InstallBasetableFxj(LPCWSTR) override { return 0; }
  BOOL InstallBaseText(const char*, int, LPCWSTR) override { return 0; }
  BOOL InstallBaseText(LPCWSTR, LPCWSTR) override { return 0; }
  BOOL InstallNewsText(const char*, int, LPCWSTR) override { return 0; }
  BOOL InstallNewsText(LPCWSTR, LPCWSTR) override { return 0; }
  BOOL GetFileName(CTrvString&, int, CStockInfo*, int) override { return 0; }
  int StoreKData(CStock*) override { return 0; }

 protected:
  // Keeps at most 1023 characters of the root, ending in a backslash when `withSeparator`.
  void SetRoot(LPCWSTR root, bool withSeparator);

  BOOL m_bIsOK = FALSE;
  WCHAR m_szRootPath[1024] = {};
};

// The placeholder of an outside program whose folders are not read: every answer is 0, and
// its root check refuses every root, so the facade never makes one.
class CShenglong : public CEmptyStore {
 public:
  explicit CShenglong(LPCWSTR root);
  static bool AcceptsRoot(LPCWSTR root);

  int GetDBType() override { return dbtypeShenglong; }
  LPCWSTR GetDBTypeName() override { return u"胜龙"; }
  DWORD GetMaxStockNumber() override { return 2048; }
};

#endif  // TORVI_TREND_LIB_SRC_STORE_EMPTY_STORE_H_
