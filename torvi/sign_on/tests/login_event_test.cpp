// ILoginEvent's registration: the object constructed last is the one the dialogs call, and
// copies are never registered.
#include <gtest/gtest.h>

#include "sign_on/login_event.h"

namespace {

// A copyable implementation that does nothing.
class QuietLoginEvent : public ILoginEvent {
 public:
  // Default construction goes through ILoginEvent's own constructor, which puts the new object in
  // m_pEvent.
  QuietLoginEvent() = default;
  // The defaulted copy operations call those of ILoginEvent, which leave m_pEvent alone. They are
  // what the test is about, so the class has to stay copyable.
  QuietLoginEvent(const QuietLoginEvent&) = default;
  QuietLoginEvent& operator=(const QuietLoginEvent&) = default;

  // The bodies from here on are empty or return 0, because the test only compares m_pEvent and
  // calls none of them.
  void StartLogon(sLoginParam) override {}
  void LogOff() override {}
  void NotifyLoginStatus(int) override {}
  void LoadLoginInfo(sLoginInfo*) override {}
  void SaveLoginInfo(const sLoginInfo*) override {}
  void Reserved5(int, int) override {}
  int LoadNetWorkInfo(LPCWSTR, sNetworkInfo*) override { return 0; }
  int SaveNetWorkInfo(const sNetworkInfo*) override { return 0; }
  void Reserved8() override {}
  int NotifyChangePwdResult(int) override { return 0; }
  void EndChangePwd() override {}
  void ClearApiTasks() override {}
  void ContinueLogon() override {}
  void KeepLogonText(const std::string&) override {}
  void SetLogonFailTimes(int) override {}
  void SaveProxySettingInfo(const sProxySetiingInfoP*) override {}
  int LoadProxySettingInfo(LPCWSTR, sProxySetiingInfoP*) override { return 0; }
  void ApplyServerInfo(const sNetworkInfo*) override {}
  void Disconnect() override {}
  int NotifySMSStep(const std::string&, const std::string&) override { return 0; }
  void HandleSMS(const std::string&, const std::string&) override {}
  void HandleResendSMS(const std::string&) override {}
  int NotifyLogonXmlStep(const std::string&, const std::string&) override { return 0; }
  void HandleForceChangePassword(const std::string&, const std::string&) override {}
  void HandleAccountSelection(const std::string&, const std::string&) override {}
  void UpdateLogonPassword(const std::string&) override {}
};

TEST(LoginEventTest, TheObjectConstructedLastStaysRegisteredThroughCopies) {
  QuietLoginEvent first;
  EXPECT_EQ(&first, ILoginEvent::m_pEvent);
  // A second object takes the place of the first, although the first still exists.
  QuietLoginEvent last;
  EXPECT_EQ(&last, ILoginEvent::m_pEvent);
  // The source is the object that is not registered. If copying registered the copy, or brought
  // back its source, m_pEvent would no longer point to last.
  QuietLoginEvent copy(first);
  EXPECT_EQ(&last, ILoginEvent::m_pEvent) << "a copy is not registered";
  // Assignment creates no object, and it must not change the registration either.
  copy = first;
  EXPECT_EQ(&last, ILoginEvent::m_pEvent);
}

}  // namespace
