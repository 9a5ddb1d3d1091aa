// Time values: TimeDelta (a span), TimeTicks (a monotonic instant, for delays and
// timeouts) and Time (a wall-clock instant, for dates shown to people).
//
// All three are plain values of 64-bit microseconds, safe to copy between threads.
// TimeTicks::Now() reads the process's tick clock and Time::Now() its wall clock; a test
// may replace both with virtual time (base/virtual_time_for_testing.h). Time::Now() is the
// one source of the time of day for the whole process: the win32 and MFC clocks read it.

#ifndef PLATFORM_BASE_INCLUDE_BASE_TIME_H_
#define PLATFORM_BASE_INCLUDE_BASE_TIME_H_

#include <compare>
#include <cstdint>
#include <ctime>

namespace base {

class TimeDelta {
 public:
  constexpr TimeDelta() = default;

  static constexpr TimeDelta FromHours(int64_t hours) { return TimeDelta(hours * kMicrosecondsPerHour); }
  static constexpr TimeDelta FromMinutes(int64_t minutes) { return TimeDelta(minutes * kMicrosecondsPerMinute); }
  static constexpr TimeDelta FromSeconds(int64_t seconds) { return TimeDelta(seconds * kMicrosecondsPerSecond); }
  static constexpr TimeDelta FromMilliseconds(int64_t ms) { return TimeDelta(ms * kMicrosecondsPerMillisecond); }
  static constexpr TimeDelta FromMicroseconds(int64_t us) { return TimeDelta(us); }
  // Fractions of a microsecond are dropped (towards zero).
  static constexpr TimeDelta FromSecondsD(double seconds) {
    return TimeDelta(static_cast<int64_t>(seconds * kMicrosecondsPerSecond));
  }
  // The longest span; waits and delays of this length never end.
  static constexpr TimeDelta Max() { return TimeDelta(INT64_MAX); }

  // The In* conversions truncate towards zero.
  constexpr int InHours() const { return static_cast<int>(delta_ / kMicrosecondsPerHour); }
  constexpr int InMinutes() const { return static_cast<int>(delta_ / kMicrosecondsPerMinute); }
  constexpr int64_t InSeconds() const { return delta_ / kMicrosecondsPerSecond; }
  constexpr double InSecondsF() const { return static_cast<double>(delta_) / kMicrosecondsPerSecond; }
  constexpr int64_t InMilliseconds() const { return delta_ / kMicrosecondsPerMillisecond; }
  constexpr double InMillisecondsF() const { return static_cast<double>(delta_) / kMicrosecondsPerMillisecond; }
  constexpr int64_t InMicroseconds() const { return delta_; }

  constexpr bool is_zero() const { return delta_ == 0; }
  constexpr bool is_max() const { return delta_ == INT64_MAX; }

  constexpr TimeDelta operator+(TimeDelta other) const { return TimeDelta(delta_ + other.delta_); }
  constexpr TimeDelta operator-(TimeDelta other) const { return TimeDelta(delta_ - other.delta_); }
  constexpr TimeDelta operator-() const { return TimeDelta(-delta_); }
  constexpr TimeDelta operator*(int64_t factor) const { return TimeDelta(delta_ * factor); }
  constexpr TimeDelta operator/(int64_t divisor) const { return TimeDelta(delta_ / divisor); }
  constexpr int64_t operator/(TimeDelta other) const { return delta_ / other.delta_; }
  constexpr TimeDelta operator%(TimeDelta other) const { return TimeDelta(delta_ % other.delta_); }
  constexpr TimeDelta& operator+=(TimeDelta other) { return *this = *this + other; }
  constexpr TimeDelta& operator-=(TimeDelta other) { return *this = *this - other; }
  constexpr TimeDelta& operator*=(int64_t factor) { return *this = *this * factor; }
  constexpr TimeDelta& operator/=(int64_t divisor) { return *this = *this / divisor; }
  constexpr auto operator<=>(const TimeDelta&) const = default;

