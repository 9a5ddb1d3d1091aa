// CDRData: a stock's ex-rights records (bonus shares, rights issues, cash dividends), kept in
// ascending day order by the sorted insert. A K-line array uses them to adjust its prices.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DRDATA_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DRDATA_H_

#include "trend_lib/base/trv_record_array.h"
#include "trend_lib/data/records.h"

class CDRData : public TrvRecordArray<drdata_t> {
 public:
  // Overwrites a record of the same day, else inserts before the first later day.
  int InsertDRDataSort(const drdata_t& record);
  void Sort();
  // The same records: codes, days and `reserved` equal, the four values within 1e-5.
  // Markets and times are not compared.
  BOOL IsSameAs(const CDRData* other) const;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DRDATA_H_
