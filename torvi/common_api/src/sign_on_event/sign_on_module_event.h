// CSignOnModuleEvent: the client module's ILoginEvent, the one bridge between the sign-on
// library's dialogs and the client session. The dialogs call it to load and save the
// sign-on, server and proxy settings, to start, continue and cancel a logon and to pass on
// the user's answers; the trade session and the post-logon loader call it to report
// progress, which it turns into messages for the window the last request named. Everything
// else it is told goes to the data cache, the settings store and the API delegate.
//
// A demanded password change holds the end of the sign-on back: state 8 is kept until the
// dialog continues the logon after the change, and dropped when it cancels. A cancelled
// attempt (Disconnect) reports nothing more until the next StartLogon.
//
// Threads: the dialog-side operations on the UI thread; NotifyLoginStatus, NotifySMSStep,
// NotifyLogonXmlStep, NotifyChangePwdResult, KeepLogonText and SetLogonFailTimes on the
// sessions' and the API thread. Posting a state and dropping the window share one lock, so
// that nothing posts after a cancel; sent messages (2026, 2028, 2029) go out without it,
// and their sender waits for the dialog's handler.

#ifndef TORVI_COMMON_API_SRC_SIGN_ON_EVENT_SIGN_ON_MODULE_EVENT_H_
#define TORVI_COMMON_API_SRC_SIGN_ON_EVENT_SIGN_ON_MODULE_EVENT_H_

#include <atomic>
#include <mutex>
#include <string>

#include "sign_on/login_event.h"

class CSignOnModuleEvent : public ILoginEvent {
 public:
  CSignOnModuleEvent();
  CSignOnModuleEvent(const CSignOnModuleEvent&) = delete;
  CSignOnModuleEvent& operator=(const CSignOnModuleEvent&) = delete;
  virtual ~CSignOnModuleEvent();

  // ILoginEvent:
  void StartLogon(sLoginParam param) override;
  void LogOff() override;
  void NotifyLoginStatus(int state) override;
  void LoadLoginInfo(sLoginInfo* info) override;
  void SaveLoginInfo(const sLoginInfo* info) override;
  void Reserved5(int, int) override {}
  int LoadNetWorkInfo(LPCWSTR network_name, sNetworkInfo* info) override;
  int SaveNetWorkInfo(const sNetworkInfo* info) override;
  void Reserved8() override {}
  int NotifyChangePwdResult(int result) override;
  void EndChangePwd() override;
  void ClearApiTasks() override;
  void ContinueLogon() override;
  void KeepLogonText(const std::string& text) override;
  void SetLogonFailTimes(int times) override;
  void SaveProxySettingInfo(const sProxySetiingInfoP* info) override;
  int LoadProxySettingInfo(LPCWSTR proxy_name, sProxySetiingInfoP* info) override;
  void ApplyServerInfo(const sNetworkInfo* info) override;
  void Disconnect() override;
  int NotifySMSStep(const std::string& answer, const std::string& session) override;
  void HandleSMS(const std::string& answer, const std::string& code) override;
  void HandleResendSMS(const std::string& request) override;
  int NotifyLogonXmlStep(const std::string& answer, const std::string& session) override;
  void HandleForceChangePassword(const std::string& answer, const std::string& new_password) override;
  void HandleAccountSelection(const std::string& answer, const std::string& account) override;
  void UpdateLogonPassword(const std::string& new_password) override;

 private:
  // Sends `message` with the two texts to the sign-on window; 0 without one.
  int SendStep(unsigned message, const std::string& answer, const std::string& session);
  HWND LoginWindow();

  std::mutex lock_;
  // Under lock_: the window of the last StartLogon, until state 8 or a cancel.
  HWND login_window_ = nullptr;
  // Under lock_: a demanded change is pending, and state 8 came meanwhile.
  bool change_pending_ = false;
  bool complete_held_ = false;
  std::string kept_logon_text_;
  // No operation of the terminal sets it: it stays null.
  std::atomic<HWND> change_password_window_{nullptr};
  std::atomic<int> logon_fail_times_{0};
};

#endif  // TORVI_COMMON_API_SRC_SIGN_ON_EVENT_SIGN_ON_MODULE_EVENT_H_
