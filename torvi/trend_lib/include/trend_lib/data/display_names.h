// The library's fixed display texts: K-line types, main-data kinds, stock-list column titles
// and descriptions, quick-access keys, countries and regions, and a rough English rendering
// of instrument names. The tables never change.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DISPLAY_NAMES_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DISPLAY_NAMES_H_

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_string.h"

// "Unknown" outside 1-9.
CTrvString AfxGetKTypeString(int kType);
// "未知" outside 1-3.
CTrvString AfxGetMaindataTypeString(int maindataType);
// Columns 1-79; "" otherwise.
CTrvString AfxGetSLHTitle(UINT column);
CTrvString AfxGetSLHDescript(UINT column);
// Keys 1-33. With charLeft 8 the key code is padded with blanks to column 8; any other value
// drops the padding.
CTrvString AfxGetAccelerator(UINT key, int charLeft);
void AfxGetAllDistrict(CTrvStringArray& districts);
// GBK text with its Chinese terms replaced by English words, trimmed.
CTrvString AfxFaintlyChsToEnu(const char* chinese);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DISPLAY_NAMES_H_
