/*
 * Behaviour shared by the techniques is tested through small subclasses whose lines are known in
 * advance: cached outputs, fading signal intensity, crosses, averages of a line, parameter
 * defaults and divergence. The subclasses make protected members of CTechnique public and mostly
 * compute through CalculateCached, which fills the cache that the cross and divergence checks
 * read. Order therefore matters in many tests, as a bar has to be computed or stored before a
 * check on the cache can see it. Carried intensity likewise depends on walking the bars upwards.
 */
#include "trend_lib/tech/technique.h"

#include <gtest/gtest.h>

#include <map>

#include "tech/tech_framework.h"
#include "tech_test_support.h"
#include "trend_lib/tech/tech_overlay.h"
#include "trend_lib/tech/tech_trend.h"

namespace {

using namespace tech_test;

// A technique whose one line is 2 x the bar index, failing on the bars it is told, and
// whose only signal is a buy of 10 (a bull trend) at one bar.
class TestTechnique : public CTechnique {
 public:
  // By default no bar signals, since -1 matches no bar index, and no bar fails.
  explicit TestTechnique(CKData* k, int signalBar = -1, std::vector<int> failing = {})
      : CTechnique(k), signalBar_(signalBar), failing_(std::move(failing)) {}
  BOOL IsValidParameters() override { return TRUE; }
  int GetSignal(int nIndex, UINT* pnCode) override {
    *pnCode = None;
    if (nIndex != signalBar_) return 0;
    *pnCode = BullTrend;
    return 10;
  }
  using CTechnique::Calculate;
  BOOL Calculate(double* pValue, int nIndex, BOOL) override {
    // A failing bar returns before CalculateCached, so nothing is stored for it.
    if (std::find(failing_.begin(), failing_.end(), nIndex) != failing_.end()) return FALSE;
    return CalculateCached(nIndex, {pValue}, [nIndex](double* v) {
      v[0] = 2.0 * nIndex;
      return true;
    });
  }
  using CTechnique::CacheOf;
  using CTechnique::GetDivergenceSignal;
  using CTechnique::IsDeadFork;
  using CTechnique::IsGoldenFork;
  using CTechnique::LoadFromCache;
  using CTechnique::StoreToCache;

