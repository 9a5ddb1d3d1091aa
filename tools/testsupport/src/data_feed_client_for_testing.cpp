#include "testsupport/data_feed_client_for_testing.h"

namespace testsupport {

DataFeedClientForTesting::DataFeedClientForTesting(const std::string& port, const std::string& session_code)
    : api_(CTorviDFApi::CreateTorviApi()) {
  api_->RegisterTorviSpi(this);
  session_ = std::make_unique<korvane::net::TcpClientSession>(&configuration_, this,
                                                              korvane_common::PACKET_OPTION_XML);
  session_->Bind("127.0.0.1", port.c_str());
  session_->Connect(session_code);
}

DataFeedClientForTesting::~DataFeedClientForTesting() {
  session_.reset();
  api_->Release();
}

bool DataFeedClientForTesting::WaitFor(FeedEvent::Kind kind, FeedEvent* event, std::size_t* from) {
  return events_.WaitFor([kind](const FeedEvent& e) { return e.kind == kind; }, event, from);
}

<<<<<<< HEAD:tools/testbroker/tests/data_feed_client_for_testing.cpp
bool DataFeedClient::WaitForPush(unsigned char type, FeedEvent* event, std::size_t* from) {
  return testbroker_test::WaitForPush(events_, type, event, from);
}

bool DataFeedClient::WaitForReply(int reference, FeedEvent* event) {
  return testbroker_test::WaitForReply(events_, reference, event);
=======
bool DataFeedClientForTesting::WaitForPush(unsigned char type, FeedEvent* event, std::size_t* from) {
  return events_.WaitFor(
      [type](const FeedEvent& e) { return e.kind == FeedEvent::kPush && e.push_type == type; }, event, from);
}

bool DataFeedClientForTesting::WaitForReply(int reference, FeedEvent* event) {
  return events_.WaitFor(
      [reference](const FeedEvent& e) { return e.kind == FeedEvent::kReply && e.reference == reference; }, event);
>>>>>>> broker6:tools/testsupport/src/data_feed_client_for_testing.cpp
}

void DataFeedClientForTesting::HandleConnect() { events_.Add(FeedEvent(FeedEvent::kConnect)); }

void DataFeedClientForTesting::HandleError(korvane::net::Error) { events_.Add(FeedEvent(FeedEvent::kError)); }

void DataFeedClientForTesting::HandleDisconnect() { events_.Add(FeedEvent(FeedEvent::kDisconnect)); }

<<<<<<< HEAD:tools/testbroker/tests/data_feed_client_for_testing.cpp
void DataFeedClient::OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) { RecordReply(events_, rsp, error); }

void DataFeedClient::OnPushHandle(unsigned char type, BasePushRespond* push) { RecordPush(events_, type, push); }

void RecordReply(EventLog<FeedEvent>& events, _ReferenceNoType* rsp, error_rsp* error) {
=======
void DataFeedClientForTesting::OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) {
>>>>>>> broker6:tools/testsupport/src/data_feed_client_for_testing.cpp
  FeedEvent event(FeedEvent::kReply);
  event.reference = rsp ? rsp->Reference : error->Reference;
  event.reply.reset(rsp);
  event.error.reset(error);
  events.Add(std::move(event));
}

<<<<<<< HEAD:tools/testbroker/tests/data_feed_client_for_testing.cpp
void RecordPush(EventLog<FeedEvent>& events, unsigned char type, BasePushRespond* push) {
=======
void DataFeedClientForTesting::OnPushHandle(unsigned char type, BasePushRespond* push) {
>>>>>>> broker6:tools/testsupport/src/data_feed_client_for_testing.cpp
  FeedEvent event(FeedEvent::kPush);
  event.push_type = type;
  event.push.reset(push);
  events.Add(std::move(event));
}

bool WaitForReply(EventLog<FeedEvent>& events, int reference, FeedEvent* event) {
  return events.WaitFor(
      [reference](const FeedEvent& e) { return e.kind == FeedEvent::kReply && e.reference == reference; }, event);
}

bool WaitForPush(EventLog<FeedEvent>& events, unsigned char type, FeedEvent* event, std::size_t* from) {
  return events.WaitFor(
      [type](const FeedEvent& e) { return e.kind == FeedEvent::kPush && e.push_type == type; }, event, from);
}

}  // namespace testsupport
