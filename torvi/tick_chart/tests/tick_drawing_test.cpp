// The tick chart's layout, time window, ranges and frame, read from the calls a frame makes.
#include <gtest/gtest.h>

#include <regex>

#include "config_store/config_data.h"
#include "tick_test_support.h"
#include "win32/ui_test_hooks.h"

namespace tick_testing {
namespace {

using namespace tick_chart;

// The texts a frame drew with DrawText inside the band right of the plot, top to bottom.
std::vector<std::string> ScaleLabels(const std::vector<std::string>& calls, int left) {
  // Labels stay in the order the frame drew them, with no sorting, so a test can tell the scales
  // apart by position.
  std::vector<std::string> labels;
  // The groups capture the text and the rectangle's left and top. The signs are optional because a
  // rectangle may begin outside the client area.
  const std::regex draw(R"(DrawText\('([^']*)',\[(-?\d+),(-?\d+),)");
  for (const std::string& call : calls) {
    std::smatch m;
    if (std::regex_search(call, m, draw) && std::stoi(m[2]) == left) labels.push_back(m[1]);
  }
  return labels;
}

class TickDrawingTest : public TickChartTest {};

// Level 2 gives 400 / 4 = 100 seconds and level 3 gives 400 / 5 = 80. The client of 555 leaves a
// plot 500 wide, so the span grows to 500 / 5 = 100: a resize changes the seconds shown, not their
// width.
TEST_F(TickDrawingTest, TheLayoutSplitsThePlotAndTheSpanFollowsThePixelsASecond) {
  EXPECT_EQ(chart().GetPlotRect(), CRect(0, 0, 400, 300));
  EXPECT_EQ(chart().GetPricePane(), CRect(0, 5, 400, 215));
  EXPECT_EQ(chart().GetVolumePane(), CRect(0, 215, 400, 300));
  EXPECT_EQ(chart().GetSpan(), 100) << "400 pixels at zoom level 2, 4 a second";
  chart().StepZoom(+1);
  EXPECT_EQ(chart().GetZoomLevel(), 3);
  EXPECT_EQ(chart().GetSpan(), 80);
  Resize(CSize(555, 324));
  EXPECT_FLOAT_EQ(chart().GetPixelsPerSecond(), 5);
  EXPECT_EQ(chart().GetSpan(), 100) << "a resize keeps 5 pixels a second";
}

TEST_F(TickDrawingTest, ThePriceScaleRunsElevenCutLabelsOverThePaddedRange) {
  // Two decimals are set before the ticks, and the expected range is one hundredth wider than the
  // prices at either end.
  Send(WM_TICK_SET_DECIMALS, 2);
  AddTick(kNow, 100.00, 5);
  AddTick(kNow + 1, 100.50, 5);
  EXPECT_DOUBLE_EQ(chart().GetPriceLow(), 99.99);
  EXPECT_DOUBLE_EQ(chart().GetPriceHigh(), 100.51);
  // The labels start 2 pixels right of the plot, whose right edge is 400.
  const std::vector<std::string> labels = ScaleLabels(Frame(), 402);
  // The price scale's eleven from the bottom, then the volume scale's three and the last price.
  ASSERT_EQ(labels.size(), 15u);
  EXPECT_EQ(labels.back(), "100.50");
  const std::vector<std::string> prices(labels.begin(), labels.begin() + 11);
  // The eleven labels stand (100.51 - 99.99) / 10 = 0.052 apart. Digits beyond the decimals are
  // cut, not rounded: 100.146 shows as 100.14, and a lowest value a hair under 99.99 shows as
  // 99.98.
  EXPECT_EQ(prices, (std::vector<std::string>{"99.98", "100.04", "100.09", "100.14", "100.19", "100.25", "100.30",
                                              "100.35", "100.40", "100.45", "100.51"}));
}

TEST_F(TickDrawingTest, TheFirstTickSetsTheVolumeAxisWithAThirdOfHeadroom) {
  // The expected axis is the next multiple of 4 above four thirds of the volume: 10 gives 13.3 and
  // so 16, while 3000 gives exactly 4000 and so 4004. A volume of 0 still gets an axis of 4, so
  // there is a height to divide by.
  struct Case {
    double volume;
    double axis;
  } cases[] = {{10, 16}, {2, 4}, {0, 4}, {3000, 4004}};
  int n = 0;
  for (const Case& c : cases) {
    // The symbol alternates because only a different one clears the stored ticks. With the same
    // symbol twice, the next tick would not be a first tick.
    Send(WM_TICK_SET_SYMBOL, reinterpret_cast<WPARAM>(n++ % 2 ? "HSIF4" : "MHIF4"));
    AddTick(kNow, 100, c.volume);
    EXPECT_DOUBLE_EQ(chart().GetVolumeAxisMax(), c.axis) << c.volume;
  }
  // This tick has a second of its own, so its 6000 is not merged with the 3000 before it.
  AddTick(kNow + 1, 100, 6000);
  EXPECT_DOUBLE_EQ(chart().GetVolumeAxisMax(), 8004) << "a larger volume widens the axis";
  AddTick(kNow + 2, 100, 10);
  EXPECT_DOUBLE_EQ(chart().GetVolumeAxisMax(), 8004) << "a smaller one leaves it";
}

TEST_F(TickDrawingTest, TheNewestBarIsWhiteUnlessItLiesRightOfThePane) {
  AddTick(kNow, 100, 10);
  AddTick(kNow + 30, 101, 10);
  // Bars stand on the volume pane's bottom, 300; volume 10 of the axis's 16 reaches 53 of its 85 pixels.
  auto bars = [&](COLORREF colour) { return CountContaining(Fills(colour), ",300]"); };
  // At 4 pixels a second the newest second fills columns 396 to 400. The tick 30 seconds older
  // starts 120 pixels further left, at 276.
  EXPECT_EQ(Fills(RGB(255, 255, 255)), (std::vector<std::string>{"[396,247,400,300]"})) << "the newest bar";
  EXPECT_EQ(Fills(RGB(139, 137, 137)), (std::vector<std::string>{"[276,247,396,300]"}))
      << "the older bar reaches to the newer one";
  // A pan of 100 pixels to the right shows 25 seconds earlier: the newest tick leaves the pane.
  Send(WM_TICK_PAN_TOOL, 1);
  // No move comes between press and release, so the shift is taken from the release point alone.
  win32::MouseDownForTesting(host(), POINT{100, 100});
  win32::MouseUpForTesting(host(), POINT{200, 100});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetWindowEnd(), kNow + 30 - 25);
  // The newest tick now lies at 396 + 100 = 496, beyond the pane. Counting by the bottom edge
  // keeps other fills of the same colour out of the result.
  EXPECT_EQ(bars(RGB(255, 255, 255)), 0) << "the bar after an off-pane tick is not white";
  EXPECT_EQ(bars(RGB(139, 137, 137)), 1);
}

TEST_F(TickDrawingTest, FractionDisplayDrawsTheNumeratorSmallerBesideTheWholePart) {
  CConfigData::GetInstance()->SetPriceShowType(1);
  Send(WM_TICK_SET_DECIMALS, 2);
  AddTick(kNow, 25312.5, 3);
  const std::vector<std::string> calls = Frame();
  // The setting lives in a singleton, so it goes back before the first assertion that could leave
  // the test early. Otherwise later tests would draw fractions too.
  CConfigData::GetInstance()->SetPriceShowType(0);
  // At two decimals 25312.5 splits into 25312 and 50/100, drawn by two separate calls.
  const std::regex whole(R"(TextOut\((-?\d+),(-?\d+),'25312'\))");
  const std::regex part(R"(TextOut\((-?\d+),(-?\d+),'50/100'\))");
  int wx = 0, wy = 0, px = 0, py = 0;
  for (const std::string& call : calls) {
    std::smatch m;
    // Each match overwrites the one before, so the last one drawn is kept. A whole part that is
    // never found leaves 0, which the assertion below catches.
    if (std::regex_search(call, m, whole)) wx = std::stoi(m[1]), wy = std::stoi(m[2]);
    if (std::regex_search(call, m, part)) px = std::stoi(m[1]), py = std::stoi(m[2]);
  }
  ASSERT_GT(wx, 0) << "the last price's box";
  EXPECT_EQ(px - wx, 25);
  EXPECT_EQ(py - wy, 4);
}

TEST_F(TickDrawingTest, AZoomBoxIsCappedAtThirtyTwoPixelsASecond) {
  AddTick(kNow, 100, 1);
  // Four steps from level 2 reach 6, where 400 pixels at 8 a second show 50 seconds.
  for (int i = 0; i < 4; ++i) chart().StepZoom(+1);
  ASSERT_EQ(chart().GetZoomLevel(), 6);
  ASSERT_EQ(chart().GetSpan(), 50);
  chart().Draw(&chart().GetMemDC(), nullptr);  // the window start follows the span
  Send(WM_TICK_ZOOM_BOX_TOOL, 1);
  win32::MouseDownForTesting(host(), POINT{150, 100});
  win32::MouseMoveForTesting(host(), POINT{200, 120});
  // The box is now 101 pixels wide, one more than the width that does nothing. It holds 12 whole
  // seconds at 8 pixels each. Spread over 400 pixels they would take 33 each, so the limit of 32
  // applies and the span is 400 / 32, cut to 12.
  win32::MouseMoveForTesting(host(), POINT{251, 120});
  win32::MouseUpForTesting(host(), POINT{251, 120});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetZoomLevel(), 7);
  EXPECT_FLOAT_EQ(chart().GetPixelsPerSecond(), 32);
  EXPECT_EQ(chart().GetSpan(), 12);
  chart().StepZoom(+1);
  EXPECT_EQ(chart().GetZoomLevel(), 7) << "no step in beyond 7";
  // A first tick at level 7 keeps its pixels a second.
  Send(WM_TICK_SET_SYMBOL, reinterpret_cast<WPARAM>("HSIF4"));
  AddTick(kNow, 100, 1);
  EXPECT_EQ(chart().GetSpan(), 12);
  EXPECT_EQ(chart().GetWindowStart(), kNow - 12);
  // Stepping out of level 7 returns to the fixed 8 pixels a second of level 6.
  chart().StepZoom(-1);
  EXPECT_EQ(chart().GetZoomLevel(), 6);
  EXPECT_FLOAT_EQ(chart().GetPixelsPerSecond(), 8);
}

