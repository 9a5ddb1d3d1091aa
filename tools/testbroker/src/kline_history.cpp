#include "testbroker/kline_history.h"

#include <algorithm>
#include <ctime>

#include "testbroker/price_walk.h"

namespace testbroker {

namespace {

struct Period {
  int k_type;
  int minutes;
};

constexpr Period kPeriods[] = {{1, 1}, {2, 3}, {3, 5}, {4, 15}, {5, 30}, {6, 60}, {23, 10}};
constexpr int kDayType = 7;
constexpr int kTodayTypes[] = {10, 11};

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, unsigned month, unsigned day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned year_of_era = static_cast<unsigned>(year - era * 400);
  const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

std::int64_t DaysOf(std::uint32_t date) { return DaysFromCivil(date / 10000, date / 100 % 100, date % 100); }

std::uint32_t DateOf(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned day_of_era = static_cast<unsigned>(days - era * 146097);
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned mp = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2);
  return static_cast<std::uint32_t>(year * 10000 + month * 100 + day);
}

bool IsTradingDay(std::int64_t days) {
  const std::int64_t weekday = ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday
  return weekday != 0 && weekday != 6;
}

// The terminal reads a bar's time as the exchange's, in UTC+8, while the broker's clock and
// the stamps of its pushes are its local time: a bar's time is the moment whose UTC+8 fields
// are the local clock's, so that a bar and a trade stamped in one local minute meet in one bar
// and the chart's axis reads the session's own hours, whatever the machine's zone.
constexpr std::int64_t kExchangeZoneSeconds = 8 * 3600;

// The exchange-read time of a date's midnight.
std::int64_t ExchangeMidnight(std::uint32_t date) { return DaysOf(date) * 86400 - kExchangeZoneSeconds; }

// The broker's clock `now` (seconds since 1970) as the bars count time.
std::int64_t ExchangeClock(std::int64_t now) {
  const std::time_t moment = static_cast<std::time_t>(now);
  std::tm parts{};
  localtime_r(&moment, &parts);
  const std::int64_t days = DaysFromCivil(parts.tm_year + 1900, static_cast<unsigned>(parts.tm_mon + 1),
                                          static_cast<unsigned>(parts.tm_mday));
  return days * 86400 + parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec - kExchangeZoneSeconds;
}

std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

class BarPrices {
 public:
  BarPrices(const Quote& quote, std::uint64_t random_seed) : quote_(quote), key_(Mix(random_seed)) {
    for (char c : quote.symbol) key_ = Mix(key_ ^ static_cast<unsigned char>(c));
  }

  // The price the history stands at `time`: within 20 ticks of the seed's close.
  double At(std::int64_t time) const {
    const int ticks = static_cast<int>(Hash(time, 1) % 41) - 20;
    return std::max(quote_.previous_close + ticks * quote_.tick, 2 * quote_.tick);
  }

  KLineBar Bar(std::int64_t start, std::int64_t end) const {
    KLineBar bar;
    bar.time = static_cast<std::int32_t>(start);
    bar.open = At(start);
    bar.close = At(end);
    Finish(bar, start);
    return bar;
  }

  void Finish(KLineBar& bar, std::int64_t start) const {
    bar.high = std::max(bar.open, bar.close) + static_cast<double>(Hash(start, 2) % 3) * quote_.tick;
    bar.low = std::max(std::min(bar.open, bar.close) - static_cast<double>(Hash(start, 3) % 3) * quote_.tick,
                       quote_.tick);
    bar.volume = static_cast<std::uint32_t>(1 + Hash(start, 4) % 500);
  }

 private:
  std::uint64_t Hash(std::int64_t time, std::uint64_t salt) const {
    return Mix(key_ ^ Mix(static_cast<std::uint64_t>(time) * 8 + salt));
  }

