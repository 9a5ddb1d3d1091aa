// The library's process-wide objects and its small helpers: the settings profile, the main
// and the stock-list stock containers, the sector and group lists, the data source and the
// main index stock of each market, each made at its first use (thread-safe) and kept until
// the library is unloaded; the opening of the data source and the preparation of a stock for
// display, the road the K-line chart takes.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_TREND_AFX_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_TREND_AFX_H_

#include "trend_lib/base/trv_string.h"
#include "win32/types.h"

class CDomainContainer;
class CStDatabase;
class CStProfile;
class CStock;
class CStockContainer;

CStProfile& AfxGetProfile();
// Every known stock.
CStockContainer& AfxGetStockContainer();
// The stock list's selection.
CStockContainer& AfxGetSListStockContainer();
CDomainContainer& AfxGetDomainContainer();
// Given one group, "自选股", when it holds none.
CDomainContainer& AfxGetGroupContainer();

// Installs a data source the caller owns; null puts the library's own back.
void AfxSetDB(CStDatabase* db);
CStDatabase& AfxGetDB();
// Shenzhen's index "399001" for the market "SZSE", Shanghai's "1A0001" for any other.
CStock& AfxGetStockMain(DWORD market);

// Opens the library's own data folder under its work directory, and the outside reader's
// folder when the profile names one. 0 with the failed step's message in errorBuffer (cut to
// fit, always terminated) when one fails.
BOOL AfxInitializeDB(LPWSTR errorBuffer, int size);
BOOL AfxReleaseDB();
// The main index stocks and a stock loaded again from the data source, with the stock
// container's information. Always 1.
BOOL AfxReloadStockMain();
BOOL AfxReloadStock(CStock& stock);
// Loads the stock's day bars, minutes and ex-rights records from db, adjusts the days to
// kFormat with the profile's settings and gives the bars of kType with their main-data type.
// fill fills the days the Shanghai index traded and the stock did not. Always 1.
BOOL AfxPrepareStockData(CStDatabase* db, CStock& stock, int kType, int kFormat, int mainDataType, int fill,
                         int reload);

// The text's bytes up to maxLength or its end hold no double-byte lead byte, or, with a
// ratio, fewer of them than that share.
BOOL AfxIsEnglish(const char* text, int maxLength, float ratio);
// The time in the format (CTrvTime::Format); with weekday, the weekday's name follows.
CTrvString AfxGetTimeString(LONG time, LPCWSTR format, BOOL weekday);
// The report of a period: 1 to 4; empty otherwise.
CTrvString AfxGetReportTypeString(int reportType);
// The folder of a path, ending with a separator, or the default when there is none.
CTrvString AfxGetFileDirectory(CTrvString path, CTrvString byDefault);
CTrvString AfxGetFilePath(CTrvString directory, CTrvString title);

// One unnamed operating-system mutex, waited on without a time limit.
class CTrvMutex {
 public:
  CTrvMutex();
  CTrvMutex(const CTrvMutex&) = delete;
  CTrvMutex& operator=(const CTrvMutex&) = delete;
  ~CTrvMutex();

  BOOL Lock();
  BOOL UnLock();

 private:
  HANDLE m_hMutex;
};

// The one mutex that serialises the access of every block file (CTSKFile) of the process.
CTrvMutex& AfxGetBlockFileMutex();

// Holds a CTrvMutex for a scope.
class CTrvMutexLock {
 public:
  explicit CTrvMutexLock(CTrvMutex* mutex);
  CTrvMutexLock(const CTrvMutexLock&) = delete;
  CTrvMutexLock& operator=(const CTrvMutexLock&) = delete;
  ~CTrvMutexLock();

 private:
  CTrvMutex* m_pMutex;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_TREND_AFX_H_
