// CStDatabase: the one object through which the library reads and writes market data. It
// owns a main store and any number of assistant stores, which loads fall back on or merge
// from. Failures are 0 (or null) results; no operation reports an error text. No lock: it
// belongs to the thread that owns it. Not copied.
//
// The virtual operations keep this slot order: the chart module calls them through the table.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_ST_DATABASE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_ST_DATABASE_H_

#include <memory>

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_object.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/store/st_store.h"

// What GetSupportedDataType fills: a store type and its display name.
struct CDBType {
  DWORD dwType;
  WCHAR szName[128];
};

class CStDatabase : public Object {
 public:
  CStDatabase();
  CStDatabase(const CStDatabase&) = delete;
  CStDatabase& operator=(const CStDatabase&) = delete;
  ~CStDatabase() override;

  // root + "temp\", created when missing; its length, or 0 with an empty buffer.
  virtual int GetSelfTempPath(LPWSTR buffer, int size);
  // An empty text; 0.
  virtual int GetLastErrorMessage(LPWSTR buffer, int size);
  virtual DWORD GetMaxStockNumber();
  virtual int LoadCodetable(CStockContainer& container);
  virtual int StoreCodetable(CStockContainer& container);
  virtual int LoadKDataCache(CStockContainer& container, PROGRESS_CALLBACK callback, void* cookie, int progressStart,
                             int progressEnd);
  virtual int LoadBasetable(CStockContainer& container);
  virtual int StoreBasetable(CStockContainer& container);
  virtual int LoadBaseText(CStock* stock);
  virtual int LoadKData(CStock* stock, int kType);
  virtual int LoadDRData(CStock* stock);
  virtual int StoreDRData(CStock* stock);
  virtual int LoadReport(CStock* stock);
  virtual int LoadMinute(CStock* stock);
  virtual int LoadOutline(CStock* stock);
  virtual int StoreReport(report_t* reports, int count, BOOL allUnderOneKey);
  virtual int StoreMinute(minute_t* minutes, int count);
  virtual int StoreOutline(outline_t* outlines, int count);
  // Does not ask whether the store is ready: 0 only without a main store.
  virtual int StoreKData(CStock* stock);
  virtual int InstallCodetblBlock(LPCWSTR file, LPCWSTR name);
  virtual int InstallCodetblFxjBlock(LPCWSTR file, LPCWSTR name);
  virtual int InstallKData(CKData& kdata, BOOL overwrite);
  virtual int InstallKDataTy(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie);
  virtual int InstallKDataFxj(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie);
  virtual int InstallDRData(CDRData& drdata);
  virtual int InstallDRDataRvl(LPCWSTR file, LPCWSTR name);
  virtual BOOL InstallDRDataFxj(LPCWSTR file);
  virtual BOOL InstallBasetable(LPCWSTR file, LPCWSTR name);
  virtual int InstallBasetableTdx(LPCWSTR file);
  virtual int InstallBasetableFxj(LPCWSTR file);
  virtual BOOL InstallBaseText(const char* buffer, int bytes, LPCWSTR name);
  virtual BOOL InstallBaseText(LPCWSTR file, LPCWSTR name);
  virtual BOOL InstallNewsText(const char* buffer, int bytes, LPCWSTR name);
  virtual BOOL InstallNewsText(LPCWSTR file, LPCWSTR name);

  // Drops the main store and installs a new one for the root (its folders are made first):
  // type 0 (any type but 1-4) the do-nothing store, 1 whichever kind the folder holds, 2-4
  // that kind. 1 when a store was made; otherwise no main store remains.
  BOOL SetRootPath(LPCWSTR root, int type);
  BOOL IsOK() const;
  // The main store's root, type and name when it is ready; null, 1 and null otherwise.
  LPCWSTR GetRootPath() const;
  int GetDBType() const;
  LPCWSTR GetDBTypeName() const;

  BOOL AddAssistantRootPath(LPCWSTR root, int type);
  // Removes every assistant whose root equals the text exactly, trailing backslash included.
  void RemoveAssistant(LPCWSTR root);
  void RemoveAllAssistant();

  // The days the Shanghai index's local day bars cover: the latest day at 23:59:59, the
  // first at 00:00:00, and the initial day of the market.
  BOOL GetTimeLocalRange(CTrvTime* latest, CTrvTime* first, CTrvTime* initial);
  // The days of [begin, end] whose day bars the stock still needs; 0 when the local bars
  // already cover them densely.
  BOOL GetNeedDownloadRange(CStockInfo& info, CTrvTime begin, CTrvTime end, CTrvTime* downloadBegin,
                            CTrvTime* downloadEnd);

  // Lays out the own data folder; comes with that store kind.
  static BOOL CreateSelfDB(LPCWSTR root);
  static BOOL IsValidDataType(int type);
  // -1 for a null array or a capacity below 5; else the two store kinds a user may choose.
  static int GetSupportedDataType(CDBType* types, int capacity);
  // 1990-12-19 00:00:00 in the exchange's zone.
  static CTrvTime GetTimeInitial();
  // Appends a K file's records to an exchange file; comes with the outside programs' stores.
  static int AppendToTyData(LPCWSTR code, LPCWSTR name, int kType, LPCWSTR sourceFile, LPCWSTR targetFile,
                            CTrvTime from, CTrvTime to);

 protected:
  BOOL IsReady() const;
  IStStore* Assistant(int i) const { return static_cast<IStStore*>(m_aptrAssistant[i]); }

  std::unique_ptr<IStStore> m_pStore;
  CTrvPtrArray m_aptrAssistant;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_ST_DATABASE_H_
