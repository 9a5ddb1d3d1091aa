// COutline: market-wide snapshots in time order; CBaseData: a stock's fundamentals per report
// period in date order.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_OUTLINE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_OUTLINE_H_

#include "trend_lib/base/trv_record_array.h"
#include "trend_lib/data/records.h"

class COutline : public TrvRecordArray<outline_t> {
 public:
  // Overwrites a record of the same time, else inserts before the first later one.
  int InsertOutlineSort(const outline_t& record);
  void Sort();
};

class CBaseData : public TrvRecordArray<basedata_t> {
 public:
  // Overwrites a record of the same date, else inserts before the first later one.
  int InsertBaseDataSort(const basedata_t& record);
  void Sort();
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_OUTLINE_H_
