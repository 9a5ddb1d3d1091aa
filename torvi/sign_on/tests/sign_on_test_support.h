// What the sign-on library's tests share: the client module as the dialogs see it (settings
// held in memory, every call recorded), a fixture with a private terminal environment and
// Config folder in English that leaves no window behind, a responder that answers the
// message boxes with OK and records them, and the person's gestures on a dialog.

#ifndef TORVI_SIGN_ON_TESTS_SIGN_ON_TEST_SUPPORT_H_
#define TORVI_SIGN_ON_TESTS_SIGN_ON_TEST_SUPPORT_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit_testing/idle_steps.h"
#include "kit_testing/ui_test_host.h"
#include "sign_on/login_event.h"
#include "sign_on_pictures_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/modal_responder.h"

namespace sign_on_test {

// Registered in ILoginEvent::m_pEvent by its construction.
class FakeLoginEvent : public ILoginEvent {
 public:
  // The dialogs' settings.
  sLoginInfo login_info;
  std::vector<sNetworkInfo> networks;
  std::vector<sProxySetiingInfoP> proxies;
  std::vector<sNetworkInfo> saved_networks;
  std::vector<sProxySetiingInfoP> saved_proxies;

  // The operations called, by name ("StartLogon", "ClearApiTasks", "Disconnect", ...).
  std::vector<std::string> calls;
  std::vector<sLoginParam> logons;
  std::vector<sLoginInfo> saved_login_infos;
  std::vector<std::string> new_passwords;
  // The texts of HandleSMS, HandleResendSMS (request, empty), HandleForceChangePassword and
  // HandleAccountSelection, in call order.
  std::vector<std::pair<std::string, std::string>> handed;
  // Runs after each StartLogon was recorded.
  std::function<void(const sLoginParam&)> on_start_logon;

  int Count(const std::string& call) const;

  void StartLogon(sLoginParam param) override;
  void LogOff() override { calls.push_back("LogOff"); }
  void NotifyLoginStatus(int) override {}
  void LoadLoginInfo(sLoginInfo* info) override;
  void SaveLoginInfo(const sLoginInfo* info) override;
  void Reserved5(int, int) override {}
  int LoadNetWorkInfo(LPCWSTR network_name, sNetworkInfo* info) override;
  int SaveNetWorkInfo(const sNetworkInfo* info) override {
    saved_networks.push_back(*info);
    return 1;
  }
  void Reserved8() override {}
  int NotifyChangePwdResult(int) override { return 0; }
  void EndChangePwd() override { calls.push_back("EndChangePwd"); }
  void ClearApiTasks() override { calls.push_back("ClearApiTasks"); }
  void ContinueLogon() override { calls.push_back("ContinueLogon"); }
  void KeepLogonText(const std::string&) override {}
  void SetLogonFailTimes(int) override {}
  void SaveProxySettingInfo(const sProxySetiingInfoP* info) override {
    calls.push_back("SaveProxySettingInfo");
    saved_proxies.push_back(*info);
  }
  int LoadProxySettingInfo(LPCWSTR proxy_name, sProxySetiingInfoP* info) override;
  void ApplyServerInfo(const sNetworkInfo*) override { calls.push_back("ApplyServerInfo"); }
  void Disconnect() override { calls.push_back("Disconnect"); }
  int NotifySMSStep(const std::string&, const std::string&) override { return 0; }
  void HandleSMS(const std::string& answer, const std::string& code) override {
    calls.push_back("HandleSMS");
    handed.push_back({answer, code});
  }
  void HandleResendSMS(const std::string& request) override {
    calls.push_back("HandleResendSMS");
    handed.push_back({request, ""});
  }
  int NotifyLogonXmlStep(const std::string&, const std::string&) override { return 0; }
  void HandleForceChangePassword(const std::string& answer, const std::string& password) override {
    calls.push_back("HandleForceChangePassword");
    handed.push_back({answer, password});
  }
  void HandleAccountSelection(const std::string& answer, const std::string& account) override {
    calls.push_back("HandleAccountSelection");
    handed.push_back({answer, account});
  }
  void UpdateLogonPassword(const std::string& new_password) override { new_passwords.push_back(new_password); }
};

// A message box as it showed.
struct BoxSeen {
  CString title;
  CString text;
};

// A network of the given name on 127.0.0.1 with its four ports.
sNetworkInfo MakeNetwork(const char16_t* name);

// Text, visibility and enabled state of a dialog's control.
CString ItemText(HWND dialog, int id);
bool Visible(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
// A person's click at the middle of the control, and a control's text as typed.
void Click(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const char16_t* text);
// The click, and what it sets off handled.
void Press(HWND dialog, int id);

class SignOnTest : public kit_testing::UiTest {
 protected:
  SignOnTest();
  ~SignOnTest() override;

  // One remembered user ("trader01", selected), two networks ("Alpha" selected, "Beta") and
  // "Select Network" and "SAVE" checked.
  void UseOneUserAndTwoNetworks();

  // Runs the sign-on dialog through the library's entry (SignOnModuleRun() for -1). `drive`
  // gets the dialog when it shows and fills `steps`; every message box is answered `box_answer` and recorded;
  // other modal windows go to `on_other_window` (ended with IDCANCEL without one). A dialog
  // still open after the last step fails the test and is closed.
  int RunSignOn(int show_disclaimer, const std::function<void(HWND dialog, kit_testing::IdleSteps& steps)>& drive);
  // The same for any modal dialog that `run` runs; answers what `run` answers.
  INT_PTR RunModal(const std::function<INT_PTR()>& run,
                   const std::function<void(HWND dialog, kit_testing::IdleSteps& steps)>& drive);

  // The responder the runs install: boxes to `boxes`, the first other window to the
  // driver, the next ones to on_other_window.
  win32::ModalReply Answer(const win32::ModalRequest& request);

  testsupport::TerminalEnvironmentForTesting environment_;
  // The sign-on pictures, as an installation has them.
  SignOnPicturesForTesting pictures_;
  // The events object the fake displaces, registered again when the test ends.
  ILoginEvent* const previous_event_ = ILoginEvent::m_pEvent;
  FakeLoginEvent events_;
  std::vector<BoxSeen> boxes_;
  // Sees each message box as it shows, before it is answered.
  std::function<void(HWND box)> on_box_;
  INT_PTR box_answer_ = IDOK;
  std::function<win32::ModalReply(const win32::ModalRequest&)> on_other_window_;

 private:
  std::function<void(HWND)> on_dialog_;
};

}  // namespace sign_on_test

#endif  // TORVI_SIGN_ON_TESTS_SIGN_ON_TEST_SUPPORT_H_
