// The columns of the price alert pane's two lists (column 0 is the hidden label column).

#ifndef TORVI_PRICE_ALARM_SRC_PANE_PRICE_ALERT_COLUMNS_H_
#define TORVI_PRICE_ALARM_SRC_PANE_PRICE_ALERT_COLUMNS_H_

namespace price_alarm_columns {

enum Column {
  kButtonColumn = 1,
  kNoColumn,
  kSymbolColumn,
  kHighColumn,
  kLowColumn,
  kSideColumn,
  // The up list's "Current", the down list's "Alert Price".
  kCurrentColumn,
  // The up list's "Alert Action", the down list's "Action Time".
  kActionColumn,
  kStatusColumn,
  kColumnCount
};

}  // namespace price_alarm_columns

#endif  // TORVI_PRICE_ALARM_SRC_PANE_PRICE_ALERT_COLUMNS_H_
