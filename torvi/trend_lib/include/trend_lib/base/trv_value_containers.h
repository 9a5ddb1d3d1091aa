// The arrays of 32-bit values that the library keeps beside its records: times and the
// colour table of a colour scheme.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_VALUE_CONTAINERS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_VALUE_CONTAINERS_H_

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_time.h"

class CTrvTimeContainer : public CTrvArray<CTrvTime, CTrvTime> {};

class CColorRefContainer : public CTrvArray<COLORREF, COLORREF> {};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_VALUE_CONTAINERS_H_
