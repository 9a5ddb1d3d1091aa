// CStockInfo: one stock's code, market, type and names, its latest quote and queues, its day
// bars, base records and minute records, and the figures derived from them. Plain value:
// copying copies every field and the three arrays.
//
// Markets are 32-bit values whose bytes spell a name. Stock types carry 0x10 for Shanghai,
// 0x20 for Shenzhen and the kind in the low nibble; 0 is not yet known.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_INFO_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_INFO_H_

#include "trend_lib/data/kdata.h"
#include "trend_lib/data/minute.h"
#include "trend_lib/data/outline.h"
#include "trend_lib/data/records.h"

constexpr DWORD TRV_MARKET_SHSE = 0x45534853;  // "SHSE" Shanghai
constexpr DWORD TRV_MARKET_SZSE = 0x45535A53;  // "SZSE" Shenzhen
constexpr DWORD TRV_MARKET_CYSE = 0x45535943;  // "CYSE" a third Chinese market
constexpr DWORD TRV_MARKET_CHNA = 0x414E4843;  // "CHNA" any Chinese market
constexpr DWORD TRV_MARKET_WNKU = 0x554B4E57;  // "WNKU" not set

class CStockInfo {
 public:
  enum StockTypes {
    typeshIndex = 16,
    typeshA = 17,
    typeshB = 18,
    typeshBond = 19,
    typeshRight = 20,
    typeshKind5 = 21,
    typeshKind6 = 22,
    typeszIndex = 32,
    typeszA = 33,
    typeszB = 34,
    typeszBond = 35,
    typeszRight = 36,
    typeszKind6 = 38,
    typeszKind7 = 39,
  };

  CStockInfo();
  CStockInfo(const CStockInfo&) = default;
  CStockInfo& operator=(const CStockInfo&) = default;
  // A move takes the arrays over, leaving them empty in the source.
  CStockInfo(CStockInfo&&) noexcept = default;
  CStockInfo& operator=(CStockInfo&&) noexcept = default;
  ~CStockInfo() = default;

  void Clear();
  // The same code (exactly) in a matching market: equal, either unset (WNKU or 0), or
  // "CHNA" against any Chinese market.
  BOOL IsEqualTo(DWORD market, LPCWSTR code) const;
  BOOL IsValidStock() const { return m_szCode[0] != 0; }

  DWORD GetMarket() const { return m_dwMarket; }
  // Also marks the type as Shanghai or Shenzhen.
  void SetMarket(DWORD market);
  LPCWSTR GetStockCode() const { return m_szCode; }
  // A different code clears the information and resolves type and market from the code;
  // the same code only takes the market (unless it is "WNKU"). Returns IsValidStock().
  BOOL SetStockCode(DWORD market, LPCWSTR code);
  LONG GetType() const { return m_type; }
  void SetType(LONG type);
  // Fills an unknown type and an unset market, from the stock container when it knows the
  // code, else from the code's own pattern.
  void ResolveTypeAndMarket();

  // Texts longer than their buffers are cut.
  LPCWSTR GetStockName() const { return m_szName; }
  void SetStockName(LPCWSTR name);
  LPCWSTR GetStockNameChs() const { return GetStockName(); }
  void SetStockNameChs(LPCWSTR name) { SetStockName(name); }
  LPCWSTR GetStockNameEnu() const { return m_szNameEnu; }
  void SetStockNameEnu(LPCWSTR name);
  // An empty short name is first made the spell code of the name.
  LPCWSTR GetStockShortName();
  void SetStockShortName(LPCWSTR name);
  LPCWSTR GetStockDomain() const { return m_szDomain; }
  void SetStockDomain(LPCWSTR domain);
  LPCWSTR GetStockProvince() const { return m_szProvince; }
  void SetStockProvince(LPCWSTR province);

  BOOL IsShangHai() const;
  BOOL IsShenZhen() const;
  BOOL IsIndex() const;
  BOOL IsBond() const;
  BOOL IsBondIndex() const;
  BOOL IsFund() const;
  BOOL IsRight() const;
  // Price decimals: 3 for funds, rights and Shanghai B shares, else 2.
  int DigitBit() const;

  // The quote fields from the day bar of `date` (the last bar for 0xFFFFFFFF).
  BOOL StatTechIndex(DWORD date);
  // The base values from the last base record not after `date`.
  BOOL StatBaseIndex(DWORD date);

  // Each gives 1 and the value, or 0 with the output untouched.
  BOOL GetAverage(double* value) const;
  BOOL GetDiff(double* value, DWORD date, int days) const;
  BOOL GetDiffPercent(double* value, DWORD date, int days) const;
  BOOL GetScope(double* value, DWORD date, int days) const;
  BOOL GetDiffPercentMin5(double* value) const;
  BOOL GetPE(double* value) const;
  BOOL GetPNetAsset(double* value) const;
  BOOL GetPMainIncome(double* value) const;
  BOOL GetRatioPCash(double* value) const;
  BOOL GetShareCurrency(double* value) const;
  BOOL GetRatioCurrency(double* value) const;
  BOOL GetRatioChangeHand(double* value, double volume) const;
  BOOL GetRatioChangeHand(double* value, DWORD date, int days) const;
  BOOL GetRatioChangeHand(const CKData* kdata, double* value, DWORD date, int days) const;
  BOOL GetRatioVolume(double* value, DWORD date, int days) const;
  BOOL GetRS(double* value, DWORD date, int days) const;
  // Always 1: with empty queues both are 0.
  BOOL GetSellBuyRatio(double* ratio, double* difference) const;
  BOOL GetMarketValue(double* value) const;
  BOOL GetMarketValueA(double* value) const;
  BOOL GetMarketValueB(double* value) const;
  BOOL GetXiapu(double* value) const;

  DWORD m_dwMarket;
  WCHAR m_szCode[16];
  LONG m_type;
  WCHAR m_szName[16];
  WCHAR m_szNameEnu[80];
  WCHAR m_szShortName[16];
  WCHAR m_szDomain[32];
  WCHAR m_szProvince[32];

  // The latest quote, as of m_datetech (day form).
  DWORD m_datetech;
  float m_fLast;
  float m_fOpen;
  float m_fHigh;
  float m_fLow;
  float m_fClose;
  float m_fVolume;
  float m_fAmount;
  DWORD m_dwExtra1;  // carried from the latest day bar
  DWORD m_dwExtra2;
  float m_fBuyPrice[5];
  float m_fBuyVolume[5];
  float m_fSellPrice[5];
  float m_fSellVolume[5];

  CKData m_kdata;
  CBaseData m_basedata;
  CMinute m_minute;
  report_t m_reportLatest;

  // The base values, from one base record.
  DWORD m_datebase;
  LONG m_reporttype;
  float m_fRate1;
  float m_fRate2;
  basevalues_t m_base;
  float m_fAnngainsAverage;  // 2147483648.0 when unset
  float m_fAnngainsStddev;
  float m_fBeta;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_INFO_H_
