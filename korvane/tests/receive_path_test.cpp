// The receive path of both sessions: each received document reaches the delegate parsed
// once, as it came, and a network log that is off costs it nothing.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <chrono>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "korvane/authentication_client_session.h"
#include "korvane/net_logging.h"
#include "korvane/packet_codec.h"
#include "korvane/session_configuration.h"
#include "korvane/session_io.h"
#include "korvane/tcp_client_session.h"
#include "loopback_server_for_testing.h"
#include "markup/markup.h"
#include "net_log_for_testing.h"
#include "recording_delegate_for_testing.h"
#include "torviapi/log_redaction.h"

namespace korvane_test {
namespace {

using korvane::net::AuthenticationClientSession;
using korvane::net::PacketCodec;

std::string Reply(const std::string& type, const std::string& body) {
  return "<TASKREPLY><MESSAGE Type=\"" + type + "\">" + body + "</MESSAGE></TASKREPLY>";
}

std::string Frame(const std::string& xml) {
  auto packet = boost::make_shared<common::MessageBuffer>();
  PacketCodec::EncodePacket(xml.data(), static_cast<std::uint32_t>(xml.size()), korvane_common::PACKET_OPTION_XML,
                            packet);
  return std::string(packet->data.get(), packet->size);
}

// What a document handed on says of itself, read from the document alone.
std::string AnswerOf(CMarkup& document) {
  document.ResetPos();
  if (!document.FindElem("TASKREPLY") || !document.IntoElem() || !document.FindElem("MESSAGE")) return "not positioned";
  const std::string type = document.GetAttrib("Type");
  if (!document.IntoElem() || !document.FindElem()) return type;
  return type + " " + document.GetAttrib("API");
}

// The trade session's delegate: the texts it is given, and for each document handed on
// parsed, the text beside it and what the document itself says.
class TradeDelegate : public AuthenticationClientSession::Delegate {
 public:
  explicit TradeDelegate(bool takes_documents) : takes_documents_(takes_documents) {}

  std::vector<std::string> texts;
  std::vector<std::string> documents;

  void HandleLogon(korvane::net::Error, const std::string&, const std::string&) override {}
  void HandleSend(unsigned int) override {}
  void HandleReadStream(unsigned int, const char*, unsigned int) override {}
  void HandleReadXml(const std::string& xml) override { texts.push_back(xml); }
  void HandleReadDocument(const std::string& xml, CMarkup& document) override {
    if (!takes_documents_) {
      Delegate::HandleReadDocument(xml, document);
      return;
    }
    texts.push_back(xml);
    documents.push_back(AnswerOf(document));
  }
  void HandleError(korvane::net::Error) override {}
  void HandleDisconnect(korvane::net::Error) override {}

 private:
  const bool takes_documents_;
};

const std::string kOrders = Reply("APIReqReply",
                                  "<ANSWERS API=\"CLIENT_ORDERS_LISTUNFILL\" TotalItem=\"2\"><ROW OrderNo=\"1\" "
                                  "Password=\"hunter2\"/><ROW OrderNo=\"2\"/></ANSWERS>");
const std::string kPush = Reply("DFReqReply", "<ANSWER API=\"CLIENT_ORDER_PUSH\" PIN=\"1234\"/>");

// Two documents for the caller, and between them what the session keeps or refuses: its
// heartbeat's answer and a text that is no XML.
std::string TradeStream() {
  return Frame(kOrders) + Frame(Reply("HeartBeatReply", "<ANSWER Result=\"1\"/>")) + Frame("<TASKREPLY><MESSAGE") +
         Frame(kPush);
}

// What the trade session hands its delegate of TradeStream(), received in small reads.
struct Handed {
  std::vector<std::string> texts;
  std::vector<std::string> documents;
};

Handed ReceiveTradeStream(bool takes_documents) {
  korvane::net::SessionConfiguration configuration;
  TradeDelegate delegate(takes_documents);
  {
    AuthenticationClientSession session(&configuration, &delegate);
    const std::string bytes = TradeStream();
    for (size_t offset = 0; offset < bytes.size(); offset += 7) {
      const std::string read = bytes.substr(offset, 7);
      session.ReceiveForTesting(read.data(), static_cast<std::uint32_t>(read.size()));
    }
  }
  return {delegate.texts, delegate.documents};
}

TEST(TradeSessionReceivePathTest, EachDocumentGoesOnAsTheSessionParsedItBesideItsText) {
  const Handed handed = ReceiveTradeStream(/*takes_documents=*/true);
  EXPECT_EQ(handed.texts, (std::vector<std::string>{kOrders, kPush}));
  EXPECT_EQ(handed.documents,
            (std::vector<std::string>{"APIReqReply CLIENT_ORDERS_LISTUNFILL", "DFReqReply CLIENT_ORDER_PUSH"}));
}

TEST(TradeSessionReceivePathTest, ADelegateThatTakesTextsAloneGetsEachAsItCame) {
  const Handed handed = ReceiveTradeStream(/*takes_documents=*/false);
  EXPECT_EQ(handed.texts, (std::vector<std::string>{kOrders, kPush}));
  EXPECT_TRUE(handed.documents.empty());
}

// What a log that is off has cost so far: texts redacted and lines formatted for it.
struct LogWork {
  std::size_t redacted = RedactedTextCountForTesting();
  std::size_t lines = korvane::net::NetLogLinesBegunForTesting();

