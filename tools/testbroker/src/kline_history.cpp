#include "testbroker/kline_history.h"

#include <algorithm>
#include <cmath>

#include "testbroker/broker_clock.h"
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

// A day's close moves by about this share of its open (one standard deviation), and each
// minute of its session by the share over the root of the session's minutes: a day's range
// is some twenty times a minute's and three times an hour's, as in a market.
constexpr double kDayVolatility = 0.008;
// The contracts a minute trades on an ordinary day in the middle of the session; its first
// and last minutes trade three times as many, and a day trades more the further it moves.
constexpr double kMinuteVolume = 40;

// What the walk's draws are for.
enum Salt : std::uint64_t { kDayReturn = 1, kMinuteStep = 2, kMinuteBar = 3, kDayVolume = 4 };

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

// The trading day before `date`.
std::uint32_t TradingDayBefore(std::uint32_t date) {
  std::int64_t days = DaysOf(date) - 1;
  while (!IsTradingDay(days)) --days;
  return DateOf(days);
}

// The first of the last `count` trading days up to `today`.
std::uint32_t TradingDaysBack(std::uint32_t today, int count) {
  std::int64_t days = DaysOf(today);
  for (int found = 0;; --days) {
    if (IsTradingDay(days) && ++found == count) return DateOf(days);
  }
}

// The moments of a date's midnight and of its session's opening, in the exchange's time.
std::int64_t ExchangeMidnight(std::uint32_t date) { return DaysOf(date) * 86400 - kExchangeZoneSeconds; }
std::int64_t SessionOpen(std::uint32_t date) { return ExchangeMidnight(date) + kSessionOpenMinute * 60; }

std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

// A 16-bit field of `bits` as a number in [0, 1).
double Unit(std::uint64_t bits, int field) {
  return (static_cast<double>((bits >> (16 * field)) & 0xFFFF) + 0.5) / 65536.0;
}

// The history's draws for one symbol: each a pure function of the seed, the symbol and the
// place it is drawn for, so that every request, in any order, sees the same market.
class Draws {
 public:
  Draws(const std::string& symbol, std::uint64_t random_seed) : key_(Mix(random_seed)) {
    for (char c : symbol) key_ = Mix(key_ ^ static_cast<unsigned char>(c));
  }

  std::uint64_t Bits(std::int64_t place, Salt salt) const {
    return Mix(key_ ^ Mix(static_cast<std::uint64_t>(place) * 4 + salt));
  }

  // Close to the normal law, mean 0 and deviation 1: the sum of four uniform fields, in
  // plain arithmetic that gives the same digits with every library.
  double Normal(std::int64_t place, Salt salt) const {
    const std::uint64_t bits = Bits(place, salt);
    constexpr double kRootOfThree = 1.7320508075688772;
    return (Unit(bits, 0) + Unit(bits, 1) + Unit(bits, 2) + Unit(bits, 3) - 2.0) * kRootOfThree;
  }

 private:
  std::uint64_t key_;
};

// A trading day of the history: its date, the price it opens at and the one its last
// minute closes at.
struct DayPath {
  std::uint32_t date;
  double open;
  double close;
};

class History {
 public:
  History(const Quote& quote, std::uint64_t random_seed, std::int64_t now)
      : quote_(quote), draws_(quote.symbol, random_seed), now_(now), today_(TradeDateOf(now)) {}

  std::uint32_t today() const { return today_; }
  bool TodayTrades() const { return IsTradingDay(DaysOf(today_)) && now_ >= SessionOpen(today_); }
  // The last day with bars: today once its session has opened, else the trading day before.
  std::uint32_t Newest() const { return TodayTrades() ? today_ : TradingDayBefore(today_); }

  // The trading days from `first` to the newest. The close of the trading day before today
  // is the quote's previous close, and back from it each day opens at the close of the day
  // before and moves by its own return; today runs from the previous close to the price the
  // data feed's walk stands at.
  std::vector<DayPath> Days(std::uint32_t first) const {
    const std::vector<std::uint32_t> dates = TradingDays(first, TradingDayBefore(today_));
    std::vector<DayPath> days(dates.size());
    double close = quote_.previous_close;
    for (std::size_t n = dates.size(); n-- > 0;) {
      const double open = close / (1 + kDayVolatility * draws_.Normal(DaysOf(dates[n]), kDayReturn));
      days[n] = {dates[n], open, close};
      close = open;
    }
    if (TodayTrades() && first <= today_) days.push_back({today_, quote_.previous_close, quote_.last});
    return days;
  }

