/*
 * Checks the oscillators against formulas written out over plain bars, then their edge cases and
 * signals on small made-up series. The functions at the top are the references; the table joins
 * them with factories, and some techniques appear twice to cover both the single line and the line
 * with its averages. Recursive lines need more care than window sums: their references must begin
 * at the same bar as the library, or the values would differ slightly. Tests that pass TRUE carry
 * the previous bar's outputs in the same variables, so their calls have to run bar by bar.
 */
#include "trend_lib/tech/tech_swing.h"

#include <gtest/gtest.h>

#include "tech_test_support.h"

namespace {

using namespace tech_test;

// K, D, J with the start rule: back from bar i while both weights are not below 0.001,
// K = D = 50 there, then every bar whose RSV computes.
Values Kdj(const Bars& b, int i, int jKind = 1) {
  const int n = 9;
  if (i + 1 < n) return std::nullopt;
  const auto rsv = [&b](int k, double* out) {
    if (k - 8 < 0) return false;
    // A window without any range counts as 100, which also avoids a division by zero.
    const double hh = Highest(b, k, 9), ll = Lowest(b, k, 9);
    *out = hh - ll < 1e-8 ? 100 : (b[k].close - ll) * 100 / (hh - ll);
    return true;
  };
  int s = i;
  // Both weights shrink by 2/3 a bar and pass below 0.001 after 18 steps, so bar 100 starts from
  // bar 82. Near the beginning of the series the walk back stops at bar 0 instead.
  for (double wk = 1, wd = 1; s > 0 && !(wk < 0.001 && wd < 0.001); --s) {
    wk *= 2.0 / 3;
    wd *= 2.0 / 3;
  }
  double k = 50, d = 50, r = 0;
  for (int t = s; t <= i; ++t) {
    // Bars 0 to 7 have no full window and leave K and D at 50, so an early start moves the first
    // smoothing to bar 8.
    if (!rsv(t, &r)) continue;
    k = (2 * k + r) / 3;
    d = (2 * d + k) / 3;
  }
  return std::vector<double>{k, d, jKind == 1 ? 3 * k - 2 * d : 3 * d - 2 * k};
}

Values Rsi(const Bars& b, int i, int n) {
  // Ten changes need eleven closes, so with n = 10 the first value comes at bar 10.
  if (i < n || i <= 0) return std::nullopt;
  double rise = 0, fall = 0;
  for (int k = i - n + 1; k <= i; ++k) {
    const double change = b[k].close - b[k - 1].close;
    if (change > 0)
      rise += change;
    else
      fall -= change;
  }
  // Plain sums over the window, with no smoothing. If no close moved, the result is 100.
  return One(rise + fall < 1e-8 ? 100 : rise * 100 / (rise + fall));
}

Values Mtm(const Bars& b, int i) {
  if (i < 10 || b[i - 10].close <= 0) return std::nullopt;
  // A ratio around 100: a close of 11 against 10 gives 110, where Roc gives 10.
  return One(b[i].close * 100 / b[i - 10].close);
}

Values Roc(const Bars& b, int i, int n = 10) {
  if (i < n || b[i - n].close <= 0 || b[i].close <= 0) return std::nullopt;
  return One((b[i].close - b[i - n].close) * 100 / b[i - n].close);
}

Values Dmi(const Bars& b, int i) {
  const int n = 7;
  const auto di = [&b](int k, double* up, double* down, double* dx) {
    // Each bar of the window is compared with the one before it, so the window may not begin at
    // bar 0; with 7 days the first value comes at bar 7.
    if (k - n + 1 < 1) return false;
    double sp = 0, sm = 0, tr = 0;
    for (int t = k - n + 1; t <= k; ++t) {
      // The two movements are summed independently: a bar with both a higher high and a lower low
      // adds to each.
      sp += std::max(0.0, b[t].high - b[t - 1].high);
      sm += std::max(0.0, b[t - 1].low - b[t].low);
      tr += std::max({std::fabs(b[t].close - b[t].low), std::fabs(b[t].high - b[t - 1].close),
                      std::fabs(b[t].low - b[t - 1].close)});
    }
    // Both sums are divisors below, the range for the two lines and the movement for their
    // difference.
    if (std::fabs(tr) < 1e-8 || std::fabs(sp + sm) < 1e-8) return false;
    *up = sp * 100 / tr;
    *down = sm * 100 / tr;
    *dx = std::fabs(*up - *down) * 100 / (*up + *down);
    return true;
  };
  double up = 0, down = 0, dx = 0;
  if (i < n || !di(i, &up, &down, &dx)) return std::nullopt;
  int s = i;
  // With a factor of 6/7 the weight drops below 0.001 after 45 steps, so bar 100 starts from bar
  // 55. Unlike K and D, the ADX starts from 0.
  for (double w = 1; s > 0 && !(w < 0.001); --s) w *= (n - 1.0) / n;
  double adx = 0, back = 0;
  bool hasBack = false;
  for (int t = s; t <= i; ++t) {
    double u = 0, d = 0, x = 0;
    if (!di(t, &u, &d, &x)) continue;
    adx = ((n - 1) * adx + x) / n;
    // The older ADX is picked up from this same run, not from a run of its own ending there. As no
    // bar before 7 has a value, ADXR can first appear at bar 14.
    if (t == i - n) {
      back = adx;
      hasBack = true;
    }
  }
  // Without the ADX of n bars back, ADXR is not written.
  return std::vector<double>{up, down, adx, hasBack ? (back + adx) / 2 : std::nan("")};
}

Values Cci(const Bars& b, int i) {
  if (i + 1 < 14) return std::nullopt;
  const auto tp = [&b](int k) { return (b[k].high + b[k].low + 2 * b[k].close) / 4; };
  double m = 0, d = 0;
  for (int k = i - 13; k <= i; ++k) m += tp(k) / 14;
  // The mean has to be complete before the deviations are taken, hence a second loop. For typical
  // prices 1 to 14 the mean is 7.5 and the deviation 3.5, and the last bar gives 6.5 / 0.0525,
  // about 123.8.
  for (int k = i - 13; k <= i; ++k) d += std::fabs(tp(k) - m) / 14;
  if (std::fabs(d) < 1e-8) return std::nullopt;
  return One((tp(i) - m) / (d * 0.015));
}

Values Cr(const Bars& b, int i) {
  if (i < 26) return std::nullopt;
  double up = 0, down = 0;
  for (int k = i - 25; k <= i; ++k) {
    // The middle price comes from the bar before, so 26 terms need 27 bars and the first value is
    // at bar 26.
    const double m = (b[k - 1].open + b[k - 1].high + b[k - 1].low + b[k - 1].close) / 4;
    up += std::max(0.0, b[k].high - m);
    down += std::max(0.0, m - b[k].low);
  }
  if (down < 1e-8) return std::nullopt;
  return One(up * 100 / down);
}

Values Osc(const Bars& b, int i, int n) {
  if (i + 1 < n || Mean(b, i, n) < 1e-8) return std::nullopt;
  return One(b[i].close / Mean(b, i, n));
}

Values Dpo(const Bars& b, int i) {
  if (i < 28) return std::nullopt;
  // The average ends 9 bars back and covers 20, so it reaches back to bar i - 28, which is bar 0
  // at the first value.
  return One(b[i].close - Mean(b, i - 9, 20));
}

Values Kst(const Bars& b, int i) {
  if (i < 24) return std::nullopt;
  double sum = 0;
  int weight = 1;
  for (int n : {9, 12, 18, 24}) {
    const Values r = Roc(b, i, n);
    if (!r) return std::nullopt;
    // The weights 1 to 4 go to the longer spans and add up to the divisor 10: rates of 1, 2, 3 and
    // 4 give 30 / 10 = 3.
    sum += weight++ * (*r)[0];
  }
  return One(sum / 10);
}

const ReferenceCase kSwingCases[] = {
    {"KDJ", Make<CKDJ>(), 3, 0, [](const Bars& b, int i) { return Kdj(b, i); }},
    {"R", Make<CR>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 20) return std::nullopt;
       const double hh = Highest(b, i, 20), ll = Lowest(b, i, 20);
       return One(hh - ll < 1e-8 ? 100 : (hh - b[i].close) * 100 / (hh - ll));
     }},
    {"RSI10", Make<CRSI>(), 1, 10, [](const Bars& b, int i) { return Rsi(b, i, 10); }},
    {"RSI20", Make<CRSI>(), 1, 20, [](const Bars& b, int i) { return Rsi(b, i, 20); }},
    {"BIAS", Make<CBIAS>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 10) return std::nullopt;
       const double m = Mean(b, i, 10);
       // An average that is not positive yields 0 here, whereas Osc gives no value.
       return One(m <= 1e-8 ? 0 : (b[i].close - m) * 100 / m);
     }},
    {"MTM", Make<CMTM>(), 1, 0, Mtm},
    {"MTMWithAverage", Make<CMTM>(), 2, 0, WithAverage(Mtm, 10)},
    {"DMI", Make<CDMI>(), 4, 0, Dmi},
    {"ROC", Make<CROC>(), 1, 0, [](const Bars& b, int i) { return Roc(b, i); }},
    {"CCI", Make<CCCI>(), 1, 0, Cci},
    {"CCIWithAverage", Make<CCCI>(), 2, 0, WithAverage(Cci, 10)},
    {"CV", Make<CCV>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       // Two windows of ten bars share bar i - 9, so 19 bars are enough and bar 18 is the first.
       if (i + 2 < 20) return std::nullopt;
       const auto range = [&b](int end) {
         double sum = 0;
         for (int k = end - 9; k <= end; ++k) sum += b[k].high - b[k].low;
         return sum / 10;
       };
       const double now = range(i), before = range(i - 9);
       if (std::fabs(before) < 1e-8) return std::nullopt;
       return One((now - before) * 100 / before);
     }},
    {"ARBR", Make<CARBR>(), 2, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 26) return std::nullopt;
       double au = 0, ad = 0, bu = 0, bd = 0;
       for (int k = i - 25; k <= i; ++k) {
         au += b[k].high - b[k].open;
         ad += b[k].open - b[k].low;
         // The second pair measures from the previous close, which can lie outside the bar, so
         // negative parts are cut to 0. The first pair measures from the bar's own open and needs
         // no cut.
         bu += std::max(0.0, b[k].high - b[k - 1].close);
         bd += std::max(0.0, b[k - 1].close - b[k].low);
       }
       if (ad < 1e-8 || bd < 1e-8) return std::nullopt;
       return std::vector<double>{au * 100 / ad, bu * 100 / bd};
     }},
    {"CR", Make<CCR>(), 1, 0, Cr},
    {"CRWithAverages", Make<CCR>(), 5, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 62 + 26) return std::nullopt;
       std::vector<double> taken;
       // Values are gathered newest first, and bars without one are passed over, so an average can
       // reach further back than its day count. Sixty-three are required: bar 87 can find 62 at
       // most, in bars 26 to 87, so the first answer comes no earlier than bar 88.
       for (int k = i; k >= 26 && taken.size() < 63; --k) {
         if (const Values v = Cr(b, k)) taken.push_back((*v)[0]);
       }
       if (taken.size() < 63) return std::nullopt;
       std::vector<double> out{Cr(b, i) ? (*Cr(b, i))[0] : 0};
       for (int n : {10, 20, 40, 62}) {
         double sum = 0;
         for (int k = 0; k < n; ++k) sum += taken[k];
         out.push_back(sum / n);
       }
       return out;
     }},
    {"OSC", Make<COSC>(), 1, 0, [](const Bars& b, int i) { return Osc(b, i, 10); }},
    {"UOS", Make<CUOS>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       const Values a = Osc(b, i, 7), c = Osc(b, i, 14), d = Osc(b, i, 28);
       if (!a || !c || !d) return std::nullopt;
       return One(((*a)[0] + (*c)[0] + (*d)[0]) / 3);
     }},
    {"MAOSC", Make<CMAOSC>(), 1, 0,
     [](const Bars& b, int i) -> Values { return i + 1 < 12 ? std::nullopt : One(Mean(b, i, 6) - Mean(b, i, 12)); }},
    {"BIAS36", Make<C36BIAS>(), 1, 0,
     [](const Bars& b, int i) -> Values { return i + 1 < 6 ? std::nullopt : One(Mean(b, i, 3) - Mean(b, i, 6)); }},
    {"DPO", Make<CDPO>(), 1, 0, Dpo},
    {"DPOWithAverage", Make<CDPO>(), 2, 0, WithAverage(Dpo, 6)},
    {"KST", Make<CKST>(), 1, 0, Kst},
};

class SwingReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(SwingReference, EveryBarOfTheWalkAgreesWithTheDefinition) { ExpectMatchesReference(GetParam(), Walk()); }

INSTANTIATE_TEST_SUITE_P(Swing, SwingReference, ::testing::ValuesIn(kSwingCases), PrintCase);

// Highs 10 + i, lows 8 + i and closes 9 + i: at bar 8 the RSV is (17 - 8) x 100 / 10 = 90.
CKData Stairs() {
  Bars bars;
  for (int i = 0; i < 12; ++i) bars.push_back({9.0 + i, 10.0 + i, 8.0 + i, 9.0 + i, 1000, 9000});
  return ToKData(bars);
}

TEST(Stochastic, TheFirstBarSmoothsItsRsvFromFifty) {
  CKData k = Stairs();
  CKDJ kdj(&k);
  double vk = 0, vd = 0, vj = 0;
  EXPECT_FALSE(kdj.Calculate(&vk, &vd, &vj, 7, FALSE));
  ASSERT_TRUE(kdj.Calculate(&vk, &vd, &vj, 8, FALSE));
  // From 50 and an RSV of 90, K is (100 + 90) / 3 = 63.3333 and D is (100 + 63.3333) / 3 =
  // 54.4444. J is then 190 - 108.8889, or with the second kind 163.3333 - 126.6667.
  EXPECT_NEAR(vk, 63.3333, 1e-4);
  EXPECT_NEAR(vd, 54.4444, 1e-4);
  EXPECT_NEAR(vj, 81.1111, 1e-4);
  CKDJ second(&k);
  second.m_nJKind = 2;
  ASSERT_TRUE(second.Calculate(&vk, &vd, &vj, 8, FALSE));
  EXPECT_NEAR(vj, 36.6667, 1e-4);
  // One step on from bar 8 gives what the start rule gives at bar 9.
  ASSERT_TRUE(second.Calculate(&vk, &vd, &vj, 9, TRUE));
  // At bar 9 the reference also smooths just bars 8 and 9 from 50, so the two agree down to
  // rounding.
  EXPECT_NEAR(vk, (*Kdj(FromKData(k), 9, 2))[0], 1e-9);
}