  const Quote& quote_;
  std::uint64_t key_;
};

std::int64_t SessionOpen(std::uint32_t date) { return ExchangeMidnight(date) + kSessionOpenMinute * 60; }

// The day's bars of `minutes` that have begun by `now`.
void AddDayBars(const BarPrices& prices, std::uint32_t date, int minutes, std::int64_t now,
                std::vector<KLineBar>* bars) {
  const std::int64_t open = SessionOpen(date);
  for (int minute = 0; minute < kSessionMinutes && open + minute * 60 <= now; minute += minutes) {
    const std::int64_t start = open + minute * 60;
    bars->push_back(prices.Bar(start, start + minutes * 60));
  }
}

bool IsTodayType(int k_type) {
  return std::find(std::begin(kTodayTypes), std::end(kTodayTypes), k_type) != std::end(kTodayTypes);
}

// The first of the last `count` trading days up to `today`.
std::uint32_t TradingDaysBack(std::uint32_t today, int count) {
  std::int64_t days = DaysOf(today);
  for (int found = 0;; --days) {
    if (IsTradingDay(days) && ++found == count) return DateOf(days);
  }
}

}  // namespace

std::uint32_t TradeDateOf(std::int64_t now) {
  const std::time_t moment = static_cast<std::time_t>(now);
  std::tm parts{};
  localtime_r(&moment, &parts);
  return static_cast<std::uint32_t>((parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday);
}

bool IsCalendarDate(std::uint32_t date) {
  const unsigned year = date / 10000;
  const unsigned month = date / 100 % 100;
  const unsigned day = date % 100;
  if (year == 0 || month < 1 || month > 12 || day < 1) return false;
  return DateOf(DaysFromCivil(static_cast<int>(year), month, day)) == date;
}

bool TakesDateRange(int k_type) { return k_type == kDayType || KLinePeriodMinutes(k_type) > 0; }

int KLinePeriodMinutes(int k_type) {
  for (const Period& period : kPeriods) {
    if (period.k_type == k_type) return period.minutes;
  }
  return 0;
}

bool IsServedKLineType(int k_type) {
  return TakesDateRange(k_type) || IsTodayType(k_type);
}

std::vector<std::uint32_t> TradingDays(std::uint32_t first, std::uint32_t last) {
  std::vector<std::uint32_t> dates;
  for (std::int64_t days = DaysOf(first); days <= DaysOf(last); ++days) {
    if (IsTradingDay(days)) dates.push_back(DateOf(days));
  }
  return dates;
}

std::vector<KLineBar> KLineBars(const Quote& quote, std::uint64_t random_seed, int k_type, std::uint32_t first,
                                std::uint32_t last, std::int64_t now) {
  std::vector<KLineBar> bars;
  const BarPrices prices(quote, random_seed);
  const std::uint32_t today = TradeDateOf(now);
  const std::int64_t clock = ExchangeClock(now);
  if (IsTodayType(k_type)) {
    if (!IsTradingDay(DaysOf(today))) return bars;
    AddDayBars(prices, today, 1, clock, &bars);
    if (bars.empty()) return bars;
    KLineBar& closing = bars.back();
    closing.close = quote.last;
    prices.Finish(closing, closing.time);
    return bars;
  }
  if (!TakesDateRange(k_type) || !IsCalendarDate(first) || !IsCalendarDate(last)) return bars;
  // Today counts once its session has opened.
  const std::uint32_t newest = clock >= SessionOpen(today) ? today : DateOf(DaysOf(today) - 1);
  if (k_type == kDayType) {
    for (std::uint32_t date : TradingDays(std::max(first, kDayHistoryFirstDate), std::min(last, newest))) {
      const std::int64_t midnight = ExchangeMidnight(date);
      bars.push_back(prices.Bar(midnight, midnight + 86400));
    }
    return bars;
  }
  const int minutes = KLinePeriodMinutes(k_type);
  const std::uint32_t span_first = TradingDaysBack(newest, kIntradayHistoryDays);
  for (std::uint32_t date : TradingDays(std::max(first, span_first), std::min(last, newest))) {
    AddDayBars(prices, date, minutes, clock, &bars);
  }
  return bars;
}

}  // namespace testbroker
