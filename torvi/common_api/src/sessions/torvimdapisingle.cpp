/*
 * Routes K-line requests from the API object to the connection, and the session's binary answers
 * back to that object. ConnectMdServer takes the server's address from the data cache and starts
 * the connection; its start and its loss become status changes of the market-data server. A
 * request is known by the reference number read out of its bytes, so that one left without an
 * answer can be failed by number.
 */
#include "sessions/torvimdapisingle.h"

#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "sessions/request_failures.h"

CTorviMdApiSingle::CTorviMdApiSingle()
    : api_(CTorviKLineApi::CreateObject()),
      connection_(this, korvane_common::PACKET_OPTION_XML,
                  common_api::SecondarySessionConnection::kFollowsProxySetting) {
  api_->RegisterTorviSpi(this);
}

CTorviMdApiSingle::~CTorviMdApiSingle() {
  // The session goes first: its callbacks reach the API object.
  connection_.Shutdown();
  api_->Release();
}

void CTorviMdApiSingle::ConnectMdServer(const std::string& session_code) {
  std::u16string host;
  unsigned port = 0;
  CCommData::GetInstance()->GetMdSrvinfo(host, port);
  connection_.Connect(host, port, session_code);
}

void CTorviMdApiSingle::ShutdownSocket() { connection_.Shutdown(); }

// The reference is read before the session is tried, because both paths need it: the session gets
// it with the data, and the failure path names the request by it.
void CTorviMdApiSingle::SendStream(const char* data, std::uint32_t length, korvane_common::PacketOption option) {
  const int reference = CTorviKLineApi::ReferenceOf(data, length);
  if (!connection_.WithSession(
          [&](korvane::net::TcpClientSession& session) { session.SendStream(data, length, option, reference); }))
    common_api::FailUnanswered(korvane::net::ERR_SOCKET_NOT_CONNECTED, {reference});
}

// Also from a session being dropped.
void CTorviMdApiSingle::HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) {
  common_api::FailUnanswered(code, references);
}

int CTorviMdApiSingle::ReferenceOfStream(const char* data, unsigned int length, korvane_common::PacketOption) const {
  return CTorviKLineApi::ReferenceOf(data, length);
}

// Posts nothing once delivery is off, so a late callback of a dropped session cannot change the
// status shown.
void CTorviMdApiSingle::MarkServer(bool connected) {
  if (!connection_.Delivering()) return;
  PostServerStatusChange(ServerConnectStatus::SERVER_MARKET_DATA,
                         connected ? ServerConnectStatus::STATUS_CONNECTED : ServerConnectStatus::STATUS_DISCONNECTED);
}

void CTorviMdApiSingle::HandleConnect() { MarkServer(true); }

void CTorviMdApiSingle::HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) {
  if (connection_.Delivering()) api_->HandleReadStream(data, length, option);
}

void CTorviMdApiSingle::HandleError(korvane::net::Error) { MarkServer(false); }

void CTorviMdApiSingle::HandleDisconnect() { MarkServer(false); }
