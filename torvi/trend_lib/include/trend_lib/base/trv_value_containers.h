// The arrays of 32-bit values that the library keeps beside its records: times and the
// colour table of a colour scheme.
#pragma once

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_time.h"

class CTrvTimeContainer : public CTrvArray<CTrvTime, CTrvTime> {};

class CColorRefContainer : public CTrvArray<COLORREF, COLORREF> {};
