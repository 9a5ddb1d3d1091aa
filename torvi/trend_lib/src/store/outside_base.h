// The outside analysis programs' base-data and ex-rights files the own data folder takes in:
// the Tdx and Fxj base-data files, made into the base table's 332-byte records, and the Fxj
// ex-rights file. Every count is bounded by the file's length.

#ifndef TORVI_TREND_LIB_SRC_STORE_OUTSIDE_BASE_H_
#define TORVI_TREND_LIB_SRC_STORE_OUTSIDE_BASE_H_

#include <string>

#include "trend_lib/data/records.h"
#include "win32/types.h"

class CStock;
class CStockContainer;

namespace trv {

// The base table's bytes made from a Tdx or an Fxj base-data file, one record per complete
// source record; each starts from the latest base record of its stock in `known`. The Fxj
// file's report day comes from its name. False when the source cannot be read.
bool ConvertTdxBase(LPCWSTR file, CStockContainer& known, std::string* table);
bool ConvertFxjBase(LPCWSTR file, CStockContainer& known, std::string* table);
// The stock's entries of an Fxj ex-rights file into its ex-rights list; their count.
int LoadFxjDRData(LPCWSTR file, CStock& stock);

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_STORE_OUTSIDE_BASE_H_
