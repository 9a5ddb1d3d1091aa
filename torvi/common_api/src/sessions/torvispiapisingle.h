// CTorviSpiAPISingle: the trade session, which joins the trading API object (CTorviApi) to an
// authenticated network session (korvane's AuthenticationClientSession).
//
// It is the API's callback object (the API sends its requests through it and hands it the
// logon, logoff, symbol-list and system-status records) and the session's delegate (the
// session hands it the logon outcome, the traffic, errors and the end of the connection).
// It turns these into sign-on states for the sign-on dialog (ILoginEvent::m_pEvent), server
// status changes and messages to the main frame. The API delegate owns the one instance.
//
// Threads: Initialize, RequestLogin and ShutdownSocket run on the REQUEST thread, Release on
// the UI thread after the threads have stopped; the session's callbacks, and the API's
// callbacks they lead to, on the session's own threads. A session is dropped only after its
// callbacks have been switched off, and the new one is built only after the old one's
// threads have ended, so no callback of an old session reaches the new one's state. The
// other operations may be called from any thread but the session's own.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_TORVISPIAPISINGLE_H_
#define TORVI_COMMON_API_SRC_SESSIONS_TORVISPIAPISINGLE_H_

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "korvane/authentication_client_session.h"
#include "korvane/session_configuration.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"

class CWnd;

class CTorviSpiAPISingle final : public CTorviSpi, public korvane::net::AuthenticationClientSession::Delegate {
 public:
  using LogonCompleteFunction = boost::function<void(const std::string& session_code, const std::string& account_id)>;

  enum LogonState {
    LOGON_STATE_LOGGED_ON = 1,
    // Reconnecting timed out after a logon, and the main frame was told.
    LOGON_STATE_RECONNECT_TIMED_OUT = 2,
    LOGON_STATE_NOT_LOGGED_ON = 3,
    LOGON_STATE_REFUSED = 4,
  };

  // `on_logon_complete` is called with the session code and the account once a logon has
  // succeeded without a pending password change.
  explicit CTorviSpiAPISingle(LogonCompleteFunction on_logon_complete);
  CTorviSpiAPISingle(const CTorviSpiAPISingle&) = delete;
  CTorviSpiAPISingle& operator=(const CTorviSpiAPISingle&) = delete;
  ~CTorviSpiAPISingle();

  // Builds a new session from the sign-on data of the data cache, replacing the previous
  // one; the proxy follows the current setting.
  void Initialize(int unused);
  // Opens the connection and runs the logon exchange; both need a session from Initialize.
  int RequestLogin();
  int Connect();
  void Login_conn(const std::string& session_code, const char* account_id, bool unused);

  void HandleSMS(const char* answer, const std::string& code);
  void HandleAccountSelection(const char* answer, const std::string& account);
  void HandleForceChangePassword(const char* answer, const std::string& new_password);
  // The password the session's next logons (after a lost connection) prove.
  void ChangePassword(const std::string& new_password);

  // Drops the session: its callbacks stop, then its threads end.
  void ShutdownSocket();
  // Releases the API object; the logon state becomes "not logged on".
  void Release();
  int isLogin() const;

  void RegistNetworkEvent(CWnd* window);
  void UnRegistNetworkEvent();
  void SetChangePwdStatus(int pending);
  // Null after Release.
  CTorviApi* GetReqAPI() { return api_; }
  // UI thread: after the session gave up reconnecting. Sends 2030 to the net-event window
  // once per logon.
  void HandleReconnectTimeout();

  LogonState logon_state() const { return static_cast<LogonState>(logon_state_.load()); }
  // Tests shorten the reconnect time-out through it; the settings Initialize writes are
  // written again at every logon.
  korvane::net::SessionConfiguration& configuration_for_testing() { return configuration_; }

  // CTorviSpi:
  void OnRtn_system_status_push(system_status_push_rsp* rsp) override;
  void OnRtn_ae_status_push(ae_status_push_rsp* rsp) override;
  void OnRsp_Logon(const std::string& session_code, logon_rsp* rsp, error_rsp* error) override;
  void OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) override;
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) override;
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp* rsp, error_rsp* error) override;
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) override;
  void SendXml(const std::string& xml) override;
  void OnRsp_HandleError(korvane::net::Error code) override;
  void Disconnect() override;

  // AuthenticationClientSession::Delegate:
  void HandleLogon(korvane::net::Error code, const std::string& session_code, const std::string& xml) override;
  void HandleSend(unsigned int bytes) override;
  void HandleReadStream(unsigned int option, const char* data, unsigned int length) override;
  void HandleReadXml(const std::string& xml) override;
  void HandleReadDocument(const std::string& xml, CMarkup& document) override;
  void HandleError(korvane::net::Error code) override;
  void HandleDisconnect(korvane::net::Error code) override;
  // The requests no answer will reach fail as the server's errors would, with
  // kReplyErrNotSent or kReplyErrConnectionLost: nothing is sent again on its own. So does a
  // request that comes while there is no session.
  void HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) override;

 private:
  using Session = korvane::net::AuthenticationClientSession;

  void OnLogonRefused(error_rsp* error);
  void OnLoggedOn(const std::string& session_code, logon_rsp* rsp);
  // Runs `call` on the session under the session lock, when there is one: only for calls
  // that merely hand work to the session's threads, so that they may come from the session's
  // own threads too.
  template <class Call>
  void WithSession(Call call);
  // A reference to the session for a caller that is not one of the session's threads.
  boost::shared_ptr<Session> SessionForCaller();
  // Whether a callback comes from the current session (and not from one being dropped).
  bool Delivering() const { return delivering_.load(); }

  CTorviApi* api_;
  std::atomic<CWnd*> net_event_window_{nullptr};
  std::atomic<int> pending_password_change_{0};
  std::mutex session_lock_;
  boost::shared_ptr<Session> session_;
  std::atomic<bool> delivering_{false};
  korvane::net::SessionConfiguration configuration_;
  std::atomic<int> logon_state_{LOGON_STATE_NOT_LOGGED_ON};
  const LogonCompleteFunction on_logon_complete_;
};

#endif  // TORVI_COMMON_API_SRC_SESSIONS_TORVISPIAPISINGLE_H_
