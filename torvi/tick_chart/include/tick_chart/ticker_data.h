// One tick of the tick chart: a trade price, its volume and its second. The quote board
// builds these records from the ticker push and posts them to the chart, which keeps copies;
// both libraries share the class's layout (pinned below).

#ifndef TORVI_TICK_CHART_INCLUDE_TICK_CHART_TICKER_DATA_H_
#define TORVI_TICK_CHART_INCLUDE_TICK_CHART_TICKER_DATA_H_

#include <cstdint>

class CTickerData {
 public:
  CTickerData() = default;
  CTickerData(const CTickerData& other) = default;
  CTickerData& operator=(const CTickerData& other) = default;
  virtual ~CTickerData() = default;

  // True when the two times are equal; price and volume are not compared.
  bool operator==(const CTickerData& other) const;

  // Called on a stored record with the new one: 1 when the seconds differ (the new one goes
  // to the left); on the same second `other` is merged into this record (the volume-weighted
  // mean price, the summed volume) and 0 is returned. Never -1.
  virtual int Compare(const CTickerData& other);

  double m_dPrice;
  double m_dVolume;
  std::int64_t m_tTime = 0;  // seconds since 1970-01-01 UTC
};

static_assert(sizeof(CTickerData) == 32, "the quote board and the chart share this layout");

#endif  // TORVI_TICK_CHART_INCLUDE_TICK_CHART_TICKER_DATA_H_