  static constexpr int64_t kMicrosecondsPerMillisecond = 1000;
  static constexpr int64_t kMicrosecondsPerSecond = 1000 * kMicrosecondsPerMillisecond;
  static constexpr int64_t kMicrosecondsPerMinute = 60 * kMicrosecondsPerSecond;
  static constexpr int64_t kMicrosecondsPerHour = 60 * kMicrosecondsPerMinute;

 private:
  friend class TimeTicks;
  friend class Time;
  constexpr explicit TimeDelta(int64_t delta_us) : delta_(delta_us) {}

  int64_t delta_ = 0;
};

constexpr TimeDelta operator*(int64_t factor, TimeDelta delta) { return delta * factor; }

// A monotonic instant. A default-constructed TimeTicks is null: "no time set".
class TimeTicks {
 public:
  constexpr TimeTicks() = default;

  // The process's tick clock: the real monotonic clock, or the virtual time of a test.
  static TimeTicks Now();

  constexpr bool is_null() const { return ticks_ == 0; }

  // Raw microseconds, for clocks that produce TimeTicks.
  static constexpr TimeTicks FromInternalValue(int64_t us) { return TimeTicks(us); }
  constexpr int64_t ToInternalValue() const { return ticks_; }

  constexpr TimeTicks operator+(TimeDelta delta) const { return TimeTicks(ticks_ + delta.delta_); }
  constexpr TimeTicks operator-(TimeDelta delta) const { return TimeTicks(ticks_ - delta.delta_); }
  constexpr TimeDelta operator-(TimeTicks other) const { return TimeDelta(ticks_ - other.ticks_); }
  constexpr TimeTicks& operator+=(TimeDelta delta) { return *this = *this + delta; }
  constexpr TimeTicks& operator-=(TimeDelta delta) { return *this = *this - delta; }
  constexpr auto operator<=>(const TimeTicks&) const = default;

 private:
  constexpr explicit TimeTicks(int64_t us) : ticks_(us) {}

  int64_t ticks_ = 0;
};

// A wall-clock instant, kept as microseconds since 1970-01-01 00:00:00 UTC. The null
// Time is that very instant, which converts to and from time_t 0.
class Time {
 public:
  // A broken-down date and time, in local time or UTC depending on the call.
  struct Exploded {
    int year;          // four digits, e.g. 2007
    int month;         // 1 = January
    int day_of_week;   // 0 = Sunday; ignored by FromLocalExploded
    int day_of_month;  // 1-based
    int hour;          // 0-23
    int minute;
    int second;       // 0-59 (a leap second 60 is accepted)
    int millisecond;  // 0-999

    // True when every field lies in its range (the day is not checked against the
    // month's length).
    bool HasValidValues() const;
  };

  constexpr Time() = default;

  static Time Now();

  constexpr bool is_null() const { return us_ == 0; }

  static constexpr Time FromTimeT(time_t t) {
    return Time(static_cast<int64_t>(t) * TimeDelta::kMicrosecondsPerSecond);
  }
  // Whole seconds, rounded towards the past.
  time_t ToTimeT() const;
  // Seconds with a fraction.
  double ToDoubleT() const { return static_cast<double>(us_) / TimeDelta::kMicrosecondsPerSecond; }

  void LocalExplode(Exploded* exploded) const;
  void UTCExplode(Exploded* exploded) const;
  // The instant that the local date and time name (daylight saving time as the time zone
  // rules say for that date). Returns the null Time when the values are out of range.
  static Time FromLocalExploded(const Exploded& exploded);

  constexpr Time operator+(TimeDelta delta) const { return Time(us_ + delta.delta_); }
  constexpr Time operator-(TimeDelta delta) const { return Time(us_ - delta.delta_); }
  constexpr TimeDelta operator-(Time other) const { return TimeDelta(us_ - other.us_); }
  constexpr Time& operator+=(TimeDelta delta) { return *this = *this + delta; }
  constexpr Time& operator-=(TimeDelta delta) { return *this = *this - delta; }
  constexpr auto operator<=>(const Time&) const = default;

 private:
  constexpr explicit Time(int64_t us) : us_(us) {}
  void Explode(bool is_local, Exploded* exploded) const;

  int64_t us_ = 0;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_TIME_H_
