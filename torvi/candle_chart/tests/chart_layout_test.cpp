// Layout and K-line drawing: the regions, the visible range and the bar slots, the candles'
// colours and widths, the price range, the time axis and the empty-chart notice, read from
// the calls a frame makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "torviapi/context/kline_result.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"
#include "win32/input.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

// The calls of one frame.
std::vector<std::string> Frame(CStockGraph& graph) {
  // The trace records while it is in scope, so it opens before DrawAll and is read before it ends.
  // Handing DrawAll the chart's own memory DC composes the frame without copying it to the host.
  win32::ScopedGdiTraceForTesting trace;
  graph.DrawAll(&graph.GetMemDC());
  return trace.call_texts();
}

// Counts calls, not occurrences: a call that holds the part twice still counts once.
int CountContaining(const std::vector<std::string>& calls, const std::string& part) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const std::string& c) { return c.find(part) != std::string::npos; }));
}

// The quotes around the text make this a match of the whole drawn string: looking for 99.99 does
// not find '199.99'.
bool HasText(const std::vector<std::string>& calls, const std::string& text) {
  return CountContaining(calls, "'" + text + "'") > 0;
}

class ChartLayoutTest : public ChartTest {
 protected:
  // Answers the request that SetSymbol has just caused, which is the last one in the feed. The
  // chart must ask first: with nothing sent, size() - 1 wraps to a huge index and Answer fails the
  // test. The bars go in as a day reply (type 7), and the price format follows them.
  void ShowBars(const std::vector<_RVK_KLineData>& bars, int decimals = 2) {
    SetSymbol(u"HSIF4", CKData::ktypeDay);
    feed_.Answer(feed_.sent.size() - 1, Result(7, "HSIF4", bars));
    Send(WM_CHART_PRICE_FORMAT, decimals, 0);
  }
};

// Without panes the 500 pixels split 350 to 150 between the main panel and the volume strip. With
// panes the height goes by fifths: one pane gives 300, 100 and 100, two give 200, 100, 100 and
// 100. A new pane pushes the first one up, from 300 to 200.
TEST_F(ChartLayoutTest, TheMainPanelPanesAndVolumeStripShareTheChartArea) {
  EXPECT_EQ(graph().GetChartRect(), CRect(0, 0, 600, 500));
  EXPECT_EQ(graph().GetMainRect().Height(), 350);
  EXPECT_EQ(graph().GetVolumeRect(), CRect(0, 350, 600, 500));
  Send(WM_COMMAND, 12342);
  EXPECT_EQ(graph().GetMainRect().Height(), 300);
  EXPECT_EQ(graph().GetPaneRect(0), CRect(0, 300, 600, 400));
  Send(WM_COMMAND, 12343);
  EXPECT_EQ(graph().GetMainRect().Height(), 200);
  EXPECT_EQ(graph().GetPaneRect(0), CRect(0, 200, 600, 300));
  EXPECT_EQ(graph().GetPaneRect(1), CRect(0, 300, 600, 400));
  EXPECT_EQ(graph().GetVolumeRect(), CRect(0, 400, 600, 500));
  // The K column reaches 20 pixels below the chart area, so it takes in the strip of the time
  // axis.
  EXPECT_EQ(graph().GetKColumn(), CRect(0, 0, 600, 520));
}

TEST_F(ChartLayoutTest, StepSixShowsTheLastHundredBarsAndAZoomKeepsTheCursorInPlace) {
  ShowBars(Walk(At(2020, 1, 2), 300, 86400));
  // Three times -1 drops the range and the cursor, so CalcVisibleRange has to choose anew: 600 / 6
  // = 100 slots, filled with the newest of the 300 bars, 200 to 299.
  graph().SetVisibleRange(-1, -1, -1);
  ASSERT_TRUE(graph().CalcVisibleRange());
  EXPECT_EQ(graph().GetFirst(), 200);
  EXPECT_EQ(graph().GetLast(), 299);
  graph().SetVisibleRange(200, 299, 209);
  // At step 7 only 600 / 7 = 85 whole slots fit. The cursor was 9 bars in, and 9 * 85 / 100 cuts
  // to 7, so the range has to start at 202 and end at 286.
  graph().SetStep(7);
  ASSERT_TRUE(graph().CalcVisibleRange());
  EXPECT_EQ(graph().GetLast() - graph().GetFirst() + 1, 85);
  EXPECT_EQ(graph().GetCursor(), 209);
  // The 10th of 100 stays about a tenth in: the 8th of 85.
  EXPECT_EQ(graph().GetCursor() - graph().GetFirst(), 7);
}

