// The alarms that fired: CAlarmContainer keeps up to 1024 of them, each the report that
// fired with the condition it met. A host feeds each new report of a stock, with the stock's
// previous report, to OnReceiveReport; the conditions are the settings profile's. Changes
// take the list's own mutex (re-entrant), so a report thread and the interface thread may
// both use it.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_ALARM_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_ALARM_H_

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_string.h"
#include "trend_lib/data/alarm_cond.h"
#include "trend_lib/data/records.h"

class CStockInfo;

// The report that fired, its volume and amount holding the growth since the previous report,
// and the condition.
struct _alarm_t {
  report_t report;
  _alarm_cond_t cond;
};
static_assert(sizeof(_alarm_t) == 276);

class CAlarmContainer : public CTrvArray<_alarm_t, _alarm_t&> {
 public:
  static constexpr int kMaxAlarms = 1024;

  CAlarmContainer();
  CAlarmContainer(const CAlarmContainer&) = delete;
  CAlarmContainer& operator=(const CAlarmContainer&) = delete;
  ~CAlarmContainer() override;

  // -1 when 1024 alarms are held.
  int Add(_alarm_t& alarm) override;
  void RemoveAt(int index, int count = 1) override;
  // -1 for a null argument, else Add's result.
  int AddAlarm(_alarm_cond_t* cond, report_t* report, report_t* previous);
  // 1 when the report met a condition of the stock, which is then added as an alarm; only
  // the first condition met counts.
  int OnReceiveReport(CStockInfo* info, report_t* report, report_t* previous);
  int HasWarning();

  // "涨幅% >5.00" and the like; empty for a kind other than 1-3.
  static CTrvString GetDescript(_alarm_t& alarm);

 private:
  HANDLE m_hMutex;
};

// The process's alarm list.
CAlarmContainer& AfxGetAlarmContainer();

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_ALARM_H_
