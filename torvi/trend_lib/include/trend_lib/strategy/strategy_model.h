// The data of a strategy: its fee rates and operation parameters, the records of its holdings,
// operations and asset values, and their containers.
//
// Records are plain little-endian structures, copied and stored byte for byte. Codes hold at
// most 7 characters with their terminator: a longer code is refused, never cut, since a cut
// code names another stock. Operations report failure by a 0 result (-1 for the record
// containers' adds); output pointers may be null.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_STRATEGY_MODEL_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_STRATEGY_MODEL_H_

#include <cstddef>

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_string.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/base/trv_value_containers.h"

class CStockInfo;
class CTrvArchive;

// Operation types.
enum StrategyOpTypes : long {
  STRATEGY_OPTYPE_BUY = 1,
  STRATEGY_OPTYPE_SELL = 2,
  STRATEGY_OPTYPE_ADDSTOCK = 3,
  STRATEGY_OPTYPE_REMOVESTOCK = 4,
  STRATEGY_OPTYPE_ADDCASH = 5,
  STRATEGY_OPTYPE_REMOVECASH = 6,
};

// A holding.
#pragma pack(push, 4)
struct stockown_t {
  WCHAR code[8];
  DWORD share;
  double buyPrice;  // the average cost per share
  DWORD market;
  BYTE reserved[40];
};

// An operation, done or proposed.
struct oprecord_t {
  LONG type;
  LONG time;
  WCHAR code[8];  // empty for cash operations
  DWORD share;
  double price;  // the cash amount for types 5 and 6
  double fee;
  DWORD viewed;  // the user has seen this proposal (real mode)
  DWORD market;
  BYTE reserved[48];
};

// The total asset at one time.
struct assetserial_t {
  LONG time;
  double asset;  // cash plus the value of the holdings
  double cash;
  BYTE reserved[32];
};
#pragma pack(pop)
static_assert(sizeof(stockown_t) == 72 && offsetof(stockown_t, buyPrice) == 20 && offsetof(stockown_t, market) == 28);
static_assert(sizeof(oprecord_t) == 100 && offsetof(oprecord_t, price) == 28 && offsetof(oprecord_t, viewed) == 44 &&
              offsetof(oprecord_t, market) == 48);
static_assert(sizeof(assetserial_t) == 52 && offsetof(assetserial_t, asset) == 4 &&
              offsetof(assetserial_t, cash) == 12);

// Copies code into a record's 8-unit field: 0 (the field emptied) when code is null or does not
// fit with its terminator.
BOOL AfxCopyStrategyCode(WCHAR (&field)[8], LPCWSTR code);

// The fee rates, fractions of the traded amount, by kind of stock.
class CRateParam {
 public:
  CRateParam();
  BOOL IsValid() const;
  void SetDefault();
  void Serialize(CTrvArchive& ar);
  // The rate of the stock's type; 0 for a kind without one.
  double GetRate(const CStockInfo& info) const;

  double m_dShaa;  // Shanghai A shares and index
  double m_dShab;  // Shanghai B shares
  double m_dShafund;
  double m_dSzna;  // Shenzhen A shares and index
  double m_dSznb;  // Shenzhen B shares
  double m_dSznfund;
};

// The operation parameters.
class COpParam {
 public:
  COpParam();
  COpParam(const COpParam& src);
  COpParam& operator=(const COpParam& src);

  BOOL IsValid() const;
  void SetDefault();
  // Replaces each field outside its range by its default.
  void SetDefaultOfInvalidMember();
  void Serialize(CTrvArchive& ar);

  BOOL IsInTimeZones(CTrvTime t) const;
  // The first begin and the last end; the current time when there are none.
  CTrvTime GetBeginTime() const;
  CTrvTime GetEndTime() const;
  // The next bar time after t at the operations' K type.
  BOOL GetNextTradeTime(CTrvTime t, CTrvTime& next) const;
  // Where t lies between the begin and the end, scaled to range; 0 outside the zones.
  unsigned long GetProgress(CTrvTime t, unsigned long range) const;

