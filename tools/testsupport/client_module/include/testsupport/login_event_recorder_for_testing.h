// The sign-on events object for tests of the client module: an ILoginEvent (registered in
// ILoginEvent::m_pEvent while it lives, the one before it registered again afterwards) that
// records what the client module tells the
// sign-on dialog, and answers the logon's account list with the account it is given, on
// the UI thread, as the account dialog would.
//
// Its records are written on the sessions' threads and read on any thread.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LOGIN_EVENT_RECORDER_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LOGIN_EVENT_RECORDER_FOR_TESTING_H_

#include <mutex>
#include <string>
#include <vector>

#include "sign_on/login_event.h"

namespace testsupport {

// Keeps the registered events object of before, ahead of ILoginEvent's registration.
struct PreviousLoginEventForTesting {
  ILoginEvent* const previous = ILoginEvent::m_pEvent;
};

class LoginEventRecorderForTesting : private PreviousLoginEventForTesting, public ILoginEvent {
 public:
  // One call the client module made, in order: "state 7", "fail times 3", "keep text",
  // "change password 2", "xml step", "sms step".
  struct Call {
    std::string name;
    int value = 0;
    std::string text;
  };

  LoginEventRecorderForTesting();
  LoginEventRecorderForTesting(const LoginEventRecorderForTesting&) = delete;
  LoginEventRecorderForTesting& operator=(const LoginEventRecorderForTesting&) = delete;
  // Registers the one before it again.
  ~LoginEventRecorderForTesting();

  // The account chosen when the logon lists the user's accounts.
  void set_account(const std::string& account);

  std::vector<Call> calls() const;
  // The sign-on states, in order.
  std::vector<int> states() const;
  bool HasState(int state) const;

  // ILoginEvent: the operations the dialogs call do nothing; the client module's notices
  // are recorded.
  void StartLogon(sLoginParam) override {}
  void LogOff() override {}
  void NotifyLoginStatus(int state) override;
  void LoadLoginInfo(sLoginInfo*) override {}
  void SaveLoginInfo(const sLoginInfo*) override {}
  void Reserved5(int, int) override {}
  int LoadNetWorkInfo(LPCWSTR, sNetworkInfo*) override { return 0; }
  int SaveNetWorkInfo(const sNetworkInfo*) override { return 0; }
  void Reserved8() override {}
  int NotifyChangePwdResult(int result) override;
  void EndChangePwd() override {}
  void ClearApiTasks() override {}
  void ContinueLogon() override {}
  void KeepLogonText(const std::string& text) override;
  void SetLogonFailTimes(int times) override;
  void SaveProxySettingInfo(const sProxySetiingInfoP*) override {}
  int LoadProxySettingInfo(LPCWSTR, sProxySetiingInfoP*) override { return 0; }
  void ApplyServerInfo(const sNetworkInfo*) override {}
  void Disconnect() override {}
  int NotifySMSStep(const std::string& answer, const std::string& session) override;
  void HandleSMS(const std::string&, const std::string&) override {}
  void HandleResendSMS(const std::string&) override {}
  int NotifyLogonXmlStep(const std::string& answer, const std::string& session) override;
  void HandleForceChangePassword(const std::string&, const std::string&) override {}
  void HandleAccountSelection(const std::string&, const std::string&) override {}
  void UpdateLogonPassword(const std::string&) override {}

 private:
  void Record(const std::string& name, int value, const std::string& text = std::string());

  mutable std::mutex lock_;
  std::vector<Call> calls_;
  std::string account_ = "A1";
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LOGIN_EVENT_RECORDER_FOR_TESTING_H_
