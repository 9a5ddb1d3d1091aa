// The stock list's columns, the "variants": for a column id, its name, its variable name in
// user expressions, its value, display text, sort order and colour for a stock.
//
// Columns 1-79 are built in and read the stock information; 10000 and up are the user
// columns of the settings profile, expressions over the built-in ones. Day counts and
// colours come from the settings profile. Called from the thread that owns the profile.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_VARIANT_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_VARIANT_H_

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_string.h"
#include "win32/types.h"

class CStockContainer;
class CStockInfo;

constexpr UINT SLH_MAX = 79;                  // the last built-in column
constexpr UINT SLH_USERDEFINE_BEGIN = 10000;  // the first user column

// The column's title; with withParameter, the day count follows the titles of columns 10, 11,
// 12, 38, 39, 40 and 74 ("涨跌-1日"). Empty for 0, 80-9999 and unknown user columns.
CTrvString AfxGetVariantName(UINT id, BOOL withParameter);
// Entries 0-79, empty where a column gives expressions no variable; 1.
BOOL AfxGetVariantNameArray(CTrvStringArray& names, BOOL withParameter);
// The first built-in column of that title (case ignored), else the user column's id; -1
// (as unsigned) when none.
UINT AfxGetVariantID(CTrvString name, BOOL withParameter);
// The variable name ("close", "pe") of a built-in column; empty otherwise.
CTrvString AfxGetVariantVarName(UINT id);
CTrvString AfxGetVariantVarName(CTrvString name, BOOL withParameter);

// 1 with the value when the stock has one for the column (value may be written even when
// not). A user column's value is cached in the container, when one is given.
BOOL AfxGetVariantValue(UINT id, CStockInfo& info, double* value, CStockContainer* container);
// The sort order of two stocks by the column: 1 when a sorts after b, 0, or -1. A stock with
// a value sorts after one without; a negative price ratio (columns 33-36) after every other.
int AfxCompareVariantValue(UINT id, CStockInfo& a, CStockInfo& b, CStockContainer* container);
// The text the list shows; "-" when there is nothing to show.
CTrvString AfxGetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container);
// The colour of the column's text for the stock, from the profile's colour scheme.
COLORREF AfxGetVariantColor(UINT id, CStockInfo& info);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_VARIANT_H_