  bool operator==(const LogWork&) const = default;
};

void PrintTo(const LogWork& work, std::ostream* out) {
  *out << work.redacted << " texts redacted, " << work.lines << " lines begun";
}

TEST(TradeSessionReceivePathTest, WithTheNetworkLogOffNoReceivedTextIsRedactedOrLogged) {
  if (korvane::net::NetLogIsOn()) {
    GTEST_SKIP() << "another test of this process switched the network log on first; "
                    "ctest runs this test in a process of its own";
  }
  const LogWork before;
  // Among the documents, one the session refuses and its heartbeat's answer, which it
  // would log otherwise.
  const Handed handed = ReceiveTradeStream(/*takes_documents=*/true);
  EXPECT_EQ(handed.texts.size(), 2u);
  EXPECT_EQ(LogWork(), before);
}

// The data-feed session's delegate, which also keeps what each document handed on says.
class DocumentRecordingDelegate : public RecordingDelegate {
 public:
  using RecordingDelegate::RecordingDelegate;

  std::vector<std::string> Documents() const {
    std::lock_guard<std::mutex> hold(lock_);
    return documents_;
  }

  void HandleReadDocument(const std::string& xml, CMarkup& document) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      documents_.push_back(AnswerOf(document));
    }
    HandleReadXml(xml);
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> documents_;
};

// The same with the log on, which shows that the counts above count what a log costs.
TEST(TradeSessionReceivePathTest, WithTheNetworkLogOnEachReceivedTextIsRedactedAndLogged) {
  const NetLogForTesting log;
  const LogWork before;
  const Handed handed = ReceiveTradeStream(/*takes_documents=*/true);
  EXPECT_EQ(handed.texts.size(), 2u);
  const LogWork after;
  // The two documents, the heartbeat's answer and the text that is no XML.
  EXPECT_EQ(after.redacted - before.redacted, 4u);
  EXPECT_GE(after.lines - before.lines, 4u);
  const std::string text = log.Text();
  EXPECT_NE(text.find("HandleReadXML:"), std::string::npos);
  EXPECT_NE(text.find("Password=\"******\""), std::string::npos);
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
}

// The data-feed session verified by a loopback server, which then sends it kPush: the
// documents it handed its delegate, and the text of the last one read.
void ReceiveFeedPush(std::vector<std::string>* documents, std::string* text) {
  korvane::net::SessionTimings timings;
  timings.heartbeat_tick = std::chrono::hours(1);
  korvane::net::SetSessionTimingsForTesting(timings);
  TestIoThread server_io;
  LoopbackListener server(server_io);
  korvane::net::SessionConfiguration configuration;
  DocumentRecordingDelegate delegate(RecordingDelegate::Role::kDataFeed);
  {
    korvane::net::TcpClientSession session(&configuration, &delegate, korvane_common::PACKET_OPTION_XML);
    session.Bind("127.0.0.1", server.port().c_str());
    session.Connect("SESSION-CODE-0042");
    std::shared_ptr<PeerConnection> peer = server.Accept();
    ASSERT_TRUE(peer);
    ReceivedMessage verify;
    ASSERT_TRUE(peer->ReadMessage("SessionVerifyReq", &verify));
    peer->SendFrame(korvane_common::PACKET_OPTION_XML, Reply("SessionVerifyReply", "<ANSWER Result=\"1\"/>"));
    ASSERT_TRUE(delegate.WaitFor(RecordingDelegate::Kind::kConnect));
    peer->SendFrame(korvane_common::PACKET_OPTION_XML, kPush);
    RecordingDelegate::Event event;
    ASSERT_TRUE(delegate.WaitFor(RecordingDelegate::Kind::kReadXml, &event));
    *text = event.text;
  }
  korvane::net::SetSessionTimingsForTesting(korvane::net::SessionTimings());
  *documents = delegate.Documents();
}

TEST(TcpSessionReceivePathTest, EachDocumentGoesOnAsTheSessionParsedItBesideItsText) {
  std::vector<std::string> documents;
  std::string text;
  ReceiveFeedPush(&documents, &text);
  EXPECT_EQ(text, kPush);
  EXPECT_EQ(documents, std::vector<std::string>{"DFReqReply CLIENT_ORDER_PUSH"});
}

TEST(TcpSessionReceivePathTest, WithTheNetworkLogOffNoReceivedTextIsRedactedOrLogged) {
  if (korvane::net::NetLogIsOn()) {
    GTEST_SKIP() << "another test of this process switched the network log on first; "
                    "ctest runs this test in a process of its own";
  }
  const LogWork before;
  std::vector<std::string> documents;
  std::string text;
  ReceiveFeedPush(&documents, &text);
  EXPECT_EQ(documents.size(), 1u);
  EXPECT_EQ(LogWork(), before);
}

}  // namespace
}  // namespace korvane_test
