/*
 * Carries a logon from the dialog to the API delegate and its progress back as window messages.
 * StartLogon fills the data cache and records the dialog's window before it asks the delegate to
 * log on, and NotifyLoginStatus then posts states to that window until the logon completes or is
 * cancelled. The two flags and the kept logon text tie a demanded password change to
 * ContinueLogon, which replays the text and posts a completion held meanwhile. The settings
 * methods at the end work on the settings store and the cache and leave this state alone.
 */
#include "sign_on_event/sign_on_module_event.h"

#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/module_exports.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/cfg_manager.h"
#include "sign_on/sign_on_messages.h"
#include "torviapi/envelope_request_records.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/tchar.h"
#include "win32/window.h"

namespace {

UITorviApiDelegate* ApiDelegate() { return UITorviApiDelegate::GetInstance(); }

// The message a state reaches the sign-on window as; 0 for the states that post nothing.
struct PostedState {
  unsigned message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

// The default case passes a state on unchanged, and only the two failure cases carry the fail
// count. For example, kSignOnAccountLocked after 3 failures becomes kWmLoginStatus with wparam 3
// and lparam kSignOnLockedOut, whereas a reported kSignOnLockedOut posts nothing.
PostedState MessageOfState(int state, int fail_times) {
  switch (state) {
    case kSignOnConnecting:
    case kSignOnLoggedOn:
    case kSignOnLockedOut:
      return {};
    case kSignOnAccountLocked:
      return {kWmLoginStatus, static_cast<WPARAM>(fail_times), kSignOnLockedOut};
    case kSignOnFailedTooOften:
      return {kWmLoginStatus, static_cast<WPARAM>(fail_times), kSignOnFailedTooOften};
    case kSignOnPasswordChangeDemanded:
      return {kWmForceChangePassword, 0, kSignOnPasswordChangeDemanded};
    default:
      return {kWmLoginStatus, 0, state};
  }
}

// The text must not be null and must end in a null character, since the string is read up to it.
std::u16string WideTextOf(const WCHAR* text) { return std::u16string(text); }

// Text without a leading number, an empty field included, gives 0, which CTorviSpiReport::Connect
// takes as no server.
unsigned PortOf(const WCHAR* text) { return static_cast<unsigned>(_wtoi(text)); }

void SetServers(const sNetworkInfo& network) {
  CCommData* data = CCommData::GetInstance();
  data->SetTradeSrvinfo(WideTextOf(network.MainIP), PortOf(network.MainPort));
  data->SetDfSrvInfo(WideTextOf(network.DFIP), PortOf(network.DFPort));
  data->SetMdSrvInfo(WideTextOf(network.MDIP), PortOf(network.MDPort));
  // The report session talks to the market-data server, whatever the record's report entry.
  data->SetRpSrvInfo(WideTextOf(network.MDIP), PortOf(network.MDPort));
}

}  // namespace

CSignOnModuleEvent::CSignOnModuleEvent() = default;

CSignOnModuleEvent::~CSignOnModuleEvent() = default;

// The sign-on --------------------------------------------------------------------------------

void CSignOnModuleEvent::StartLogon(sLoginParam param) {
  CCommData* data = CCommData::GetInstance();
  // The sessions may be reading the sign-on data: it is replaced as a whole.
  CCommData::LoginData login = data->GetLogInitData();
  login.user = WideTextOf(param.userName);
  login.password = WideTextOf(param.password);
  login.sso_flag = param.isRegistration != 0;
  // Any nonzero value sets sso_flag, but only 1 brings the three texts. With 2, for instance, the
  // texts already in the cached record stay.
  if (param.isRegistration == 1) {
    login.sso_text1 = WideTextOf(param.idNoDigits);
    login.sso_text2 = WideTextOf(param.countryCode);
    login.sso_text3 = WideTextOf(param.mobileNo);
  }
  data->SetLogInitData(login);
  // The addresses must be in the cache before Logon, because sessions take them from there when
  // they connect, as CTorviSpiReport::Connect does.
  SetServers(param.networkInfo);
  data->SetProxyServerInfo(WideTextOf(param.proxyInfo.IP), PortOf(param.proxyInfo.Port));
  data->SetProxyData(param.proxyInfo);
  {
    // The window and the lowered flags must be in place before Logon, or early states of this
    // attempt would find no window or be held by an older demand. The lock ends with this scope,
    // as a state reported from within Logon would need it again and the mutex is not recursive.
    std::lock_guard<std::mutex> hold(lock_);
    login_window_ = param.hLoginWnd;
    change_pending_ = false;
    complete_held_ = false;
  }
  ApiDelegate()->Logon();
}

void CSignOnModuleEvent::NotifyLoginStatus(int state) {
  std::lock_guard<std::mutex> hold(lock_);
  // Without a window even a password change demand is dropped, so change_pending_ is raised only
  // for a sign-on that has a dialog.
  if (login_window_ == nullptr || state < kSignOnConnecting || state > kSignOnLastState) return;
  if (state == kSignOnComplete && change_pending_) {
    // The sign-on ends only once the demanded change is done.
    complete_held_ = true;
    return;
  }
  // The flag is raised under the same lock that guards the completion test above, so a completion
  // that follows the demand on another thread is held.
  if (state == kSignOnPasswordChangeDemanded) change_pending_ = true;
  const PostedState posted = MessageOfState(state, logon_fail_times_.load());
  // Posting does not wait for the dialog, so it can be done under the lock. Sending here could
  // deadlock with a dialog handler that calls back into a method taking the lock.
  if (posted.message != 0 && IsWindow(login_window_))
    PostMessage(login_window_, posted.message, posted.wparam, posted.lparam);
  // Reports of later logons (each runs the loader again) reach no window.
  if (state == kSignOnComplete) login_window_ = nullptr;
}

void CSignOnModuleEvent::EndChangePwd() {
  ApiDelegate()->SetChangePwdStatus(0);
  change_password_window_.store(nullptr);
}

// Replays the kept logon text once the password change is done, then releases the completion. The
// text is copied so that the lock is free during HandleLogon, and states reported meanwhile can
// take it.
void CSignOnModuleEvent::ContinueLogon() {
  std::string kept;
  {
    std::lock_guard<std::mutex> hold(lock_);
    kept = kept_logon_text_;
  }
  // With nothing kept, a pending demand and a held completion stay as they are.
  if (kept.empty()) return;
  // The account the held logon logged on to, not the reply's user.
  ApiDelegate()->HandleLogon(kept, common_api::LogonAccountID());
  // The demand is lifted only after HandleLogon has returned. A completion reported during that
  // call is therefore held and posted below, while a later one goes straight through
  // NotifyLoginStatus.
  std::lock_guard<std::mutex> hold(lock_);
  change_pending_ = false;
  if (!complete_held_) return;
  complete_held_ = false;
  if (login_window_ != nullptr && IsWindow(login_window_))
    PostMessage(login_window_, kWmLoginStatus, 0, kSignOnComplete);
  login_window_ = nullptr;
}

void CSignOnModuleEvent::Disconnect() {
  {
    // The cancelled attempt reports nothing more, a held completion included.
    std::lock_guard<std::mutex> hold(lock_);
    login_window_ = nullptr;
    change_pending_ = false;
    complete_held_ = false;
  }
  // The window is dropped before this call, so states that the disconnect itself brings about are
  // not posted.
  ApiDelegate()->Disconnect();
}

void CSignOnModuleEvent::KeepLogonText(const std::string& text) {
  std::lock_guard<std::mutex> hold(lock_);
  kept_logon_text_ = text;
}

void CSignOnModuleEvent::SetLogonFailTimes(int times) { logon_fail_times_.store(times); }

void CSignOnModuleEvent::LogOff() {
  RequestLogoffField field{};
  ApiDelegate()->LogOff(&field);
}

void CSignOnModuleEvent::ClearApiTasks() { GetAPITaskManageInstance()->ClearAllTask(); }

// The user name is read back only because ChangeLogindata takes both values. The cache keeps wide
// text, so the password is converted from the ANSI code page for it, while the delegate gets the
// bytes unchanged.
void CSignOnModuleEvent::UpdateLogonPassword(const std::string& new_password) {
  CCommData* data = CCommData::GetInstance();
  std::u16string user;
  std::u16string old_password;
  data->GetLogindata(user, old_password);
  data->ChangeLogindata(user, win32::MultiByteToWide(new_password, CP_ACP));
  ApiDelegate()->ChangeLogonPassword(new_password);
}

// The user's answers ---------------------------------------------------------------------

HWND CSignOnModuleEvent::LoginWindow() {
  // The handle is copied out so that SendStep does not hold the lock while it waits for the
  // dialog.
  std::lock_guard<std::mutex> hold(lock_);
  return login_window_;
}

// The message carries bare pointers into the two strings. They stay valid because SendMessage
// returns only after the handler has run, so the handler must copy what it wants to keep. The
// result is the handler's own, and a handler's 0 looks the same as a missing window.
int CSignOnModuleEvent::SendStep(unsigned message, const std::string& answer, const std::string& session) {
  HWND window = LoginWindow();
  if (window == nullptr || !IsWindow(window)) return 0;
  return static_cast<int>(SendMessage(window, message, reinterpret_cast<WPARAM>(answer.c_str()),
                                      reinterpret_cast<LPARAM>(session.c_str())));
}

int CSignOnModuleEvent::NotifySMSStep(const std::string& answer, const std::string& session) {
  return SendStep(kWmSmsStep, answer, session);
}

int CSignOnModuleEvent::NotifyLogonXmlStep(const std::string& answer, const std::string& session) {
  return SendStep(kWmLogonXmlStep, answer, session);
}

int CSignOnModuleEvent::NotifyChangePwdResult(int result) {
  HWND window = change_password_window_.load();
  if (window == nullptr) return 0;
  return static_cast<int>(SendMessage(window, kWmChangePasswordResult, static_cast<WPARAM>(result), 0));
}

void CSignOnModuleEvent::HandleSMS(const std::string& answer, const std::string& code) {
  ApiDelegate()->HandleSMS(answer, code);
}

void CSignOnModuleEvent::HandleResendSMS(const std::string& request) { ApiDelegate()->HandleResendSMS(request); }

void CSignOnModuleEvent::HandleForceChangePassword(const std::string& answer, const std::string& new_password) {
  ApiDelegate()->HandleForceChangePassword(answer, new_password);
}

void CSignOnModuleEvent::HandleAccountSelection(const std::string& answer, const std::string& account) {
  ApiDelegate()->HandleAccountSelection(answer, account);
}

// Settings ---------------------------------------------------------------------------------

void CSignOnModuleEvent::LoadLoginInfo(sLoginInfo* info) {
  CCfgManager* config = CCfgManager::Instance();
  config->LoadLoginInfo();
  *info = config->GetLoginInfo();
}

void CSignOnModuleEvent::SaveLoginInfo(const sLoginInfo* info) {
  CCfgManager* config = CCfgManager::Instance();
  config->SetLoginInfo(*info);
  // No remembered name is renamed.
  config->SaveLoginInfo(std::string(), std::string());
}

// On a result of 0, for a null name or a failed load, the caller's record is left untouched.
int CSignOnModuleEvent::LoadNetWorkInfo(LPCWSTR network_name, sNetworkInfo* info) {
  if (network_name == nullptr) return 0;
  CCfgManager* config = CCfgManager::Instance();
  // The network already held is served from memory.
  if (CString(network_name) != config->GetNetWorkInfo().ServerName && config->LoadNetWorkInfo(network_name) == 0)
    return 0;
  *info = config->GetNetWorkInfo();
  return 1;
}

// The record becomes the held one first, because the store saves what it holds. A later
// LoadNetWorkInfo for the same name is then answered from it without a load.
int CSignOnModuleEvent::SaveNetWorkInfo(const sNetworkInfo* info) {
  CCfgManager* config = CCfgManager::Instance();
  config->SetNetworkInfo(*info);
  config->SaveNetWorkInfo();
  config->AddNetworkNameToLoginInfo(info->ServerName);
  return 1;
}

void CSignOnModuleEvent::SaveProxySettingInfo(const sProxySetiingInfoP* info) {
  CCfgManager* config = CCfgManager::Instance();
  config->SetProxySettingInfo(*info);
  config->SaveProxySettingInfo();
  // The cache gets the record too, so that its proxy data matches what was saved without waiting
  // for the next StartLogon.
  CCommData::GetInstance()->SetProxyData(*info);
}

// Works as LoadNetWorkInfo does, with ProxyType as the name that identifies the held record.
int CSignOnModuleEvent::LoadProxySettingInfo(LPCWSTR proxy_name, sProxySetiingInfoP* info) {
  if (proxy_name == nullptr) return 0;
  CCfgManager* config = CCfgManager::Instance();
  if (CString(proxy_name) != config->GetProxySettingInfo().ProxyType && config->LoadProxySettingInfo(proxy_name) == 0)
    return 0;
  *info = config->GetProxySettingInfo();
  return 1;
}

// Changes the cached addresses only: nothing is saved and no connection is touched.
void CSignOnModuleEvent::ApplyServerInfo(const sNetworkInfo* info) { SetServers(*info); }
