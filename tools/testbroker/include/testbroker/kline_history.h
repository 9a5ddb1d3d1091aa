// The market-data server's bar history, a pure function of the price walk's seed, the
// symbol, the quote's previous close and last price, and the broker's clock (`now`), so that
// every run serves the same bars:
//   7          daily bars of the trading days (Monday to Friday) in [first, last] within the
//              day history, from kDayHistoryFirstDate to today, today's once its session has
//              opened;
//   1 to 6     1, 3, 5, 15, 30 and 60-minute bars, and 23 ten-minute bars, of the trading
//              days in [first, last] within the last kIntradayHistoryDays trading days up to
//              today, today's up to the bar under way;
//   10, 11     today's one-minute bars up to the one under way, whatever the dates, none on a
//              day without trading.
// Every bar is made of one-minute bars, as a market's are: a longer bar has the first one's
// open, the last one's close, their highest high and lowest low and the sum of their volumes.
// The days walk back from the quote's previous close, the close of the last trading day
// before today, each by its own return; within a day the minutes walk from its open to its
// close. Today's run from the previous close to the price the data feed's walk stands at,
// which the bar under way closes at. A trading day's session runs from 09:00 to 16:00 of the
// exchange's time (UTC+8), the time the terminal reads a bar's in, as the data feed stamps
// its trades in it; a bar's time is its start, in seconds since 1970, a day bar's the
// exchange's midnight. The types that take a range serve nothing for a first or last date
// that is not a date of the calendar (a month 13, a day 0, a 30 February). Any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_KLINE_HISTORY_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_KLINE_HISTORY_H_

#include <cstdint>
#include <string>
#include <vector>

namespace testbroker {

struct Quote;

inline constexpr std::uint32_t kDayHistoryFirstDate = 20200101;
inline constexpr int kIntradayHistoryDays = 20;
inline constexpr int kSessionOpenMinute = 9 * 60;
inline constexpr int kSessionMinutes = 7 * 60;

struct KLineBar {
  std::int32_t time = 0;
  double open = 0;
  double close = 0;
  double high = 0;
  double low = 0;
  std::uint32_t volume = 0;
};

// The exchange's date of `now` (seconds since 1970), yyyymmdd: the trade date of every reply.
std::uint32_t TradeDateOf(std::int64_t now);
// Whether yyyymmdd names a day of the calendar.
bool IsCalendarDate(std::uint32_t date);
// Whether the K type's bars are asked for between a first and a last date.
bool TakesDateRange(int k_type);
// The bar length in minutes of an intraday K type; 0 for the others.
int KLinePeriodMinutes(int k_type);
bool IsServedKLineType(int k_type);

// The bars of `k_type` for the quote's symbol, ascending; none for a type not served.
std::vector<KLineBar> KLineBars(const Quote& quote, std::uint64_t random_seed, int k_type, std::uint32_t first,
                                std::uint32_t last, std::int64_t now);

// The trading days in [first, last], ascending.
std::vector<std::uint32_t> TradingDays(std::uint32_t first, std::uint32_t last);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_KLINE_HISTORY_H_
