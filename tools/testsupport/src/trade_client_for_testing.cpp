/*
 * Runs a client session and its API object against a broker port on the loopback address, and lets
 * a test wait for what arrives. The session reports to the Handle methods, which log events and
 * pass logon answers, streams and XML on to the API. The API in turn reports to the On methods,
 * some of which log an event of their own. The Wait methods search this one log, and two of the
 * logon waits share a cursor into it.
 */
#include "testsupport/trade_client_for_testing.h"

#include <gtest/gtest.h>

#include <memory>

#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "win32/code_page.h"

namespace testsupport {

using korvane::net::AuthenticationClientSession;

namespace {

// The terminal's narrow text: Chinese-locale systems.
constexpr UINT kTerminalCodePage = 936;

}  // namespace

// Goes from UTF-8 through UTF-16 to the code page. ASCII logins keep their bytes, while a common
// Chinese character shrinks from three bytes to two.
std::string TerminalLogin(const std::string& utf8) {
  return win32::WideToMultiByte(win32::Utf8ToUtf16(utf8), kTerminalCodePage);
}

TradeClientForTesting::TradeClientForTesting(const std::string& port, const SignOn& sign_on)
    : api_(CTorviApi::CreateTorviApi()) {
  configuration_.SetLogonType(korvane::net::SessionConfiguration::LOGON_TYPE_CLIENT);
  configuration_.SetFileVersion("5.1.0");
  configuration_.SetBuildNumber("77");
  if (!sign_on.socks5_port.empty()) {
    configuration_.SetProxyService(korvane::net::SessionConfiguration::PROXY_SOCKS5, "127.0.0.1", sign_on.socks5_port,
                                   "", "");
  }
  // Registered before Connect, so this object is in place as the API's listener when the first
  // answer comes in.
  api_->RegisterTorviSpi(this);
  session_ = std::make_unique<AuthenticationClientSession>(&configuration_, this);
  const std::string login = TerminalLogin(sign_on.login);
  session_->Bind("127.0.0.1", port.c_str(), login.c_str(), sign_on.password.c_str(), sign_on.registration,
                 sign_on.id_number.c_str(), sign_on.mobile_country_code.c_str(), sign_on.mobile_number.c_str());
  session_->Connect();
}

TradeClientForTesting::~TradeClientForTesting() {
  // The session goes first, because its callbacks call into api_. Were the API released first, a
  // late callback would reach a released object.
  session_.reset();
  api_->Release();
}

// Moves the cursor shared with WaitForAnyLogon, so a logon step taken by one of them is behind the
// other as well.
bool TradeClientForTesting::WaitForLogon(int code, SessionEvent* event) {
  return events_.WaitFor([code](const SessionEvent& e) { return e.kind == SessionEvent::kLogon && e.code == code; },
                         event, &logon_cursor_);
}

bool TradeClientForTesting::WaitForAnyLogon(SessionEvent* event) {
  return events_.WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kLogon; }, event, &logon_cursor_);
}

// Walks the logon steps in order until one ends the conversation: OK gives true, a negative code
// gives false. Other codes are steps in between, and only the account list is answered, with
// `account`. The shared cursor keeps the loop from meeting the same step twice. False also comes
// back when no further step arrives.
bool TradeClientForTesting::LogOn(const std::string& account) {
  SessionEvent step;
  while (WaitForAnyLogon(&step)) {
    if (step.code == korvane::net::OK) return true;
    if (step.code < 0) return false;
    // The step's text is the answer element itself.
    if (step.text.find("API=\"E_ACCOUNT_LIST\"") != std::string::npos) {
      session_->HandleAccountSelection(step.text.c_str(), account);
    }
  }
  return false;
}

// Passes no cursor, so the position of WaitForLogon and WaitForAnyLogon stays as it was.
bool TradeClientForTesting::WaitForRefusal(SessionEvent* event) {
  return events_.WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kLogon && e.code < 0; }, event);
}

bool TradeClientForTesting::WaitForSessionCode(std::string* session_code) {
  SessionEvent logged_on;
  if (!events_.WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kLogon && e.code == 0; },
                       &logged_on)) {
    return false;
  }
  *session_code = logged_on.session_code;
  return true;
}

bool TradeClientForTesting::WaitForLogonRecord(SessionEvent* event) {
  return events_.WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kLogonRecord; }, event);
}

// References are compared as text, so 7 matches "7" but not "07". The matching view is local to
// the predicate, so the found text is parsed again for the caller. When the wait fails, `reply` is
// left untouched.
bool TradeClientForTesting::WaitForReply(int reference, ReplyView* reply) {
  const std::string wanted = std::to_string(reference);
  SessionEvent found;
  auto match = [&](const SessionEvent& event) {
    ReplyView view;
    return event.kind == SessionEvent::kXml && ParseReply(event.text, &view) && view.reference == wanted;
  };
  return events_.WaitFor(match, &found) && ParseReply(found.text, reply);
}

