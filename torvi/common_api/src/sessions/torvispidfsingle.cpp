/*
 * Joins the data-feed API object to its connection: requests go out as XML, and parsed answers and
 * pushes leave through the shared delivery functions. ConnectServer takes the address from the
 * data cache; once connected, the feed's registrations are renewed and the main frame and the
 * server status are told. Except for unanswered requests and dropped binary packets, the session's
 * callbacks act only while the connection is delivering.
 */
#include "sessions/torvispidfsingle.h"

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "common_api/server_connect_status.h"
#include "mfc/wnd.h"
#include "sessions/request_failures.h"
#include "sessions/secondary_session_links.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "win32/message_queue.h"
#include "win32/window.h"

CTorviDFSpiSingle::CTorviDFSpiSingle()
    : api_(CTorviDFApi::CreateTorviApi()),
      connection_(this, korvane_common::PACKET_OPTION_XML,
                  common_api::SecondarySessionConnection::kFollowsProxySetting) {
  api_->RegisterTorviSpi(this);
}

CTorviDFSpiSingle::~CTorviDFSpiSingle() { Release(); }

void CTorviDFSpiSingle::ConnectServer(const std::string& session_code) {
  std::u16string host;
  unsigned port = 0;
  CCommData::GetInstance()->GetDfSrvinfo(host, port);
  connection_.Connect(host, port, session_code);
}

void CTorviDFSpiSingle::ShutdownSocket() { connection_.Shutdown(); }

// A second call finds api_ null, so the destructor can follow an explicit Release without
// releasing the object twice.
void CTorviDFSpiSingle::Release() {
  if (api_) api_->Release();
  api_ = nullptr;
  connection_.Shutdown();
}

// A document that finds no session is failed here, so its waiting request gets an error and not
// silence.
void CTorviDFSpiSingle::SendXml(const std::string& xml) {
  if (!connection_.WithSession([&xml](korvane::net::TcpClientSession& session) { session.SendXml(xml.c_str()); }))
    common_api::FailUnsentDocument(xml);
}

void CTorviDFSpiSingle::OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) { common_api::DeliverReply(rsp, error); }

void CTorviDFSpiSingle::OnPushHandle(unsigned char type, BasePushRespond* push) { common_api::DeliverPush(type, push); }

void CTorviDFSpiSingle::HandleConnect() {
  if (!connection_.Delivering()) return;
  // Renewed first, before the window or the status tells anyone that the feed is back.
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->ReRegisterDF();
  // Loaded once, so that the pointer tested is the one used even if the registration changes
  // meanwhile. Without a live window only the message is left out; the status change still goes
  // out.
  CWnd* window = net_event_window_.load();
  if (HWND handle = window ? window->GetSafeHwnd() : nullptr; handle && IsWindow(handle))
    PostMessage(handle, kWmDataFeedConnected, 0, 0);
  PostServerStatusChange(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_CONNECTED);
}

void CTorviDFSpiSingle::HandleReadXml(const std::string& xml) {
  if (connection_.Delivering()) api_->HandleReadXml(xml);
}

void CTorviDFSpiSingle::HandleReadDocument(const std::string&, CMarkup& document) {
  if (connection_.Delivering()) api_->HandleReadDocument(document);
}

// This session takes its answers as XML, so a binary packet is logged by option and size and its
// content is not read.
void CTorviDFSpiSingle::HandleReadStream(const char*, unsigned int length, korvane_common::PacketOption option) {
  LOG(WARNING) << "data feed: a binary packet of option " << static_cast<int>(option) << " (" << length
               << " bytes) dropped";
}

void CTorviDFSpiSingle::HandleError(korvane::net::Error) {
  if (connection_.Delivering())
    PostServerStatusChange(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_DISCONNECTED);
}

// Also from a session being dropped.
void CTorviDFSpiSingle::HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) {
  common_api::FailUnanswered(code, references);
}

void CTorviDFSpiSingle::HandleDisconnect() {
  if (connection_.Delivering())
    PostServerStatusChange(ServerConnectStatus::SERVER_DATA_FEED, ServerConnectStatus::STATUS_DISCONNECTED);
}