 private:
  int signalBar_;
  std::vector<int> failing_;
};

TEST(Intensity, ASignalFadesOneUnitABarDownToOne) {
  CKData k = ToKData(Walk());
  TestTechnique t(&k, 20);
  // Calls that do not trace back continue from the intensity of the previous call, so anything
  // carried has to be dropped before a walk starts.
  t.ClearLastIntensity();
  UINT code = 0;
  for (int i = 0; i < 20; ++i) ASSERT_EQ(t.GetIntensity(i, &code, FALSE), 0) << i;
  for (int i = 20; i <= 29; ++i) {
    // The signal of 10 at bar 20 loses one per bar: 10 at bar 20, 7 at bar 23, 1 at bar 29. After
    // that it stays at 1 and does not reach 0.
    EXPECT_EQ(t.GetIntensity(i, &code, FALSE), 30 - i) << i;
    EXPECT_EQ(code, CTechnique::BullTrend);
  }
  for (int i = 30; i < 40; ++i) EXPECT_EQ(t.GetIntensity(i, &code, FALSE), 1) << i;
  // Tracing back finds the signal three bars earlier, hence 10 - 3 = 7. Bar 19 lies before the
  // signal and finds nothing.
  EXPECT_EQ(t.GetIntensityTraceback(23, &code), 7);
  EXPECT_EQ(code, CTechnique::BullTrend);
  EXPECT_EQ(t.GetIntensityTraceback(19, &code), 0);
  EXPECT_EQ(code, CTechnique::None);
  // Walking again from the start after a clear, the trace back fills the carried intensity.
  t.ClearLastIntensity();
  EXPECT_EQ(t.GetIntensity(25, &code, TRUE), 5);
  // This call does not trace back, so its 4 can only follow from the 5 that the call before left
  // behind.
  EXPECT_EQ(t.GetIntensity(26, &code, FALSE), 4);
}

TEST(Cache, APartlyStoredBarLoadsNothing) {
  CKData k = ToKData(Walk());
  TestTechnique t(&k);
  double one = 4;
  ASSERT_TRUE(t.StoreToCache(3, &one));
  double a = -1, b = -1;
  // Only the first output was stored for bar 3. Asking for two fails as a whole and leaves both
  // variables at -1, so a caller never gets half a bar.
  EXPECT_FALSE(t.LoadFromCache(3, &a, &b));
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  ASSERT_TRUE(t.LoadFromCache(3, &a));
  EXPECT_EQ(a, 4);
  EXPECT_FALSE(t.LoadFromCache(4, &a));
  EXPECT_FALSE(t.LoadFromCache(3, nullptr));
  EXPECT_FALSE(t.LoadFromCache(400, &a));
  EXPECT_FALSE(t.StoreToCache(400, &one));
}

TEST(Cache, ABarBeyondTheSizeItWasMadeWithIsComputedButNotCached) {
  CKData k = ToKData(ClosesBars(Range(10, 20)));
  CPSY psy(&k);
  double v = 0;
  // This first calculation makes the cache while the series has 20 bars. Bars 20 and 21 come later
  // and lie outside it.
  ASSERT_TRUE(psy.Calculate(&v, 15, FALSE));
  k.Add(trend_test::DayBar(DateOf(20), 30, 31, 29, 30));
  k.Add(trend_test::DayBar(DateOf(21), 31, 32, 30, 31));
  ASSERT_TRUE(psy.Calculate(&v, 21, FALSE));
  EXPECT_EQ(v, 100);
  k.SetAt(21, trend_test::DayBar(DateOf(21), 31, 32, 20, 20));  // now falling
  ASSERT_TRUE(psy.Calculate(&v, 21, FALSE));
  // The new close of 20 turns one of the 12 changes in the window into a fall, so 11 / 12 remain.
  // A cached bar 21 would still give 100.
  EXPECT_NEAR(v, 11 * 100.0 / 12, 1e-12);
}

TEST(Crosses, NoCrossAtTheFirstCachedBar) {
  CKData k = ToKData(Walk());
  TestTechnique t(&k);
  double a0 = 1, b0 = 2, a1 = 3, b1 = 2.5;
  ASSERT_TRUE(t.StoreToCache(0, &a0, &b0));
  ASSERT_TRUE(t.StoreToCache(1, &a1, &b1));
  // A cross compares a bar with the one before, which bar 0 does not have.
  EXPECT_FALSE(t.IsGoldenFork(0, t.CacheOf(1), t.CacheOf(2)));
  // Line A goes from 1 to 3 and line B from 2 to 2.5, so A passes from below to above while both
  // rise.
  EXPECT_TRUE(t.IsGoldenFork(1, t.CacheOf(1), t.CacheOf(2)));
  EXPECT_FALSE(t.IsDeadFork(1, t.CacheOf(1), t.CacheOf(2)));
  EXPECT_FALSE(t.IsGoldenFork(1, t.CacheOf(1), nullptr));
  // Both falling, A drops below B.
  double a2 = 2, b2 = 2.4;
  ASSERT_TRUE(t.StoreToCache(2, &a2, &b2));
  EXPECT_TRUE(t.IsDeadFork(2, t.CacheOf(1), t.CacheOf(2)));
  EXPECT_FALSE(t.IsGoldenFork(2, t.CacheOf(1), t.CacheOf(2)));
}

TEST(MovingAverageOfALine, NeedsItsDaysOfValuesThatCompute) {
  CKData k = ToKData(Walk());
  TestTechnique t(&k, -1, {2});
  double v = 0, ma = 0;
  EXPECT_FALSE(t.CalculateMA(&v, &ma, 3, FALSE, 5));
  // Bar 4 has only four values that compute: 0, 1, 3 and 4.
  EXPECT_FALSE(t.CalculateMA(&v, &ma, 4, FALSE, 5));
  ASSERT_TRUE(t.CalculateMA(&v, &ma, 5, FALSE, 5));
  EXPECT_EQ(v, 10);
  // Bar 2 fails and is passed over. The average reaches back to bar 0 for its fifth value and is
  // 26 / 5 = 5.2.
  EXPECT_DOUBLE_EQ(ma, (10 + 8 + 6 + 2 + 0) / 5.0);
  TestTechnique all(&k);
  ASSERT_TRUE(all.CalculateMA(&v, &ma, 4, FALSE, 5));
  EXPECT_DOUBLE_EQ(ma, 4);
  EXPECT_FALSE(all.CalculateMA(&v, &ma, 4, FALSE, 0));
}

TEST(Parameters, InvalidOnesAreReplacedByTheDefaultsWhichAreKept) {
  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CPSY reference(&k);
  double expected = 0;
  ASSERT_TRUE(reference.Calculate(&expected, 100, FALSE));
  // Neither 0 nor 2000 days is accepted. The calculation then runs with the default of 12 and
  // leaves it in the object, and the intensity set beside it goes back to its default as well.
  for (int days : {0, 2000}) {
    CPSY psy(&k);
    psy.m_nDays = days;
    psy.m_nOverboughtIntensity = -3;
    double v = 0;
    ASSERT_TRUE(psy.Calculate(&v, 100, FALSE));
    EXPECT_EQ(v, expected);
    EXPECT_EQ(psy.m_nDays, 12);
    EXPECT_EQ(psy.m_nOverboughtIntensity, -10);
  }
  CMACD macd(&k);
  // One unacceptable intensity is enough to bring the default back, even with the other parameters
  // untouched.
  macd.m_nGoldenIntensity = 16;
  double v[4] = {};
  ASSERT_TRUE(macd.Calculate(&v[0], &v[1], &v[2], &v[3], 100, FALSE));
  EXPECT_EQ(macd.m_nGoldenIntensity, 10);
  EXPECT_TRUE(macd.IsValidParameters());
}

TEST(PrepareCache, NeedsBarsAndARange) {
  CKData empty(CKData::ktypeDay);
  CPSY psy(&empty);
  EXPECT_FALSE(psy.PrepareCache(0, -1, FALSE));
  CKData one = ToKData(ClosesBars({10}));
  psy.SetKData(&one);
  EXPECT_TRUE(psy.PrepareCache(0, -1, FALSE));  // its range is fixed
  CBBI bbi(&one);
  // The range of this technique comes from its values, and a single bar yields none, whereas the
  // fixed range of CPSY is available for the same bar.
  EXPECT_FALSE(bbi.PrepareCache(0, -1, FALSE));
  CPSY none;
  EXPECT_FALSE(none.PrepareCache(0, -1, FALSE));
}

// A technique whose line is the close.
class CloseLine : public TestTechnique {
 public:
  using CTechnique::Calculate;
  using TestTechnique::TestTechnique;
  // The line equals the price, so it makes every new low together with it and can never diverge.
  BOOL Calculate(double* pValue, int nIndex, BOOL) override {
    return CalculateCached(nIndex, {pValue}, [this, nIndex](double* v) {
      v[0] = m_pKData->ElementAt(nIndex).close;
      return true;
    });
  }
};

// Closes that fall to 89 at bar 110, recover, and make a new low of 88 at bar 120.
CKData NewLowAtBar120() {
  std::vector<double> closes;
  for (int i = 0; i <= 110; ++i) closes.push_back(100 - i * 0.1);
  for (int i = 111; i < 120; ++i) closes.push_back(95);
  closes.push_back(88);
  return ToKData(ClosesBars(closes));
}

TEST(Divergence, APriceLowTheLineDoesNotFollow) {
  CKData k = NewLowAtBar120();
  TestTechnique rising(&k);
  CloseLine follows(&k);
  // Only the bars computed so far hold cached values.
  for (CTechnique* t : {static_cast<CTechnique*>(&rising), static_cast<CTechnique*>(&follows)}) {
    double v = 0;
    for (int i = 0; i <= 120; ++i) ASSERT_TRUE(t->Calculate(&v, i, FALSE));
  }
  UINT code = 0;
  // At bar 120 the close falls to 88, below the earlier low of 89, while this line stands at its
  // highest, 240. The line that follows the close makes the low too and gives 0, and bar 119
  // closes at 95, which is no new low.
  EXPECT_EQ(rising.GetDivergenceSignal(120, &code, rising.CacheOf(1), nullptr, 12, -12), 12);
  EXPECT_EQ(code, CTechnique::BottomDivergence);
  EXPECT_EQ(follows.GetDivergenceSignal(120, &code, follows.CacheOf(1), nullptr, 12, -12), 0);
  EXPECT_EQ(rising.GetDivergenceSignal(119, &code, rising.CacheOf(1), nullptr, 12, -12), 0);
}

// Two lines given for bars 0 and 1, cached as outputs 1 and 2 when computed.
class GivenPair : public CTechnique {
 public:
  GivenPair(CKData* k, double a0, double b0, double a1, double b1) : CTechnique(k), a_{a0, a1}, b_{b0, b1} {}
  BOOL IsValidParameters() override { return TRUE; }
  using CTechnique::Calculate;
  BOOL Calculate(double* pA, double* pB, int nIndex, BOOL) override {
    // Values exist for bars 0 and 1 only, so other indexes must fail before the arrays are read.
    if (nIndex < 0 || nIndex > 1) return FALSE;
    return CalculateCached(nIndex, {pA, pB}, [this, nIndex](double* v) {
      v[0] = a_[nIndex];
      v[1] = b_[nIndex];
      return true;
    });
  }
  using CTechnique::CacheOf;
  using CTechnique::GetForkSignal;
  using CTechnique::GetTrendIntensity;
  using CTechnique::GetTrendIntensity2;

