/*
 * Checks CMACD, CMIKE and CPSY in two ways. A table pairs each class with a plain formula, and a
 * parameterized test compares the two over the bars of Walk(). The single tests then pin down the
 * first index with a value, incremental steps, value ranges and signals, mostly on series simple
 * enough to work out by hand.
 */
#include "trend_lib/tech/tech_trend.h"

#include <gtest/gtest.h>

#include "tech_test_support.h"

namespace {

using namespace tech_test;

// MACD of a source series with the start rule: back from bar i while the weights of the two
// averages are not both below 0.001, seeded with the source there.
Values Macd(const std::vector<double>& x, int i, int n1 = 12, int n2 = 26, int n3 = 9) {
  // The longest period sets the first index with a value: with 12, 26 and 9 that is bar 25.
  if (i + 1 < std::max({n1, n2, n3})) return std::nullopt;
  const auto a = [](int n) { return (n - 1.0) / (n + 1); };
  const auto w = [](int n) { return 2.0 / (n + 1); };
  int s = i;
  double p1 = 1, p2 = 1;
  // The slower average decides the length. 25/27 to the power of 90 is the first below 0.001, so
  // from bar 90 on the sum starts 90 bars back, while earlier bars start at bar 0.
  while (s > 0 && !(p1 < 0.001 && p2 < 0.001)) {
    --s;
    p1 *= a(n1);
    p2 *= a(n2);
  }
  double e1 = x[s], e2 = x[s], dif = 0, dea = 0;
  for (int k = s + 1; k <= i; ++k) {
    e1 = a(n1) * e1 + w(n1) * x[k];
    e2 = a(n2) * e2 + w(n2) * x[k];
    dif = e1 - e2;
    dea = a(n3) * dea + w(n3) * dif;
  }
  return std::vector<double>{e1, e2, dif, dea};
}

std::vector<double> Field(const Bars& b, double Bar::*field) {
  std::vector<double> out;
  for (const Bar& bar : b) out.push_back(bar.*field);
  return out;
}

const ReferenceCase kTrendCases[] = {
    {"MACD", [](CKData* k) { return new CMACD(k); }, 4, 0,
     [](const Bars& b, int i) { return Macd(Field(b, &Bar::close), i); }},
    {"MIKE", [](CKData* k) { return new CMIKE(k); }, 0, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 24) return std::nullopt;
       const double typ = (b[i].high + b[i].low + b[i].close) / 3;
       const double hh = Highest(b, i, 12), ll = Lowest(b, i, 12), hh2 = Highest(b, i, 24), ll2 = Lowest(b, i, 24);
       // The third value mixes the 24-bar high with the 12-bar low, the sixth the 12-bar high with
       // the 24-bar low. With typ 11, 12-bar extremes 12 and 8 and 24-bar extremes 13 and 7, the
       // six are 14, 15, 16, 10, 7 and 6.
       return std::vector<double>{typ + (typ - ll), typ + (hh - ll), typ + (hh2 - ll),
                                  typ - (hh - typ), typ - (hh - ll), typ - (hh - ll2)};
     },
     [](CTechnique& t, int i) -> Values {
       std::vector<double> v(6);
       if (!static_cast<CMIKE&>(t).CalculateMIKE(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], i)) return std::nullopt;
       return v;
     }},
    {"PSY", [](CKData* k) { return new CPSY(k); }, 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 12) return std::nullopt;
       int up = 0;
       // Twelve changes need thirteen closes, which is why bar 12 is the first. An unchanged close
       // does not count as a rise.
       for (int k = i - 11; k <= i; ++k) up += b[k].close > b[k - 1].close;
       return One(up * 100.0 / 12);
     }},
};

class TrendReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(TrendReference, EveryBarOfTheWalkAgreesWithTheDefinition) { ExpectMatchesReference(GetParam(), Walk()); }

INSTANTIATE_TEST_SUITE_P(Trend, TrendReference, ::testing::ValuesIn(kTrendCases), PrintCase);

TEST(Macd, NeedsTwentySixBarsThenGivesTheAveragesOfTheRisingLine) {
  // On a line rising by 1 an average of n days trails by (n - 1) / 2 once its seed has faded. At
  // bar 25 the close is 26, and the averages still lie a little above 20.5 and 13.5.
  CKData k = ToKData(ClosesBars(Range(1, 30)));
  CMACD macd(&k);
  double e1 = 0, e2 = 0, dif = 0, dea = 0;
  EXPECT_FALSE(macd.Calculate(&e1, &e2, &dif, &dea, 24, FALSE));
  ASSERT_TRUE(macd.Calculate(&e1, &e2, &dif, &dea, 25, FALSE));
  EXPECT_NEAR(e1, 20.58445, 1e-5);
  EXPECT_NEAR(e2, 15.32522, 1e-5);
  EXPECT_NEAR(dif, 5.25923, 1e-5);
  EXPECT_NEAR(dea, 4.59231, 1e-5);
}

TEST(Macd, IncrementalStepsKeepThePrecisionTheStartRuleGivesUp) {
  CKData k = ToKData(ClosesBars(Range(1, 301)));
  CMACD walked(&k);
  double v[4] = {};
  ASSERT_TRUE(walked.Calculate(&v[0], &v[1], &v[2], &v[3], 25, FALSE));
  for (int i = 26; i <= 300; ++i) ASSERT_TRUE(walked.Calculate(&v[0], &v[1], &v[2], &v[3], i, TRUE));
  // The averages trail by 5.5 and 12.5, so dif settles at 7 and dea follows it.
  EXPECT_NEAR(v[2], 7, 1e-6);
  EXPECT_NEAR(v[3], 7, 1e-6);
  CMACD fresh(&k);
  double s[4] = {};
  ASSERT_TRUE(fresh.Calculate(&s[0], &s[1], &s[2], &s[3], 300, FALSE));
  // Starting at bar 210, the slow average still carries 12.5 * 0.00098 of its seed, about 0.012.
  // That fits in 0.02 but is far above 1e-6.
  EXPECT_NEAR(s[2], v[2], 0.02);
  EXPECT_NEAR(s[3], v[3], 0.02);
  EXPECT_GT(std::fabs(s[2] - v[2]), 1e-6);  // it did start late
}

