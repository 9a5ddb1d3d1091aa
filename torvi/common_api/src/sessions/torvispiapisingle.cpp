/*
 * Carries a trade logon from the stored sign-on data to the owner's completion callback, and
 * afterwards the traffic between the API object and the session. Initialize builds and binds the
 * session, Connect starts it, and HandleLogon passes the outcome to the API, whose OnRsp_Logon
 * then splits into refused and logged on. The session pointer is guarded by session_lock_, while
 * delivering_ decides whether a callback may still act. The logon state, the pending password
 * change and the window to notify are atomics, as several threads use them.
 */
#include "sessions/torvispiapisingle.h"

#include <cstring>
#include <memory>

#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/module_messages.h"
#include "common_api/server_connect_status.h"
#include "config_store/config_data.h"
#include "config_store/file_database.h"
#include "config_store/res_mgr.h"
#include "mfc/wnd.h"
#include "seams/pending_parts.h"
#include "sessions/logon_refusal.h"
#include "sessions/request_failures.h"
#include "sign_on/login_event.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/trade_push_records.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

using korvane::net::AuthenticationClientSession;
using korvane::net::SessionConfiguration;

// Sign-on states this session reports.
constexpr int kStateConnectionFailed = 3;
constexpr int kStateLoggedOn = 7;
constexpr int kStateSymbolsLoaded = 11;
constexpr int kStateFirstLogon = 13;
// Change-password results of a refused logon while a change is pending.
constexpr int kChangeRejected = 3;
// Reported for each refusal other than the password error.
constexpr int kChangeFailed = 2;

// System statuses of the push.
constexpr int kStatusTypeClock = 2;
// This status and the forced logout both stop the session's reconnecting; they differ in how the
// main frame is told, by a sent or a posted message.
constexpr int kSystemStatusSignedOnElsewhere = 1;
constexpr int kSystemStatusForcedLogout = 11;

// Texts of records and the network library are the thread's ANSI code page.
std::string Narrow(std::u16string_view text) { return win32::WideToMultiByte(text, CP_ACP); }

// Null until the sign-on events object exists; then every notice goes to it.
ILoginEvent* LoginEvent() { return ILoginEvent::m_pEvent; }

void NotifyLoginStatus(int state) {
  if (ILoginEvent* event = LoginEvent()) event->NotifyLoginStatus(state);
}

// Gives null for a null window, one without a handle and a handle whose window is gone, so callers
// have one value to test before they send.
HWND WindowOf(CWnd* window) {
  HWND handle = window ? window->GetSafeHwnd() : nullptr;
  return handle && IsWindow(handle) ? handle : nullptr;
}

}  // namespace

CTorviSpiAPISingle::CTorviSpiAPISingle(LogonCompleteFunction on_logon_complete)
    : api_(CTorviApi::CreateTorviApi()), on_logon_complete_(std::move(on_logon_complete)) {
  api_->RegisterTorviSpi(this);
}

// The session ends before the API object is released, because the session's callbacks use api_
// without testing it for null.
CTorviSpiAPISingle::~CTorviSpiAPISingle() {
  ShutdownSocket();
  Release();
}

// The session --------------------------------------------------------------------------------

template <class Call>
void CTorviSpiAPISingle::WithSession(Call call) {
  // The call runs with the lock held, so it must not wait for the session's threads: their
  // callbacks take this lock too, as OnLoggedOn does. Without a session the call is skipped and
  // nobody is told, so a caller that cares must note it itself, as SendXml does.
  std::lock_guard<std::mutex> hold(session_lock_);
  if (session_) call(*session_);
}

// The copied pointer keeps the session alive during the caller's unlocked call, even if
// ShutdownSocket swaps session_ out meanwhile. Whoever holds the last reference then destroys the
// session and waits for its threads, which is why one of those threads must not use this and goes
// through WithSession instead.
boost::shared_ptr<korvane::net::AuthenticationClientSession> CTorviSpiAPISingle::SessionForCaller() {
  std::lock_guard<std::mutex> hold(session_lock_);
  return session_;
}