 private:
  double a_[2], b_[2];
};

// Line 1 against line 2 from bar 0 to bar 1, through the calculation and through the cache.
TEST(TwoLines, CrossesAndTrendsOfALineAgainstTheOther) {
  CKData k = ToKData(ClosesBars(Range(10, 2)));
  struct Case {
    double a0, b0, a1, b1;
    int fork, trend;
  };
  const Case cases[] = {
      {1, 2, 3, 2.5, 15, 10},    // crosses above, both rising: a bull trend too
      {3, 2, 1, 1.5, -15, -10},  // crosses below, both falling
      {1, 2, 3, 1.5, 0, 0},      // crosses above while line 2 falls
      {3, 2, 4, 2.5, 0, 10},     // above and rising, the gap widening
      {3, 2, 3.2, 2.5, 0, 0},    // the gap narrows
      {1, 2, 0.5, 1.8, 0, -10},  // below and falling, the gap widening
  };
  for (const Case& c : cases) {
    GivenPair t(&k, c.a0, c.b0, c.a1, c.b1);
    UINT code = 0;
    EXPECT_EQ(t.GetForkSignal(1, 15, -15, &code), c.fork) << c.a1 << " " << c.b1;
    // A trend needs both lines moving the same way and a growing gap. In the fourth case the gap
    // goes from 1 to 1.5 and counts; in the fifth it shrinks from 1 to 0.7 and does not.
    EXPECT_EQ(t.GetTrendIntensity2(1, 10, -10, &code), c.trend) << c.a1 << " " << c.b1;
    if (c.trend != 0) {
      EXPECT_EQ(code, c.trend > 0 ? CTechnique::BullTrend : CTechnique::BearTrend);
    }
    // These overloads read the cached lines, which the calculating calls above have filled for
    // bars 0 and 1. The results must be the same.
    EXPECT_EQ(t.GetForkSignal(1, t.CacheOf(1), t.CacheOf(2), 15, -15, &code), c.fork);
    EXPECT_EQ(t.GetTrendIntensity(1, t.CacheOf(1), t.CacheOf(2), 10, -10, &code), c.trend);
    EXPECT_EQ(t.GetForkSignal(0, 15, -15, &code), 0);
  }
}

// Moving averages whose lines are given per day count and bar.
class GivenAverages : public CMA {
 public:
  GivenAverages(CKData* k, std::map<int, std::vector<double>> lines) : CMA(k), lines_(std::move(lines)) {}
  using CMA::Calculate;
  // The lookups use at, so a day count or bar that the test did not supply throws instead of
  // reading a made-up value.
  BOOL Calculate(double* pValue, int nIndex, int nDays, BOOL) override {
    *pValue = lines_.at(nDays).at(static_cast<std::size_t>(nIndex));
    return TRUE;
  }

