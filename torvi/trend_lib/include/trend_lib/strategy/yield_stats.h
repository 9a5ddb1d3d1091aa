// A stock's average yield, the spread of its returns and its beta against an index, from the
// main values of its K data. The Year forms compare records 240 apart (a trading year), the Day
// forms neighbouring records. `days` is the number of records to cover back from `end` (-1 the
// last record); every function returns 0 when it fails, and output pointers may be null.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_YIELD_STATS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_YIELD_STATS_H_

class CKData;

int CalculateYieldYear(CKData& kdata, double* yield, double* deviation, long days, int end);
int CalculateYieldDay(CKData& kdata, double* yield, double* deviation, long days, int end);
int CalculateBeiteYear(CKData& stock, CKData& index, double indexYield, double indexDeviation, double* beta, long days,
                       int end);
int CalculateBeiteDay(CKData& stock, CKData& index, double indexYield, double indexDeviation, double* beta, long days,
                      int end);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_STRATEGY_YIELD_STATS_H_
