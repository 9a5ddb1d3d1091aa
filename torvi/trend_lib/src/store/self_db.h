// CSelfDB: the store of the library's own data folder: code tables, base data, ex-rights,
// outline data, the day's reports and minute records (in block files), base texts and news.
// It builds on the outside layout's store and reads that layout's files wherever its own are
// missing, so one folder can hold both.

#ifndef TORVI_TREND_LIB_SRC_STORE_SELF_DB_H_
#define TORVI_TREND_LIB_SRC_STORE_SELF_DB_H_

#include "store/qianlong.h"

class CSelfDB : public CQianlong {
 public:
  explicit CSelfDB(LPCWSTR root);

  // A root holding the own layout's Shanghai folders and "news\".
  static bool AcceptsRoot(LPCWSTR root);

  int GetDBType() override { return dbtypeSelfDB; }
  LPCWSTR GetDBTypeName() override { return u"Ravlin"; }
  int LoadCodetable(CStockContainer& container) override;
  int StoreCodetable(CStockContainer& container) override;
  int LoadBasetable(CStockContainer& container) override;
  int StoreBasetable(CStockContainer& container) override;
  int LoadKData(CStock* stock, int kType) override;
  int LoadDRData(CStock* stock) override;
  int StoreDRData(CStock* stock) override;
  int LoadReport(CStock* stock) override;
  int LoadMinute(CStock* stock) override;
  int LoadOutline(CStock* stock) override;
  int StoreReport(report_t* reports, int count, BOOL allUnderOneKey) override;
  int StoreMinute(minute_t* minutes, int count) override;
  int StoreOutline(outline_t* outlines, int count) override;
  BOOL InstallCodetbl(LPCWSTR file, LPCWSTR name) override;
  int InstallCodetblBlock(LPCWSTR file, LPCWSTR name) override;
  int InstallCodetblFxjBlock(LPCWSTR file, LPCWSTR name) override;
  int InstallDRData(CDRData& drdata) override;
  int InstallDRDataRvl(LPCWSTR file, LPCWSTR name) override;
  BOOL InstallDRDataFxj(LPCWSTR file) override;
  BOOL InstallBasetable(LPCWSTR file, LPCWSTR name) override;
  int InstallBasetableTdx(LPCWSTR file) override;
  int InstallBasetableFxj(LPCWSTR file) override;
  BOOL InstallNewsText(const char* buffer, int bytes, LPCWSTR name) override;
  BOOL InstallNewsText(LPCWSTR file, LPCWSTR name) override;
  BOOL GetFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType) override;
  int StoreKData(CStock*) override { return 0; }

 private:
  // Deletes the market's day files (kind 7 or 8) of an earlier weekday, once per store.
  void RemoveStaleDayFiles(int kind, LONG time);

  bool m_bReportsChecked = false;
  bool m_bMinutesChecked = false;
};

#endif  // TORVI_TREND_LIB_SRC_STORE_SELF_DB_H_
