/*
 * Builds the displayed rows from the manager's records: up gets the waiting alerts and the new
 * one, down the finished alerts the filters let through, sorted by update time. Between rebuilds,
 * single rows are replaced by number.
 */
#include "price_alarm/price_alert_rows.h"

#include <algorithm>

bool CPriceAlertRowSets::DownListSort(const CToolAlertData& a, const CToolAlertData& b) {
  return a.UpdateDateTime < b.UpdateDateTime;
}

void CPriceAlertRowSets::RefreshVecData(const CPriceAlertManager& manager, CToolAlertData& newAlert, bool done,
                                        bool cancelled, bool deleted) {
  up.clear();
  down.clear();
  all_finished.clear();
  done_rows.clear();
  cancelled_rows.clear();
  deleted_rows.clear();
  manager.CopyWaitData(up);
  manager.SplitFinishedData(all_finished, done_rows, cancelled_rows, deleted_rows);
  if (done && cancelled && deleted) {
    down = all_finished;
  } else {
    if (done) down.insert(down.end(), done_rows.begin(), done_rows.end());
    if (cancelled) down.insert(down.end(), cancelled_rows.begin(), cancelled_rows.end());
    if (deleted) down.insert(down.end(), deleted_rows.begin(), deleted_rows.end());
  }
  // Stable, so that rows of one update time keep the finished list's order.
  std::stable_sort(down.begin(), down.end(), DownListSort);
  // Counts all finished records, not just those shown, so the number is free: three waiting and
  // two finished give 6. It has to be set before the row is copied in.
  newAlert.No = static_cast<int>(all_finished.size() + up.size()) + 1;
  up.push_back(newAlert);
}

void CPriceAlertRowSets::UpdateDownListAfterHandeAmend(const CToolAlertData& record) {
  for (auto& row : down) {
    if (row.No == record.No) row = record;
  }
  // The amended record may carry a new update time.
  std::stable_sort(down.begin(), down.end(), DownListSort);
}

void CPriceAlertRowSets::UpdateUpRows(const CToolAlertData& record) {
  for (auto& row : up) {
    if (row.No == record.No) row = record;
  }
}
