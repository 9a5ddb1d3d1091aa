// The EAS index pane in the signed-on program, as trader02, against the test broker: command
// 44864 opens it, it lists the seed's index classes, and the values the broker's switchboard
// pushes for them ("AO", empty and a number) reach its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quoteboard/eas_index_pane.h"
#include "quoteboard/eas_tab_dock_pane.h"
#include "shell_frame_fixture.h"
#include "testbroker/reply_document.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "win32/code_page.h"

namespace torvi_test {
namespace {

constexpr UINT kEasCommand = 44864;

class EasIndexShellTest : public ShellFrameTest {
 protected:
  EasIndexShellTest() {
    hooks_.panes.eas = ProgramModuleHooks().panes.eas;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // The list's rows, "index|EAS", sorted.
  static std::vector<std::string> Rows(CEASIndexPane& pane) {
    std::vector<std::string> rows;
    CMultipurposeGridListCtrl& grid = pane.GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      rows.push_back(win32::Utf16ToUtf8(grid.GetItemText(row, 1).GetString()) + "|" +
                     win32::Utf16ToUtf8(grid.GetItemText(row, 2).GetString()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(EasIndexShellTest, TheCommandOpensThePaneThatFollowsTheIndexClassesPushes) {
  ASSERT_TRUE(StartAndSettle());
  Command(kEasCommand);
  win32::PumpUntilIdleForTesting();
  auto* host = DYNAMIC_DOWNCAST(CEASTabDockPane, Frame()->FindPaneByID(kEasCommand));
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->GetPane(), nullptr);
  CEASIndexPane& pane = *host->GetPane();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return pane.GetClassCodes() == std::vector<std::string>{"HSI", "HHI", "MHI", "NQ", "FB"};
  })) << ::testing::PrintToString(pane.GetClassCodes());

  const struct {
    const char* symbol;
    const char* eas;
  } pushes[] = {{"HSI", "AO"}, {"HHI", ""}, {"NQ", "23456.7"}};
  // The feed's registrations are in before the pushes: a push of a code not yet registered
  // reaches nobody, so push until the list shows them all.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    for (const auto& push : pushes) {
      testbroker::AnswerElement eas("ANSWER", "SYMBOL_PRICEINFO_EAS");
      eas.Set("BroadcastSymbol", push.symbol).Set("Action", 1).Set("EAS", push.eas);
      broker_.server().Push(testbroker::BrokerPort::kDataFeed,
                            testbroker::PushTarget::Login(testsupport::kSecondTrader), eas);
    }
    return Rows(pane) == std::vector<std::string>{"HHI|", "HSI|AO", "NQ|23456.7000"};
  })) << ::testing::PrintToString(Rows(pane));
}

}  // namespace
}  // namespace torvi_test
