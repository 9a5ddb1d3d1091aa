// CStrategy: a trading rule set replayed over the stored K-line history (simulation, the
// Simu... operations) or applied to the latest local data to propose the next operations
// (real mode, the Real... operations), kept in a strategy file of its own.
//
// Its stocks are prepared with their techniques (CTechStock) from AfxGetDB() and the stock
// container. Copying a strategy copies its definition and both states, never the prepared
// stocks: PrepareData makes them again for the copy. Operations report failure by a 0 result.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_STRATEGY_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_STRATEGY_H_

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_string.h"
#include "trend_lib/data/domain.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/strategy/strategy_model.h"
#include "trend_lib/tech/tech_parameters.h"

class CTechnique;

// The progress callback: (code, value, message, cookie); code 1 progress 0-10000, code 2
// the current yield (10000 break-even); the message is always null. A 0 stops the run.
using SIMULATION_CALLBACK = int (*)(DWORD code, DWORD value, LPCWSTR message, void* cookie);
enum SimulationCallbackCodes : DWORD { SIMULATION_PROGRESS = 1, SIMULATION_YIELD = 2 };

// One stock prepared for a strategy, owning the techniques made on its K data while its
// auto-delete flag is set. A copy shares the techniques without owning them; a move hands
// them over.
class CTechStock {
 public:
  CTechStock();
  CTechStock(const CTechStock& src);
  CTechStock& operator=(const CTechStock& src);
  CTechStock(CTechStock&& src) noexcept;
  CTechStock& operator=(CTechStock&& src) noexcept;
  virtual ~CTechStock();

  void SetAutoDelete(int autoDelete) { m_bAutoDelete = autoDelete; }
  // Deletes the techniques when owned, else only forgets them.
  void Clear();

  // The executed price of a buy (1) or sell (2) at price on t's day; 0 when it cannot be done.
  BOOL GetPriceOK(long type, CTrvTime t, unsigned long share, double price, double* outPrice) const;
  BOOL IsStopTrading(CTrvTime t) const;
  // The close of the last bar on or before t's day.
  BOOL GetClosePrice(CTrvTime t, double* out) const;
  // The change of t's close from the day before, in percent.
  BOOL GetCloseDiffPercent(CTrvTime t, double* out) const;

  CStockInfo m_info;
  CKData m_kdata;            // at the operations' K type
  CKData m_kdataLong;        // at the long-trend K type
  CTrvPtrArray m_techs;      // CTechnique*, the buy techniques
  CTrvPtrArray m_techsLong;  // CTechnique*, the long-trend techniques
  int m_bAutoDelete;

 private:
  // Points the techniques at this object's K data.
  void Rebind();
};

// The prepared stocks with the index stock of the index-trend test. A copy starts empty.
class CTechStockContainer : public CTrvArray<CTechStock, const CTechStock&> {
 public:
  CTechStockContainer() = default;
  CTechStockContainer(const CTechStockContainer&) {}
  CTechStockContainer& operator=(const CTechStockContainer& src) {
    if (this != &src) Clear();
    return *this;
  }
  ~CTechStockContainer() override { Clear(); }

  void Clear();

  BOOL GetShouldBuyShare(CTechStock& stock, CTrvTime t, double cash, const CRateParam& rates, const COpParam& op,
                         int heldCount, CTrvTime* next, unsigned long* share, double* price);
  BOOL GetShouldSellShare(CTechStock& stock, CTrvTime t, const stockown_t& holding, const COpParam& op, CTrvTime* next,
                          unsigned long* share, double* price);
  BOOL GetClosePrice(LPCWSTR code, CTrvTime t, double* out) const;
  BOOL GetSumAsset(CTrvTime t, const CStockOwnContainer& holdings, double* out) const;
  BOOL GetNextExistTradeTime(CTrvTime t, CTrvTime& next) const;

  CStockInfo m_infoIndex;
  CKData m_kdataIndex;
  CTrvPtrArray m_techsIndex;  // CTechnique*, owned

 private:
  // The trend test of one K data and its techniques at `kType` on t's day.
  BOOL TrendTest(CKData& kdata, CTrvPtrArray& techs, int kType, const COpParam& op, DWORD day);
};

