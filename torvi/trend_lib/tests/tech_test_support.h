// Bars for the technique tests, and what the reference computations of the tests share: the
// bars as plain doubles (as the library reads the float fields) and small window helpers
// written from the techniques' definitions, never calling the library.

#ifndef TORVI_TREND_LIB_TESTS_TECH_TEST_SUPPORT_H_
#define TORVI_TREND_LIB_TESTS_TECH_TEST_SUPPORT_H_

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/tech/technique.h"
#include "trend_test_support.h"

namespace tech_test {

struct Bar {
  double open, high, low, close, volume, amount;
};

using Bars = std::vector<Bar>;
using Values = std::optional<std::vector<double>>;
// A reference computation of a technique's outputs at bar i; nullopt where it does not compute.
using Reference = std::function<Values(const Bars&, int)>;

// The day of bar i of every series here: weekdays from 3 January 2000.
inline DWORD DateOf(int i) {
  static const std::vector<DWORD> dates = [] {
    std::vector<DWORD> out;
    const CKData days = trend_test::DaysFrom(trend_test::At(2000, 1, 3), 2000);
    for (int k = 0; k < days.GetSize(); ++k) out.push_back(days.ElementAt(k).date);
    return out;
  }();
  return dates.at(static_cast<std::size_t>(i));
}

inline CKData ToKData(const Bars& bars) {
  CKData k(CKData::ktypeDay);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    k.Add(trend_test::DayBar(DateOf(static_cast<int>(i)), static_cast<float>(b.open), static_cast<float>(b.high),
                             static_cast<float>(b.low), static_cast<float>(b.close), static_cast<float>(b.volume),
                             static_cast<float>(b.amount)));
  }
  return k;
}

// The bars as the library stores them, float fields read back as doubles.
inline Bars FromKData(const CKData& k) {
  Bars out;
  for (int i = 0; i < k.GetSize(); ++i) {
    const kdata_t& b = k.ElementAt(i);
    out.push_back({b.open, b.high, b.low, b.close, b.volume, b.amount});
  }
  return out;
}

// Bars with these closes, each open at the close before, high and low 1 around.
inline Bars ClosesBars(const std::vector<double>& closes, double volume = 1000) {
  Bars out;
  for (std::size_t i = 0; i < closes.size(); ++i) {
    const double c = closes[i];
    const double o = i == 0 ? c : closes[i - 1];
    out.push_back({o, std::max(o, c) + 1, std::min(o, c) - 1, c, volume, volume * c});
  }
  return out;
}

inline std::vector<double> Range(double first, int count, double step = 1) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) out.push_back(first + i * step);
  return out;
}

// A 400-bar walk that rises, falls and swings, with varied ranges and volumes; prices and
// volumes are values a float holds exactly enough for sums to agree closely.
inline const Bars& Walk() {
  static const Bars bars = [] {
    Bars raw;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<double>((seed >> 8) % 1000) / 1000.0;
    };
    double close = 20;
    for (int i = 0; i < 400; ++i) {
      const double trend = i < 130 ? 0.08 : i < 260 ? -0.09 : 0.05 * std::sin(i / 9.0);
      const double open = std::round(close * 100) / 100;
      close = std::max(2.0, close + trend + (next() - 0.5) * 0.9 + 0.6 * std::sin(i / 5.0) * (next() - 0.3));
      close = std::round(close * 100) / 100;
      if (i % 37 == 5) close = open;  // a doji now and then
      const double high = std::round((std::max(open, close) + next() * 0.6) * 100) / 100;
      const double low = std::round((std::min(open, close) - next() * 0.6) * 100) / 100;
      const double volume = std::round(1000 + 4000 * next() + (i % 11 == 0 ? 6000 : 0));
      raw.push_back({open, high, low, close, volume, std::round(volume * (high + low) / 2)});
    }
    return FromKData(ToKData(raw));
  }();
  return bars;
}

// Window helpers over the bars ending at `end`.
inline double Mean(const Bars& b, int end, int n, double Bar::*field = &Bar::close) {
  double sum = 0;
  for (int i = end - n + 1; i <= end; ++i) sum += b[i].*field;
  return sum / n;
}
inline double Highest(const Bars& b, int end, int n) {
  double v = b[end].high;
  for (int i = end - n + 1; i <= end; ++i) v = std::max(v, b[i].high);
  return v;
}
inline double Lowest(const Bars& b, int end, int n) {
  double v = b[end].low;
  for (int i = end - n + 1; i <= end; ++i) v = std::min(v, b[i].low);
  return v;
}

// Output 1 and its n-bar average over the bars before that compute (the value at i, or 0).
inline Reference WithAverage(Reference line, int n) {
  return [line, n](const Bars& b, int i) -> Values {
    if (i + 1 < n) return std::nullopt;
    double sum = 0, first = 0;
    int taken = 0;
    for (int k = i; k >= 0; --k) {
      const Values v = line(b, k);
      if (!v) continue;
      if (k == i) first = (*v)[0];
      sum += (*v)[0];
      if (++taken == n) return std::vector<double>{first, sum / n};
    }
    return std::nullopt;
  };
}

inline Values One(double v) { return std::vector<double>{v}; }

