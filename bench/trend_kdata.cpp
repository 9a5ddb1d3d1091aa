// K-line conversions over 100,000 bars: one-minute to five-minute bars, days to weeks, and the
// forward ex-rights adjustment with 30 events, each beside a plain loop over a vector doing
// the same work on the same bars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/kdata.h"

namespace {

constexpr int kBars = 100000;

// Weekdays from 1971 on; the 32-bit times of the library end in 2038, so the run of days starts
// over every 17,000 days.
const std::vector<kdata_t>& DayBars() {
  static const std::vector<kdata_t> bars = [] {
    std::vector<kdata_t> days;
    days.reserve(kBars);
    const LONG start = CTrvTime(1971, 1, 4, 0, 0, 0).GetTime();
    // i counts calendar days while the size counts the weekdays kept, so i runs well past kBars.
    for (int i = 0; static_cast<int>(days.size()) < kBars; ++i) {
      // The wrap at 24,000 calendar days, about 17,143 weekdays, keeps the largest time near 2.105
      // billion, below the 32-bit limit of 2,147,483,647. Dates therefore rise only within one run
      // and drop back at its end.
      const LONG time = start + (i % 24000) * 86400;
      const int weekday = CTrvTime(time).GetDayOfWeek();
      // Day 1 is Sunday and day 7 Saturday.
      if (weekday == 1 || weekday == 7) continue;
      kdata_t bar{};
      bar.date = CTrvTime(time).ToStockTimeDay();
      bar.time = time;
      const float price = 10 + static_cast<float>(i % 97) * 0.01f;
      bar.open = price;
      bar.high = price + 0.2f;
      bar.low = price - 0.2f;
      bar.close = price + 0.05f;
      bar.volume = 1000;
      bar.amount = 10000;
      days.push_back(bar);
    }
    return days;
  }();
  return bars;
}

// Day bars with only the date replaced, by consecutive numbers; time, prices, volume and amount
// stay as DayBars() made them.
const std::vector<kdata_t>& MinuteBars() {
  static const std::vector<kdata_t> bars = [] {
    std::vector<kdata_t> minutes = DayBars();
    for (std::size_t i = 0; i < minutes.size(); ++i) minutes[i].date = 1506300930u + static_cast<DWORD>(i);
    return minutes;
  }();
  return bars;
}

CKData ToKData(const std::vector<kdata_t>& bars, int kType) {
  CKData k(kType);
  // The size must be set before the copy, which writes through the raw pointer and cannot grow the
  // array.
  k.SetSize(static_cast<int>(bars.size()));
  std::copy(bars.begin(), bars.end(), k.GetData());
  return k;
}

// The group must already hold its first bar: open, date and time are left as that bar set them,
// and the rest is widened, replaced or summed.
void AddToGroup(kdata_t& group, const kdata_t& bar) {
  group.high = std::max(group.high, bar.high);
  group.low = std::min(group.low, bar.low);
  group.close = bar.close;
  group.volume += bar.volume;
  group.amount += bar.amount;
}

void BM_MinToMin5(benchmark::State& state) {
  const CKData minutes = ToKData(MinuteBars(), CKData::ktypeMin1);
  CKData five;
  for (auto _ : state) benchmark::DoNotOptimize(CKData::MinToMin5(minutes, five));
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_MinToMin5);

void BM_MinToMin5PlainLoop(benchmark::State& state) {
  const std::vector<kdata_t>& minutes = MinuteBars();
  std::vector<kdata_t> five;
  for (auto _ : state) {
    five.clear();
    // clear() keeps the capacity, so only the first iteration allocates here.
    five.reserve(minutes.size() / 5 + 5);
    // Starting at the remainder leaves odd bars out at the front, so the last group ends on the
    // last bar. Twelve bars would start at 2 and give groups 2 to 6 and 7 to 11; 100,000 bars
    // leave none out.
    for (std::size_t start = minutes.size() % 5; start + 5 <= minutes.size(); start += 5) {
      kdata_t group = minutes[start];
      for (std::size_t k = start + 1; k < start + 5; ++k) AddToGroup(group, minutes[k]);
      five.push_back(group);
    }
    benchmark::DoNotOptimize(five.data());
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_MinToMin5PlainLoop);

void BM_DayToWeek(benchmark::State& state) {
  const CKData days = ToKData(DayBars(), CKData::ktypeDay);
  CKData weeks;
  for (auto _ : state) benchmark::DoNotOptimize(CKData::DayToWeek(days, weeks));
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_DayToWeek);

// The days-from-civil count of a day-form date, done inline.
std::int64_t DaysOf(DWORD date) {
  std::int64_t year = date / 10000;
  const int month = static_cast<int>(date / 100 % 100);
  const int day = static_cast<int>(date % 100);
  // January and February count as the end of the year before, which puts the leap day last in its
  // year.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yoe = year - era * 400;
  // March becomes month 0, so March 1 is day 0 of the shifted year and January 1 is day 306.
  const std::int64_t doy = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
  // The final constant makes 1970-01-01 day 0: era 4, year 369 of the era and day 306 add up to
  // 719468 before it is taken off.
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

void BM_DayToWeekPlainLoop(benchmark::State& state) {
  const std::vector<kdata_t>& days = DayBars();
  std::vector<kdata_t> weeks;
  for (auto _ : state) {
    weeks.clear();
    kdata_t group{};
    std::int64_t firstDay = 0;
    bool open = false;
    for (const kdata_t& bar : days) {
      const std::int64_t day = DaysOf(bar.date);
      // Day 0 was a Thursday, so adding 4 makes Sunday 0. A bar joins while its weekday is not
      // before that of the group's first bar and it lies at most 518400 seconds, six days, later.
      // The weekday test parts Friday from the next Monday; the span test parts Monday from the
      // Monday after, whose weekdays are equal.
      const bool member = open && (day + 4) % 7 >= (firstDay + 4) % 7 && (day - firstDay) * 86400 <= 518400;
      if (member) {
        AddToGroup(group, bar);
        continue;
      }
      if (open) weeks.push_back(group);
      group = bar;
      firstDay = day;
      open = true;
    }
    // The last group has no following bar to close it, so it is added here; with no bars at all,
    // open is still false and nothing is added.
    if (open) weeks.push_back(group);
    benchmark::DoNotOptimize(weeks.data());
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_DayToWeekPlainLoop);

// 30 dividends and bonus issues spread over the bars.
std::vector<drdata_t> Events() {
  std::vector<drdata_t> events;
  const std::vector<kdata_t>& days = DayBars();
  for (int i = 1; i <= 30; ++i) {
    drdata_t e{};
    // The positions run from 3000 to 90000, inside the 100,000 bars.
    e.date = days[static_cast<std::size_t>(i) * 3000].date;
    e.dividend = 0.1f;
    e.bonus = i % 3 == 0 ? 0.5f : 0;
    events.push_back(e);
  }
  return events;
}

void BM_ChangeCurFormat(benchmark::State& state) {
  CKData days = ToKData(DayBars(), CKData::ktypeDay);
  for (const drdata_t& e : Events()) days.GetDRData().Add(e);
  for (auto _ : state) {
    days.ChangeCurFormat(CKData::formatXDRup, 99999999, 11);
    benchmark::DoNotOptimize(days.GetData());
    // Going back to the original format gives the next iteration unadjusted bars to convert, so
    // the time covers both directions.
    days.ChangeCurFormat(CKData::formatOriginal, 99999999, 11);
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_ChangeCurFormat);

void BM_ChangeCurFormatPlainLoop(benchmark::State& state) {
  const std::vector<kdata_t>& plain = DayBars();
  std::vector<drdata_t> events = Events();
  std::vector<kdata_t> adjusted;
  for (auto _ : state) {
    // Events() follows bar order, which is not date order because the dates start over, and the
    // walk with the single index j needs rising dates. The vector outlives the iteration, so later
    // rounds sort what is already in order.
    std::sort(events.begin(), events.end(), [](const drdata_t& a, const drdata_t& b) { return a.date < b.date; });
    adjusted.clear();
    adjusted.reserve(plain.size());
    float ratio = 1;
    std::size_t j = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      // A bar takes up at most one event; another one due waits for the next bar.
      if (j < events.size() && plain[i].date >= events[j].date) {
        // The first bar has no close before it, so an event due there is passed over without
        // changing the ratio.
        if (i > 0) {
          const float close = plain[i - 1].close;
          // The factor comes from the unadjusted close before the event and multiplies into the
          // running ratio. With a close of 10, a dividend of 0.1 gives 0.99, and a bonus of 0.5
          // brings that to 0.66; a later price of 10 then becomes 15.15.
          float r = 1 - events[j].dividend / close;
          if (events[j].bonus > 1e-8) r = static_cast<float>(r / (events[j].bonus + 1.0));
          ratio *= r;
        }
        ++j;
      }
      kdata_t bar = plain[i];
      bar.open /= ratio;
      bar.high /= ratio;
      bar.low /= ratio;
      bar.close /= ratio;
      bar.volume *= ratio;
      adjusted.push_back(bar);
    }
    benchmark::DoNotOptimize(adjusted.data());
  }
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_ChangeCurFormatPlainLoop);

}  // namespace
