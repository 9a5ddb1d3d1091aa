// The preset arrangements: their places on a 1920 x 1080 screen below a ribbon of 150 pixels,
// floating and MDI, and the three commands on the signed-on frame with stand-ins for the
// market price, price depth and option price panes: the first pane of a placed kind moves to
// its place, further ones and the kinds the preset does not place close, a missing kind is
// made, and an advanced order pane stays where it is.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "candle/kchart_panes.h"
#include "order_ticket/order_ticket_exports.h"
#include "shell_frame_fixture.h"
#include "torvi/layout_presets.h"
#include "torvi/pane_table.h"
#include "ui/panes/rc_dockable_pane.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {

class PresetMarketStandIn : public CRCDockablePane {
  DECLARE_DYNCREATE(PresetMarketStandIn)
};
IMPLEMENT_DYNCREATE(PresetMarketStandIn, CRCDockablePane)

class PresetDepthStandIn : public CRCDockablePane {
  DECLARE_DYNCREATE(PresetDepthStandIn)
};
IMPLEMENT_DYNCREATE(PresetDepthStandIn, CRCDockablePane)

class PresetOptionStandIn : public CRCDockablePane {
  DECLARE_DYNCREATE(PresetOptionStandIn)
};
IMPLEMENT_DYNCREATE(PresetOptionStandIn, CRCDockablePane)

namespace {

using torvi::LayoutPreset;
using torvi::PresetPlacesFor;

constexpr UINT kFuturesView = 44437;
constexpr UINT kOptionsView = 44438;
constexpr UINT kGlobalView = 44439;

TEST(LayoutPresetPlacesTest, TheTableOfPlacesFloatingAndMdi) {
  const CSize screen(1920, 1080);
  const auto futures = PresetPlacesFor(LayoutPreset::kFutures, screen, 150, false);
  EXPECT_EQ(futures.account, CRect(0, 150, 1600, 655));
  EXPECT_EQ(futures.price_depth, CRect(548, 655, 1920, 848));
  EXPECT_EQ(futures.market_price, CRect(548, 848, 1920, 1018));
  EXPECT_EQ(futures.kchart, CRect(0, 655, 548, 1018));
  // A null rectangle marks a kind that the preset does not place.
  EXPECT_TRUE(futures.option_price.IsRectNull());
  // An MDI place is the floating one raised by the ribbon's 150 pixels: 655 becomes 505 and 1018
  // becomes 868. Right edges at the screen's 1920 also come in, to 1910 for futures and global and
  // to 1890 for options.
  const auto futures_mdi = PresetPlacesFor(LayoutPreset::kFutures, screen, 150, true);
  EXPECT_EQ(futures_mdi.account, CRect(0, 0, 1600, 505));
  EXPECT_EQ(futures_mdi.price_depth, CRect(548, 505, 1910, 698));
  EXPECT_EQ(futures_mdi.market_price, CRect(548, 698, 1910, 868));
  EXPECT_EQ(futures_mdi.kchart, CRect(0, 505, 548, 868)) << "the K-line chart keeps its right edge";
  const auto options = PresetPlacesFor(LayoutPreset::kOptions, screen, 150, false);
  EXPECT_EQ(options.option_price, CRect(0, 655, 1920, 877));
  // The options places run down to the screen's bottom at 1080, where those of futures and global
  // stop at 1018.
  EXPECT_EQ(options.market_price, CRect(0, 877, 1920, 1080));
  EXPECT_TRUE(options.kchart.IsRectNull() && options.price_depth.IsRectNull());
  const auto options_mdi = PresetPlacesFor(LayoutPreset::kOptions, screen, 150, true);
  EXPECT_EQ(options_mdi.option_price, CRect(0, 505, 1890, 727));
  EXPECT_EQ(options_mdi.market_price, CRect(0, 727, 1890, 930));
  const auto global = PresetPlacesFor(LayoutPreset::kGlobal, screen, 150, false);
  EXPECT_EQ(global.market_price, CRect(640, 655, 1920, 1018));
  EXPECT_EQ(global.kchart, CRect(0, 655, 640, 1018));
  const auto global_mdi = PresetPlacesFor(LayoutPreset::kGlobal, screen, 150, true);
  EXPECT_EQ(global_mdi.market_price, CRect(640, 505, 1910, 868));
  EXPECT_TRUE(global.price_depth.IsRectNull() && global.option_price.IsRectNull());
}

class LayoutPresetsTest : public ShellFrameTest {
 protected:
  LayoutPresetsTest() {
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    hooks_.panes.market_price.runtime_class = RUNTIME_CLASS(PresetMarketStandIn);
    hooks_.panes.price_depth.runtime_class = RUNTIME_CLASS(PresetDepthStandIn);
    hooks_.panes.options_price.runtime_class = RUNTIME_CLASS(PresetOptionStandIn);
    // Reset comes first because a plain assignment would build the new scope while the old one
    // still stands, and only then destroy the old one.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // The frames of the frame's visible panes of `pane_class`.
  std::vector<CRect> FramesOf(CRuntimeClass* pane_class) {
    std::vector<CRect> frames;
    for (CDockablePane* pane : Frame()->GetPanesOfClass(pane_class)) {
      // Hidden panes are left out, so an empty result means that no pane of the class shows, not
      // that none exists.
      if (!pane->IsVisible()) continue;
      CRect rect;
      // The place is that of the parent window holding the pane, in screen coordinates, as the
      // floating places are.
      pane->GetParent()->GetWindowRect(&rect);
      frames.push_back(rect);
    }
    return frames;
  }
  // Pumps until idle so that the closing, moving and making are done before the caller looks.
  void Preset(UINT command) {
    Command(command);
    win32::PumpUntilIdleForTesting();
  }
  // Uses the actual screen size and ribbon height, so the expected places do not depend on a 1920
  // x 1080 screen. It needs a started frame and asks for the floating places.
  torvi::PresetPlaces Places(LayoutPreset preset) {
    return PresetPlacesFor(preset, CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)),
                           Frame()->GetRibbonHeight(), false);
  }
};

