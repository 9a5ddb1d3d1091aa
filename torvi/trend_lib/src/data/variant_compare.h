// The comparison of two stocks' values of one column, shared by AfxCompareVariantValue and
// the stock container's sort, which takes each stock's value once before it sorts.

#ifndef TORVI_TREND_LIB_SRC_DATA_VARIANT_COMPARE_H_
#define TORVI_TREND_LIB_SRC_DATA_VARIANT_COMPARE_H_

#include "win32/types.h"

class CStockInfo;

namespace trv {

struct VariantKey {
  BOOL has = FALSE;
  double value = 0;
};

// Columns compared by their numbers (every column but the text and date columns).
bool IsNumberVariant(UINT id);
// 1 when a sorts after b, 0 or -1, for a column IsNumberVariant holds for.
int CompareVariantKeys(UINT id, const VariantKey& a, const VariantKey& b);
// The text and date columns, compared straight from the stocks.
int CompareVariantFields(UINT id, const CStockInfo& a, const CStockInfo& b);

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_DATA_VARIANT_COMPARE_H_
