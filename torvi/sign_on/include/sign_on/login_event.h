// ILoginEvent: the one interface through which the sign-on library's dialogs reach the
// client module: start a sign-on or a device registration, load and save the sign-on,
// network and proxy settings, pass on the user's answers to the logon steps, and drop the
// session. The client module implements it once; it answers with window messages 2025 to
// 2030 to the window named in the request, and calls NotifyLoginStatus, NotifySMSStep and
// NotifyLogonXmlStep from its worker threads (the last two wait for the dialog's handler,
// as a sent message does).
//
// Constructing an implementation registers it in ILoginEvent::m_pEvent, which the dialogs
// call; the object constructed last stays registered for the life of the process (nothing
// resets the pointer). Copies are not registered. Implementations are deleted through their
// own type, never through this interface.
//
// sLoginParam: one sign-on request, cleared to zero before it is filled and passed by
// value; the three registration texts are read only when isRegistration is 1.

#ifndef TORVI_SIGN_ON_INCLUDE_SIGN_ON_LOGIN_EVENT_H_
#define TORVI_SIGN_ON_INCLUDE_SIGN_ON_LOGIN_EVENT_H_

#include <string>

#include "config_store/cfg_records.h"
#include "win32/types.h"

struct sLoginParam {
  // Receives messages 2025 to 2030 for this attempt.
  HWND hLoginWnd;
  WCHAR userName[32];
  // The password; the login PIN in a registration.
  WCHAR password[32];
  sNetworkInfo networkInfo;
  sProxySetiingInfoP proxyInfo;
  // 1 for a device registration, 0 for an ordinary sign-on.
  unsigned char isRegistration;
  // Registration only: the first digits of the ID number, the country or region code and
  // the mobile number.
  WCHAR idNoDigits[4];
  WCHAR countryCode[4];
  WCHAR mobileNo[33];
};

class ILoginEvent {
 public:
  // The registered implementation; null until one is constructed.
  static ILoginEvent* m_pEvent;

  virtual void StartLogon(sLoginParam param) = 0;
  virtual void LogOff() = 0;
  // The state reaches the window as message 2025, state 13 as 2027.
  virtual void NotifyLoginStatus(int state) = 0;
  virtual void LoadLoginInfo(sLoginInfo* info) = 0;
  virtual void SaveLoginInfo(const sLoginInfo* info) = 0;
  virtual void Reserved5(int first, int second) = 0;
  // 1 and the record of that network, or 0 when it is unknown.
  virtual int LoadNetWorkInfo(LPCWSTR network_name, sNetworkInfo* info) = 0;
  virtual int SaveNetWorkInfo(const sNetworkInfo* info) = 0;
  virtual void Reserved8() = 0;
  // Message 2026 with the result goes to the change-password dialog.
  virtual int NotifyChangePwdResult(int result) = 0;
  virtual void EndChangePwd() = 0;
  virtual void ClearApiTasks() = 0;
  virtual void ContinueLogon() = 0;
  virtual void KeepLogonText(const std::string& text) = 0;
  // The count arrives as wParam of states 9 and 15.
  virtual void SetLogonFailTimes(int times) = 0;
  virtual void SaveProxySettingInfo(const sProxySetiingInfoP* info) = 0;
  // 1 and the settings, or 0 when the name is unknown.
  virtual int LoadProxySettingInfo(LPCWSTR proxy_name, sProxySetiingInfoP* info) = 0;
  virtual void ApplyServerInfo(const sNetworkInfo* info) = 0;
  virtual void Disconnect() = 0;
  // Message 2029 with both texts is sent to the window; its handler's result is returned.
  virtual int NotifySMSStep(const std::string& answer, const std::string& session) = 0;
  virtual void HandleSMS(const std::string& answer, const std::string& code) = 0;
  virtual void HandleResendSMS(const std::string& request) = 0;
  // Message 2028 with both texts is sent to the window; its handler's result is returned.
  virtual int NotifyLogonXmlStep(const std::string& answer, const std::string& session) = 0;
  virtual void HandleForceChangePassword(const std::string& answer, const std::string& new_password) = 0;
  virtual void HandleAccountSelection(const std::string& answer, const std::string& account) = 0;
  // The server has accepted a new password for the signed-on user (the change-password
  // dialog): the logons that follow, those after a lost connection included, prove it
  // rather than the old one, which would count as a wrong password.
  virtual void UpdateLogonPassword(const std::string& new_password) = 0;

 protected:
  // Registers this object in m_pEvent.
  ILoginEvent();
  // Copies leave m_pEvent as it is.
  ILoginEvent(const ILoginEvent&);
  ILoginEvent& operator=(const ILoginEvent&);
  ~ILoginEvent() = default;
};

#endif  // TORVI_SIGN_ON_INCLUDE_SIGN_ON_LOGIN_EVENT_H_