TEST(RelativeStrength, TenStepsEndingAtTheBar) {
  CKData k = ToKData(ClosesBars({10, 11, 10.5, 11.5, 12, 11, 11.5, 12.5, 12, 13, 12.5}));
  CRSI rsi(&k);
  double v = 0;
  EXPECT_FALSE(rsi.Calculate(&v, 9, 10, FALSE));
  ASSERT_TRUE(rsi.Calculate(&v, 10, 10, FALSE));
  // The rises add up to 5 and the falls to 2.5, and 500 / 7.5 is 66.6667.
  EXPECT_NEAR(v, 66.6667, 1e-4);
}

TEST(RelativeStrength, AnOversoldLineSignalsBeforeAnyCross) {
  std::vector<double> closes = Range(40, 30, -1);
  closes[25] = 16;  // one step up
  CKData k = ToKData(ClosesBars(closes));
  CRSI rsi(&k);
  UINT code = 0;
  EXPECT_EQ(rsi.GetSignal(29, &code), 10);
  EXPECT_EQ(code, CTechnique::Oversold);
  EXPECT_EQ(rsi.GetSignal(0, &code), 0);
}

TEST(Williams, EqualBarsGiveAHundred) {
  CKData k = ToKData(Bars(25, Bar{10, 10, 10, 10, 100, 1000}));
  CR r(&k);
  double v = 0;
  ASSERT_TRUE(r.Calculate(&v, 24, FALSE));
  EXPECT_EQ(v, 100);
}

