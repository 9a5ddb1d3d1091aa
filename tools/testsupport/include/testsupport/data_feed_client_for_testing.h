// The terminal's side of the data-feed port as the client module wires it: the project's
// TCP session, verifying the trade logon's session code, whose traffic feeds a CTorviDFApi.
// The parsed replies and pushes are recorded for the test to wait on.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_DATA_FEED_CLIENT_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_DATA_FEED_CLIENT_FOR_TESTING_H_

#include <memory>
#include <string>

#include "korvane/session_configuration.h"
#include "korvane/tcp_client_session.h"
#include "testsupport/event_log_for_testing.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/df_api.h"
#include "torviapi/df_spi.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"

namespace testsupport {

struct FeedEvent {
  enum Kind { kConnect, kError, kDisconnect, kReply, kPush };
  explicit FeedEvent(Kind what = kConnect) : kind(what) {}

  Kind kind;
  int reference = 0;
  unsigned char push_type = 0;
  // The parsed record (a reply or a push), shared so that events can be copied.
  std::shared_ptr<_ReferenceNoType> reply;
  std::shared_ptr<error_rsp> error;
  std::shared_ptr<BasePushRespond> push;
};

// What an XML API's callback interface hands over, recorded as events; shared by the clients
// of the broker's XML servers (the data feed's here, the report server's in its tests).
void RecordFeedReply(EventLog<FeedEvent>& events, _ReferenceNoType* rsp, error_rsp* error);
void RecordFeedPush(EventLog<FeedEvent>& events, unsigned char type, BasePushRespond* push);
// The reply to `reference`.
bool WaitForFeedReply(EventLog<FeedEvent>& events, int reference, FeedEvent* event);
// The next push of `type` after `*from`.
bool WaitForFeedPush(EventLog<FeedEvent>& events, unsigned char type, FeedEvent* event, std::size_t* from);

class DataFeedClientForTesting final : public korvane::net::TcpClientSession::Delegate, public CTorviDFSpi {
 public:
  DataFeedClientForTesting(const std::string& port, const std::string& session_code);
  ~DataFeedClientForTesting();

  CTorviDFApi* api() { return api_; }
  EventLog<FeedEvent>& events() { return events_; }
  bool WaitFor(FeedEvent::Kind kind, FeedEvent* event = nullptr, std::size_t* from = nullptr);
  // The next push of `type` after `*from`.
  bool WaitForPush(unsigned char type, FeedEvent* event, std::size_t* from);
  bool WaitForReply(int reference, FeedEvent* event);

  // TcpClientSession::Delegate:
  void HandleConnect() override;
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string& xml) override { api_->HandleReadXml(xml); }
  void HandleReadStream(const char*, unsigned int, korvane_common::PacketOption) override {}
  void HandleError(korvane::net::Error code) override;
  void HandleDisconnect() override;
  bool HackMessageOption(korvane_common::PacketOption, korvane_common::PacketOption*) const override { return false; }
  bool EnableSessionVerify() const override { return true; }

  // CTorviDFSpi:
  void OnSpiReserved(int) override {}
  void OnDisconnected() override {}
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override;
  void OnPushHandle(unsigned char type, BasePushRespond* push) override;
  void SendXml(const std::string& xml) override { session_->SendXml(xml.c_str()); }

 private:
  korvane::net::SessionConfiguration configuration_;
  EventLog<FeedEvent> events_;
  CTorviDFApi* api_;
  std::unique_ptr<korvane::net::TcpClientSession> session_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_DATA_FEED_CLIENT_FOR_TESTING_H_
