// The terminal's side of the trade port as the client module wires it: the project's own
// authentication session, whose traffic feeds a CTorviApi, whose requests go out through
// the session. Everything the session reports is recorded for the test to wait on.
#ifndef TESTBROKER_TESTS_TRADE_CLIENT_FOR_TESTING_H_
#define TESTBROKER_TESTS_TRADE_CLIENT_FOR_TESTING_H_

#include <memory>
#include <string>

#include "event_log_for_testing.h"
#include "korvane/authentication_client_session.h"
#include "korvane/session_configuration.h"
#include "reply_view_for_testing.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"

namespace testbroker_test {

struct SessionEvent {
  // kSymbolList: the symbol list's reply reached the callback interface; `code` is its
  // DateTime and `text` "failed" when the archive did not unpack.
  enum Kind { kLogon, kXml, kStream, kError, kDisconnect, kSymbolList };
  Kind kind = kLogon;
  int code = 0;
  std::string session_code;
  std::string text;
};

struct SignOn {
  // A logon by device verification, and a device registration.
  static SignOn Verification(const std::string& login, const std::string& password) {
    return SignOn{login, password, false, "", "", ""};
  }
  static SignOn Registration(const std::string& login, const std::string& password, const std::string& id_number,
                             const std::string& country_code, const std::string& mobile_number) {
    return SignOn{login, password, true, id_number, country_code, mobile_number};
  }

  std::string login;
  std::string password;
  bool registration = false;
  std::string id_number;
  std::string mobile_country_code;
  std::string mobile_number;
};

class TradeClient : public korvane::net::AuthenticationClientSession::Delegate, public CTorviSpi {
 public:
  TradeClient(const std::string& port, const SignOn& sign_on);
  ~TradeClient();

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
  // The reply to the request of `reference`.
  bool WaitForReply(int reference, ReplyView* reply);
  // The next document after `*from` of `type` whose answer's API is `api`.
  bool WaitForDocument(const std::string& type, const std::string& api, ReplyView* reply,
                       std::size_t* from = nullptr);

  // AuthenticationClientSession::Delegate:
  void HandleLogon(korvane::net::Error code, const std::string& session_code,
                   const std::string& xml) override;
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

}  // namespace testbroker_test

#endif  // TESTBROKER_TESTS_TRADE_CLIENT_FOR_TESTING_H_
