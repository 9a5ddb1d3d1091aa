/*
 * Volume-based techniques are compared bar by bar with reference formulas that recompute each bar
 * from the raw series. Recursive lines such as the volume indexes and the on-balance volume are
 * rebuilt from bar 0 on every call, so the references carry no state between bars and can be
 * called in any order. After the table, small series with chosen volumes pin down starting values,
 * zero volumes, window edges and a signal threshold.
 */
#include "trend_lib/tech/tech_energy.h"

#include <gtest/gtest.h>

#include "tech_test_support.h"

namespace {

using namespace tech_test;

// The negative (onFall) or positive volume index and its 25-day average from bar 0.
Reference VolumeIndex(bool onFall) {
  return [onFall](const Bars& b, int i) -> Values {
    if (i + 1 < 25) return std::nullopt;
    // Both lines start at 100 on bar 0. The average is updated on every bar, also when the index
    // stays put, so it keeps closing in on the index.
    double index = 100, ma = 100;
    for (int k = 1; k <= i; ++k) {
      const bool moved = onFall ? b[k - 1].volume > b[k].volume : b[k].volume > b[k - 1].volume;
      // The volume decides whether the bar counts, the closes by how much. Closes near zero are
      // left out because the earlier one is a divisor.
      if (moved && b[k].close > 1e-8 && b[k - 1].close > 1e-8) index *= b[k].close / b[k - 1].close;
      ma = 2.0 / 26 * index + 24.0 / 26 * ma;
    }
    return std::vector<double>{index, ma};
  };
}

double Obv(const Bars& b, int i) {
  double obv = b[0].volume;
  for (int k = 1; k <= i; ++k) {
    if (b[k].close > b[k - 1].close) obv += b[k].volume;
    if (b[k].close < b[k - 1].close) obv -= b[k].volume;
  }
  return obv;
}

Values Vroc(const Bars& b, int i) {
  if (i < 10 || b[i - 10].volume <= 0 || b[i].volume <= 0) return std::nullopt;
  return One((b[i].volume - b[i - 10].volume) * 100 / b[i - 10].volume);
}

Values Emv(const Bars& b, int i) {
  // The oldest of the 14 bars, i - 13, still reads the bar before it, so bar 14 is the first with
  // a value.
  if (i < 14) return std::nullopt;
  double sum = 0;
  for (int k = i - 13; k <= i; ++k) {
    // Volume is the divisor, and one zero in the window fails the whole bar instead of being
    // skipped.
    if (b[k].volume == 0) return std::nullopt;
    sum += ((b[k].high + b[k].low) / 2 - (b[k - 1].high + b[k - 1].low) / 2) * (b[k].high - b[k].low) / b[k].volume;
  }
  return One(sum / 14);
}

Values VolumeMacd(const Bars& b, int i) {
  if (i + 1 < 26) return std::nullopt;
  int s = i;
  // Steps back until a starting value would weigh less than 0.001 in both averages, or bar 0 is
  // reached. The slower factor 25/27 decides: it needs 90 steps, so from bar 90 on the averages
  // start 90 bars back. Another start would shift the results slightly.
  for (double p1 = 1, p2 = 1; s > 0 && !(p1 < 0.001 && p2 < 0.001); --s) {
    p1 *= 11.0 / 13;
    p2 *= 25.0 / 27;
  }
  double e1 = b[s].volume, e2 = e1, dif = 0, dea = 0;
  for (int k = s + 1; k <= i; ++k) {
    e1 = 11.0 / 13 * e1 + 2.0 / 13 * b[k].volume;
    e2 = 25.0 / 27 * e2 + 2.0 / 27 * b[k].volume;
    dif = e1 - e2;
    dea = 0.8 * dea + 0.2 * dif;
  }
  return std::vector<double>{e1, e2, dif, dea};
}

const ReferenceCase kEnergyCases[] = {
    {"VOLUME5", Make<CVOLUME>(), 1, 5,
     [](const Bars& b, int i) -> Values { return i + 1 < 5 ? std::nullopt : One(Mean(b, i, 5, &Bar::volume)); }},
    {"NVI", Make<CNVI>(), 2, 0, VolumeIndex(true)},
    {"PVI", Make<CPVI>(), 2, 0, VolumeIndex(false)},
    {"VR", Make<CVR>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 12) return std::nullopt;
       double up = 0, down = 0, all = 0;
       for (int k = i - 11; k <= i; ++k) {
         if (b[k].close > b[k - 1].close) up += b[k].volume;
         if (b[k].close < b[k - 1].close) down += b[k].volume;
         all += b[k].volume;
       }
       // Half of the window's whole volume goes to both sides, so the divisor is zero only when
       // the window has no volume. Equal rising and falling volume gives 100, and a window of
       // rising bars alone gives 1.5 / 0.5 * 100 = 300.
       return One((up + all / 2) * 100 / (down + all / 2));
     }},
    {"VROC", Make<CVROC>(), 1, 0, Vroc},
    {"VROCWithAverage", Make<CVROC>(), 2, 0, WithAverage(Vroc, 10)},
    {"OBV", Make<COBV>(), 1, 0, [](const Bars& b, int i) { return One(Obv(b, i)); }},
    {"MOBV", Make<CMOBV>(), 3, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 26) return std::nullopt;
       double ma1 = 0, ma2 = 0;
       // The averages are taken over the running totals, and Obv starts from bar 0 for each k. A
       // total begun inside the window would differ by a constant.
       for (int k = i - 11; k <= i; ++k) ma1 += Obv(b, k) / 12;
       for (int k = i - 25; k <= i; ++k) ma2 += Obv(b, k) / 26;
       return std::vector<double>{Obv(b, i), ma1, ma2};
     }},
    {"MFI", Make<CMFI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 10) return std::nullopt;
       double positive = 0, negative = 0;
       for (int k = i - 9; k <= i; ++k) {
         const double tp = (b[k].high + b[k].low + b[k].close) / 3;
         const double before = (b[k - 1].high + b[k - 1].low + b[k - 1].close) / 3;
         // A bar whose typical price equals the one before adds to neither flow, so it is missing
         // from the divisor too.
         if (tp > before) positive += b[k].volume * tp;
         if (tp < before) negative += b[k].volume * tp;
       }
       return One(positive * 100 / (positive + negative));
     }},
    {"VMACD", Make<CVMACD>(), 4, 0, VolumeMacd},
    {"WVAD", Make<CWVAD>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 24) return std::nullopt;
       double sum = 0;
       for (int k = i - 23; k <= i; ++k) {
         // A bar without a range adds nothing but still uses up one of the 24 places.
         if (b[k].high > b[k].low) sum += (b[k].close - b[k].open) * b[k].volume / (b[k].high - b[k].low);
       }
       return One(sum);
     }},
    {"EMV", Make<CEMV>(), 1, 0, Emv},
    {"EMVWithAverage", Make<CEMV>(), 2, 0, WithAverage(Emv, 9)},
    {"VRSI", Make<CVRSI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 10) return std::nullopt;
       double up = 0, down = 0;
       int ups = 0, downs = 0;
       for (int k = i - 9; k <= i; ++k) {
         // An unchanged close counts as a rise here, unlike in Obv and VR, where it counts for
         // neither side.
         if (b[k].close >= b[k - 1].close) {
           up += b[k].volume;
           ++ups;
         } else {
           down += b[k].volume;
           ++downs;
         }
       }
       // These are averages per rising and per falling bar, not sums. The count is tested first
       // because a window may have no bar of one kind. Without falling volume the next line
       // returns 100 instead of dividing by zero.
       const double au = ups ? up / ups : up, ad = downs ? down / downs : down;
       return One(ad < 1e-8 ? 100 : 100 - 100 / (au / ad + 1));
     }},
    {"NVRSI", Make<CNVRSI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i < 10) return std::nullopt;
       double rising = 0, all = 0;
       for (int k = i - 9; k <= i; ++k) {
         if (b[k].volume > b[k - 1].volume) rising += b[k].volume;
         all += b[k].volume;
       }
       return One(rising * 100 / all);
     }},
    {"AD", Make<CAD>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       if (i + 1 < 8) return std::nullopt;
       double sum = 0;
       for (int k = i - 7; k <= i; ++k) {
         const double r = b[k].high - b[k].low;
         // The factor runs from 1 for a close at the high to -1 for a close at the low.
         if (r > 1e-8) sum += ((b[k].close - b[k].low) - (b[k].high - b[k].close)) * b[k].volume / r;
       }
       return One(sum);
     }},
    {"CI", Make<CCI>(), 1, 0,
     [](const Bars& b, int i) -> Values {
       const double r = b[i].high - b[i].low;
       // With a single bar there is nothing to fall back on, so a missing range means no value,
       // where AD and WVAD skip such a bar.
       if (r < 1e-8) return std::nullopt;
       return One((b[i].close - b[i].open) / r * b[i].volume);
     }},
};

class EnergyReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(EnergyReference, EveryBarOfTheWalkAgreesWithTheDefinition) { ExpectMatchesReference(GetParam(), Walk()); }

INSTANTIATE_TEST_SUITE_P(Energy, EnergyReference, ::testing::ValuesIn(kEnergyCases), PrintCase);

// The volumes must be at least as many as the closes, since they are read by the index of the bar.
CKData WithVolumes(const std::vector<double>& closes, const std::vector<double>& volumes) {
  Bars bars = ClosesBars(closes);
  for (std::size_t i = 0; i < bars.size(); ++i) bars[i].volume = volumes[i];
  return ToKData(bars);
}

TEST(Volume, RangeFromZeroToAboveTheHighestVolume) {
  CKData none = WithVolumes({10, 11, 12}, {0, 0, 0});
  CVOLUME volume(&none);
  double lo = 1, hi = 0;
  ASSERT_TRUE(volume.GetMinMaxInfo(0, 2, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 3);
  CKData some = WithVolumes({10, 11, 12}, {200, 5000, 10});
  // The same object goes on with another series, so the new maximum must come from the new bars:
  // 5000 + 1.
  volume.SetKData(&some);
  ASSERT_TRUE(volume.GetMinMaxInfo(0, 2, &lo, &hi));
  EXPECT_EQ(hi, 5001);
}

TEST(VolumeIndex, StaysAtAHundredWhileTheVolumeNeverFalls) {
  CKData k = WithVolumes(Range(10, 30), Range(100, 30, 10));
  CNVI nvi(&k);
  double index = 0, ma = 0;
  ASSERT_TRUE(nvi.Calculate(&index, &ma, 29, FALSE));
  EXPECT_DOUBLE_EQ(index, 100);
  EXPECT_DOUBLE_EQ(ma, 100);
  // Bar 23 has 24 bars up to it, one fewer than the 25 needed.
  EXPECT_FALSE(nvi.Calculate(&index, &ma, 23, FALSE));
}

TEST(OnBalanceVolume, StartsAtTheFirstVolumeAndEqualPricesAddNothing) {
  CKData k = WithVolumes({10, 10, 11}, {300, 500, 700});
  COBV obv(&k);
  double v = 0;
  ASSERT_TRUE(obv.Calculate(&v, 0, FALSE));
  EXPECT_EQ(v, 300);
  ASSERT_TRUE(obv.Calculate(&v, 1, TRUE));
  EXPECT_EQ(v, 300);
  ASSERT_TRUE(obv.Calculate(&v, 2, TRUE));
  // Bar 1 closes level and leaves 300 as it is; bar 2 rises and adds 700.
  EXPECT_EQ(v, 1000);
}

TEST(EaseOfMovement, AZeroVolumeInTheWindowFails) {
  std::vector<double> volumes(20, 1000);
  volumes[3] = 0;
  CKData k = WithVolumes(Range(10, 20), volumes);
  CEMV emv(&k);
  double v = 0;
  // The window of bar 15 covers bars 2 to 15 and so holds the zero at bar 3. That of bar 19 starts
  // at bar 6.
  EXPECT_FALSE(emv.Calculate(&v, 15, FALSE));
  EXPECT_TRUE(emv.Calculate(&v, 19, FALSE));
  CEMV defaults;
  EXPECT_TRUE(defaults.IsValidParameters());
  EXPECT_EQ(defaults.m_nDays, 14);
  EXPECT_EQ(defaults.m_nMADays, 9);
}

TEST(VolumeStrength, OnlyRisingBarsGiveAHundredAndConstantVolumeNothingNew) {
  CKData k = ToKData(ClosesBars(Range(10, 12)));
  CVRSI vrsi(&k);
  CNVRSI nvrsi(&k);
  // Starting from -1 shows that the 0 expected from CNVRSI was really written.
  double v = -1;
  ASSERT_TRUE(vrsi.Calculate(&v, 11, FALSE));
  EXPECT_EQ(v, 100);
  ASSERT_TRUE(nvrsi.Calculate(&v, 11, FALSE));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(nvrsi.Calculate(&v, 9, FALSE));
}

// Two-day money flow: bar 1's typical price 1 rises (flow 1 x v1), bar 2's 0.5 falls
// (flow 0.5 x v2).
TEST(MoneyFlow, TwentyIsOversoldButTwentyAndAHalfIsNot) {
  struct Case {
    float v1, v2;
    double mfi;
    int signal;
  };
  // Both cases have a total flow of 200. The first has 40 rising and 160 falling, so 20; the
  // second has 41 and 159, so 20.5. The limit of 20 itself still counts as oversold.
  for (const Case& c : {Case{40, 320, 20, 10}, Case{41, 318, 20.5, 0}}) {
    // The first bar lies outside the two-day window and is there so that bar 1 has a lower price
    // to rise from.
    CKData k = trend_test::Days({trend_test::DayBar(20240102, 0.8f, 0.8f, 0.8f, 0.8f, 100),
                                 trend_test::DayBar(20240103, 1, 1, 1, 1, c.v1),
                                 trend_test::DayBar(20240104, 0.5f, 0.5f, 0.5f, 0.5f, c.v2)});
    CMFI mfi(&k);
    mfi.m_nDays = 2;
    double v = 0;
    ASSERT_TRUE(mfi.Calculate(&v, 2, FALSE));
    EXPECT_DOUBLE_EQ(v, c.mfi);
    UINT code = 0;
    EXPECT_EQ(mfi.GetSignal(2, &code), c.signal) << c.mfi;
    if (c.signal != 0) {
      EXPECT_EQ(code, CTechnique::BullTrend);
    }
  }
}

}  // namespace