 private:
  std::map<int, std::vector<double>> lines_;
};

TEST(DayCountLines, ACrossCountsOnceTheLongerLinesHaveNotTurnedAgainstIt) {
  CKData k = ToKData(ClosesBars(Range(10, 2)));
  struct Case {
    std::vector<double> ma5, ma10, ma20;
    int signal;
    UINT code;
  };
  const Case cases[] = {
      {{9, 11}, {10, 10.5}, {8, 8.5}, 15, CTechnique::GoldenCross},  // MA20 rises
      {{9, 11}, {10, 10.5}, {8, 7.5}, 0, CTechnique::None},          // it falls: no cross, no trend of all
      {{11, 9}, {10, 9.5}, {12, 11.5}, -15, CTechnique::DeadCross},
      {{9, 10}, {8, 8.5}, {7, 7.2}, 10, CTechnique::BullTrend},  // every pair rising and widening
      {{9, 10}, {8, 8.5}, {9, 9.5}, 0, CTechnique::None},        // the pairs disagree
  };
  for (const Case& c : cases) {
    // Lines are given for 5, 10 and 20 days. In the fourth case the gaps widen from 1 to 1.5
    // between the first two and from 1 to 1.3 between the last two, which makes a bull trend
    // without a cross.
    GivenAverages ma(&k, {{5, c.ma5}, {10, c.ma10}, {20, c.ma20}});
    UINT code = 0;
    EXPECT_EQ(ma.GetSignal(1, &code), c.signal) << c.ma5[1] << " " << c.ma20[1];
    if (c.signal != 0) {
      EXPECT_EQ(code, c.code);
    }
  }
}

}  // namespace
