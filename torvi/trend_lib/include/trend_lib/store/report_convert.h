// The real-time report conversions: a feed's snapshot made into a minute record or a day bar,
// folded into a stock's information and into a stock container, day bars merged into a
// container, and the containers' minute records refilled from the data source. They are the
// only road by which quote values reach a CStockInfo from outside a data source.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_REPORT_CONVERT_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_REPORT_CONVERT_H_

#include "trend_lib/base/trv_string.h"
#include "trend_lib/data/records.h"
#include "win32/types.h"

class CKData;
class CStockContainer;
class CStockInfo;

// The minute record of a report, its time moved up to a whole minute. 0 for a null argument.
BOOL convert_REPORT_to_MINUTE(report_t* report, minute_t* minute);
// The day bar of a report, dated today when the report has no time. 0 for a null report.
BOOL UpdateKDATAByREPORT(kdata_t& kdata, report_t* report);
// Takes the report's code, name, prices, volumes and queues, and its day bar (replacing a
// bar of the same day). Takes no lock: the caller owns the information or holds its
// container's lock. 0 for a null report.
BOOL UpdateStockInfoByREPORT(CStockInfo& info, report_t* report);
// Updates the container's stock of the report's code, or with `add` adds one for a code it
// lacks. `previous`, when given, receives the stock's former report (all zero for none).
BOOL UpdateStockContainerByREPORT(CStockContainer& container, report_t* report, BOOL add, report_t* previous);
// Merges day bars (K type 7 only) into the container's stock of the code, at most the
// profile's cache days of them. Always 1.
BOOL UpdateStockContainerByKData(CStockContainer& container, LPCWSTR code, CKData& kdata);
// Reloads the minute records of the container's stocks of the type from the data source,
// keeping those younger than maxAge seconds before the latest trading moment (-1 keeps
// every one). The number of stocks of the type.
int AfxRefreshStockContainerMinute(CStockContainer& container, LONG stockType, int maxAge);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STORE_REPORT_CONVERT_H_