TEST_F(TickDrawingTest, AZoomBoxOfAHundredPixelsOnlyDisappears) {
  AddTick(kNow, 100, 1);
  Send(WM_TICK_ZOOM_BOX_TOOL, 1);
  // From 150 to 250 is exactly 100 pixels, the widest box that still leaves the level and the span
  // alone.
  win32::MouseDownForTesting(host(), POINT{150, 100});
  win32::MouseMoveForTesting(host(), POINT{250, 120});
  win32::MouseUpForTesting(host(), POINT{250, 120});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetZoomLevel(), 2);
  EXPECT_EQ(chart().GetSpan(), 100);
}

TEST_F(TickDrawingTest, ATickOfTimeZeroLiesFarLeftAndIsDrawnWithoutFault) {
  AddTick(0, 100, 5);
  AddTick(1, 101, 5);
  // The probe needs only its time, since the horizontal position does not depend on price or
  // volume.
  CTickerData tick;
  tick.m_tTime = 1;
  // The window stays near the clock, so the tick lies a huge distance to the left. A position that
  // overflowed and wrapped to the right would fail here.
  EXPECT_LT(chart().TickX(tick, chart().GetPricePane()), -1000000);
  EXPECT_GT(CountContaining(Frame(), "LineTo"), 0);
  EXPECT_EQ(Fills(RGB(255, 255, 255)).size(), 1u) << "the newest bar, cut at the pane's left";
  EXPECT_EQ(Fills(RGB(255, 255, 255))[0].substr(0, 3), "[0,");
}

