// Indicator drawing: every technique id reaches its drawer and draws its lines in its
// colours; the grid, the value scale and the titles; the special drawers' own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "chart_test_support.h"
#include "torviapi/context/kline_result.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/recording_dc.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

COLORREF Colour(int index) { return AfxGetProfile().GetColor(index); }

COLORREF ParseColour(const std::string& hex) {
  const unsigned v = std::stoul(hex, nullptr, 16);
  return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

// What the calls drew: the pens' colours of the LineTo and Ellipse calls, and the texts.
struct Drawn {
  std::set<COLORREF> line_colours;
  int lines = 0;
  int ellipses = 0;
  int frames = 0;
  std::vector<std::string> texts;
  std::vector<std::string> calls;
};

Drawn Read(const std::vector<std::string>& calls) {
  Drawn drawn;
  drawn.calls = calls;
  const std::regex pen(R"(SelectObject\(pen PS_\w+ \d+ #([0-9a-f]{6})\))");
  const std::regex text(R"(TextOut\((-?\d+),(-?\d+),'(.*)'\))");
  COLORREF current = CLR_INVALID;
  for (const std::string& call : calls) {
    std::smatch m;
    if (std::regex_search(call, m, pen)) current = ParseColour(m[1]);
    if (call.rfind("LineTo(", 0) == 0) {
      drawn.line_colours.insert(current);
      ++drawn.lines;
    }
    // A polyline counts its segments.
    if (call.rfind("Polyline(", 0) == 0) {
      drawn.line_colours.insert(current);
      for (size_t at = call.find("),("); at != std::string::npos; at = call.find("),(", at + 1)) ++drawn.lines;
    }
    if (call.rfind("Ellipse(", 0) == 0) {
      drawn.line_colours.insert(current);
      ++drawn.ellipses;
    }
    if (call.rfind("FrameRect(", 0) == 0) ++drawn.frames;
    if (std::regex_search(call, m, text)) drawn.texts.push_back(call);
  }
  return drawn;
}

class ChartIndicatorTest : public ChartTest {
 protected:
  ChartIndicatorTest() {
    ShowDays(u"HSIF4", 300);
    Send(WM_CHART_PRICE_FORMAT, 2, 0);
    graph().SetVisibleRange(-1, -1, -1);
    graph().CalcVisibleRange();
    dc_ = win32::CreateRecordingDCForTesting(700, 300);
    cdc_.Attach(dc_);
  }
  ~ChartIndicatorTest() override {
    cdc_.Detach();
    DeleteDC(dc_);
  }

  Drawn DrawId(UINT id, CRect rect = CRect(0, 0, 600, 200), BOOL title = FALSE) {
    win32::ClearRecordedGdiCallsForTesting(dc_);
    if (id <= STT_CW) {
      // The overlay's range joined to the bars', as when the profile lists it.
      double min = 0, max = 0, low = 0, high = 0;
      EXPECT_TRUE(graph().GetKLineMinMax(graph().GetFirst(), graph().GetLast(), &min, &max));
      std::unique_ptr<CTechnique> tech(CTechnique::CreateTechnique(id, &graph().GetShownKData()));
      if (tech && tech->GetMinMaxInfo(graph().GetFirst(), graph().GetLast(), &low, &high)) {
        min = std::min(min, low);
        max = std::max(max, high);
      }
      graph().DrawKLineTech(&cdc_, id, rect, title, min, max);
    } else {
      graph().DrawTechById(&cdc_, id, rect, CRect(rect.right, rect.top, rect.right + 80, rect.bottom), title);
    }
    return Read(win32::RecordedGdiCallTextsForTesting(dc_));
  }

  HDC dc_;
  CDC cdc_;
};

TEST_F(ChartIndicatorTest, EveryTechniqueIdDrawsItsLinesInItsColours) {
  // The line colours (profile indexes) of each id's drawer; MIKE draws a table, DJ nothing
  // for a stock of neither Shanghai nor Shenzhen. The server's bars carry no amount, so P/V
  // has no values, and without a share count HSL is flat: their grids alone.
  const std::map<UINT, std::vector<int>> expected = {
      {1, {26, 27, 28}},
      {2, {26}},
      {3, {20, 17, 18}},
      {4, {}},
      {5, {26}},
      {6, {}},
      {8, {17, 18, 26, 27}},
      {9, {}},
      {10, {26}},
      {11, {26, 27}},
      {12, {26, 27}},
      {13, {26, 27}},
      {14, {26}},
      {15, {26, 27}},
      {16, {26}},
      {17, {26, 27, 28}},
      {18, {26}},
      {19, {17, 18, 26, 27}},
      {20, {26}},
      {21, {26, 27}},
      {22, {26}},
      {23, {26}},
      {24, {26}},
      {25, {26}},
      {26, {26, 27, 28}},
      {27, {26}},
      {28, {26, 27}},
      {29, {26}},
      {30, {26, 27}},
      {31, {26, 27, 28, 29}},
      {32, {26, 27}},
      {33, {26, 27}},
      {34, {17, 18}},
      {35, {26, 27}},
      {36, {26, 27, 28, 29, 30}},
      {37, {26, 27}},
      {38, {26, 27}},
      {39, {26, 27}},
      {40, {26}},
      {41, {26, 27}},
      {42, {26, 27}},
      {43, {26}},
      {44, {26}},
      {45, {26, 27}},
      {46, {26, 27}},
      {47, {26, 27, 28, 29}},
      {48, {26}},
      {49, {26}},
      {50, {26, 27}},
      {51, {26, 27}},
      {52, {}},
      {53, {26, 27}},
  };
  for (const auto& [id, indexes] : expected) {
    std::set<COLORREF> colours;
    for (int index : indexes) colours.insert(Colour(index));
    const Drawn drawn = DrawId(id);
    // A drawer's own grid is dashed grey; only the lines count.
    std::set<COLORREF> lines = drawn.line_colours;
    lines.erase(RGB(128, 128, 128));
    EXPECT_EQ(lines, colours) << "technique " << id;
    if (!indexes.empty()) EXPECT_GT(drawn.lines + drawn.ellipses, 20) << "technique " << id;
  }
  EXPECT_GT(DrawId(STT_SAR).ellipses, 20) << "SAR draws dots";
  EXPECT_EQ(DrawId(STT_MIKE).frames, 1 + 12) << "the panel's frame and MIKE's table";
}

TEST_F(ChartIndicatorTest, UserTechniquesDrawThePluginsLines) {
  const UINT users = CTechUser::GetTechUserCount();
  ASSERT_GT(users, 0u);
  for (UINT id = 10000; id < 10000 + users; ++id) {
    CTechUser probe;
    ASSERT_TRUE(probe.SetTechUserID(static_cast<int>(id)));
    const UINT n = probe.GetLineCount();
    std::set<COLORREF> colours;
    for (UINT k = 0; k < n && n <= 5; ++k) colours.insert(Colour(26 + static_cast<int>(k)));
    Drawn drawn = DrawId(id);
    drawn.line_colours.erase(RGB(128, 128, 128));
    EXPECT_EQ(drawn.line_colours, colours) << id;
  }
  EXPECT_EQ(DrawId(10000 + users).lines, 0) << "beyond the plug-in's techniques nothing is drawn";
}

TEST_F(ChartIndicatorTest, TheGridAndTheScaleStandOnTheirLines) {
  win32::ClearRecordedGdiCallsForTesting(dc_);
  EXPECT_TRUE(graph().DrawTechGrid(&cdc_, 0, 0, 600, 117, 17, 5));
  EXPECT_TRUE(graph().DrawTechScale(&cdc_, CRect(600, 0, 680, 117), 17, 5, -0.01, 0.09, FALSE, TRUE, 2));
  std::vector<std::string> lines, labels;
  for (const std::string& call : win32::RecordedGdiCallTextsForTesting(dc_)) {
    if (call.rfind("MoveToEx(", 0) == 0) lines.push_back(call);
    if (call.rfind("TextOut(", 0) == 0) labels.push_back(call);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"MoveToEx(0,17)", "MoveToEx(0,37)", "MoveToEx(0,57)", "MoveToEx(0,77)",
                                             "MoveToEx(0,97)"}));
  // 7 pixels above the lines at 80, 60, 40 and 20 below the strip, and the top one; none
  // at the bottom edge.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"TextOut(603,90,'0.01')", "TextOut(603,70,'0.03')", "TextOut(603,50,'0.05')",
                                      "TextOut(603,30,'0.07')", "TextOut(603,10,'0.09')"}));
  EXPECT_FALSE(graph().DrawTechGrid(&cdc_, 0, 0, 600, 17, 17, 5)) << "a panel as tall as the strip draws nothing";
  EXPECT_FALSE(graph().DrawTechScale(&cdc_, CRect(600, 0, 680, 17), 17, 5, 0, 1, FALSE, TRUE, 2));
  // No negative zero: -0.004 shows as 0.00, -0.006 as -0.01.
  win32::ClearRecordedGdiCallsForTesting(dc_);
  graph().DrawTechScale(&cdc_, CRect(600, 0, 680, 117), 17, 1, -0.004, -0.006, FALSE, TRUE, 2);
  graph().DrawTechScale(&cdc_, CRect(600, 0, 680, 117), 17, 1, -0.006, -0.004, FALSE, TRUE, 2);
  const std::vector<std::string> calls = win32::RecordedGdiCallTextsForTesting(dc_);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut(603,10,'-0.01')"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut(603,10,'0.00')"), calls.end());
}