class CStrategy {
 public:
  CStrategy();
  CStrategy(const CStrategy& src);
  CStrategy& operator=(const CStrategy& src);
  virtual ~CStrategy();

  // The file (see strategy_file.cpp for its layout).
  virtual BOOL OpenStrategyFile(LPCWSTR path, LPWSTR error, unsigned errorLength);
  virtual BOOL SaveStrategyFile(LPCWSTR path);
  virtual BOOL Serialize(CTrvArchive& ar, LPWSTR error, unsigned errorLength);
  virtual BOOL DoFileSave();
  virtual BOOL OnClose();
  virtual void OnRealOpViewed();
  virtual BOOL SimuRun(SIMULATION_CALLBACK callback, void* cookie);
  virtual BOOL RealRun(SIMULATION_CALLBACK callback, void* cookie);

  // The name stored in a strategy file, or the path when it has none.
  static CTrvString GetName(LPCWSTR path);

  void SetPathName(LPCWSTR path) { m_strPathName = path; }
  CTrvString GetPathName() const { return m_strPathName; }
  void SetName(LPCWSTR name) { m_strName = name; }
  CTrvString GetName() const { return m_strName.IsEmpty() ? m_strPathName : m_strName; }
  void SetDescript(LPCWSTR text) { m_strDescript = text; }
  CTrvString GetDescript() const { return m_strDescript; }
  int GetFileVersion() const { return m_nFileVersion; }

  CTrvStringArray& GetStocks() { return m_stocks; }
  void SetStocks(const CTrvStringArray& stocks);
  BOOL AddStock(LPCWSTR code) { return m_stocks.AddStock(code); }
  BOOL RemoveStock(LPCWSTR code) { return m_stocks.RemoveStock(code); }

  CRateParam& GetRateParam() { return m_rate; }
  COpParam& GetOpParam() { return m_opparam; }
  CTechParameters& GetTechParametersBuy() { return m_paramBuy; }
  CTechParameters& GetTechParametersSell() { return m_paramSell; }
  CTechParameters& GetTechParametersLongTrend() { return m_paramLongTrend; }
  CTechParameters& GetTechParametersIndexTrend() { return m_paramIndexTrend; }
  CTrvDWordArray& GetSelectedTechsBuy() { return m_anTechsBuy; }
  CTrvDWordArray& GetSelectedTechsSell() { return m_anTechsSell; }
  CTrvDWordArray& GetSelectedTechsLongTrend() { return m_anTechsLongTrend; }
  CTrvDWordArray& GetSelectedTechsIndexTrend() { return m_anTechsIndexTrend; }
  CTechStockContainer& GetTechStockContainer() { return m_techstocks; }

  // The first stocks' names and the buy techniques' short names.
  CTrvString GetStockTechString();

  void ClearCache() { m_techstocks.Clear(); }
  void ClearLastIntensity();
  BOOL CanModifiedNow() const { return m_nSimuStatus == statusInit || m_nSimuStatus == statusFinished; }

  enum SimuStatus { statusInit = 1, statusRunning = 2, statusPaused = 3, statusFinished = 4 };
  int SimuGetCurStatus() const { return m_nSimuStatus; }
  BOOL SimuIsStatusInit() const { return m_nSimuStatus == statusInit; }
  BOOL SimuIsStatusRunning() const { return m_nSimuStatus == statusRunning; }
  BOOL SimuIsStatusPaused() const { return m_nSimuStatus == statusPaused; }
  BOOL SimuIsStatusFinished() const { return m_nSimuStatus == statusFinished; }
  void SimuSetStatusInit() { m_nSimuStatus = statusInit; }
  void SimuSetStatusRunning() { m_nSimuStatus = statusRunning; }
  void SimuSetStatusPaused() { m_nSimuStatus = statusPaused; }
  void SimuSetStatusFinished() { m_nSimuStatus = statusFinished; }

