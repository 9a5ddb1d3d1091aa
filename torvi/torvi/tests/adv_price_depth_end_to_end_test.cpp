// The advanced depth pane in the signed-on main frame against the test broker: a depth click
// of the quote board, the account window or the order enquiry (the shared depth seam) reaches
// the main frame as 3254, which opens the pane for the symbol; its ten rows and its price
// block follow the broker.
#include <gtest/gtest.h>

#include <string>

#include "depth_ladder/adv_price_depth_pane.h"
#include "shared_controls/depth_pane_seam.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class AdvPriceDepthEndToEndTest : public TorviAppTest {
 protected:
  AdvPriceDepthEndToEndTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.bind_master_to_modules = program.bind_master_to_modules;
    hooks_.set_master_depth = program.set_master_depth;
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.panes.adv_price_depth = program.panes.adv_price_depth;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
  // The advanced depth pane the frame opened, by its range of IDs.
  CAdvPriceDepthDockPane* OpenedPane() {
    for (UINT id = 41100; id <= 41199; ++id) {
      if (auto* pane = dynamic_cast<CAdvPriceDepthDockPane*>(Frame()->FindPaneByID(id))) return pane;
    }
    return nullptr;
  }
};

TEST_F(AdvPriceDepthEndToEndTest, ADepthClickOpensThePaneWithTenRowsThatFollowTheBroker) {
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  ASSERT_EQ(OpenedPane(), nullptr);

  CreateAdvPriceDepth(u"HSIF4");
  win32::PumpUntilIdleForTesting();
  CAdvPriceDepthDockPane* pane = OpenedPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->IsHKFMode());
  EXPECT_EQ(pane->GetList().GetItemCount(), 10);
  auto cell = [pane](int row, int column) {
    return win32::Utf16ToUtf8(pane->GetList().GetItemText(row, column).GetString());
  };
  // The broker's depth: the best ask in row 4, the best bid in row 5, with their quantities.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return !cell(4, 3).empty() && !cell(4, 4).empty() && !cell(5, 2).empty() && !cell(5, 1).empty();
  })) << cell(4, 3)
      << " / " << cell(5, 2);
  EXPECT_EQ(win32::Utf16ToUtf8(pane->GetCurrentSymbol().GetString()), "HSIF4");
}

}  // namespace
}  // namespace torvi_test
