// CMinute: the intraday price line of a stock, kept in time order. Only records of the latest
// day within trading hours are accepted; the statistics feed the stock list and the views.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_MINUTE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_MINUTE_H_

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_record_array.h"
#include "trend_lib/data/records.h"

class CKData;

class CMinute : public TrvRecordArray<minute_t> {
 public:
  // The index used, or -1 for a record refused: no time, no price or volume, outside trading
  // hours, or of a day before the last record's.
  int InsertMinuteSort(const minute_t& record);
  void Sort();
  // Removes the records InsertMinuteSort would refuse, and repeated times.
  void RemoveDirty();

  // The latest volume, and the volume traded on rising (outer) and falling (inner) prices.
  BOOL StatVolumeInfo(double* now, double* outer, double* inner) const;
  // The distinct prices x 1000, ascending, and the volume traded at each.
  BOOL StatDealInfo(CTrvDWordArray& prices, CTrvDWordArray& volumes, DWORD* maxVolume) const;
  // The change % of the last price against the price 200 to 600 seconds before.
  BOOL GetDiffPercentMin5(double* value) const;
  // The extremes of volume / reference / (share of the trading day passed).
  BOOL GetLBDKMinMaxInfo(double reference, double* min, double* max) const;
  // The sum of the price changes of the 12 records up to index.
  BOOL GetIndexWave(double* value, int index) const;
  // 5-minute bars (15-minute bars for records of 15, 30 or 60 minutes); k's size.
  int ToKData(CKData& k) const;

 protected:
  // Midnight of the last record's day; records before it belong to earlier days.
  LONG LatestDayStart() const;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_MINUTE_H_
