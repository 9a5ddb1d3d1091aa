// CReport: a stock's real-time quote snapshots of the day, ordered by time with the day's
// volume rising.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_REPORT_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_REPORT_H_

#include "trend_lib/base/trv_record_array.h"
#include "trend_lib/data/records.h"

class CReport : public TrvRecordArray<report_t> {
 public:
  // The index used, or -1 for a report refused: no time, price or volume, outside trading
  // hours, or out of step with the volumes around its time.
  int InsertReportSort(const report_t& report);
  // By time, then by volume.
  void Sort();
  // Removes the reports InsertReportSort would refuse and those that add no volume.
  void RemoveDirty();

  // The five bid volumes, the five ask volumes and their difference for report i.
  BOOL GetMMLD(int i, double* buy, double* sell, double* difference) const;
  // The extremes of those sums over all reports; the maximum is at least 500.
  BOOL GetMMLDMinMaxInfo(double* min, double* max) const;
  // A queue of up to n levels a side built from all the day's reports.
  BOOL StatBuySellEx(float* sellPrices, float* sellVolumes, float* buyPrices, float* buyVolumes, int n) const;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_REPORT_H_
