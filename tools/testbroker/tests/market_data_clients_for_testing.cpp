/*
 * Makes each client both the delegate of a TCP session and the SPI of its API object, so incoming
 * traffic passes through the client into the API, and the API's requests go back out through the
 * session. The constructors register the SPI and bind the address before connecting.
 */
#include "market_data_clients_for_testing.h"

namespace testbroker_test {

KLineClient::KLineClient(const std::string& port, const std::string& session_code)
    : api_(CTorviKLineApi::CreateObject()) {
  api_->RegisterTorviSpi(this);
  session_ = std::make_unique<korvane::net::TcpClientSession>(&configuration_, this, korvane_common::PACKET_OPTION_XML);
  session_->Bind("127.0.0.1", port.c_str());
  session_->Connect(session_code);
}

KLineClient::~KLineClient() {
  // The session goes first: it calls back into this client, whose handlers use api_, so releasing
  // the API earlier could hand a late packet to a released object.
  session_.reset();
  api_->Release();
}

bool KLineClient::WaitFor(StreamEvent::Kind kind, StreamEvent* event, std::size_t* from) {
  return events_.WaitFor([kind](const StreamEvent& e) { return e.kind == kind; }, event, from);
}

void KLineClient::HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) {
  // Recorded by length before the API parses it, so zero bytes are kept.
  events_.Add({StreamEvent::kStream, std::string(data, length)});
  api_->HandleReadStream(data, length, option);
}

ReportClient::ReportClient(const std::string& port, const std::string& session_code)
    : api_(CTorviReportApi::CreateTorviApi()) {
  api_->RegisterTorviSpi(this);
  session_ =
      std::make_unique<korvane::net::TcpClientSession>(&configuration_, this, korvane_common::PACKET_OPTION_REPORT);
  session_->Bind("127.0.0.1", port.c_str());
  session_->Connect(session_code);
}

ReportClient::~ReportClient() {
  session_.reset();
  api_->Release();
}

bool ReportClient::WaitForConnect() {
  return events_.WaitFor([](const FeedEvent& e) { return e.kind == FeedEvent::kConnect; });
}

bool ReportClient::HackMessageOption(korvane_common::PacketOption option,
                                     korvane_common::PacketOption* effective) const {
  *effective = option == korvane_common::PACKET_OPTION_REPORT_REPLY ? korvane_common::PACKET_OPTION_XML : option;
  return true;
}

}  // namespace testbroker_test