  int m_nKType;
  int m_nMaindataType;
  int m_nBuyLogic;     // 1 every technique must agree, 2 any one suffices
  int m_nBuyLimit;     // the intensity threshold
  double m_dBuyMulti;  // applied to the close
  int m_nSellLogic;
  int m_nSellLimit;
  double m_dSellMulti;
  CTrvTimeContainer m_atmBegin;  // the time zones, paired by index
  CTrvTimeContainer m_atmEnd;
  int m_nStartAmount;  // the initial cash
  int m_nStoreDiv;     // the most stocks held at once
  int m_bStopLosing;
  int m_bStopProfit;
  double m_dStopLosing;
  double m_dStopProfit;
  int m_bLongTrend;
  int m_bIndexTrend;
  int m_nKTypeLong;
  int m_nKTypeIndex;

 private:
  void SetDefaultTimeZone();
};

// The holdings; a stock is found by CStockInfo::IsEqualTo with the record's market and code.
class CStockOwnContainer : public CTrvArray<stockown_t, const stockown_t&> {
 public:
  CStockOwnContainer() = default;
  CStockOwnContainer(const CStockOwnContainer& src) { Copy(src); }
  CStockOwnContainer& operator=(const CStockOwnContainer& src) {
    Copy(src);
    return *this;
  }
  // Adds shares at price, averaging the buy price (a price of 0.005 or less keeps it).
  BOOL AddStock(const CStockInfo& info, unsigned long share, double price);
  BOOL RemoveStock(const CStockInfo& info, unsigned long share);
  BOOL HasThisStock(const CStockInfo& info, stockown_t* out) const;

 private:
  int Find(const CStockInfo& info) const;
};

// The operations, done or proposed.
class COpRecordContainer : public CTrvArray<oprecord_t, const oprecord_t&> {
 public:
  COpRecordContainer() = default;
  COpRecordContainer(const COpRecordContainer& src) { Copy(src); }
  COpRecordContainer& operator=(const COpRecordContainer& src) {
    Copy(src);
    return *this;
  }
  // Appends a record of the unknown market, not viewed; its index, or -1.
  int AddRecord(long type, CTrvTime time, LPCWSTR code, unsigned long share, double price, double fee);
  // As AddRecord, but a record of the same code is overwritten (its viewed flag kept).
  int AddRecordUniqueStock(long type, CTrvTime time, LPCWSTR code, unsigned long share, double price, double fee);
  int GetBuyRecordCount() const;
  BOOL HasBuyStock(LPCWSTR code) const;
  // Pairs each buy with the first later sell of its code: the pairs counted, the gains, and
  // the largest and smallest return.
  BOOL StatResults(int* count, int* wins, double* maxReturn, double* minReturn) const;
};

// The total assets by time, ascending with unique times.
class CAssetSerialContainer : public CTrvArray<assetserial_t, const assetserial_t&> {
 public:
  CAssetSerialContainer() = default;
  CAssetSerialContainer(const CAssetSerialContainer& src) { Copy(src); }
  CAssetSerialContainer& operator=(const CAssetSerialContainer& src) {
    Copy(src);
    return *this;
  }
  BOOL SortInsert(const assetserial_t& entry);
  // The spread of the returns on the first asset, and that spread over their mean.
  BOOL GetStdDev(double* stdDev, double* ratio) const;
};

// The texts of the buy and sell logic, of the share of capital per stock (by the most stocks
// held) and of the operation types; the empty text for any other value.
CTrvString AfxGetLogicString(int logic);
CTrvString AfxGetStoreDivString(int storeDiv);
CTrvString AfxGetStrategyOpTypeString(long type);

// The shares money buys at unit per share, in whole hands of 100, computed in 64 bits: above
// the largest count a record holds it stays at 4,294,967,200.
unsigned long AfxStrategyShares(double money, double unit);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_STRATEGY_MODEL_H_
