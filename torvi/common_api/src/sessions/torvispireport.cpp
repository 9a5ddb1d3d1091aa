/*
 * Links the report API object to one TCP session in both directions. Documents from the API leave
 * through SendXml, what the session reads is fed into the API object, and replies and pushes come
 * out through OnRspHandle and OnPushHandle to the common delivery functions. The constructor
 * registers this object with the API before any connection can exist, and Release lets the API
 * object go before it shuts the connection down.
 */
#include "sessions/torvispireport.h"

#include "common_api/comm_data.h"
#include "sessions/request_failures.h"
#include "sessions/secondary_session_links.h"

CTorviSpiReport::CTorviSpiReport()
    : api_(CTorviReportApi::CreateTorviApi()),
      connection_(this, korvane_common::PACKET_OPTION_REPORT, common_api::SecondarySessionConnection::kAlwaysDirect) {
  api_->RegisterTorviSpi(this);
}

CTorviSpiReport::~CTorviSpiReport() { Release(); }

int CTorviSpiReport::Connect(const std::string& session_code) {
  std::u16string host;
  unsigned port = 0;
  CCommData::GetInstance()->GetRpSrvinfo(host, port);
  if (host.empty() || port == 0) return 0;
  connection_.Connect(host, port, session_code);
  return 1;
}

void CTorviSpiReport::ShutdownSocket() { connection_.Shutdown(); }

// The destructor calls this again after an explicit Release. The cleared pointer keeps the API
// object from being released twice, while the shutdown is simply repeated.
void CTorviSpiReport::Release() {
  if (api_) api_->Release();
  api_ = nullptr;
  connection_.Shutdown();
}

int CTorviSpiReport::IsConnect() const { return connect_state_.load() == 1 ? 1 : 0; }

int CTorviSpiReport::isLogin() const { return logon_state_.load() == 1 ? 1 : 0; }

// Both states change before the API is asked, so they hold whatever it answers. After Release the
// result is 1, the same as for a refusal.
int CTorviSpiReport::RequestDisconnect() {
  connect_state_.store(2);
  logon_state_.store(0);
  const bool disconnected = api_ != nullptr && api_->Disconnect();
  return disconnected ? 0 : 1;
}

void CTorviSpiReport::SendXml(const std::string& xml) {
  // The document is failed here when no session could take it, so that its requester still gets an
  // answer.
  if (!connection_.WithSession([&xml](korvane::net::TcpClientSession& session) { session.SendXml(xml.c_str()); }))
    common_api::FailUnsentDocument(xml);
}

// Also from a session being dropped.
void CTorviSpiReport::HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) {
  common_api::FailUnanswered(code, references);
}

void CTorviSpiReport::OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) { common_api::DeliverReply(rsp, error); }

void CTorviSpiReport::OnPushHandle(unsigned char type, BasePushRespond* push) { common_api::DeliverPush(type, push); }

void CTorviSpiReport::HandleReadXml(const std::string& xml) {
  if (connection_.Delivering()) api_->HandleReadXml(xml);
}

void CTorviSpiReport::HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) {
  if (connection_.Delivering()) api_->HandleReadStream(data, length, option);
}

bool CTorviSpiReport::HackMessageOption(korvane_common::PacketOption option,
                                        korvane_common::PacketOption* effective) const {
  *effective = option == korvane_common::PACKET_OPTION_REPORT_REPLY ? korvane_common::PACKET_OPTION_XML : option;
  return true;
}