void CTorviSpiAPISingle::ShutdownSocket() {
  // Switched off first, so that callbacks arriving while the threads end return early.
  // HandleUnanswered does not ask, so requests still open are failed even then.
  delivering_.store(false);
  boost::shared_ptr<Session> dropped;
  {
    std::lock_guard<std::mutex> hold(session_lock_);
    // From the swap on, SendXml finds no session and fails its document at once, while the old
    // session is still ending.
    dropped.swap(session_);
  }
  // Joins the session's threads, outside the lock that their last callbacks may still take.
  dropped.reset();
}

// Prepares the session but opens nothing; RequestLogin or Connect does that. A password change
// left pending by an earlier logon is forgotten, so that a refusal of the new logon is reported as
// a sign-on state and not as the result of that change.
void CTorviSpiAPISingle::Initialize(int) {
  pending_password_change_.store(0);
  // The configuration must not change under a live session.
  ShutdownSocket();

  configuration_.SetLogonType(SessionConfiguration::LOGON_TYPE_CLIENT);
  configuration_.SetFileVersion(AfxGetResMgr()->GetClientAPPVersionNo());
  configuration_.SetBuildNumber(AfxGetResMgr()->GetBuildNumber());
  CCommData* data = CCommData::GetInstance();
  if (CConfigData::GetInstance()->IsProxyUsed()) {
    const sProxySetiingInfoP proxy = data->GetProxyData();
    configuration_.SetProxyService(SessionConfiguration::PROXY_SOCKS5, Narrow(proxy.IP), Narrow(proxy.Port),
                                   Narrow(proxy.UserName), Narrow(proxy.UserPassword));
  } else {
    // A proxy of an earlier logon must not outlive the setting that chose it.
    configuration_.SetProxyService(SessionConfiguration::PROXY_DIRECT, "", "", "", "");
  }

  std::u16string host;
  unsigned port = 0;
  data->GetTradeSrvinfo(host, port);
  std::u16string user;
  std::u16string password;
  data->GetLogindata(user, password);
  bool registration = false;
  std::u16string id_number;
  std::u16string country_code;
  std::u16string mobile_number;
  data->GetRegisterdata(registration, id_number, country_code, mobile_number);

  // The session is given the address of the member configuration_, not a copy, so all the settings
  // above must be in place before this line.
  auto session = boost::make_shared<Session>(&configuration_, this);
  session->Bind(Narrow(host).c_str(), std::to_string(port).c_str(), Narrow(user).c_str(), Narrow(password).c_str(),
                registration, Narrow(id_number).c_str(), Narrow(country_code).c_str(), Narrow(mobile_number).c_str());
  {
    // Published only after Bind, so that no other thread can reach a session that does not yet
    // have its server and user.
    std::lock_guard<std::mutex> hold(session_lock_);
    session_ = session;
  }
  // Turned on before this thread can go on to Connect, so that the first callbacks of the new
  // session are let through.
  delivering_.store(true);
}

int CTorviSpiAPISingle::RequestLogin() { return Connect(); }

// Returns 1 even when there is no session to connect, so the result says nothing about success;
// the outcome of a logon arrives later through HandleLogon.
int CTorviSpiAPISingle::Connect() {
  WithSession([](Session& session) { session.Connect(); });
  return 1;
}

// The account must not be null, because a string is built from it.
void CTorviSpiAPISingle::Login_conn(const std::string& session_code, const char* account_id, bool) {
  on_logon_complete_(session_code, std::string(account_id));
}

void CTorviSpiAPISingle::SendXml(const std::string& xml) {
  // Set inside the call, so it stays false exactly when there was no session. The document is then
  // failed after the lock has been given up, and whoever waits for its answer gets an error
  // instead of silence.
  bool handed_on = false;
  WithSession([&xml, &handed_on](Session& session) {
    session.SendXml(xml.c_str());
    handed_on = true;
  });
  if (!handed_on) common_api::FailUnsentDocument(xml);
}

void CTorviSpiAPISingle::Disconnect() {
  WithSession([](Session& session) { session.Disconnect(); });
}

