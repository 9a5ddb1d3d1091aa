// The terminal's side of the trade port as the client module wires it: the project's own
// authentication session, whose traffic feeds a CTorviApi, whose requests go out through
// the session. Everything the session reports, and the logon records the API parses from
// it, are recorded for the test to wait on.
//
// Made and destroyed on the test's thread; the session's threads record.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TRADE_CLIENT_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TRADE_CLIENT_FOR_TESTING_H_

#include <memory>
#include <string>

#include "korvane/authentication_client_session.h"
#include "korvane/session_configuration.h"
#include "testsupport/event_log_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"
#include "torviapi/trade_push_records.h"

namespace testsupport {

struct SessionEvent {
  // kSymbolList: the symbol list's reply reached the callback interface; `code` is its
  // DateTime and `text` "failed" when the archive did not unpack.
  // kLogonRecord: the API's logon record of a HandleLogon, `logon` or `logon_error`.
  // kSystemStatus: a system status push reached the callback interface, as `system_status`.
  enum Kind { kLogon, kXml, kStream, kError, kDisconnect, kSymbolList, kLogonRecord, kSystemStatus };
  Kind kind = kLogon;
  int code = 0;
  std::string session_code;
  std::string text;
  std::shared_ptr<logon_rsp> logon;
  std::shared_ptr<error_rsp> logon_error;
  std::shared_ptr<system_status_push_rsp> system_status;
};

// A login as the terminal holds it: narrow text in code page 936, from its UTF-8 spelling.
std::string TerminalLogin(const std::string& utf8);

struct SignOn {
  // A logon by device verification, and a device registration. `login` is UTF-8.
  static SignOn Verification(const std::string& login, const std::string& password) {
    SignOn sign_on;
    sign_on.login = login;
    sign_on.password = password;
    return sign_on;
  }
  static SignOn Registration(const std::string& login, const std::string& password, const std::string& id_number,
                             const std::string& country_code, const std::string& mobile_number) {
    SignOn sign_on = Verification(login, password);
    sign_on.registration = true;
    sign_on.id_number = id_number;
    sign_on.mobile_country_code = country_code;
    sign_on.mobile_number = mobile_number;
    return sign_on;
  }
  // The same, through the SOCKS5 proxy on 127.0.0.1 and `port`.
  SignOn ThroughSocks5(const std::string& port) const {
    SignOn sign_on = *this;
    sign_on.socks5_port = port;
    return sign_on;
  }

  std::string login;
  std::string password;
  bool registration = false;
  std::string id_number;
  std::string mobile_country_code;
  std::string mobile_number;
  // Empty: a direct connection.
  std::string socks5_port;
};

class TradeClientForTesting final : public korvane::net::AuthenticationClientSession::Delegate, public CTorviSpi {
 public:
  TradeClientForTesting(const std::string& port, const SignOn& sign_on);
  ~TradeClientForTesting();

  CTorviApi* api() { return api_; }
  korvane::net::AuthenticationClientSession& session() { return *session_; }
  EventLog<SessionEvent>& events() { return events_; }

  // The next HandleLogon with `code` (taking the ones before it); its event in `event`.
  bool WaitForLogon(int code, SessionEvent* event = nullptr);
  // Follows the conversation to its end, choosing `account` when the server lists several;
  // false when it fails or a step does not come.
  bool LogOn(const std::string& account = "A1");
  // The next HandleLogon, whatever its code.
  bool WaitForAnyLogon(SessionEvent* event);
  // The first refusal of the logon (a HandleLogon with a negative code).
  bool WaitForRefusal(SessionEvent* event);
  // The session code of the first completed logon.
  bool WaitForSessionCode(std::string* session_code);
  // The API's record of the first logon answer: `logon` or `logon_error` is set.
  bool WaitForLogonRecord(SessionEvent* event);
  // The reply to the request of `reference`.
  bool WaitForReply(int reference, ReplyView* reply);
  // The next document after `*from` of `type` whose answer's API is `api`.
  bool WaitForDocument(const std::string& type, const std::string& api, ReplyView* reply, std::size_t* from = nullptr);

  // AuthenticationClientSession::Delegate:
  void HandleLogon(korvane::net::Error code, const std::string& session_code, const std::string& xml) override;
  void HandleSend(unsigned int) override {}
  void HandleReadStream(unsigned int option, const char* data, unsigned int length) override;
  void HandleReadXml(const std::string& xml) override;
  void HandleError(korvane::net::Error code) override;
  void HandleDisconnect(korvane::net::Error code) override;

  // CTorviSpi: the records it is handed are freed once read; the tests read the documents.
  void OnRtn_system_status_push(system_status_push_rsp* rsp) override;
  void OnRtn_ae_status_push(ae_status_push_rsp* rsp) override;
  void OnRsp_Logon(const std::string& session_code, logon_rsp* rsp, error_rsp* error) override;
  void OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) override;
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) override;
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp* rsp, error_rsp* error) override;
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) override;
  void SendXml(const std::string& xml) override;
  void OnRsp_HandleError(korvane::net::Error) override {}
  void Disconnect() override {}

 private:
  korvane::net::SessionConfiguration configuration_;
  EventLog<SessionEvent> events_;
  std::size_t logon_cursor_ = 0;
  CTorviApi* api_;
  std::unique_ptr<korvane::net::AuthenticationClientSession> session_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TRADE_CLIENT_FOR_TESTING_H_