TEST_F(ChartIndicatorTest, ALineLeavingThePlotLeavesAGapFromTheLastPointDrawn) {
  // PSY moves in steps of a twelfth of 100: a range of 10 either side of its first visible
  // value holds its neighbours and leaves the values further off outside the plot.
  CTechnique& psy = graph().GetTechParameters().psy;
  double first = 0;
  ASSERT_TRUE(psy.Calculate(&first, graph().GetFirst(), FALSE));
  const COLORREF colour = Colour(26);
  win32::ClearRecordedGdiCallsForTesting(dc_);
  graph().DrawTechLines(&cdc_, CRect(0, 0, 600, 200), FALSE, first - 10, first + 10, STT_PSY, &psy,
                        &graph().GetShownKData(), 1, &colour, nullptr);
  std::vector<std::vector<CPoint>> runs;
  const std::regex point(R"(\((-?\d+),(-?\d+)\))");
  for (const std::string& call : win32::RecordedGdiCallTextsForTesting(dc_)) {
    if (call.rfind("Polyline(", 0) != 0) continue;
    runs.emplace_back();
    for (auto it = std::sregex_iterator(call.begin(), call.end(), point); it != std::sregex_iterator(); ++it) {
      runs.back().emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    }
  }
  ASSERT_GE(runs.size(), 2u) << "the line has gaps";
  for (size_t r = 1; r < runs.size(); ++r) {
    // The next segment starts from the last point drawn, at the x of the bar before.
    EXPECT_EQ(runs[r].front().y, runs[r - 1].back().y) << r;
    EXPECT_GT(runs[r].front().x, runs[r - 1].back().x) << r;
    for (const CPoint& p : runs[r]) EXPECT_TRUE(p.y >= 17 && p.y <= 200) << p.y;
  }
}

