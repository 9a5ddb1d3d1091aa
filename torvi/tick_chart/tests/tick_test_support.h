// What the tick chart's tests share: a shown host window with a registered chart, the
// exchange clock held still, ticks sent as the quote board sends them, and one frame's calls.

#ifndef TORVI_TICK_CHART_TESTS_TICK_TEST_SUPPORT_H_
#define TORVI_TICK_CHART_TESTS_TICK_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "kit_testing/ui_test_host.h"
#include "layout/ui_module.h"
#include "tchart.h"
#include "testsupport/temp_folder_for_testing.h"
#include "tick_chart/tick_chart_module.h"

namespace tick_testing {

// The exchange clock of every test: 2026-12-14 02:30:00 UTC.
constexpr long long kNow = 1797215400;

class TestModule : public uiLayout::IUIModule {
 public:
  TestModule() : uiLayout::IUIModule(new CTChart) {}
  CTChart& chart() { return *static_cast<CTChart*>(m_pUiBase); }
};

class TickChartTest : public kit_testing::UiTest {
 protected:
  // The default host leaves a plot of 400 x 300: price pane 5-215, volume pane 215-300.
  explicit TickChartTest(CSize client = CSize(455, 324));
  ~TickChartTest() override;
  void TearDown() override;

  CTChart& chart() { return module_->chart(); }
  HWND host() const { return host_.GetSafeHwnd(); }
  LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) { return ::SendMessage(host(), message, w, l); }
  void Resize(CSize client);
  // 3026 with a record of the host's, freed after the send as the host frees it.
  LRESULT AddTick(long long time, double price, double volume);
  // The calls of one frame drawn into the back buffer.
  std::vector<std::string> Frame();
  // The rectangles filled (FillSolidRect) in the colour, as "[l,t,r,b]".
  std::vector<std::string> Fills(COLORREF colour);

  testsupport::TempFolderForTesting folder_;
  std::optional<base::VirtualTimeForTesting> clock_;
  kit_testing::TestHost host_;
  std::unique_ptr<TestModule> module_;
};

int CountContaining(const std::vector<std::string>& calls, const std::string& part);

}  // namespace tick_testing

#endif  // TORVI_TICK_CHART_TESTS_TICK_TEST_SUPPORT_H_
