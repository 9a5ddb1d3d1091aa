// The tick chart tools from the frame's commands: disabled without a tick chart pane, whose
// absence the tools' pane search mends by opening one;
// Move chosen twice turns the move action on and then off again, the check mark on Move only
// in between; Zoom In while Move is selected calls no action and becomes the selected tool;
// Reset and Zoom Area turn their actions on and off alike.
#include <gtest/gtest.h>

#include <vector>

#include "quoteboard/tick_dock_pane.h"
#include "quoteboard/tick_view.h"
#include "shell_frame_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/tick_chart_tools.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kReset = 30556;
constexpr UINT kMove = 30557;
constexpr UINT kZoomIn = 30558;
constexpr UINT kZoomArea = 30560;

// The state the frame's update handler gives a command.
struct RecordedCmdUI : CCmdUI {
  void Enable(BOOL on) override { enabled = on != FALSE; }
  void SetCheck(int check) override { checked = check; }
  bool enabled = false;
  int checked = -1;
};

class TickChartToolsTest : public ShellFrameTest {
 protected:
  TickChartToolsTest() {
    hooks_.panes.tick_chart = ProgramModuleHooks().panes.tick_chart;
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
  RecordedCmdUI Update(UINT id) {
    RecordedCmdUI state;
    state.m_nID = id;
    state.DoUpdate(Frame(), FALSE);
    return state;
  }
};

TEST_F(TickChartToolsTest, ChoosingAToolTwiceTurnsItsActionOnThenOffAndZoomInOnlySelects) {
  ASSERT_TRUE(StartAndSettle());
  EXPECT_FALSE(Update(kMove).enabled) << "no tick chart pane";
  Command(kMove);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Frame()->m_nTickTool, -1) << "a disabled command does nothing";
  ASSERT_EQ(CTickDockPane::m_nTotalPane, 0);
  CTickDockPane* pane = torvi::TickToolPane(*Frame());
  ASSERT_NE(pane, nullptr) << "without a tick chart pane the tools open one";
  ASSERT_EQ(CTickDockPane::m_nTotalPane, 1);
  Command(kMove);
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(pane->GetView(), nullptr);
  EXPECT_EQ(Frame()->m_nTickTool, 1);
  EXPECT_EQ(Update(kMove).checked, 1);
  EXPECT_TRUE(Update(kMove).enabled);
  EXPECT_EQ(Update(kZoomIn).checked, 0);

  win32::MessageSpyForTesting spy(pane->GetView()->GetSafeHwnd());
  spy.KeepOnly({3027, 3030, 3031});
  const struct {
    UINT command;
    int selected_after;
  } kSteps[] = {{kMove, -1}, {kMove, 1}, {kZoomIn, 2}, {kReset, 0}, {kZoomArea, 4}, {kZoomArea, -1}};
  for (const auto& step : kSteps) {
    Command(step.command);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(Frame()->m_nTickTool, step.selected_after) << step.command;
  }
  EXPECT_EQ(CTickDockPane::m_nTotalPane, 1) << "the tools act on the pane that is there";
  std::vector<std::pair<UINT, WPARAM>> actions;
  for (const win32::SpiedMessage& message : spy.messages()) actions.emplace_back(message.message, message.wParam);
  EXPECT_EQ(actions, (std::vector<std::pair<UINT, WPARAM>>{{3027, 0}, {3027, 1}, {3030, 1}, {3031, 1}, {3031, 0}}))
      << "Zoom In calls no action";
  EXPECT_EQ(Update(kMove).checked, 0);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
