// CPriceAlertRowSets: the rows the price alert pane's two lists show, built from its alert
// manager: the up rows (the wait list and, last, the new-alert row) and the down rows (the
// finished alerts the filter check boxes let through, by update time), with the finished
// alerts split by status. Owned by the pane; UI thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_ROWS_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_ROWS_H_

#include "price_alarm/price_alert_manager.h"

class CPriceAlertRowSets {
 public:
  // The order of the down rows: a's update time before b's, compared byte by byte.
  static bool DownListSort(const CToolAlertData& a, const CToolAlertData& b);

  // Rebuilds every row set from `manager`; `done`, `cancelled` and `deleted` are the filters.
  // `newAlert` is numbered after all rows and appended to the up rows.
  void RefreshVecData(const CPriceAlertManager& manager, CToolAlertData& newAlert, bool done, bool cancelled,
                      bool deleted);
  // Copies `record` over every down row of its No, then sorts the down rows again.
  void UpdateDownListAfterHandeAmend(const CToolAlertData& record);
  // Copies `record` over every up row of its No.
  void UpdateUpRows(const CToolAlertData& record);

  AlertRows up;
  AlertRows down;
  AlertRows all_finished;
  AlertRows done_rows;
  AlertRows cancelled_rows;
  AlertRows deleted_rows;
};

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_ROWS_H_