TEST(Directional, FailsWithoutAnyRange) {
  double up = 0;
  CKData flat = ToKData(Bars(20, Bar{10, 10, 10, 10, 100, 1000}));
  CDMI still(&flat);
  // Bar 10 has enough bars behind it, so the refusal comes from the missing range and not from a
  // short series.
  EXPECT_FALSE(still.Calculate(&up, nullptr, nullptr, nullptr, 10, FALSE));
}

TEST(Directional, StepsCarryTheAdxAndTheAdxrOfItsDaysBack) {
  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CDMI dmi(&k);
  double v[4] = {};
  ASSERT_TRUE(dmi.Calculate(&v[0], &v[1], &v[2], &v[3], 100, FALSE));
  // Saved now because the steps below overwrite v; bar 100 lies exactly the 7 days before bar 107.
  double adx100 = v[2];
  for (int i = 101; i <= 107; ++i) ASSERT_TRUE(dmi.Calculate(&v[0], &v[1], &v[2], &v[3], i, TRUE));
  const Values scratch = Dmi(walk, 107);
  EXPECT_NEAR(v[2], (*scratch)[2], 0.05);  // the start rule leaves a thousandth of the weight out
  // The tight tolerance holds because this half comes from the stepped run's own ADX at bar 100,
  // not from a new start.
  EXPECT_NEAR(v[3], (adx100 + v[2]) / 2, 1e-12);
}

