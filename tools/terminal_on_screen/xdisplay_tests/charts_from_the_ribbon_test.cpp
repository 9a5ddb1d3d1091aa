// The chart and depth panes the ribbon opens, as a person uses them (charts_from_the_ribbon.h),
// signed on as trader02, in English and simplified Chinese. The person works from a thread of
// their own while the UI thread sits in the terminal's loops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "charts_from_the_ribbon.h"

namespace torvi_xdisplay_test {
namespace {

// "5 Min K-Line": chart type 3.
constexpr UINT kFiveMinuteLine = 30548;
constexpr int kFiveMinutes = 3;

class ChartsFromTheRibbonTest : public ChartPanesFromTheRibbon, public ::testing::WithParamInterface<int> {
 protected:
  ChartsFromTheRibbonTest() : ChartPanesFromTheRibbon(GetParam(), "ribbon_") {}
};

TEST_P(ChartsFromTheRibbonTest, EachPaneTakesItsSymbolFromThePersonAndShowsTheBrokersData) {
  RunSession([this] {
    const std::vector<std::pair<const char*, std::function<void()>>> panes = {
        {"Ticker View", [this] { TickChart(); }},
        {"KChart", [this] { KChart(kFiveMinuteLine, kFiveMinutes, "kchart_5_min"); }},
        {"Advanced KChart", [this] { AdvancedKChart(); }},
        {"Long Price Depth", [this] { LongDepth(); }},
        {"Advanced Price Depth", [this] { AdvancedDepth(); }},
    };
    for (const auto& [what, open] : panes) {
      SCOPED_TRACE(what);
      open();
      if (::testing::Test::HasFailure()) break;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, ChartsFromTheRibbonTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