// Runs on a held reference and not under session_lock_, as the next two answers do, so a slow call
// does not block senders. An answer that comes without a session is dropped.
void CTorviSpiAPISingle::HandleSMS(const char* answer, const std::string& code) {
  if (boost::shared_ptr<Session> session = SessionForCaller()) session->HandleSMS(answer, code);
}

void CTorviSpiAPISingle::HandleAccountSelection(const char* answer, const std::string& account) {
  if (boost::shared_ptr<Session> session = SessionForCaller()) session->HandleAccountSelection(answer, account);
}

void CTorviSpiAPISingle::HandleForceChangePassword(const char* answer, const std::string& new_password) {
  if (boost::shared_ptr<Session> session = SessionForCaller()) session->HandleForceChangePassword(answer, new_password);
}

// Changes only the live session. The next Initialize reads the password from the data cache again,
// so a change meant to last must reach the cache too.
void CTorviSpiAPISingle::ChangePassword(const std::string& new_password) {
  WithSession([&new_password](Session& session) { session.ChangePassword(new_password.c_str()); });
}

// A second call finds api_ null and only resets the state, so the destructor can follow an earlier
// Release.
void CTorviSpiAPISingle::Release() {
  if (api_) api_->Release();
  api_ = nullptr;
  logon_state_.store(LOGON_STATE_NOT_LOGGED_ON);
}

// A logon whose reconnecting timed out counts as not logged in, just like a refused one.
int CTorviSpiAPISingle::isLogin() const { return logon_state_.load() == LOGON_STATE_LOGGED_ON ? 1 : 0; }

// Keeps the bare pointer, which is used later from other threads, so the window must be
// unregistered before its object is destroyed.
void CTorviSpiAPISingle::RegistNetworkEvent(CWnd* window) { net_event_window_.store(window); }

void CTorviSpiAPISingle::UnRegistNetworkEvent() { net_event_window_.store(nullptr); }

void CTorviSpiAPISingle::SetChangePwdStatus(int pending) { pending_password_change_.store(pending); }

void CTorviSpiAPISingle::HandleReconnectTimeout() {
  // The window is tested before the state changes, so without one the state stays logged on and a
  // later time-out can still be reported. The exchange succeeds only from logged on: the first
  // call turns 1 into 2 and sends the message, a second finds 2 and returns, and a new logon sets
  // 1 again.
  HWND window = WindowOf(net_event_window_.load());
  int logged_on = LOGON_STATE_LOGGED_ON;
  if (!window || !logon_state_.compare_exchange_strong(logged_on, LOGON_STATE_RECONNECT_TIMED_OUT)) return;
  SendMessage(window, kWmReconnectTimeout, 0, 0);
}

// The session's callbacks -----------------------------------------------------------------

void CTorviSpiAPISingle::HandleLogon(korvane::net::Error code, const std::string& session_code,
                                     const std::string& xml) {
  if (!Delivering()) return;
  // The code holds either a network result or one of the session's own logon steps, which belong
  // to another enumeration, so the switch works on the plain number.
  switch (static_cast<int>(code)) {
    case korvane::net::ERR_CONNECTION_FAILED:
      NotifyLoginStatus(kStateConnectionFailed);
      return;
    // The two steps are halfway points of a logon: the events object gets the document and the
    // session code, and the logon state stays as it was.
    case AuthenticationClientSession::LOGON_STEP_USER:
      if (ILoginEvent* event = LoginEvent()) event->NotifyLogonXmlStep(xml, session_code);
      return;
    case AuthenticationClientSession::LOGON_STEP_SECURITY_CODE:
      if (ILoginEvent* event = LoginEvent()) event->NotifySMSStep(xml, session_code);
      return;
    default:
      // Success and the failures not handled above both go to the API, told apart by the flag; its
      // OnRsp_Logon callback then sets the logon state.
      api_->HandleLogon(code == korvane::net::OK, session_code, xml);
      PostServerStatusChange(ServerConnectStatus::SERVER_TRADE, ServerConnectStatus::STATUS_CONNECTED);
  }
}

void CTorviSpiAPISingle::HandleSend(unsigned int) { NOTREACHED(); }