// Type and API name must both match. `from` is the caller's own cursor, separate from the logon
// cursor.
bool TradeClientForTesting::WaitForDocument(const std::string& type, const std::string& api, ReplyView* reply,
                                            std::size_t* from) {
  SessionEvent found;
  auto match = [&](const SessionEvent& event) {
    ReplyView view;
    return event.kind == SessionEvent::kXml && ParseReply(event.text, &view) && view.type == type && view.api() == api;
  };
  return events_.WaitFor(match, &found, from) && ParseReply(found.text, reply);
}

// The event is logged before the API handles the answer, so a finished logon wait does not mean
// the API is done. A test that needs the API's result waits for the logon record instead.
void TradeClientForTesting::HandleLogon(korvane::net::Error code, const std::string& session_code,
                                        const std::string& xml) {
  // The log records the session's report before the API's record of it.
  SessionEvent event;
  event.kind = SessionEvent::kLogon;
  event.code = code;
  event.session_code = session_code;
  event.text = xml;
  events_.Add(std::move(event));
  // As the client module does: the API reads the answer of a completed or refused logon;
  // the conversation's own steps stay with the session.
  if (code == korvane::net::OK || code < 0) api_->HandleLogon(code == korvane::net::OK, session_code, xml);
}

// Here the API goes first, so by the time a test sees the stream event, the API's handler has
// returned. HandleReadXml keeps the same order.
void TradeClientForTesting::HandleReadStream(unsigned int option, const char* data, unsigned int length) {
  api_->HandleReadStream(option, data, length);
  SessionEvent event;
  event.kind = SessionEvent::kStream;
  event.code = static_cast<int>(option);
  event.text.assign(data, length);
  events_.Add(std::move(event));
}

void TradeClientForTesting::HandleReadXml(const std::string& xml) {
  api_->HandleReadXml(xml);
  SessionEvent event;
  event.kind = SessionEvent::kXml;
  event.text = xml;
  events_.Add(std::move(event));
}

// Errors, like disconnects, are only logged and do not reach the API object.
void TradeClientForTesting::HandleError(korvane::net::Error code) {
  SessionEvent event;
  event.kind = SessionEvent::kError;
  event.code = code;
  events_.Add(std::move(event));
}

void TradeClientForTesting::HandleDisconnect(korvane::net::Error code) {
  SessionEvent event;
  event.kind = SessionEvent::kDisconnect;
  event.code = code;
  events_.Add(std::move(event));
}

// The event takes ownership of the record, so it must not be deleted here.
void TradeClientForTesting::OnRtn_system_status_push(system_status_push_rsp* rsp) {
  SessionEvent event;
  event.kind = SessionEvent::kSystemStatus;
  event.system_status.reset(rsp);
  events_.Add(std::move(event));
}
void TradeClientForTesting::OnRtn_ae_status_push(ae_status_push_rsp* rsp) { delete rsp; }
// Both pointers pass to the event, which keeps the answer and the error for the waiting test.
void TradeClientForTesting::OnRsp_Logon(const std::string& session_code, logon_rsp* rsp, error_rsp* error) {
  SessionEvent event;
  event.kind = SessionEvent::kLogonRecord;
  event.session_code = session_code;
  event.logon.reset(rsp);
  event.logon_error.reset(error);
  events_.Add(std::move(event));
}
void TradeClientForTesting::OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) {
  delete rsp;
  delete error;
}
// The record is deleted on return, so what the test needs is copied out first: the time as the
// event's code, and "failed" or an empty text as the outcome.
void TradeClientForTesting::OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) {
  std::unique_ptr<load_all_symbols_list_rsp> record(rsp);
  SessionEvent event;
  event.kind = SessionEvent::kSymbolList;
  event.code = record->DateTime;
  event.text = record->Failed ? "failed" : "";
  events_.Add(std::move(event));
}
// The engine hands that reply to its request handle; a call here would be news.
void TradeClientForTesting::OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp*, error_rsp*) {
  ADD_FAILURE() << "unexpected OnRsp_exchange_symbolclass_list";
}
// The receiver owns both records. They are dropped without an event, so no wait can see this
// reply.
void TradeClientForTesting::OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) {
  delete rsp;
  delete error;
}

// Goes straight to the session, past the API object. XML that comes back still passes through
// HandleReadXml.
void TradeClientForTesting::SendXml(const std::string& xml) { session_->SendXml(xml.c_str()); }

}  // namespace testsupport
