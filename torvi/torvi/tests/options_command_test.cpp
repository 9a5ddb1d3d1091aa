// The ribbon's two Preference commands open the options sheet over the signed-on main frame,
// and its Apply reaches the frame's own preference refresh and notices.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/wnd.h"
#include "shell_frame_fixture.h"
#include "torvi/options/option_property_sheet.h"
#include "torvi/torvi_messages.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Drives the options sheet from inside a modal responder, once for each of the two commands, and
// checks what the frame's window received. The constructor puts the program's own shell-command
// hooks in place before the test starts the frame.
class OptionsCommandTest : public ShellFrameTest {
 protected:
  OptionsCommandTest() {
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    // The old scope is ended first, because a plain assignment would build the new one and then
    // run the old one's destructor with the new hooks already in place.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
};

TEST_F(OptionsCommandTest, BothPreferenceCommandsOpenTheSheetWhoseApplyTellsTheFrame) {
  ASSERT_TRUE(StartAndSettle());
  for (const UINT command : {30533u, 44488u}) {
    SCOPED_TRACE(command);
    win32::MessageSpyForTesting spy(frame());
    // The spy is narrowed to two messages so that the exact comparison below is not upset by the
    // frame's other traffic.
    spy.KeepOnly({WM_LANGUAGE_CHANGED, WM_PREFERENCES_APPLIED});
    bool opened = false;
    ScopedModalResponder respond([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<COptionPropertySheet*>(CWnd::FromHandlePermanent(request.window));
      if (sheet == nullptr) return ModalReply::End(IDCANCEL);
      opened = true;
      EXPECT_EQ(sheet->GetParent(), static_cast<CWnd*>(Frame()));
      sheet->SendMessage(WM_COMMAND, COptionPropertySheet::kApplyCloseButton, 0);
      return ModalReply::Drive();
    });
    Command(command);
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(opened);
    EXPECT_EQ(spy.ids(), (std::vector<UINT>{WM_LANGUAGE_CHANGED, WM_PREFERENCES_APPLIED})) << spy.Trace();
  }
}

}  // namespace
}  // namespace torvi_test
