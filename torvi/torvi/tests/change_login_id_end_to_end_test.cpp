// The change of the login ID against the test broker: the second trader signs on, opens the
// change from the frame's command and types a new name; the broker takes it, and the values
// stored under the old name, the sign-on record and the data cache's login ID follow. A
// refusal of the broker's says so, keeps everything under the old name and leaves OK enabled.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/cfg_manager.h"
#include "kit_testing/idle_steps.h"
#include "korvane/crypt_decrypt.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/change_id_dlg.h"
#include "torvi/mainfrm.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

constexpr UINT kChangeLoginIdCommand = 44684;

class ChangeLoginIdEndToEndTest : public TorviAppTest {
 protected:
  ChangeLoginIdEndToEndTest() {
    UseProgramFrameHooks();
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
  // The tests after this one in its process find the data cache's login as it was.
  ~ChangeLoginIdEndToEndTest() override { CCommData::GetInstance()->GetUserLogin() = logon_; }

  // Opens the change from the frame's command, types `name` and presses OK; after the
  // answer's box, `after` acts in the open dialog (which it may close) unless the answer
  // closed it.
  void ChangeTo(const char16_t* name, std::function<void(HWND dialog)> after) {
    kit_testing::IdleSteps steps;
    bool opened = false;
    const std::size_t boxes = boxes_.size();
    dialog_answer_ = [&](const win32::ModalRequest& request) {
      if (DYNAMIC_DOWNCAST(CChangeIDDlg, CWnd::FromHandlePermanent(request.window)) == nullptr || opened) {
        return win32::ModalReply::End(IDCANCEL);
      }
      opened = true;
      HWND dialog = request.window;
      steps.Then([dialog, name] {
        ::SetDlgItemTextW(dialog, CChangeIDDlg::kNewLoginId, reinterpret_cast<LPCWSTR>(name));
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
      });
      steps.ThenWhen([this, boxes] { return boxes_.size() > boxes; },
                     [dialog, after] {
                       if (::IsWindow(dialog)) after(dialog);
                     },
                     std::chrono::seconds(60));
      return win32::ModalReply::Drive();
    };
    Frame()->SendMessage(WM_COMMAND, kChangeLoginIdCommand);
    dialog_answer_ = nullptr;
    EXPECT_TRUE(opened);
  }
  static std::string CacheLogin() { return CCommData::GetInstance()->GetUserLogin().LogonID; }
  static std::string Stored(const char* login, const char* name) {
    std::string value;
    CCryptDecrypt().LoadValueFromRegistry(login, name, &value);
    return value;
  }
  static std::u16string RememberedUser() {
    CCfgManager::Instance()->LoadLoginInfo();
    return std::u16string(CCfgManager::Instance()->GetLoginInfo().LastuserE);
  }

  const logon_rsp logon_ = CCommData::GetInstance()->GetUserLogin();
};

TEST_F(ChangeLoginIdEndToEndTest, TheBrokerTakesTheNewNameAndWhatTheTerminalKeepsMovesToIt) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(CacheLogin(), testsupport::kSecondTrader);
  const std::string registration = Stored(testsupport::kSecondTrader, "RegistrationID");
  ASSERT_FALSE(registration.empty());
  ChangeTo(u"dealer0202", [](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_.back(), u"The login ID has been changed.");
  EXPECT_EQ(CacheLogin(), "dealer0202");
  EXPECT_EQ(Stored("dealer0202", "RegistrationID"), registration);
  EXPECT_FALSE(CCryptDecrypt().LoginExistInRegistry(testsupport::kSecondTrader));
  EXPECT_EQ(RememberedUser(), u"dealer0202");
}

TEST_F(ChangeLoginIdEndToEndTest, ARefusalKeepsTheOldNameAndOkEnabled) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  broker_.server().RunControlLine("change-logon-id-result 0");
  bool ok_enabled = false;
  ChangeTo(u"dealer0202", [&](HWND dialog) {
    ok_enabled = ::IsWindowEnabled(::GetDlgItem(dialog, IDOK)) != FALSE;
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_.back(), u"The login ID could not be changed.");
  EXPECT_TRUE(ok_enabled);
  EXPECT_EQ(CacheLogin(), testsupport::kSecondTrader);
  EXPECT_FALSE(Stored(testsupport::kSecondTrader, "RegistrationID").empty());
  EXPECT_FALSE(CCryptDecrypt().LoginExistInRegistry("dealer0202"));
}

}  // namespace
}  // namespace torvi_test
