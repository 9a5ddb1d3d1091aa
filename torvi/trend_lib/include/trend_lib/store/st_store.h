// IStStore: the interface behind every kind of data store the facade (CStDatabase) can own:
// the do-nothing store and the stores of data folders. The virtual operations keep this slot
// order, the destructor last, since the chart module calls them through the table. Results
// are counts or success flags; 0 means nothing was done.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_ST_STORE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_ST_STORE_H_

#include "trend_lib/base/trv_string.h"
#include "trend_lib/data/records.h"
#include "win32/types.h"

class CDRData;
class CKData;
class CStock;
class CStockContainer;
class CStockInfo;

// Progress of a long operation: code 1 with a position between the caller's start and end
// (or up to 10000 where no range is given). A return of 0 asks the operation to stop.
using PROGRESS_CALLBACK = int (*)(DWORD code, DWORD progress, LPCWSTR message, void* cookie);

// Store type ids, as GetDBType gives them and SetRootPath takes them.
enum TrvStoreType {
  dbtypeUnknown = 1,  // the do-nothing store; given to SetRootPath, detect the kind
  dbtypeSelfDB = 2,
  dbtypeQianlong = 3,
  dbtypeShenglong = 4,
};

class IStStore {
 public:
  virtual BOOL IsOK() = 0;
  virtual LPCWSTR GetRootPath() = 0;
  virtual int GetDBType() = 0;
  virtual LPCWSTR GetDBTypeName() = 0;
  virtual DWORD GetMaxStockNumber() = 0;
  virtual int LoadCodetable(CStockContainer& container) = 0;
  virtual int StoreCodetable(CStockContainer& container) = 0;
  virtual int LoadKDataCache(CStockContainer& container, PROGRESS_CALLBACK callback, void* cookie, int progressStart,
                             int progressEnd) = 0;
  virtual int LoadBasetable(CStockContainer& container) = 0;
  virtual int StoreBasetable(CStockContainer& container) = 0;
  virtual int LoadBaseText(CStock* stock) = 0;
  virtual int LoadKData(CStock* stock, int kType) = 0;
  virtual int LoadDRData(CStock* stock) = 0;
  virtual int StoreDRData(CStock* stock) = 0;
  virtual int LoadReport(CStock* stock) = 0;
  virtual int LoadMinute(CStock* stock) = 0;
  virtual int LoadOutline(CStock* stock) = 0;
  virtual int StoreReport(report_t* reports, int count, BOOL allUnderOneKey) = 0;
  virtual int StoreMinute(minute_t* minutes, int count) = 0;
  virtual int StoreOutline(outline_t* outlines, int count) = 0;
  virtual BOOL InstallCodetbl(LPCWSTR file, LPCWSTR name) = 0;
  virtual int InstallCodetblBlock(LPCWSTR file, LPCWSTR name) = 0;
  virtual int InstallCodetblFxjBlock(LPCWSTR file, LPCWSTR name) = 0;
  virtual int InstallKData(CKData& kdata, BOOL overwrite) = 0;
  virtual int InstallKDataTy(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) = 0;
  virtual int InstallKDataFxj(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) = 0;
  virtual int InstallDRData(CDRData& drdata) = 0;
  virtual int InstallDRDataRvl(LPCWSTR file, LPCWSTR name) = 0;
  virtual BOOL InstallDRDataFxj(LPCWSTR file) = 0;
  virtual BOOL InstallBasetable(LPCWSTR file, LPCWSTR name) = 0;
  virtual int InstallBasetableTdx(LPCWSTR file) = 0;
  virtual int InstallBasetableFxj(LPCWSTR file) = 0;
  virtual BOOL InstallBaseText(const char* buffer, int bytes, LPCWSTR name) = 0;
  virtual BOOL InstallBaseText(LPCWSTR file, LPCWSTR name) = 0;
  virtual BOOL InstallNewsText(const char* buffer, int bytes, LPCWSTR name) = 0;
  virtual BOOL InstallNewsText(LPCWSTR file, LPCWSTR name) = 0;
  // The file of a data kind: 2 K data, 3 ex-rights, 5 base text, 7 reports, 8 minutes,
  // 9 outlines.
  virtual BOOL GetFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType) = 0;
  virtual int StoreKData(CStock* stock) = 0;
  virtual ~IStStore() = default;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_ST_STORE_H_
