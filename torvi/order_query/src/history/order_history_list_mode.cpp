/*
 * Supplies the cell texts of two grids from shared row objects; a null row gives an empty cell.
 */
#include "order_query/order_history_list_mode.h"

#include "order_query_text.h"
#include "ui/grid/grid_task_process_strategy.h"

COrderHisotryListMode::COrderHisotryListMode()
    : CSynGridMode<std::vector<boost::shared_ptr<COrderHistoryItem>>>(new CGridTaskSynProcessStrategy) {}

COrderHisotryListMode::~COrderHisotryListMode() = default;

CString COrderHisotryListMode::GetItemText(Row row, int nCol) { return row ? row->GetColumnText(nCol) : CString(); }

CMMStatsListMode::CMMStatsListMode()
    : CSynGridMode<std::vector<boost::shared_ptr<CMMStatsItem>>>(new CGridTaskSynProcessStrategy) {}

CMMStatsListMode::~CMMStatsListMode() = default;

CString FormatDurationText(int total_seconds) {
  // Whole days are cut off: 90061 seconds leave 3661, shown as "01 hr 01 min 01 sec " with its
  // trailing space.
  const int seconds = total_seconds % 86400;
  CString text;
  text.Format(u"%02d hr %02d min %02d sec ", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return text;
}

CString CMMStatsListMode::DurationText(int total_seconds) { return FormatDurationText(total_seconds); }

CString CMMStatsListMode::GetItemText(Row row, int nCol) {
  if (!row) return CString();
  // Column numbers start at 1 here too, and a number without a case gives an empty text.
  switch (nCol) {
    case 1:
      return order_query::WideOf(row->AccountID);
    case 2:
      return order_query::WideOf(row->Symbol);
    case 3:
      return DurationText(row->TotalSecond);
    default:
      return CString();
  }
}