// The library's outputs at bar i through the N-output Calculate (N = outputs), or through
// the day-count overload when days > 0.
inline Values LibraryValues(CTechnique& t, int outputs, int days, int i, BOOL incremental = FALSE,
                            double* carried = nullptr) {
  // An output the library leaves unwritten reads as NaN, never as a plausible 0.
  double local[5];
  std::fill(std::begin(local), std::end(local), std::nan(""));
  double* v = carried != nullptr ? carried : local;
  BOOL ok = FALSE;
  if (days > 0) {
    ok = t.Calculate(v, i, days, incremental);
  } else {
    switch (outputs) {
      case 1:
        ok = t.Calculate(v, i, incremental);
        break;
      case 2:
        ok = t.Calculate(v, v + 1, i, incremental);
        break;
      case 3:
        ok = t.Calculate(v, v + 1, v + 2, i, incremental);
        break;
      case 4:
        ok = t.Calculate(v, v + 1, v + 2, v + 3, i, incremental);
        break;
      case 5:
        ok = t.Calculate(v, v + 1, v + 2, v + 3, v + 4, i, incremental);
        break;
    }
  }
  if (!ok) return std::nullopt;
  return std::vector<double>(v, v + (days > 0 ? 1 : outputs));
}

template <class T>
std::function<CTechnique*(CKData*)> Make() {
  return [](CKData* k) { return new T(k); };
}

// One row of a family's reference table.
struct ReferenceCase {
  std::string name;
  std::function<CTechnique*(CKData*)> make;
  int outputs;  // the Calculate overload
  int days;     // > 0: the day-count overload with this count
  Reference reference;
  // In place of the Calculate overloads, for techniques that compute through their own.
  std::function<Values(CTechnique&, int)> library = nullptr;
};

inline std::string PrintCase(const ::testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; }

// Every bar of the walk agrees with the reference, asked from scratch of a fresh technique
// and of one that has answered every bar before (and so may answer from what it kept): the
// same bars compute and the values match. A NaN of the reference is an output the library
// leaves as it was.
inline void ExpectMatchesReference(const ReferenceCase& c, const Bars& bars) {
  CKData k = ToKData(bars);
  std::unique_ptr<CTechnique> walked(c.make(&k));
  int computed = 0;
  for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
    const Values want = c.reference(bars, i);
    std::unique_ptr<CTechnique> fresh(c.make(&k));
    for (CTechnique* t : {fresh.get(), walked.get()}) {
      const char* how = t == fresh.get() ? " (fresh)" : " (after the bars before)";
      const Values got = c.library ? c.library(*t, i) : LibraryValues(*t, c.outputs, c.days, i);
      ASSERT_EQ(want.has_value(), got.has_value()) << c.name << " at bar " << i << how;
      if (!want) continue;
      for (std::size_t j = 0; j < want->size(); ++j) {
        if (std::isnan((*want)[j])) {
          EXPECT_TRUE(std::isnan((*got)[j]))
              << c.name << " output " << j + 1 << " at bar " << i << how << " is written: " << (*got)[j];
          continue;
        }
        EXPECT_NEAR((*got)[j], (*want)[j], 1e-7 * std::max(1.0, std::fabs((*want)[j])))
            << c.name << " output " << j + 1 << " at bar " << i << how;
      }
    }
    if (want) ++computed;
  }
  EXPECT_GT(computed, 0) << c.name;
}

}  // namespace tech_test

namespace tech_test {

// Each parameter of a technique as text, in VisitParameters order.
class ParameterTexts {
 public:
  void Days(int& v) { out.push_back(std::to_string(v)); }
  void Intensity(int& v) { out.push_back(std::to_string(v)); }
  void Whole(int& v, int, int) { out.push_back(std::to_string(v)); }
  void Factor(double& v) { out.push_back(std::to_string(v)); }
  void DayArray(CTechDayArray& v) {
    std::string text = "[";
    for (int i = 0; i < v.GetSize(); ++i) text += std::to_string(v[i]) + " ";
    out.push_back(text + "]");
  }
  void Text(CTrvString& v) { out.push_back(trend_test::Utf8(v)); }

  std::vector<std::string> out;
};

// Changes every parameter to another valid value.
class ParameterBump {
 public:
  void Days(int& v) { v = v % 1000 + 1; }
  void Intensity(int& v) { v = v == CTechnique::kMaxIntensity ? v - 1 : v + 1; }
  void Whole(int& v, int lo, int hi) { v = v < hi ? v + 1 : lo; }
  void Factor(double& v) { v *= 1.5; }
  void DayArray(CTechDayArray& v) { v.Add(7); }
  void Text(CTrvString& v) { v += u"9"; }
};

// The class's own parameters (those of a class it extends left out) as texts.
template <class T>
std::vector<std::string> OwnParameters(T& technique) {
  ParameterTexts texts;
  static_cast<typename T::ParametersType&>(technique).VisitParameters(texts);
  return texts.out;
}

template <class T>
void BumpOwnParameters(T& technique) {
  ParameterBump bump;
  static_cast<typename T::ParametersType&>(technique).VisitParameters(bump);
}

}  // namespace tech_test

#endif  // TORVI_TREND_LIB_TESTS_TECH_TEST_SUPPORT_H_
