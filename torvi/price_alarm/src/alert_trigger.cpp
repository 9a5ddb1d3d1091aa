/*
 * Tests one price against one running alert of the same symbol; bounds are inclusive, so High 10
 * fires at 10.
 */
#include "price_alarm/alert_trigger.h"

#include <cfloat>

#include "price_alarm/tool_alert_data.h"

bool IsAlertTriggered(const CToolAlertData& record, const std::string& symbol, double price) {
  if (price == 0 || price == DBL_MAX) return false;
  if (symbol.empty() || symbol != record.Symbol) return false;
  if (record.Status != korvane_common::AlertStatusRunning) return false;
  bool high_set = record.High != 0;
  bool low_set = record.Low != 0;
  if (high_set && price >= record.High) return true;
  if (low_set && price <= record.Low) return true;
  // With neither bound set, any price that gets here fires.
  return !high_set && !low_set;
}
