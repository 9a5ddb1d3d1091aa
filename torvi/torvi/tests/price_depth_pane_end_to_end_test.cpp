// The five-level depth pane in the signed-on main frame against the test broker: the host's
// 3424 opens it with a symbol, the tree and the host add two more, and each symbol's five
// levels follow the broker's depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/symbol_name.h"
#include "depth_ladder/price_depth_pane.h"
#include "price_depth_test_support.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/split_child_frame.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kPriceDepthId = 32887;

class PriceDepthEndToEndTest : public TorviAppTest {
 protected:
  PriceDepthEndToEndTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.bind_master_to_modules = program.bind_master_to_modules;
    hooks_.set_master_depth = program.set_master_depth;
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.panes.price_depth = program.panes.price_depth;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
};

TEST_F(PriceDepthEndToEndTest, ThePaneOpensWithASymbolAndItsLevelsFollowTheBroker) {
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);

  ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_PRICE_DEPTH, reinterpret_cast<WPARAM>(u"HSIF4"), 0);
  win32::PumpUntilIdleForTesting();
  auto* pane = dynamic_cast<CPriceDepthPane*>(Frame()->FindPaneByID(kPriceDepthId));
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetListView(), nullptr);
  auto cell = [pane](int row, int column) {
    return win32::Utf16ToUtf8(pane->GetListCellText(row, column).GetString());
  };
  auto codes = [&] {
    std::vector<std::string> listed;
    for (int row = 0; row < pane->GetListRowCount(); row += 2) listed.push_back(cell(row, 2));
    return listed;
  };
  ASSERT_TRUE(testsupport::PumpUntil([&] { return codes() == std::vector<std::string>{"HSIF4"}; }))
      << "looked up and added";

  // The tree's pick and the host's second 3424 add two more, each once.
  pane->ShowSymbolTree(TRUE);
  SymbolName name;
  name.Symbol = u"HSIG4";
  pane->GetSplitFrame()->GetLeftPane()->SendMessage(WM_SYMBOL_TREE_PICK, reinterpret_cast<WPARAM>(&name), 0);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_PRICE_DEPTH, reinterpret_cast<WPARAM>(u"HHIF4"), 0);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_PRICE_DEPTH, reinterpret_cast<WPARAM>(u"HSIF4"), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return codes() == std::vector<std::string>{"HSIF4", "HSIG4", "HHIF4"}; }));

  // The broker's depth reaches every block's best bid and ask, prices and quantities.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return BestLevelsShown(*pane, 3); }))
      << "HSIF4 " << cell(0, 8) << " / " << cell(0, 10);
}

}  // namespace
}  // namespace torvi_test
