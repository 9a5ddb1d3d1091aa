// COrderHistoryItem: one order of the order history, a copy of one record of the history
// reply with the record's two date-time values, the price format of its symbol and whether
// its fills came at several prices; and its texts for the history list's columns 1 to 14.
//
// The row is shared between threads: the UI thread draws it while the thread of a symbol
// look-up may still set its price format, which is therefore atomic.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_ITEM_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_ITEM_H_

#include <atomic>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/order_list_replies.h"

class COrderHistoryItem {
 public:
  using Record = tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream;

  static constexpr int kFirstColumn = 1;
  static constexpr int kLastColumn = 14;

  // The record as it came; the date-time values are read from its compact texts.
  explicit COrderHistoryItem(const Record& record);

  const Record& GetRecord() const { return m_Record; }
  Record& GetRecord() { return m_Record; }
  const COleDateTime& GetInputDateTime() const { return m_dtInput; }
  const COleDateTime& GetOrderDate() const { return m_dtOrder; }
  bool IsMultiFillDifPrice() const { return m_bMultiFillDifPrice; }

  // The symbol's price format: decimal places and fraction base.
  void SetPriceFormat(int decimals, int ticks_per_point);
  int GetDecInPremium() const { return m_nDecInPremium.load(std::memory_order_relaxed); }
  int GetTicksPerPoint() const { return m_nTicksPerPoint.load(std::memory_order_relaxed); }

  // The text of a list column, 1 to 14; empty for any other column.
  CString GetColumnText(int column) const;
  // The status cell's code: 106 for a partly filled Queue order, 107 for a filled order
  // whose fills came at several prices, else the status.
  int GetStatusCellValue() const;
  // 1 buy; anything else counts as a sale.
  bool IsBuy() const { return m_Record.Side == 1; }

 private:
  int FilledQty() const { return m_Record.Qty - m_Record.LeavesQty; }
  CString StatusText() const;
  CString FillPriceText() const;
  CString FilledQtyText() const;

  Record m_Record{};
  COleDateTime m_dtInput;
  COleDateTime m_dtOrder;
  std::atomic<int> m_nDecInPremium{0};
  std::atomic<int> m_nTicksPerPoint{1};
  bool m_bMultiFillDifPrice = false;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_ITEM_H_