  // The day's one-minute bars: the whole session, and on today up to the bar under way, the
  // last one closing at the day's close.
  std::vector<KLineBar> Minutes(const DayPath& day) const {
    const std::int64_t open_time = SessionOpen(day.date);
    const int count = day.date == today_ ? std::min<int>(kSessionMinutes, static_cast<int>((now_ - open_time) / 60) + 1)
                                         : kSessionMinutes;
    const double step = day.open * kDayVolatility / std::sqrt(static_cast<double>(kSessionMinutes));
    const std::vector<double> path = Path(day, count, step);
    const double activity = Activity(DaysOf(day.date));
    const std::int64_t first_minute = DaysOf(day.date) * kSessionMinutes;
    std::vector<KLineBar> bars(static_cast<std::size_t>(count));
    for (int minute = 0; minute < count; ++minute) {
      const std::uint64_t bits = draws_.Bits(first_minute + minute, kMinuteBar);
      KLineBar& bar = bars[minute];
      bar.time = static_cast<std::int32_t>(open_time + minute * 60);
      bar.open = OnTick(path[minute]);
      bar.close = OnTick(path[minute + 1]);
      bar.high = std::max(bar.open, bar.close) + Ticks(Unit(bits, 0) * step);
      bar.low = std::max(std::min(bar.open, bar.close) - Ticks(Unit(bits, 1) * step), quote_.tick);
      const double from_middle = (minute + 0.5) / kSessionMinutes - 0.5;
      const double volume = kMinuteVolume * activity * (1 + 8 * from_middle * from_middle) * (0.5 + Unit(bits, 2));
      bar.volume = static_cast<std::uint32_t>(std::max(1.0, std::round(volume)));
    }
    return bars;
  }

 private:
  // The prices at the edges of the day's first `count` minutes, from its open to its close: a
  // walk of `step` a minute bent linearly so that it ends at the close, a bridge.
  std::vector<double> Path(const DayPath& day, int count, double step) const {
    const std::int64_t first_minute = DaysOf(day.date) * kSessionMinutes;
    std::vector<double> path(static_cast<std::size_t>(count) + 1, 0.0);
    for (int minute = 0; minute < count; ++minute) {
      path[minute + 1] = path[minute] + step * draws_.Normal(first_minute + minute, kMinuteStep);
    }
    const double bend = day.close - day.open - path[count];
    for (int minute = 0; minute <= count; ++minute) path[minute] += day.open + bend * minute / count;
    return path;
  }

  // How many times an ordinary day's volume the day trades: more the further it moves.
  double Activity(std::int64_t days) const {
    return (0.6 + 0.8 * Unit(draws_.Bits(days, kDayVolume), 0)) *
           (1 + 0.5 * std::fabs(draws_.Normal(days, kDayReturn)));
  }

  double OnTick(double price) const { return std::max(std::round(price / quote_.tick) * quote_.tick, 2 * quote_.tick); }
  // The whole ticks within `points`.
  double Ticks(double points) const { return std::floor(points / quote_.tick) * quote_.tick; }

  const Quote& quote_;
  Draws draws_;
  std::int64_t now_;
  std::uint32_t today_;
};

// The bars [from, from + count) of `minutes` as one bar, at the time of the first.
KLineBar Folded(const std::vector<KLineBar>& minutes, std::size_t from, std::size_t count) {
  KLineBar bar = minutes[from];
  for (std::size_t n = from + 1; n < from + count; ++n) {
    bar.high = std::max(bar.high, minutes[n].high);
    bar.low = std::min(bar.low, minutes[n].low);
    bar.close = minutes[n].close;
    bar.volume += minutes[n].volume;
  }
  return bar;
}

// The minutes in bars of `period` minutes from the session's opening, the last one as far
// as the minutes go.
void AddPeriodBars(const std::vector<KLineBar>& minutes, int period, std::vector<KLineBar>* bars) {
  const std::size_t size = static_cast<std::size_t>(period);
  for (std::size_t from = 0; from < minutes.size(); from += size) {
    bars->push_back(Folded(minutes, from, std::min(size, minutes.size() - from)));
  }
}

bool IsTodayType(int k_type) {
  return std::find(std::begin(kTodayTypes), std::end(kTodayTypes), k_type) != std::end(kTodayTypes);
}

}  // namespace

std::uint32_t TradeDateOf(std::int64_t now) {
  const std::tm parts = ExchangeFields(now);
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

bool IsServedKLineType(int k_type) { return TakesDateRange(k_type) || IsTodayType(k_type); }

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
  const History history(quote, random_seed, now);
  if (IsTodayType(k_type)) {
    if (!history.TodayTrades()) return bars;
    return history.Minutes(history.Days(history.today()).back());
  }
  if (!TakesDateRange(k_type) || !IsCalendarDate(first) || !IsCalendarDate(last)) return bars;
  const std::uint32_t newest = history.Newest();
  const int minutes = KLinePeriodMinutes(k_type);
  const std::uint32_t span_first =
      k_type == kDayType ? kDayHistoryFirstDate : TradingDaysBack(newest, kIntradayHistoryDays);
  const std::uint32_t from = std::max(first, span_first);
  const std::uint32_t to = std::min(last, newest);
  if (from > to) return bars;
  for (const DayPath& day : history.Days(from)) {
    if (day.date > to) break;
    const std::vector<KLineBar> day_minutes = history.Minutes(day);
    if (k_type != kDayType) {
      AddPeriodBars(day_minutes, minutes, &bars);
      continue;
    }
    KLineBar bar = Folded(day_minutes, 0, day_minutes.size());
    bar.time = static_cast<std::int32_t>(ExchangeMidnight(day.date));
    bars.push_back(bar);
  }
  return bars;
}

}  // namespace testbroker
