// CQuoteBoardItem: one row of a quote tab, one symbol with its reference data, its latest
// price and bid/ask figures, its position quantity and its exchange trading state. Every
// change becomes the text of one grid cell, handed with its column to the owning model
// (CQuoteBoardModel), which passes it on; the row never touches a window.
//
// Rows are held by shared pointer: the model's row map and its push registrations share
// them, and the quote grid keeps a plain pointer as each row's item data. A row applies
// only records newer than the last of their kind (the TimeStamp read as a number, strictly
// greater); a row without a model ignores every price and bid/ask record, which is how a
// row that left its model goes quiet while a refresh pass still holds it.
//
// Threads: price and bid/ask records come from the one refresh thread of the tab's view,
// positions and exchange states from the UI thread; each touches only its own members and
// cells. The direction marks and the model pointer are atomic, since the cell traits read
// and clear the marks on the UI thread while the refresh thread sets them. The bid, ask and
// last prices, the previous close and the price flags, which the UI thread paints and takes
// into an order while the refresh thread stores them, are stored and read as atomics there
// (the Get... readers below).

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_ITEM_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_ITEM_H_

#include <atomic>
#include <cstdint>
#include <string>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/types.h"

class CQuoteBoardModel;

// The quote record of a row; zero-filled at construction. DBL_MAX in a price means that
// there is no value.
struct QuoteRowData {
  char symbol[50];
  char exchange[10];
  int32_t exchangeState;
  double strikePrice;
  double previousClose;
  char bidAskTime[24];
  double bid;
  double ask;
  int32_t bidQty;
  int32_t askQty;
  double last;
  int32_t lastQty;
  double high;
  double low;
  int32_t volume;
  double equilibriumPrice;
  char expiryDate[24];
  char contractTradeDate[12];
  double openInterest;
  char atsCode[64];
  int32_t decimals;
  int32_t ticksPerPoint;
  double tickSize;
  int32_t callPut;
  int32_t futuresOptionsType;
  int32_t priceFlags;
  int32_t bidAskFlags;
  double open;
  WCHAR simplifiedName[200];
  WCHAR traditionalName[200];
  WCHAR englishName[200];
};

// The quote list's columns that rows write.
namespace quote_columns {
inline constexpr int kSymbol = 2;
inline constexpr int kStatus = 5;
inline constexpr int kBidQty = 6;
inline constexpr int kBid = 7;
inline constexpr int kAsk = 8;
inline constexpr int kAskQty = 9;
inline constexpr int kEquilibrium = 10;
inline constexpr int kLast = 11;
inline constexpr int kChange = 12;
inline constexpr int kChangePercent = 13;
inline constexpr int kLastQty = 14;
inline constexpr int kPreviousClose = 15;
inline constexpr int kOpen = 16;
inline constexpr int kHigh = 17;
inline constexpr int kLow = 18;
inline constexpr int kVolume = 19;
inline constexpr int kExchange = 22;
inline constexpr int kOpenInterest = 23;
inline constexpr int kPosition = 24;
}  // namespace quote_columns

class CQuoteBoardItem : public boost::enable_shared_from_this<CQuoteBoardItem> {
 public:
  // The kinds of direction mark.
  enum MarkKind { kBidMark = 0, kAskMark = 1, kLastMark = 2 };
  // The directions.
  enum Direction { kNoMark = 0, kUp = 1, kDown = 2 };

  // An empty row (index and underlying rows, which their model fills).
  CQuoteBoardItem();
  // A symbol's row from its reference data.
  explicit CQuoteBoardItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail);
  CQuoteBoardItem(const CQuoteBoardItem&) = delete;
  CQuoteBoardItem& operator=(const CQuoteBoardItem&) = delete;
  virtual ~CQuoteBoardItem();

  // The record starts with the symbol text, so callers may read it as the symbol.
  QuoteRowData& GetData() { return m_Data; }
  const QuoteRowData& GetData() const { return m_Data; }

  int GetGroupId() const { return m_nGroupId; }
  void SetGroupId(int group) { m_nGroupId = group; }
  int IsUnderlying() const { return m_nUnderlying; }
  void SetUnderlying(int underlying) { m_nUnderlying = underlying; }
  bool IsSpread() const { return m_bSpread; }
  void SetModel(CQuoteBoardModel* model) { m_pModel.store(model); }
  CQuoteBoardModel* GetModel() const { return m_pModel.load(); }
  bool IsFutures() const { return m_Data.futuresOptionsType == 1; }

  // The row's place in the grid, kept by whoever inserts and moves it (UI thread). A hint
  // that readers check against the grid, so it orders nothing: a renumbering after a sort
  // stores it into thousands of rows, each a fenced store otherwise.
  int GetListIndex() const { return m_nListIndex.load(std::memory_order_relaxed); }
  void SetListIndex(int index) { m_nListIndex.store(index, std::memory_order_relaxed); }
  int GetPosition() const { return m_nPosition; }

  // The key the row is filed under in its model and the key its push registration was
  // made with; set by the model when it takes the row.
  const std::string& GetModelKey() const { return m_strModelKey; }
  void SetModelKey(const std::string& key) { m_strModelKey = key; }

  // The direction of mark `kind` and the tick count it was set at; 0 for another kind.
  int GetChangeMark(int kind, DWORD& stamp) const;
  void SetChangeMark(int kind, int direction, DWORD stamp);
  // The bid, ask or last price (by mark kind) for another thread than the refresh thread;
  // 0 for another kind.
  double GetPrice(int kind) const;
  double GetPreviousClose() const;
  int32_t GetPriceFlags() const;

  // Hands (this row, column, text) to the model; nothing without one.
  void NotifyCell(int column, const CString& text);

  // Stores the quantity and sends the Pos cell (empty for 0).
  void SetPosition(int quantity);
  void UpdatePriceInfo(const tagSYMBOL_PRICEINFO_PRICE_RSP& record);
  void UpdateBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record);
  // One item of an exchange status push; nothing for null or an unchanged state.
  void UpdateExchangeStatus(const tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream* item);

 private:
  void MarkDirection(int kind, double stored, double incoming);
  // The price text of the row's grid (fractions or decimals by the price display).
  CString PriceText(double value, bool show_zero) const;
  void SendChange(const tagSYMBOL_PRICEINFO_PRICE_RSP& record);

  QuoteRowData m_Data;
  int m_nGroupId = -2;
  std::atomic<int32_t> m_nMark[3] = {};
  std::atomic<uint32_t> m_nMarkStamp[3] = {};
  int m_nUnderlying = 0;
  bool m_bSpread = false;
  std::atomic<int> m_nListIndex{-1};
  int m_nPosition = 0;
  std::atomic<CQuoteBoardModel*> m_pModel{nullptr};
  int64_t m_nPriceStamp = -1;
  // Whether a price record has been applied yet.
  bool m_bPriceApplied = false;
  int64_t m_nBidAskStamp = -1;
  std::string m_strModelKey;
};

// The volume as the Volume column shows it: "999", "1.000K", "1.500M", "2.000B".
CString FormatQuoteVolume(int volume);
// Last minus previous close; for a symbol whose ticks per point is neither 0 nor a power of
// ten, the digits after the point count ticks and the two prices subtract as fractions.
double QuotePriceChange(double last, double previous_close, int ticks_per_point, int decimals);

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_ITEM_H_