class NarrowTickChartTest : public TickChartTest {
 protected:
  // The price scale takes 55 of the 56 columns, which leaves a plot one pixel wide.
  NarrowTickChartTest() : TickChartTest(CSize(56, 60)) {}
};

TEST_F(NarrowTickChartTest, APlotNarrowerThanASecondsPixelsDrawsAndPans) {
  EXPECT_EQ(chart().GetPlotRect().Width(), 1);
  // One pixel at 4 a second is less than a second, but the span stays at 1, so it never becomes a
  // zero divisor.
  EXPECT_EQ(chart().GetSpan(), 1);
  for (int i = 0; i < 5; ++i) AddTick(kNow + i, 100 + i, 1 + i);
  EXPECT_GT(CountContaining(Frame(), "LineTo"), 0);
  Send(WM_TICK_PAN_TOOL, 1);
  win32::MouseDownForTesting(host(), POINT{0, 20});
  win32::MouseMoveForTesting(host(), POINT{40, 20});
  // The release at 40 is outside the one-pixel plot and still counts. At 4 pixels a second the
  // shift would be 10 seconds; here each pixel moves the window by one, so it is 40.
  win32::MouseUpForTesting(host(), POINT{40, 20});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetWindowEnd(), kNow + 4 - 40) << "a pan step of at least a second a pixel";
}

}  // namespace
}  // namespace tick_testing
