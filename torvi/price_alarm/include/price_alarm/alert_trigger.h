// The firing test of a price alert: whether a pushed price for a symbol reaches a running
// alert's high or low value. A plain function; any thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_ALERT_TRIGGER_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_ALERT_TRIGGER_H_

#include <string>

class CToolAlertData;

// True when the price is a value (not 0, not DBL_MAX), the symbol is the record's exactly,
// the record is running, and the price is at or above its high or at or below its low; a
// record with neither bound set fires on any value.
bool IsAlertTriggered(const CToolAlertData& record, const std::string& symbol, double price);

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_ALERT_TRIGGER_H_
