#include "trade_client_for_testing.h"

#include <gtest/gtest.h>

#include <memory>

#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {

using korvane::net::AuthenticationClientSession;

TradeClient::TradeClient(const std::string& port, const SignOn& sign_on) : api_(CTorviApi::CreateTorviApi()) {
  configuration_.SetLogonType(korvane::net::SessionConfiguration::LOGON_TYPE_CLIENT);
  configuration_.SetFileVersion("5.1.0");
  configuration_.SetBuildNumber("77");
  api_->RegisterTorviSpi(this);
  session_ = std::make_unique<AuthenticationClientSession>(&configuration_, this);
  session_->Bind("127.0.0.1", port.c_str(), sign_on.login.c_str(), sign_on.password.c_str(),
                 sign_on.registration, sign_on.id_number.c_str(), sign_on.mobile_country_code.c_str(),
                 sign_on.mobile_number.c_str());
  session_->Connect();
}

TradeClient::~TradeClient() {
  session_.reset();
  api_->Release();
}

bool TradeClient::WaitForLogon(int code, SessionEvent* event) {
  return events_.WaitFor(
      [code](const SessionEvent& e) { return e.kind == SessionEvent::kLogon && e.code == code; }, event,
      &logon_cursor_);
}

bool TradeClient::WaitForAnyLogon(SessionEvent* event) {
  return events_.WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kLogon; }, event,
                         &logon_cursor_);
}

bool TradeClient::LogOn(const std::string& account) {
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

bool TradeClient::WaitForReply(int reference, ReplyView* reply) {
  const std::string wanted = std::to_string(reference);
  SessionEvent found;
  auto match = [&](const SessionEvent& event) {
    ReplyView view;
    return event.kind == SessionEvent::kXml && ParseReply(event.text, &view) && view.reference == wanted;
  };
  return events_.WaitFor(match, &found) && ParseReply(found.text, reply);
}

bool TradeClient::WaitForDocument(const std::string& type, const std::string& api, ReplyView* reply,
                                  std::size_t* from) {
  SessionEvent found;
  auto match = [&](const SessionEvent& event) {
    ReplyView view;
    return event.kind == SessionEvent::kXml && ParseReply(event.text, &view) && view.type == type &&
           view.api() == api;
  };
  return events_.WaitFor(match, &found, from) && ParseReply(found.text, reply);
}

void TradeClient::HandleLogon(korvane::net::Error code, const std::string& session_code,
                              const std::string& xml) {
  if (code == korvane::net::OK) api_->HandleLogon(true, session_code, xml);
  events_.Add({SessionEvent::kLogon, code, session_code, xml});
}

void TradeClient::HandleReadStream(unsigned int option, const char* data, unsigned int length) {
  api_->HandleReadStream(option, data, length);
  events_.Add({SessionEvent::kStream, static_cast<int>(option), std::string(), std::string(data, length)});
}

void TradeClient::HandleReadXml(const std::string& xml) {
  api_->HandleReadXml(xml);
  events_.Add({SessionEvent::kXml, 0, std::string(), xml});
}

void TradeClient::HandleError(korvane::net::Error code) {
  events_.Add({SessionEvent::kError, code, std::string(), std::string()});
}

void TradeClient::HandleDisconnect(korvane::net::Error code) {
  events_.Add({SessionEvent::kDisconnect, code, std::string(), std::string()});
}

void TradeClient::OnRtn_system_status_push(system_status_push_rsp* rsp) { delete rsp; }
void TradeClient::OnRtn_ae_status_push(ae_status_push_rsp* rsp) { delete rsp; }
void TradeClient::OnRsp_Logon(const std::string&, logon_rsp* rsp, error_rsp* error) {
  delete rsp;
  delete error;
}
void TradeClient::OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) {
  delete rsp;
  delete error;
}
void TradeClient::OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) {
  std::unique_ptr<load_all_symbols_list_rsp> record(rsp);
  events_.Add({SessionEvent::kSymbolList, record->DateTime, std::string(), record->Failed ? "failed" : ""});
}
// The engine hands that reply to its request handle; a call here would be news.
void TradeClient::OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp*, error_rsp*) {
  ADD_FAILURE() << "unexpected OnRsp_exchange_symbolclass_list";
}
void TradeClient::OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) {
  delete rsp;
  delete error;
}

void TradeClient::SendXml(const std::string& xml) { session_->SendXml(xml.c_str()); }

}  // namespace testbroker_test
