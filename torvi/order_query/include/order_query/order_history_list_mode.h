// The synchronous list modes of the order history list and of the market-making statistics
// list: each runs its filters, sorts and refreshes at once on the UI thread and gives the
// text of a row for a column number. The mode reorders the very vector it was given, so
// that display row i is element i of the owner's vector.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_LIST_MODE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_LIST_MODE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "order_query/order_history_item.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/modes/grid_mode.h"

class COrderHisotryListMode : public CSynGridMode<std::vector<boost::shared_ptr<COrderHistoryItem>>> {
 public:
  COrderHisotryListMode();
  ~COrderHisotryListMode() override;

  // Columns 1 to 14 of the row; any other column is empty.
  CString GetItemText(Row row, int nCol) override;
};

// One market-making statistics row: a copy of the statistics push record.
struct CMMStatsItem : tagMARKETMAKING_STATISTICS_PUSH_RSP {
  CMMStatsItem() = default;
  explicit CMMStatsItem(const tagMARKETMAKING_STATISTICS_PUSH_RSP& record)
      : tagMARKETMAKING_STATISTICS_PUSH_RSP(record) {}
};

// Seconds as "01 hr 02 min 05 sec " (with the trailing blank), the whole days dropped.
CString FormatDurationText(int total_seconds);

class CMMStatsListMode : public CSynGridMode<std::vector<boost::shared_ptr<CMMStatsItem>>> {
 public:
  CMMStatsListMode();
  ~CMMStatsListMode() override;

  // 1 the account, 2 the symbol, 3 the day's time as "01 hr 02 min 05 sec " (days dropped);
  // any other column is empty.
  CString GetItemText(Row row, int nCol) override;
  static CString DurationText(int total_seconds);
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_LIST_MODE_H_