void CTorviSpiAPISingle::HandleReadStream(unsigned int option, const char* data, unsigned int length) {
  if (Delivering()) api_->HandleReadStream(option, data, length);
}

void CTorviSpiAPISingle::HandleReadXml(const std::string& xml) {
  if (Delivering()) api_->HandleReadXml(xml);
}

// The session has parsed the document already; the API takes that parse instead of the text.
void CTorviSpiAPISingle::HandleReadDocument(const std::string&, CMarkup& document) {
  if (Delivering()) api_->HandleReadDocument(document);
}

void CTorviSpiAPISingle::HandleError(korvane::net::Error) {
  if (!Delivering()) return;
  PostServerStatusChange(ServerConnectStatus::SERVER_TRADE, ServerConnectStatus::STATUS_DISCONNECTED);
  // What the context thread's models sent over the lost connection gets no answer now.
  ContextAPI::Get()->OnTradeSessionClosed();
}

void CTorviSpiAPISingle::HandleDisconnect(korvane::net::Error code) {
  ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr;
  if (!Delivering()) return;
  ContextAPI::Get()->OnTradeSessionClosed();
  // The context's models have been told by now in either case. An end with OK is no time-out, and
  // without the delegate there is no main thread to post to.
  if (code == korvane::net::OK || !delegate) return;
  // Posted because the time-out handler sends a window message and belongs on the UI thread. The
  // task holds no reference to this object, which must therefore outlive it.
  delegate->PostTaskToMainThread(FROM_HERE,
                                 base::Bind(&CTorviSpiAPISingle::HandleReconnectTimeout, base::Unretained(this)));
}

// Also from a session being dropped.
void CTorviSpiAPISingle::HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) {
  common_api::FailUnanswered(code, references);
}

// The API's callbacks ----------------------------------------------------------------------

void CTorviSpiAPISingle::OnRsp_Logon(const std::string& session_code, logon_rsp* rsp, error_rsp* error) {
  if (error) {
    OnLogonRefused(error);
    return;
  }
  OnLoggedOn(session_code, rsp);
}

// Owns the error record and frees it on each return. The state is stored before the events object
// is looked for, so it is right even when nobody can be told.
void CTorviSpiAPISingle::OnLogonRefused(error_rsp* error) {
  const std::unique_ptr<error_rsp> refusal(error);
  logon_state_.store(LOGON_STATE_REFUSED);
  ILoginEvent* event = LoginEvent();
  if (!event) return;
  // While a change is pending the refusal answers that change, so neither the fail count nor a
  // sign-on state is reported.
  if (pending_password_change_.load()) {
    event->NotifyChangePwdResult(refusal->ErrNo == common_api::kLogonErrorPassword ? kChangeRejected : kChangeFailed);
    return;
  }
  // The count goes first, so that it is in place when the state arrives.
  if (common_api::LogonErrorNamesFailCount(refusal->ErrNo)) event->SetLogonFailTimes(refusal->MaxFailCount);
  event->NotifyLoginStatus(common_api::SignOnStateOfLogonError(refusal->ErrNo));
}

// Owns the reply, which must not be null, and frees it at the end, so what outlives this call has
// to be copied from it.
void CTorviSpiAPISingle::OnLoggedOn(const std::string& session_code, logon_rsp* rsp) {
  const std::unique_ptr<logon_rsp> reply(rsp);
  logon_state_.store(LOGON_STATE_LOGGED_ON);
  // The reply names the signed-on user; the account is the one the logon chose, which for
  // an account executive is not the executive's own ID. A logon that chose none (a login
  // without an account list) has the reply's.
  std::string account;
  WithSession([&account](Session& session) { account = session.LogonAccount(); });
  if (account.empty()) account = std::string(reply->AccountID, strnlen(reply->AccountID, sizeof(reply->AccountID)));
  // The user record and the account are stored before any state is reported, so that whoever
  // reacts to the state finds the data of this logon and not of the last one.
  CCommData::GetInstance()->GetUserLogin() = *reply;
  common_api::SetLogonAccountID(account);
  common_api::PendingParts& parts = common_api::GetPendingParts();
  parts.StartPostLogonLoading();
  NotifyLoginStatus(kStateLoggedOn);
  // AccountID always ends inside its field.
  parts.SetPostLogonAccountID(reply->AccountID);
  if (reply->FirstLogon == 1) {
    // The logon waits until the sign-on dialog has had the password changed and continues.
    pending_password_change_.store(1);
    if (ILoginEvent* event = LoginEvent()) {
      event->KeepLogonText(session_code);
      event->NotifyLoginStatus(kStateFirstLogon);
    }
    // Login_conn is skipped even when there is no events object, so the owner's callback does not
    // run from here for a first logon.
    return;
  }
  Login_conn(session_code, account.c_str(), false);
}