TEST_F(ChartLayoutTest, BodiesWidenWithTheStepAndStepThreeHasNoSlot) {
  ShowBars(Walk(At(2020, 1, 2), 50, 86400));
  struct Case {
    int step;
    int width;
  };
  // The body widths are odd, so a body has a middle pixel. Step 3 stands last with width 0: it
  // still gets a visible range, but GetBarRect answers false.
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{4, 3}, Case{5, 3}, Case{6, 5}, Case{7, 5}, Case{9, 7}, Case{10, 7},
                        Case{13, 11}, Case{15, 11}, Case{3, 0}}) {
    graph().SetStep(c.step);
    graph().SetVisibleRange(-1, -1, -1);
    ASSERT_TRUE(graph().CalcVisibleRange()) << c.step;
    CStockGraph::BarGeometry g;
    // The geometry is read only when GetBarRect answers true; for step 3 it holds nothing to
    // compare.
    const bool has = graph().GetBarRect(graph().GetFirst(), &g);
    EXPECT_EQ(has, c.width > 0) << c.step;
    if (has) {
      EXPECT_EQ(g.bodyRight - g.bodyLeft, c.width) << c.step;
      EXPECT_EQ(g.slot.Width(), c.step) << c.step;
      // The right edge is exclusive: a body of width 5 that starts at x covers x to x + 4, and its
      // centre is x + 2.
      EXPECT_EQ(g.centre, g.bodyLeft + c.width / 2) << c.step;
    }
  }
  // Steps without bodies of their own, and those out of range, lead back to 6 rather than to a
  // neighbour. The ends of the scale stay where they are: 15 going up, 1 going down.
  for (int step : {3, 8, 11, 12, 14, 0, 16}) EXPECT_EQ(CStockGraph::NextBarStep(step, TRUE), 6) << step;
  EXPECT_EQ(CStockGraph::NextBarStep(15, TRUE), 15);
  EXPECT_EQ(CStockGraph::NextBarStep(1, FALSE), 1);
}

TEST_F(ChartLayoutTest, RisingFallingAndProjectedCandlesTakeTheirColours) {
  // Bar takes the open, then the close: 100 to 104 rises and is expected in green, 104 to 101
  // falls and is expected in red.
  ShowBars({Bar(At(2026, 12, 1), 100, 104, 105, 99, 10), Bar(At(2026, 12, 2), 104, 101, 106, 100, 10)});
  // A projected bar after the last real one: Shift+Right on the last bar.
  win32::ClickForTesting(host(), POINT{650, 10});
  win32::KeyDownForTesting(VK_SHIFT);
  win32::PumpUntilIdleForTesting();
  // The cursor has to stand on the last real bar while Shift is down; only then does the step to
  // the right append a bar, which makes the size 3.
  graph().MoveCursorTo(graph().GetShownKData().GetSize() - 1, FALSE, FALSE);
  graph().CursorRight(FALSE);
  win32::KeyUpForTesting(VK_SHIFT);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(graph().GetShownKData().GetSize(), 3);
  // Opened after the clicks and keys have been pumped, so that repaints they caused are not
  // counted among the candles.
  win32::ScopedGdiTraceForTesting trace;
  graph().DrawAll(&graph().GetMemDC());
  // The bodies: five pixels wide at step 6, inside the main panel, in the fill's colour.
  const std::regex body(R"(ETO_OPAQUE,\[(\d+),(\d+),(\d+),(\d+)\])");
  std::vector<COLORREF> colours;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    std::smatch m;
    // Width 5 leaves out wicks and wider fills, and a bottom edge of at most 350 leaves out the
    // volume bars, whose strip starts there. An ETO_OPAQUE fill takes the DC's background colour,
    // hence bk_color below.
    if (std::regex_search(call.call, m, body) && std::stoi(m[3]) - std::stoi(m[1]) == 5 && std::stoi(m[4]) <= 350) {
      colours.push_back(call.bk_color);
    }
  }
  EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(0, 255, 0), RGB(255, 0, 0), AfxGetProfile().GetColor(21)}));
}

// With open, close, high and low all at 100 the price range has no height to scale by. At two
// decimals the unit is 0.01, so the scale runs from 99.99 to 100.01.
TEST_F(ChartLayoutTest, AFlatRangeIsWidenedByOneUnitOfTheLastDecimal) {
  std::vector<_RVK_KLineData> flat;
  for (int i = 0; i < 30; ++i) flat.push_back(Bar(At(2026, 11, 1) + i * 86400, 100, 100, 100, 100, 10));
  ShowBars(flat, 2);
  const std::vector<std::string> calls = Frame(graph());
  EXPECT_TRUE(HasText(calls, "100.01"));
  EXPECT_TRUE(HasText(calls, "99.99"));
}

