/*
 * The remaining techniques are compared with reference formulas over the shared walk, then tried
 * on short series built for their edge cases. Swing is shared: the ASI reference sums its results,
 * and a later test uses it to show which bars drop out when one bar loses its body. A reference
 * returns std::nullopt where the history is too short or a divisor would vanish, and several tests
 * below check those same failures directly.
 */
#include "trend_lib/tech/tech_other.h"

#include <gtest/gtest.h>

#include "tech_test_support.h"

namespace {

using namespace tech_test;

Values Pcnt(const Bars& b, int i) {
  if (i <= 0 || b[i - 1].close <= 0 || b[i].close <= 0) return std::nullopt;
  return One((b[i].close - b[i - 1].close) * 100 / b[i - 1].close);
}

Values Hlc(const Bars& b, int i) {
  if (i + 1 < 12) return std::nullopt;
  double sum = 0;
  for (int k = i - 11; k <= i; ++k) sum += (b[k].high + b[k].low + 2 * b[k].close) / 4;
  return One(sum / 12);
}

// The swing index of bar k, or nothing for a bar that does not count.
std::optional<double> Swing(const Bars& b, int k) {
  const Bar& x = b[k];
  const Bar& p = b[k - 1];
  const double a = std::fabs(x.high - p.close), c = std::fabs(x.low - p.close), h = std::fabs(x.high - p.low);
  const double d = p.close - p.open, e = x.close - x.open;
  // Each of these four values is a divisor in at least one formula below, so a bar where one of
  // them is near zero is left out rather than given a huge value.
  if (a < 1e-8 || c < 1e-8 || std::fabs(d) < 1e-8 || std::fabs(e) < 1e-8) return std::nullopt;
  double r = 0;
  if (a >= c && a >= h)
    r = a + 1 / (2 * c) + 1 / (4 * std::fabs(d));
  else if (c >= a && c >= h)
    r = c + 1 / (2 * a) + 1 / (4 * std::fabs(d));
  else
    r = h + 1 / (4 * std::fabs(d));
  return ((x.close - p.close) + 1 / (2 * e) + d) * std::max(a, c) * 50 / (3 * r);
}

const ReferenceCase kOtherCases[] = {
    {"REI", Make<CREI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       // The oldest bar in the sum is i - 7 and it looks back eight more, so bar 15 is the first
       // with enough history.
       if (i < 15) return std::nullopt;
       double num = 0, den = 0;
       for (int k = i - 7; k <= i; ++k) {
         const bool f1 = !(b[k - 2].high < b[k - 7].close && b[k - 2].high < b[k - 8].close &&
                           b[k].high < b[k - 5].low && b[k].high < b[k - 6].low);
         const bool f2 = !(b[k - 2].low > b[k - 7].close && b[k - 2].low > b[k - 8].close && b[k].low > b[k - 5].high &&
                           b[k].low > b[k - 6].high);
         // The flags act as 0 or 1: a bar failing either condition adds nothing here, yet its
         // movement still counts in the divisor. That pulls the result towards 0 and keeps it
         // between -1 and 1.
         num += ((b[k].high - b[k - 2].high) + (b[k].low - b[k - 2].low)) * f1 * f2;
         den += std::fabs(b[k].high - b[k - 2].high) + std::fabs(b[k].low - b[k - 2].low);
       }
       if (std::fabs(den) < 1e-8) return std::nullopt;
       return One(num / den);
     }},
    {"DMKI", Make<CDMKI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 13) return std::nullopt;
       double u = 0, w = 0;
       for (int k = i - 12; k <= i; ++k) {
         if (b[k].high > b[k - 1].high) u += b[k].high - b[k - 1].high;
         if (b[k].low < b[k - 1].low) w += b[k - 1].low - b[k].low;
       }
       // When no high rose and no low fell in the 13 bars, both sums are 0 and there is no ratio
       // to give.
       if (std::fabs(u + w) < 1e-8) return std::nullopt;
       return One(u / (u + w));
     }},
    {"PCNT", Make<CPCNT>(), 1, 0, Pcnt},
    {"PCNTWithAverage", Make<CPCNT>(), 2, 0, WithAverage(Pcnt, 6)},
    {"HLC", Make<CHLC>(), 1, 0, Hlc},
    {"HLCWithAverage", Make<CHLC>(), 2, 0, WithAverage(Hlc, 6)},
    {"CDP", Make<CCDP>(), 4, 0,
     [](const Bars& b, int i) -> Values {
       if (i <= 0) return std::nullopt;
       const Bar& p = b[i - 1];
       const double cdp = (p.high + p.low + 2 * p.close) / 4;
       // The order is the one in which Calculate takes its outputs: ah, nh, al, nl.
       return std::vector<double>{cdp + (p.high - p.low), 2 * cdp - p.low, cdp - (p.high - p.low), 2 * cdp - p.high};
     }},
    {"ASI", Make<CASI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 6) return std::nullopt;
       double sum = 0;
       int taken = 0;
       // Goes back as far as needed to find six bars that count, so the window can be longer than
       // six bars. It stops at bar 1, the last that has a bar before it.
       for (int k = i; k >= 1 && taken < 6; --k) {
         if (const auto si = Swing(b, k)) {
           sum += *si;
           ++taken;
         }
       }
       if (taken < 6) return std::nullopt;
       return One(sum);
     }},
    {"ATR", Make<CATR>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       // The oldest of the 14 bars also reads the bar before it, so 15 bars are needed.
       if (i < 14) return std::nullopt;
       double sum = 0;
       for (int k = i - 13; k <= i; ++k) {
         sum += std::max({std::fabs(b[k - 1].close - b[k - 1].low), std::fabs(b[k - 1].close - b[k].high),
                          std::fabs(b[k].high - b[k].low)});
       }
       return One(sum / 14);
     }},
};

class OtherReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(OtherReference, EveryBarOfTheWalkAgreesWithTheDefinition) { ExpectMatchesReference(GetParam(), Walk()); }

INSTANTIATE_TEST_SUITE_P(Other, OtherReference, ::testing::ValuesIn(kOtherCases), PrintCase);

TEST(DeMarker, UnchangedHighsAndLowsFail) {
  // All 20 bars are the same, so neither highs nor lows move, although bar 15 has enough history.
  CKData k = ToKData(Bars(20, Bar{10, 11, 9, 10, 100, 1000}));
  CDMKI dmki(&k);
  double v = 0;
  EXPECT_FALSE(dmki.Calculate(&v, 15, FALSE));
}

TEST(PercentChange, NeedsTheBarBefore) {
  CKData k = ToKData(ClosesBars({10, 11}));
  CPCNT pcnt(&k);
  double v = 0;
  EXPECT_FALSE(pcnt.Calculate(&v, 0, FALSE));
  ASSERT_TRUE(pcnt.Calculate(&v, 1, FALSE));
  EXPECT_DOUBLE_EQ(v, 10);
}

TEST(Contrarian, LevelsFromTheBarBefore) {
  CKData k =
      trend_test::Days({trend_test::DayBar(20240102, 9, 12, 8, 10), trend_test::DayBar(20240103, 10, 11, 9, 10)});
  CCDP cdp(&k);
  double ah = 0, nh = 0, al = 0, nl = 0;
  EXPECT_FALSE(cdp.Calculate(&ah, &nh, &al, &nl, 0, FALSE));
  ASSERT_TRUE(cdp.Calculate(&ah, &nh, &al, &nl, 1, FALSE));
  // The bar before has high 12, low 8 and close 10, so the middle is (12 + 8 + 20) / 4 = 10 and
  // the range 4. That gives 10 + 4 = 14, 20 - 8 = 12, 10 - 4 = 6 and 20 - 12 = 8.
  EXPECT_EQ(ah, 14);
  EXPECT_EQ(nh, 12);
  EXPECT_EQ(al, 6);
  EXPECT_EQ(nl, 8);
}

TEST(AccumulationSwing, ABarWithNoBodyDoesNotCount) {
  // Bars that differ only in bar 27's close, which the second series puts at its open.
  Bars bars = Walk();
  bars.resize(40);
  Bars doji = bars;
  doji[27].close = doji[27].open;
  CKData plainData = ToKData(bars), dojiData = ToKData(doji);
  CASI plain(&plainData), withDoji(&dojiData);
  double a = 0, b = 0;
  ASSERT_TRUE(plain.Calculate(&a, 30, FALSE));
  ASSERT_TRUE(withDoji.Calculate(&b, 30, FALSE));
  // Bar 27 has no body and bar 28 follows a bar with none, so the second sum reaches back to
  // bar 23.
  ASSERT_TRUE(Swing(bars, 27).has_value());
  // Swing refuses bar 27 because its own body is zero, and bar 28 because the body of the bar
  // before is.
  EXPECT_FALSE(Swing(doji, 27).has_value());
  EXPECT_FALSE(Swing(doji, 28).has_value());
  double expected = 0;
  for (int k : {30, 29, 26, 25, 24, 23}) expected += Swing(doji, k).value();
  EXPECT_NEAR(b, expected, 1e-9);
  // Makes sure that the changed close matters at bar 30, so that the match above is not one the
  // unchanged series would give too.
  EXPECT_NE(a, b);
}

TEST(Amplitude, NoSignalWithoutThreeHundredAndSixtyBarsOfRange) {
  CKData k = ToKData(Walk());
  CHLC hlc(&k);
  UINT code = 0;
  // The assertion stops at the first bar with a signal and prints its index.
  for (int i = 0; i < 378; ++i) ASSERT_EQ(hlc.GetSignal(i, &code), 0) << i;
}

}  // namespace
