// The program's entry of the split library, signed on to the test broker: the split order
// dialog a list opens stays until the exit, whose steps destroy its window while the UI
// still runs, after the stored state is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "child_order/child_order_module.h"
#include "child_order/split_order_pane.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

class SplitOrderHooksTest : public TorviAppTest {
 protected:
  SplitOrderHooksTest() {
    hooks_.close_split_orders = [this, close = ProgramModuleHooks().close_split_orders] {
      steps_.push_back("close split orders");
      dialog_alive_at_close_ = ::IsWindow(dialog_window_) != FALSE;
      close();
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  HWND dialog_window_ = nullptr;
  bool dialog_alive_at_close_ = false;
};

TEST_F(SplitOrderHooksTest, TheExitDestroysTheOpenSplitDialogAfterTheStoredStateIsWritten) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  CChildOrderModule* module = CChildOrderModule::GetInstance();
  module->SplitOrder(CString(u"NOSUCHORDER"));
  CSplitOrderPane* dialog = module->GetPaneForTesting();
  ASSERT_NE(dialog, nullptr);
  dialog_window_ = dialog->GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(dialog_window_));
  EXPECT_TRUE(::IsWindowVisible(dialog_window_));

  EXPECT_EQ(0, CloseAndRun());
  EXPECT_TRUE(dialog_alive_at_close_) << "the window lives until the exit step";
  EXPECT_FALSE(::IsWindow(dialog_window_));
  EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
  const auto close = std::find(steps_.begin(), steps_.end(), "close split orders");
  ASSERT_NE(close, steps_.end());
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "close split orders"), 1);
  EXPECT_LT(std::find(steps_.begin(), steps_.end(), "save workspace state") - steps_.begin(), close - steps_.begin());
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