TEST_F(ChartIndicatorTest, TitlesShowTheValuesThatFitAndFollowTheProfile) {
  // KDJ has three lines: on 300 pixels the slots end at 170 and 270, not at 370.
  const Drawn kdj = DrawId(STT_KDJ, CRect(0, 0, 300, 200), TRUE);
  std::vector<std::string> values;
  for (const std::string& text : kdj.texts) {
    if (text.find("'K ") != std::string::npos || text.find("'D ") != std::string::npos ||
        text.find("'J ") != std::string::npos) {
      values.push_back(text.substr(0, text.find(',', 8)));
    }
  }
  EXPECT_EQ(values, (std::vector<std::string>{"TextOut(70", "TextOut(170"}));
  EXPECT_EQ(kdj.lines, 5) << "title mode draws the grid and no curves";

  CTechParameters& profile = AfxGetProfile().GetTechParameters();
  const CTechDayArray saved = profile.ma.m_adwMADays;
  profile.ma.m_adwMADays.Assign({7});
  const Drawn ma = DrawId(STT_MA, CRect(0, 0, 600, 200), TRUE);
  profile.ma.m_adwMADays = saved;
  ASSERT_FALSE(ma.texts.empty());
  EXPECT_NE(ma.texts.back().find("'7MA "), std::string::npos) << ma.texts.back();
}

