// The library's entry: the two forms of SignOnModuleRun open the same dialog, only the end
// of a completed sign-on answers 1, and the host's messages reach the library's dialogs.
#include <gtest/gtest.h>

#include "module/sign_on_module_state.h"
#include "sign_on/change_password_dialog.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on/sign_on_module.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;

using SignOnEntryTest = SignOnTest;

// Each pass opens a fresh dialog and reads which set of controls is visible. Both sets are checked
// each time, so a dialog showing fields and disclaimer together fails too.
TEST_F(SignOnEntryTest, WithoutTheFlagOrWithZeroTheDialogOpensOnTheFieldsAndWithOneOnTheDisclaimer) {
  UseOneUserAndTwoNetworks();
  // RunSignOn turns a negative flag into the call without an argument, and passes 0 and 1 on as
  // they are.
  for (const int flag : {-1, 0, 1}) {
    SCOPED_TRACE(flag);
    bool fields = false;
    bool disclaimer = false;
    EXPECT_EQ(0, RunSignOn(flag, [&](HWND dialog, IdleSteps& steps) {
                steps.Then([&, dialog] {
                  fields =
                      Visible(dialog, kUserList) && Visible(dialog, kPasswordEdit) && Visible(dialog, kLoginButton);
                  disclaimer = Visible(dialog, kDisclaimerEdit) && Visible(dialog, kAcceptButton);
                  // The step has to end the dialog itself, with a button of the screen that is
                  // showing; otherwise the step RunModal adds last reports a failure.
                  Click(dialog, flag == 1 ? kRejectButton : kExitButton);
                });
              }));
    EXPECT_EQ(flag != 1, fields);
    EXPECT_EQ(flag == 1, disclaimer);
  }
}

TEST_F(SignOnEntryTest, EveryEndButTheCompletedSignOnAnswersZero) {
  UseOneUserAndTwoNetworks();
  // How the dialog ends: a gesture, or a state the client module posts while signing in.
  const struct {
    // Also picks the steps: a name that starts with "state" gets a sign-in before its end, so a
    // new row's name matters.
    const char* name;
    int disclaimer;
    std::function<void(HWND)> end;
    int result;
  } kEnds[] = {
      {"Exit", 0, [](HWND dialog) { Click(dialog, kExitButton); }, 0},
      {"Esc", 0, [](HWND) { win32::KeyPressForTesting(VK_ESCAPE); }, 0},
      {"close button", 0,
       [](HWND dialog) {
         RECT client{};
         ::GetClientRect(dialog, &client);
         // The close button is drawn, not a control, so the click goes to the dialog itself, 17
         // pixels in from the right and top edges. In a client area 800 wide that is (783, 17).
         win32::ClickForTesting(dialog, POINT{client.right - 17, client.top + 17});
       },
       0},
      {"REJECT", 1, [](HWND dialog) { Click(dialog, kRejectButton); }, 0},
      {"Esc on the disclaimer", 1, [](HWND) { win32::KeyPressForTesting(VK_ESCAPE); }, 0},
      {"state 6", 0, [](HWND dialog) { ::PostMessageW(dialog, kWmLoginStatus, 0, 6); }, 0},
      {"state 9", 0, [](HWND dialog) { ::PostMessageW(dialog, kWmLoginStatus, 3, 9); }, 0},
      {"state 15", 0, [](HWND dialog) { ::PostMessageW(dialog, kWmLoginStatus, 3, 15); }, 0},
      {"state 8", 0, [](HWND dialog) { ::PostMessageW(dialog, kWmLoginStatus, 0, kSignOnComplete); }, 1},
  };
  for (const auto& end : kEnds) {
    SCOPED_TRACE(end.name);
    const int result = RunSignOn(end.disclaimer, [&](HWND dialog, IdleSteps& steps) {
      // rfind from position 0 can match at the start alone, so this is a prefix test: "state 6"
      // gives 0, "Exit" gives npos.
      if (std::string(end.name).rfind("state", 0) == 0) {
        steps.Then([dialog] {
          SetItemText(dialog, kPasswordEdit, u"Trader#2024");
          Click(dialog, kLoginButton);
        });
      }
      // A step of its own, so the state is posted after the login click of the step before.
      // Holding `end` by reference works because RunSignOn returns within this pass of the loop.
      steps.Then([&, dialog] { end.end(dialog); });
    });
    EXPECT_EQ(end.result, result);
  }
}

TEST_F(SignOnEntryTest, TheHostsMessagesReachTheLibrarysDialogs) {
  events_.networks = {MakeNetwork(u"Alpha")};
  CChangepsdDlg dialog(false, nullptr);
  {
    // The module state is in force for Create alone; showing the dialog and the calls on
    // ISignOnModule below run without it, as calls from a host would.
    sign_on::ScopedSignOnModuleState state;
    ASSERT_TRUE(dialog.Create(kChangePasswordDialog));
  }
  dialog.ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  // Tab moves the focus between the dialog's fields only when the library sees the key.
  ::SetFocus(::GetDlgItem(dialog.m_hWnd, kOldPasswordEdit));
  // Handed straight to FilterDllMsg and not posted, so no message loop of the test can move the
  // focus in its place.
  MSG tab{};
  tab.hwnd = ::GetFocus();
  tab.message = WM_KEYDOWN;
  tab.wParam = VK_TAB;
  // Nonzero tells the host that the message was used up. The focus check after it shows that the
  // key also did its work.
  EXPECT_NE(0, ISignOnModule().FilterDllMsg(&tab));
  EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, kNewPasswordEdit), ::GetFocus());
  // A message for no window, which no dialog takes: the answer 0 leaves it to the host.
  MSG other{};
  other.message = WM_NULL;
  EXPECT_EQ(0, ISignOnModule().FilterDllMsg(&other));
  // Has no expectation of its own; it is run while a library dialog is open and has to return.
  ISignOnModule().ProcessDllIdle();
  dialog.DestroyWindow();
}

}  // namespace
}  // namespace sign_on_test