TEST_F(LayoutPresetsTest, EachPresetPlacesItsKindsClosesTheRestAndLeavesTheOrderPaneWhereItIs) {
  ASSERT_TRUE(StartAndSettle());
  CMainFrame* frame = Frame();
  // A second market price pane beside the default arrangement's.
  ASSERT_NE(frame->MakeDefaultMarketPricePane(CRect(100, 300, 500, 600)), nullptr);
  // Two are needed, one for the preset to move and one for it to close.
  ASSERT_EQ(FramesOf(RUNTIME_CLASS(PresetMarketStandIn)).size(), 2u);
  CRuntimeClass* const order_class = GetAdvOrderPaneRT();
  ASSERT_NE(order_class, nullptr);
  // Makes an order pane only when the default arrangement shows none, and puts it at (1200, 200)
  // with a size of 300 x 300. Either way exactly one must show before the presets run.
  if (FramesOf(order_class).empty()) {
    const torvi::PaneRange& range = torvi::kAdvancedOrderPanes;
    CWnd* order = frame->CreatePaneByClass(order_class, range.first_id, range.last_id, range.text_id, range.icon);
    ASSERT_NE(order, nullptr);
    order->GetParent()->MoveWindow(1200, 200, 300, 300);
    win32::PumpUntilIdleForTesting();
  }
  const std::vector<CRect> orders_before = FramesOf(order_class);
  ASSERT_EQ(orders_before.size(), 1u);

  Preset(kFuturesView);
  const torvi::PresetPlaces futures = Places(LayoutPreset::kFutures);
  // Comparing with a vector of one checks the count along with the place: a second pane left open
  // would fail here too.
  EXPECT_EQ(FramesOf(RUNTIME_CLASS(PresetMarketStandIn)), std::vector<CRect>{futures.market_price});
  EXPECT_EQ(FramesOf(RUNTIME_CLASS(PresetDepthStandIn)), std::vector<CRect>{futures.price_depth}) << "made";
  EXPECT_EQ(FramesOf(KChartM::GetKChartPane()), std::vector<CRect>{futures.kchart});
  EXPECT_EQ(FramesOf(order_class), orders_before) << "unmoved";

  // Each preset starts from what the one before left. Options has to close the depth and chart
  // panes that futures left open, and global has to close the option pane and make the chart anew.
  Preset(kOptionsView);
  const torvi::PresetPlaces options = Places(LayoutPreset::kOptions);
  EXPECT_TRUE(FramesOf(RUNTIME_CLASS(PresetDepthStandIn)).empty());
  EXPECT_TRUE(FramesOf(KChartM::GetKChartPane()).empty());
  EXPECT_EQ(FramesOf(RUNTIME_CLASS(PresetOptionStandIn)), std::vector<CRect>{options.option_price}) << "made";
  EXPECT_EQ(FramesOf(RUNTIME_CLASS(PresetMarketStandIn)), std::vector<CRect>{options.market_price});

  Preset(kGlobalView);
  const torvi::PresetPlaces global = Places(LayoutPreset::kGlobal);
  EXPECT_TRUE(FramesOf(RUNTIME_CLASS(PresetOptionStandIn)).empty());
  EXPECT_EQ(FramesOf(RUNTIME_CLASS(PresetMarketStandIn)), std::vector<CRect>{global.market_price});
  EXPECT_EQ(FramesOf(KChartM::GetKChartPane()), std::vector<CRect>{global.kchart}) << "made again";
  EXPECT_EQ(FramesOf(order_class), orders_before);
}

}  // namespace
}  // namespace torvi_test