  // The engine (strategy_engine.cpp).
  BOOL PrepareData(SIMULATION_CALLBACK callback, void* cookie);
  void SimuReset();
  BOOL SimuGotoNextTime();
  unsigned long SimuGetCurrentProgress(unsigned long range) const;
  BOOL SimuOperate(const oprecord_t& record, int strict);
  BOOL SimuOperateNextop(CTrvTime t, COpRecordContainer& proposals, CTechStock& stock);
  double SimuGetAsset(CTrvTime t);
  double SimuGetCurrentYield();
  double SimuGetCurrentYieldPercent();
  double SimuGetCurrentYieldIndexPercent();

  void RealReset();
  BOOL RealGotoNextTime();
  BOOL RealOperate(const oprecord_t& record, int strict);
  BOOL RealOperateNextop(CTrvTime t, COpRecordContainer& proposals, CTechStock& stock);
  double RealGetAsset(CTrvTime t);
  double RealGetCurrentYield();
  double RealGetCurrentYieldPercent();
  double RealGetCurrentYieldIndexPercent();
  BOOL RealAddOpRecordStrict(const oprecord_t& record);
  BOOL RealDeleteOpRecordStrict(int index);

  COpRecordContainer& SimuGetOpRecord() { return m_simu.ops; }
  COpRecordContainer& SimuGetNextOp() { return m_simu.next; }
  CStockOwnContainer& SimuGetStockOwn() { return m_simu.own; }
  CAssetSerialContainer& SimuGetAssetSerial() { return m_simu.assets; }
  CTrvTime SimuGetCurrentTime() const { return m_simu.current; }
  double SimuGetCurrentCash() const { return m_simu.cash; }
  COpRecordContainer& RealGetOpRecord() { return m_real.ops; }
  COpRecordContainer& RealGetNextOp() { return m_real.next; }
  CStockOwnContainer& RealGetStockOwn() { return m_real.own; }
  CAssetSerialContainer& RealGetAssetSerial() { return m_real.assets; }
  CTrvTime RealGetBeginTime() const { return m_real.begin; }
  CTrvTime RealGetCurrentTime() const { return m_real.current; }
  double RealGetCurrentCash() const { return m_real.cash; }

 protected:
  // The state of one mode: its times, cash and containers.
  struct Book {
    CTrvTime begin;  // the real mode's; the simulation begins at the operations' begin
    CTrvTime current;
    double cash = 0;
    CStockOwnContainer own;
    COpRecordContainer ops;
    COpRecordContainer next;
    CAssetSerialContainer assets;
    void Empty(double initial);
  };

  // The steps both modes share, on one book.
  BOOL Operate(Book& book, const oprecord_t& record, int strict, BOOL checkZones);
  BOOL OperateNextop(Book& book, CTrvTime t, COpRecordContainer& proposals, CTechStock& stock, BOOL real);
  double GetAsset(Book& book, CTrvTime t);
  double GetYieldIndexPercent(CTrvTime begin, CTrvTime current) const;
  // Proposes the sale or the purchase of one prepared stock at t.
  void ProposeFor(Book& book, CTechStock& stock, CTrvTime t);
  // Applies the saved real operations before `until` (all when until is null), then `extra`.
  BOOL RebuildReal(const COpRecordContainer& saved, const CTrvTime* until, const oprecord_t* extra);
  void CopyDefinitionAndState(const CStrategy& src);
  // The file's fields, read into this strategy (strategy_file.cpp).
  BOOL LoadFrom(CTrvArchive& ar, LPWSTR error, unsigned errorLength);
  void StoreTo(CTrvArchive& ar);
  void SerializeBody(CTrvArchive& ar);

  CTrvString m_strPathName;
  int m_nFileVersion;
  CTrvString m_strName;
  CTrvString m_strDescript;
  CDomain m_stocks;
  CRateParam m_rate;
  CTechParameters m_paramBuy;
  CTechParameters m_paramSell;
  CTechParameters m_paramLongTrend;
  CTechParameters m_paramIndexTrend;
  CTrvDWordArray m_anTechsBuy;
  CTrvDWordArray m_anTechsSell;
  CTrvDWordArray m_anTechsLongTrend;
  CTrvDWordArray m_anTechsIndexTrend;
  COpParam m_opparam;
  int m_nSimuStatus;
  Book m_simu;
  Book m_real;
  CTechStockContainer m_techstocks;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_STRATEGY_H_