TEST_F(ChartLayoutTest, MinuteLabelsShowTheDayOnceAndKeepFifteenPixelsApart) {
  SetSymbol(u"HSIF4", CKData::ktypeMin1);
  std::vector<_RVK_KLineData> bars = Walk(At(2026, 12, 11, 15, 0), 30, 60);
  // The 30 bars of the first day and these 70 make 100, which just fill the 600 pixels at step 6.
  // So the first bar is in view, and the change of day falls within the frame.
  const std::vector<_RVK_KLineData> monday = Walk(At(2026, 12, 14, 9, 15), 70, 60);
  bars.insert(bars.end(), monday.begin(), monday.end());
  feed_.Answer(feed_.sent.size() - 1, Result(1, "HSIF4", bars));
  const std::vector<std::string> calls = Frame(graph());
  EXPECT_TRUE(HasText(calls, "12-11 15:00")) << "the first bar";
  EXPECT_EQ(CountContaining(calls, "'14 09:"), 1) << "the first label of a new day";
  EXPECT_GT(CountContaining(calls, ",506,'09:"), 1) << "later labels of that day";
  // One bar is 6 pixels wide, so a label at 15:01 would start 6 pixels after the one at 15:00.
  EXPECT_FALSE(HasText(calls, "15:01")) << "too close to the one before";
  std::vector<int> xs;
  // Time labels are told from other texts by their height, 506, just below the chart area's 500,
  // and by the two digits they begin with.
  const std::regex label(R"(TextOut\((\d+),506,'\d\d)");
  for (const std::string& call : calls) {
    std::smatch m;
    if (std::regex_search(call, m, label)) xs.push_back(std::stoi(m[1]));
  }
  // The loop compares neighbours and would pass on an empty list, so enough labels are demanded
  // first.
  ASSERT_GE(xs.size(), 3u);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i] - xs[i - 1], 15) << i;
}

// Keeps the order of the calls, so comparing the result with a list checks count, order and
// arguments at once.
std::vector<std::string> Containing(const std::vector<std::string>& calls, const std::string& part) {
  std::vector<std::string> found;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
               [&](const std::string& c) { return c.find(part) != std::string::npos; });
  return found;
}

// A frame is composed in the memory DC with one copy of each stretch of the background (the
// panels each copy their own, which tile the chart) and only the strips outside the chart
// filled. Asked for in the memory DC, it is not copied onto itself; into the host's client
// area, it is copied once.
TEST_F(ChartLayoutTest, AFrameCopiesEachBackgroundOnceAndItselfOnlyToTheHost) {
  const std::vector<std::string> chart_background{"BitBlt(0,0,600,500,SRCCOPY)"};
  EXPECT_EQ(Containing(Frame(graph()), "BitBlt("), chart_background) << "no symbol yet";
  // Both panes are opened before the bars are shown, so the chart area falls into four panels, and
  // the heights copied below, 200 and three times 100, add up to its 500.
  Send(WM_COMMAND, 12342);
  Send(WM_COMMAND, 12343);
  ShowBars(Walk(At(2020, 1, 2), 300, 86400));
  const std::vector<std::string> calls = Frame(graph());
  EXPECT_EQ(Containing(calls, "BitBlt("),
            (std::vector<std::string>{"BitBlt(0,0,600,200,SRCCOPY)", "BitBlt(0,200,600,100,SRCCOPY)",
                                      "BitBlt(0,300,600,100,SRCCOPY)", "BitBlt(0,400,600,100,SRCCOPY)"}));
  EXPECT_EQ(CountContaining(calls, "[0,0,680,520]"), 0) << "the whole client filled";
  EXPECT_EQ(CountContaining(calls, "[600,0,680,500]"), 1) << "the scale's strip";

  // Frame's own trace ended with its scope, so this one holds only the calls of the frame drawn
  // for the host. A null DC selects the host's client area, copied whole at 680 x 520.
  win32::ScopedGdiTraceForTesting trace;
  graph().DrawAll(nullptr);
  EXPECT_EQ(CountContaining(trace.call_texts(), "BitBlt(0,0,680,520,SRCCOPY)"), 1);
}

TEST_F(ChartLayoutTest, AChartWithoutBarsSaysSo) {
  SetSymbol(u"HSIF4", CKData::ktypeDay);
  // The request is answered, but with no bars: the notice is tested for an empty reply, not for
  // one still awaited.
  feed_.Answer(0, Result(7, "HSIF4", {}));
  const std::vector<std::string> calls = Frame(graph());
  // The pattern ends in the closing quote, so the notice must end with these words; what stands
  // before them is left open.
  EXPECT_EQ(CountContaining(calls, " - no data'"), 1);
  EXPECT_EQ(CountContaining(calls, "TextOut(20,20,"), 1);
  EXPECT_EQ(Containing(calls, "BitBlt("), std::vector<std::string>{"BitBlt(0,0,600,500,SRCCOPY)"})
      << "the chart's background, once";
}

}  // namespace
}  // namespace chart_testing
