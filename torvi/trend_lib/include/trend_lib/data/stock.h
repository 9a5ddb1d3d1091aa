// CStock: one stock with everything a view or an indicator needs: its information, its bars
// of every K type, ex-rights records, reports, minutes, outline records and a base text. It
// loads each kind on demand from its data source, which it does not own, and derives week and
// month bars from the day bars when those are missing or stale. Not copied.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_H_

#include "trend_lib/data/drdata.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/minute.h"
#include "trend_lib/data/outline.h"
#include "trend_lib/data/report.h"
#include "trend_lib/data/stock_info.h"

class CStDatabase;

class CStock {
 public:
  // The kinds of data PrepareData prepares.
  enum DataTypes {
    dataInfo = 1,  // from the stock container, as dataBase
    dataK = 2,
    dataDR = 3,
    dataBase = 4,
    dataBasetext = 5,
    dataReport = 7,
    dataMinute = 8,
    dataOutline = 9,
  };

  CStock();
  explicit CStock(CStDatabase* database);
  CStock(CStDatabase* database, DWORD market, LPCWSTR code);
  CStock(const CStock&) = delete;
  CStock& operator=(const CStock&) = delete;
  virtual ~CStock();

  CStDatabase* GetDatabase() const { return m_pDatabase; }
  void SetDatabase(CStDatabase* database) { m_pDatabase = database; }

  // Nothing when the stock is already this one; else everything is cleared first.
  void SetStockCode(DWORD market, LPCWSTR code);
  BOOL SetStockInfo(const CStockInfo* info);
  LPCWSTR GetStockCode() const { return m_stockinfo.GetStockCode(); }
  CStockInfo& GetStockInfo() { return m_stockinfo; }
  CDRData& GetDRData() { return m_drData; }
  CReport& GetReport() { return m_report; }
  CMinute& GetMinute() { return m_minute; }
  COutline& GetOutline() { return m_outline; }
  LPCWSTR GetBaseTextPtr() const { return m_pBaseText; }
  int GetBaseTextLength() const { return m_nBaseTextLen; }

  // The array of K type 1-6, 8, 9 or 23; the day array for any other value.
  CKData& GetKData(int kType);
  CKData& GetKDataMonth() { return m_kdMonth; }
  CKData& GetKDataWeek() { return m_kdWeek; }
  CKData& GetKDataDay() { return m_kdDay; }
  CKData& GetKDataMin60() { return m_kdMin60; }
  CKData& GetKDataMin30() { return m_kdMin30; }
  CKData& GetKDataMin15() { return m_kdMin15; }
  CKData& GetKDataMin10() { return m_kdMin10; }
  CKData& GetKDataMin5() { return m_kdMin5; }
  CKData& GetKDataMin3() { return m_kdMin3; }
  CKData& GetKDataMin1() { return m_kdMin1; }

  // A zeroed base text of `length` units (at most 2097152).
  BOOL AllocBaseTextMem(int length);
  // Loads one kind of data from the data source unless it is held and no reload is asked
  // for; the count prepared (see DataTypes). 0 without a data source.
  int PrepareData(int dataType, int kType = CKData::ktypeDay, BOOL reload = FALSE);
  // Writes a summary of the stock-list columns in front of the base text; its length.
  int PrepareBaseInfo(BOOL reload = FALSE);
  // The bars of kType, with the week and month rebuilt from the days when stale.
  int ExtractKData(int kType, BOOL force = FALSE);

  // Take data over from another stock of the same code.
  int MergeBaseText(CStock& other);
  int MergeKData(CStock& other, int kType);
  int MergeDRData(CStock& other);

  int StoreDRData();
  int StoreKData();
  void Clear();

  // Turns a period's earnings into a yearly figure: 4 for the first quarter, 2 for the half
  // year, 1.333333 for the third quarter, else 1.
  static double GetReportFactor(int reportType);

 protected:
  void SetKDataTypes();
  void FreeBaseText();

  CStDatabase* m_pDatabase;
  CStockInfo m_stockinfo;
  CKData m_kdMonth;
  CKData m_kdWeek;
  CKData m_kdDay;
  CKData m_kdMin60;
  CKData m_kdMin30;
  CKData m_kdMin15;
  CKData m_kdMin10;
  CKData m_kdMin5;
  CKData m_kdMin3;
  CKData m_kdMin1;
  CDRData m_drData;
  CReport m_report;
  CMinute m_minute;
  COutline m_outline;
  LPWSTR m_pBaseText;
  int m_nBaseTextLen;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_H_