TEST(PopularityWillingness, OpensAtTheLowsFail) {
  Bars bars;
  for (int i = 0; i < 30; ++i) bars.push_back({10.0 + i, 12.0 + i, 10.0 + i, 11.0 + i, 1000, 11000});
  CKData k = ToKData(bars);
  CARBR arbr(&k);
  double ar = 0, br = 0;
  // Each open equals its low, so the sum that AR divides by is 0, although bar 29 has enough
  // history.
  EXPECT_FALSE(arbr.Calculate(&ar, &br, 29, FALSE));
}

// A CV line given bar by bar, for its signal rule.
class GivenCv : public CCV {
 public:
  GivenCv(CKData* k, std::vector<double> line) : CCV(k), line_(std::move(line)) {}
  using CCV::Calculate;
  // Replaces the computed line with the given one, so GetSignal can be tested on exact values. The
  // using declaration keeps the other overloads visible, which this override would otherwise hide.
  // A bar beyond the given line makes at() throw.
  BOOL Calculate(double* pValue, int nIndex, BOOL) override {
    *pValue = line_.at(static_cast<std::size_t>(nIndex));
    return TRUE;
  }

 private:
  std::vector<double> line_;
};

TEST(Volatility, TurnsBackInsideItsZone) {
  CKData k = ToKData(ClosesBars(Range(10, 3)));
  UINT code = 0;
  GivenCv down(&k, {-5, -7, -6});
  EXPECT_EQ(down.GetSignal(2, &code), 10);
  EXPECT_EQ(code, CTechnique::Oversold);
  GivenCv up(&k, {5, 7, 6});
  EXPECT_EQ(up.GetSignal(2, &code), -10);
  EXPECT_EQ(code, CTechnique::Overbought);
  // The turn from -7 to -6 is the same as in the first case, but the 5 before it lies on the other
  // side of zero, so no signal is given.
  GivenCv across(&k, {5, -7, -6});
  EXPECT_EQ(across.GetSignal(2, &code), 0);
}

TEST(Momentum, CalculatesWithTheDaysItWasGiven) {
  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CMTM source;
  source.m_nDays = 12;
  CMTM mtm(&k);
  // The days come over from source while the series stays k, although source has none.
  mtm.AttachParameters(source);
  EXPECT_EQ(mtm.GetKData(), &k);
  double v = 0;
  // Bar 11 has no bar 12 days back; with the default 10 days it would have computed.
  EXPECT_FALSE(mtm.Calculate(&v, 11, FALSE));
  ASSERT_TRUE(mtm.Calculate(&v, 50, FALSE));
  EXPECT_DOUBLE_EQ(v, walk[50].close * 100 / walk[38].close);
}

}  // namespace