TEST(Macd, FlatClosesGiveTheSmallestRangeAndTheHistogramWidensIt) {
  CKData flat = ToKData(ClosesBars(std::vector<double>(60, 10)));
  CMACD macd(&flat);
  double lo = 0, hi = 0;
  ASSERT_TRUE(macd.GetMinMaxInfo(0, 59, &lo, &hi));
  EXPECT_DOUBLE_EQ(lo, -0.01);
  EXPECT_DOUBLE_EQ(hi, 0.04);
  EXPECT_EQ(macd.GetAxisLine(), 5);
  EXPECT_EQ(macd.GetDotCount(), 2);

  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CMACD ranged(&k);
  ASSERT_TRUE(ranged.GetMinMaxInfo(0, 399, &lo, &hi));
  // The range walks on from its first bar one step a bar.
  const std::vector<double> closes = Field(walk, &Bar::close);
  std::vector<double> m = *Macd(closes, 25);
  double most = 0, least = 0;
  for (int i = 25; i < 400; ++i) {
    // Calling Macd for every bar would not do here, as its late start changes the values after bar
    // 90.
    if (i > 25) {
      m[0] = 11.0 / 13 * m[0] + 2.0 / 13 * closes[i];
      m[1] = 25.0 / 27 * m[1] + 2.0 / 27 * closes[i];
      m[2] = m[0] - m[1];
      m[3] = 0.8 * m[3] + 0.2 * m[2];
    }
    for (double x : {m[2], m[3], 2 * (m[2] - m[3])}) {
      most = std::max(most, x);
      least = std::min(least, x);
    }
  }
  // The absolute value turns the 2 percent margin outward for a negative limit too: -5 becomes
  // -5.1.
  EXPECT_NEAR(hi, most + std::fabs(most) * 0.02, 1e-6);
  EXPECT_NEAR(lo, least - std::fabs(least) * 0.02, 1e-6);
}

TEST(Mike, FirstComputesWithTwiceItsDays) {
  CKData k = ToKData(Walk());
  CMIKE mike(&k);
  double wr = 0;
  EXPECT_FALSE(mike.CalculateMIKE(&wr, nullptr, nullptr, nullptr, nullptr, nullptr, 22));
  EXPECT_TRUE(mike.CalculateMIKE(&wr, nullptr, nullptr, nullptr, nullptr, nullptr, 23));
  EXPECT_FALSE(mike.PrepareCache(0, -1, FALSE));
}

TEST(Psy, RisingBarsGiveAHundredAndAlternatingOnesFifty) {
  CKData rising = ToKData(ClosesBars(Range(1, 13)));
  CPSY up(&rising);
  double v = 0;
  ASSERT_TRUE(up.Calculate(&v, 12, FALSE));
  EXPECT_DOUBLE_EQ(v, 100);
  EXPECT_FALSE(up.Calculate(&v, 11, FALSE));
  std::vector<double> zigzag;
  // The closes rise at the six odd bars of the twelve compared, so 6 * 100 / 12 gives 50.
  for (int i = 0; i < 13; ++i) zigzag.push_back(i % 2 == 0 ? 10 : 11);
  CKData alternating = ToKData(ClosesBars(zigzag));
  CPSY swing(&alternating);
  ASSERT_TRUE(swing.Calculate(&v, 12, FALSE));
  EXPECT_DOUBLE_EQ(v, 50);
  double lo = 1, hi = 1;
  EXPECT_TRUE(swing.GetMinMaxInfo(3, 2, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 100);
}

// A PSY line given bar by bar, for its signal rule.
class GivenPsy : public CPSY {
 public:
  GivenPsy(CKData* k, std::vector<double> line) : CPSY(k), line_(std::move(line)) {}
  using CPSY::Calculate;
  // Overriding this one overload would hide the others of CPSY, so the using line brings them
  // back.
  BOOL Calculate(double* pValue, int nIndex, BOOL) override {
    if (nIndex < 0 || nIndex >= static_cast<int>(line_.size())) return FALSE;
    *pValue = line_[nIndex];
    return TRUE;
  }

 private:
  std::vector<double> line_;
};

TEST(Psy, SignalsOnlyWhenTheLineTurnsInItsZone) {
  CKData k = ToKData(ClosesBars(Range(1, 6)));
  struct Case {
    double before, now;
    int signal;
    UINT code;
  };
  // A signal needs a value inside its zone that does not move further in: 25 to 29 gives one, 29
  // to 25 does not, and staying at 29 does. The limit 30 itself lies outside the zone.
  const Case cases[] = {
      {29, 25, 0, CTechnique::None}, {25, 29, 10, CTechnique::Oversold},    {30, 30, 0, CTechnique::None},
      {71, 75, 0, CTechnique::None}, {75, 71, -10, CTechnique::Overbought}, {29, 29, 10, CTechnique::Oversold},
  };
  for (const Case& c : cases) {
    GivenPsy psy(&k, {c.before, c.now});
    UINT code = 0;
    EXPECT_EQ(psy.GetSignal(1, &code), c.signal) << c.before << " then " << c.now;
    if (c.signal != 0) {
      EXPECT_EQ(code, c.code);
    }
  }
}

}  // namespace