TEST_F(ChartIndicatorTest, SpecialDrawersKeepTheirOwnRules) {
  // MACD on a narrow panel: the name, no values, still the histogram and lines.
  const Drawn narrow = DrawId(STT_MACD, CRect(0, 0, 250, 200), TRUE);
  EXPECT_EQ(std::count_if(narrow.texts.begin(), narrow.texts.end(),
                          [](const std::string& t) { return t.find("EMA(") != std::string::npos; }),
            0);
  EXPECT_GT(narrow.lines, 20);
  const Drawn wide = DrawId(STT_MACD, CRect(0, 0, 600, 200), TRUE);
  EXPECT_EQ(std::count_if(wide.texts.begin(), wide.texts.end(),
                          [](const std::string& t) { return t.find("'EMA(12) EMA(26) DIF ") != std::string::npos; }),
            1);
  // VOLUME: grey bars once, two averages in 26 and 27.
  const Drawn volume = DrawId(STT_VOLUME);
  const std::regex bar(R"(ETO_OPAQUE,\[(\d+),\d+,(\d+),)");
  int bars = 0;
  for (const std::string& call : volume.calls) {
    std::smatch m;
    bars += std::regex_search(call, m, bar) && std::stoi(m[2]) - std::stoi(m[1]) == 5;
  }
  EXPECT_EQ(bars, 100) << "one grey bar a visible bar, drawn in the first pass only";
  EXPECT_EQ(volume.line_colours, (std::set<COLORREF>{RGB(128, 128, 128), Colour(26), Colour(27)}));
  // MIKE at 120 x 60: columns of 35 and rows of 18, cut at the panel's edge.
  win32::ClearRecordedGdiCallsForTesting(dc_);
  graph().DrawTechMIKE(&cdc_, CRect(0, 0, 120, 60), CRect(), FALSE);
  std::vector<std::string> frames;
  for (const std::string& call : win32::RecordedGdiCallTextsForTesting(dc_)) {
    if (call.rfind("FrameRect(", 0) == 0) frames.push_back(call.substr(0, call.find(']') + 1));
  }
  // Column 4 lies wholly outside and is not drawn; the third column and row 3 are cut.
  EXPECT_EQ(frames, (std::vector<std::string>{
                        "FrameRect([35,18,71,37]", "FrameRect([70,18,106,37]", "FrameRect([105,18,120,37]",
                        "FrameRect([35,36,71,55]", "FrameRect([35,54,71,60]", "FrameRect([70,36,106,55]",
                        "FrameRect([105,36,120,55]", "FrameRect([70,54,106,60]", "FrameRect([105,54,120,60]"}));
  // DJ of a stock of neither Shanghai nor Shenzhen: the title without an index code.
  const Drawn dj = DrawId(STT_DJ, CRect(0, 0, 600, 200), TRUE);
  ASSERT_EQ(dj.texts.size(), 1u);
  EXPECT_NE(dj.texts[0].find("'DJ    '"), std::string::npos) << dj.texts[0];
}

TEST_F(ChartIndicatorTest, AUserTechniqueIsCachedPerKType) {
  ASSERT_GT(CTechUser::GetTechUserCount(), 0u);
  DrawId(10000);
  Send(WM_COMMAND, 12339);
  feed_.Answer(feed_.sent.size() - 1, Result(7, "HSIF4", Walk(At(2020, 1, 2), 300, 86400)));
  graph().SetVisibleRange(-1, -1, -1);
  graph().CalcVisibleRange();
  DrawId(10000);
  Send(WM_COMMAND, 12338);
  feed_.Answer(feed_.sent.size() - 1, Result(7, "HSIF4", Walk(At(2020, 1, 2), 300, 86400)));
  graph().SetVisibleRange(-1, -1, -1);
  graph().CalcVisibleRange();
  DrawId(10000);
  EXPECT_EQ(graph().GetUserTechCacheSize(), 3u);
}

}  // namespace
}  // namespace chart_testing