// Nothing is passed on, so both records are freed here; either may be null.
void CTorviSpiAPISingle::OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) {
  logon_state_.store(LOGON_STATE_NOT_LOGGED_ON);
  delete rsp;
  delete error;
}

// The type and the status are tested separately, so one push can do two things: type 2 with status
// 11 asks for the clock and also logs the user out.
void CTorviSpiAPISingle::OnRtn_system_status_push(system_status_push_rsp* rsp) {
  const std::unique_ptr<system_status_push_rsp> push(rsp);
  if (push->StatusType == kStatusTypeClock) common_api::GetPendingParts().QuerySystemClock("Clock");
  if (push->SystemStatus == kSystemStatusSignedOnElsewhere) {
    // Reconnecting is stopped before the message goes out, because the send below can wait as long
    // as the user takes.
    OnRsp_HandleError(korvane::net::ERR_AUTHENTICATION_LOGON_RIGHTS);
    ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->UnregisterAllBroadcast();
    // Sent: this thread waits until the main frame has told the user.
    if (HWND window = WindowOf(net_event_window_.load())) SendMessage(window, kWmMultipleLogin, 0, 0);
  }
  if (push->SystemStatus == kSystemStatusForcedLogout) {
    OnRsp_HandleError(korvane::net::ERR_AUTHENTICATION_LOGON_RIGHTS);
    // Posted, so unlike the multiple-login case this thread goes on without waiting for the main
    // frame.
    if (HWND window = WindowOf(net_event_window_.load())) PostMessage(window, kWmForcedLogout, 0, 0);
  }
}

// The AE's status changes reach the order enquiry's registration for the AE's user, as the
// other trade pushes reach theirs.
void CTorviSpiAPISingle::OnRtn_ae_status_push(ae_status_push_rsp* rsp) {
  // Without a broadcast manager nobody takes the record, so it is freed here; otherwise it is
  // handed to Notify and not touched again.
  IBroadcastManage* manager =
      ContextAPIDelegate::s_ptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
  if (manager == nullptr) {
    delete rsp;
    return;
  }
  manager->Notify(BT_AE_STATUS_PUSH, rsp);
}

// StopReconnect is asked for even when HandleError returned early because delivery is off.
void CTorviSpiAPISingle::OnRsp_HandleError(korvane::net::Error code) {
  HandleError(code);
  WithSession([](Session& session) { session.StopReconnect(); });
}

void CTorviSpiAPISingle::OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp* rsp, error_rsp* error) {
  CAPITraitManage::GetInstance()->OnRspAPIHelper(rsp, error);
  // The error has been handed over by now, so its pointer is only compared with null and the
  // record is not read.
  if (!error) NotifyLoginStatus(kStateSymbolsLoaded);
}

// A null list reports no state but is still passed on. The state goes out first, while the record
// is still in this method's hands.
void CTorviSpiAPISingle::OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) {
  if (rsp) NotifyLoginStatus(kStateSymbolsLoaded);
  CAPITraitManage::GetInstance()->OnRspAPIHelper(rsp, nullptr);
}

void CTorviSpiAPISingle::OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) {
  delete error;
  if (!rsp) return;
  // The database is updated before the broadcast, so that subscribers find the new symbols there,
  // and because the record is given away by Notify.
  CFileDataBase::GetInstance()->UpdateItem(rsp);
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->Notify(BT_NEW_SYMBOLS_LIST, rsp);
}
