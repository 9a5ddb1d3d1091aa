// The signed-on main frame with the program's own steps (ribbon, modes, stored panes,
// Windows menu) as the program runs them, and plain serializable RC panes standing in for
// the quote board's and the depth library's panes.

#ifndef TORVI_TORVI_TESTS_SHELL_FRAME_FIXTURE_H_
#define TORVI_TORVI_TESTS_SHELL_FRAME_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "config_store/config_data.h"
#include "mfc/docking/dockable_pane.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "ui/panes/rc_dockable_pane.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {

class ShellFrameTest : public TorviAppTest {
 protected:
  explicit ShellFrameTest(User user = User::kSecondTrader) : TorviAppTest(Device::kRegistered, user) {
    UseProgramFrameHooks();
    // The quote board and depth libraries' panes, as plain serializable RC panes.
    hooks_.panes.market_price.runtime_class = RUNTIME_CLASS(CRCDockablePane);
    hooks_.panes.adv_price_depth.runtime_class = RUNTIME_CLASS(CRCDockablePane);
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    CConfigData::GetInstance()->SetUIStyle(0);
  }

  // The program after its start, with the first start's default arrangement made.
  bool StartAndSettle() {
    if (!Start()) return false;
    win32::PumpUntilIdleForTesting();
    return Frame() != nullptr;
  }

  HWND frame() const { return Frame() ? Frame()->GetSafeHwnd() : nullptr; }
  void Command(UINT id) { ::SendMessageW(frame(), WM_COMMAND, id, 0); }
  UINT PaneIdOf(CDockablePane* pane) { return static_cast<UINT>(pane->GetDlgCtrlID()); }

  // The control IDs of the frame's visible RC panes.
  std::set<UINT> VisiblePaneIds() {
    std::set<UINT> ids;
    for (CDockablePane* pane : Frame()->GetVisibleRcPanes()) ids.insert(PaneIdOf(pane));
    return ids;
  }

  // The frame at a size that shows the ribbon and a floating pane, then as a PNG.
  std::string Screenshot(const std::string& name) {
    CMainFrame* frame = Frame();
    const std::string path = ::testing::TempDir() + name + ".png";
    frame->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(frame->GetSafeHwnd(), path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    return path;
  }
};

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_SHELL_FRAME_FIXTURE_H_
