// The terminal's two sessions of the market-data port as the client module wires them: the
// project's TCP session with packet option 9, verifying the trade logon's code, whose binary
// traffic feeds a CTorviKLineApi; and the one with option 12, which never verifies and reads
// option-2 frames as XML, whose traffic feeds a CTorviReportApi. What arrives is recorded
// for the test to wait on.

#ifndef TOOLS_TESTBROKER_TESTS_MARKET_DATA_CLIENTS_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_MARKET_DATA_CLIENTS_FOR_TESTING_H_

#include <cstdint>
#include <memory>
#include <string>

#include "korvane/session_configuration.h"
#include "korvane/tcp_client_session.h"
#include "testsupport/data_feed_client_for_testing.h"
#include "testsupport/event_log_for_testing.h"
#include "torviapi/kline_api.h"
#include "torviapi/kline_spi.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"

namespace testbroker_test {

using testsupport::EventLog;
using testsupport::FeedEvent;

// A binary packet as it came, before the API read it.
struct StreamEvent {
  enum Kind { kConnect, kDisconnect, kStream };
  Kind kind = kConnect;
  std::string bytes;
};

class KLineClient final : public korvane::net::TcpClientSession::Delegate, public CTorviKLineSpi {
 public:
  KLineClient(const std::string& port, const std::string& session_code);
  ~KLineClient();

  CTorviKLineApi* api() { return api_; }
  EventLog<StreamEvent>& events() { return events_; }
  bool WaitFor(StreamEvent::Kind kind, StreamEvent* event = nullptr, std::size_t* from = nullptr);

  // TcpClientSession::Delegate:
  void HandleConnect() override { events_.Add({StreamEvent::kConnect, {}}); }
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string&) override {}
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) override;
  void HandleError(korvane::net::Error) override {}
  void HandleDisconnect() override { events_.Add({StreamEvent::kDisconnect, {}}); }
  bool HackMessageOption(korvane_common::PacketOption, korvane_common::PacketOption*) const override { return false; }
  bool EnableSessionVerify() const override { return true; }

  // CTorviKLineSpi:
  void SendStream(const char* data, std::uint32_t length, korvane_common::PacketOption option) override {
    session_->SendStream(data, length, option);
  }

 private:
  korvane::net::SessionConfiguration configuration_;
  EventLog<StreamEvent> events_;
  CTorviKLineApi* api_;
  std::unique_ptr<korvane::net::TcpClientSession> session_;
};

class ReportClient final : public korvane::net::TcpClientSession::Delegate, public CTorviReportSpi {
 public:
  ReportClient(const std::string& port, const std::string& session_code);
  ~ReportClient();

  CTorviReportApi* api() { return api_; }
  EventLog<FeedEvent>& events() { return events_; }
  bool WaitForConnect();
  // The reply to `reference`, as `Record`; null for none or an error (then in `*error`).
  template <class Record>
  std::shared_ptr<Record> Reply(int reference, std::shared_ptr<error_rsp>* error = nullptr) {
    FeedEvent event;
    if (!testsupport::WaitForFeedReply(events_, reference, &event)) return nullptr;
    if (error) *error = event.error;
    return std::dynamic_pointer_cast<Record>(event.reply);
  }

  // TcpClientSession::Delegate:
  void HandleConnect() override { events_.Add(FeedEvent(FeedEvent::kConnect)); }
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string& xml) override { api_->HandleReadXml(xml); }
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) override {
    api_->HandleReadStream(data, length, option);
  }
  void HandleError(korvane::net::Error) override { events_.Add(FeedEvent(FeedEvent::kError)); }
  void HandleDisconnect() override { events_.Add(FeedEvent(FeedEvent::kDisconnect)); }
  // The report server's replies come in option-2 frames, read as the XML option.
  bool HackMessageOption(korvane_common::PacketOption option, korvane_common::PacketOption* effective) const override;
  bool EnableSessionVerify() const override { return false; }

  // CTorviReportSpi:
  void SendXml(const std::string& xml) override { session_->SendXml(xml.c_str()); }
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override {
    testsupport::RecordFeedReply(events_, rsp, error);
  }
  void OnPushHandle(unsigned char type, BasePushRespond* push) override {
    testsupport::RecordFeedPush(events_, type, push);
  }

 private:
  korvane::net::SessionConfiguration configuration_;
  EventLog<FeedEvent> events_;
  CTorviReportApi* api_;
  std::unique_ptr<korvane::net::TcpClientSession> session_;
};

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_MARKET_DATA_CLIENTS_FOR_TESTING_H_
