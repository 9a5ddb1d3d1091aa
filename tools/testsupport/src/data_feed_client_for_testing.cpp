/*
 * Connects a feed session to a local port and turns what arrives into events that a test can wait
 * for. Session callbacks and API callbacks append to one log, and the wait methods search it by
 * kind, push type or reply reference. The recording and waiting functions are free functions, so
 * another owner of such a log can use them too.
 */
#include "testsupport/data_feed_client_for_testing.h"

namespace testsupport {

DataFeedClientForTesting::DataFeedClientForTesting(const std::string& port, const std::string& session_code)
    : api_(CTorviDFApi::CreateTorviApi()) {
  // Registered before the session connects, so the first reply or push already finds its receiver.
  api_->RegisterTorviSpi(this);
  session_ = std::make_unique<korvane::net::TcpClientSession>(&configuration_, this, korvane_common::PACKET_OPTION_XML);
  session_->Bind("127.0.0.1", port.c_str());
  session_->Connect(session_code);
}

DataFeedClientForTesting::~DataFeedClientForTesting() {
  // The session goes first because it holds pointers to this object and its configuration.
  session_.reset();
  api_->Release();
}

bool DataFeedClientForTesting::WaitFor(FeedEvent::Kind kind, FeedEvent* event, std::size_t* from) {
  return events_.WaitFor([kind](const FeedEvent& e) { return e.kind == kind; }, event, from);
}

bool DataFeedClientForTesting::WaitForPush(unsigned char type, FeedEvent* event, std::size_t* from) {
  return WaitForFeedPush(events_, type, event, from);
}

bool DataFeedClientForTesting::WaitForReply(int reference, FeedEvent* event) {
  return WaitForFeedReply(events_, reference, event);
}

void DataFeedClientForTesting::HandleConnect() { events_.Add(FeedEvent(FeedEvent::kConnect)); }

// Records that an error happened; the error value itself is not kept.
void DataFeedClientForTesting::HandleError(korvane::net::Error) { events_.Add(FeedEvent(FeedEvent::kError)); }

void DataFeedClientForTesting::HandleDisconnect() { events_.Add(FeedEvent(FeedEvent::kDisconnect)); }

void DataFeedClientForTesting::OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) {
  RecordFeedReply(events_, rsp, error);
}

void DataFeedClientForTesting::OnPushHandle(unsigned char type, BasePushRespond* push) {
  RecordFeedPush(events_, type, push);
}

// Takes ownership of both pointers, so the caller must not delete them.
void RecordFeedReply(EventLog<FeedEvent>& events, _ReferenceNoType* rsp, error_rsp* error) {
  FeedEvent event(FeedEvent::kReply);
  // One of the two must be non-null: a refusal without a reply still carries the reference of its
  // request.
  event.reference = rsp ? rsp->Reference : error->Reference;
  event.reply.reset(rsp);
  event.error.reset(error);
  events.Add(std::move(event));
}

// The event owns the push from here on.
void RecordFeedPush(EventLog<FeedEvent>& events, unsigned char type, BasePushRespond* push) {
  FeedEvent event(FeedEvent::kPush);
  event.push_type = type;
  event.push.reset(push);
  events.Add(std::move(event));
}

bool WaitForFeedReply(EventLog<FeedEvent>& events, int reference, FeedEvent* event) {
  return events.WaitFor(
      [reference](const FeedEvent& e) { return e.kind == FeedEvent::kReply && e.reference == reference; }, event);
}

bool WaitForFeedPush(EventLog<FeedEvent>& events, unsigned char type, FeedEvent* event, std::size_t* from) {
  return events.WaitFor([type](const FeedEvent& e) { return e.kind == FeedEvent::kPush && e.push_type == type; }, event,
                        from);
}

}  // namespace testsupport
