// The authentication session's connection: TLS trust, the SOCKS5 road, the caller's
// documents, received streams, long documents in the log, and a stream that stops
// decoding.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "authentication_session_fixture_for_testing.h"
#include "korvane/net_errors.h"
#include "korvane/ssl_context.h"
#include "testbroker/socks5_proxy.h"

namespace korvane_test {
namespace {

using AuthenticationTransportTest = AuthenticationSessionTest;
namespace net = korvane::net;

TEST_F(AuthenticationTransportTest, AServerWithoutATrustedCertificateIsNeverLoggedOnTo) {
  // Has to come before Start: the fixture's constructor set up trust in the test CA, and without
  // it the server's certificate cannot be verified.
  unsetenv(net::SslContext::kTrustedCaFileVariable);
  Start(true);
  Event failed;
  // No logon had succeeded yet, so the failure arrives as a logon result; a connection lost after
  // logon is reported as kError, as the decode failure test shows.
  ASSERT_TRUE(delegate_.WaitFor(Kind::kLogon, &failed));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, failed.code);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("SSL Handshake Error:", &severity));
  EXPECT_EQ('W', severity);
  // The text must match the log's wording letter for letter, or the search would find nothing
  // whatever happened.
  EXPECT_EQ(std::string::npos, log_.Text().find("Handshae success.")) << "no TLS session";
  EXPECT_EQ(1u, delegate_.Events().size());
}

TEST_F(AuthenticationTransportTest, LogsOnThroughASocks5Proxy) {
  testbroker::Socks5Proxy proxy(testbroker::Socks5Proxy::Behaviour::kRelay);
  // Set before LogOn, which creates and connects the session.
  configuration_.SetProxyService(net::SessionConfiguration::PROXY_SOCKS5, "127.0.0.1", std::to_string(proxy.port()), "",
                                 "");
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  testbroker::Socks5Proxy::Request request;
  ASSERT_TRUE(proxy.WaitForRequest(&request));
  EXPECT_EQ("127.0.0.1", request.host);
  EXPECT_EQ(server_.port(), std::to_string(request.port));
}

TEST_F(AuthenticationTransportTest, TheCallersDocumentsNeedASessionCodeAndAnEnvelope) {
  Start(true);
  // Accept is used instead of AcceptLogonRequest to leave LogonReq unanswered, so the session has
  // no session code yet.
  std::shared_ptr<TlsPeer> peer = server_.Accept();
  ASSERT_TRUE(peer);
  ReceivedRequest logon;
  ASSERT_TRUE(peer->Receive(&logon));
  // This document has the right envelope, so the missing session code is the only ground for
  // refusing it.
  session_->SendXml("<TASK><MESSAGE Type=\"APIReq\"><EARLY/></MESSAGE></TASK>");
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("invalid session_code!", &severity));
  EXPECT_EQ('W', severity);

  session_->SendXml("<TASK><MESSAGE");
  EXPECT_TRUE(log_.WaitForMessage("Invalid xml", &severity));
  EXPECT_EQ('E', severity);
  session_->SendXml("<ORDER Password=\"kept-secret\"/>");
  // The longer text is needed because the message about the previous document also begins with
  // Invalid xml. The log names the element but must leave out its password.
  EXPECT_TRUE(log_.WaitForMessage("Invalid xml: <ORDER", &severity));
  EXPECT_EQ('E', severity);
  EXPECT_EQ(std::string::npos, log_.Text().find("kept-secret"));

  peer->Send(LogonReqReply(kSessionCode));
  ReceivedRequest next;
  // The connection keeps the order of what is sent, so a document let through earlier would arrive
  // here before the session's own request.
  ASSERT_TRUE(peer->Receive(&next));
  EXPECT_EQ("SSO_REQUEST_REGISTRATION", next.Name()) << "nothing of the above was sent";
}

TEST_F(AuthenticationTransportTest, StreamsAndXmlOfEveryOptionReachTheDelegate) {
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  // The packet option decides the road: a report reply reaches the delegate as a stream with its
  // option, and the uncompressed XML arrives as a document like any other.
  peer->Send("binary\x01\x02", korvane_common::PACKET_OPTION_REPORT_REPLY);
  const std::string plain = ApiReply(Answer("NOTICE", "Text=\"plain\""));
  peer->Send(plain, korvane_common::PACKET_OPTION_UNCOMPRESSED);
  Event stream;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadStream, &stream));
  EXPECT_EQ(static_cast<unsigned>(korvane_common::PACKET_OPTION_REPORT_REPLY), stream.option);
  EXPECT_EQ("binary\x01\x02", stream.text);
  Event read;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadXml, &read));
  EXPECT_EQ(plain, read.text);
}

TEST_F(AuthenticationTransportTest, LongDocumentsAreLoggedInParts) {
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  const std::string head = "<TASKREPLY><MESSAGE Type=\"NOTICE\" Pad=\"";
  const std::string tail = "\"/></TASKREPLY>";
  // Head and tail take 39 and 15 characters, so 19947 letters of padding bring the text to 20001,
  // one more than a log part holds.
  const std::string text = head + std::string(20001 - head.size() - tail.size(), 'p') + tail;
  ASSERT_EQ(20001u, text.size());
  peer->Send(text);
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadXml));
  // The closing log line is awaited too, so that all parts are in the log before it is searched.
  ASSERT_TRUE(log_.WaitForMessage("HandleReadXML: END"));
  std::vector<std::string> parts;
  bool inside = false;
  // Collects only the messages between the START and END lines, which are the document's parts in
  // order.
  for (const std::string& message : log_.Messages()) {
    if (message.find("HandleReadXML: START") != std::string::npos) {
      inside = true;
    } else if (message.find("HandleReadXML: END") != std::string::npos) {
      inside = false;
    } else if (inside) {
      parts.push_back(message);
    }
  }
  ASSERT_EQ(2u, parts.size());
  EXPECT_EQ(text.substr(0, 20000), parts[0]);
  EXPECT_EQ(">", parts[1]);
}

// What decoded before a broken frame is delivered; the rest of the connection cannot be
// framed again, so it is closed and made afresh.
TEST_F(AuthenticationTransportTest, ADecodeFailureDeliversWhatCameBeforeAndReconnects) {
  std::shared_ptr<TlsPeer> peer = LogOn();
  ASSERT_TRUE(peer);
  const std::string before = ApiReply(Answer("NOTICE", "Text=\"before\""));
  std::string bytes = FrameBytes(korvane_common::PACKET_OPTION_XML, before);
  std::string broken = FrameBytes(korvane_common::PACKET_OPTION_XML, before);
  broken.back() = 0x7F;  // Not the end byte.
  // Both frames go out in one write, so the good one may be decoded together with the broken one
  // and must still be delivered.
  peer->SendBytes(bytes + broken);
  Event read;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kReadXml, &read));
  EXPECT_EQ(before, read.text);
  char severity = 0;
  EXPECT_TRUE(log_.WaitForMessage("Decompress Error!", &severity));
  EXPECT_EQ('E', severity);
  Event lost;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kError, &lost));
  EXPECT_EQ(net::ERR_CONNECTION_FAILED, lost.code);
  // Nobody calls Connect again: the session reconnects by itself after the fixture's 20 ms delay
  // and goes through the whole logon once more.
  std::shared_ptr<TlsPeer> again = AcceptLogonRequest();
  ASSERT_TRUE(again);
  ASSERT_TRUE(PlayVerificationLogon(*again));
  EXPECT_TRUE(delegate_.WaitForLogon(net::OK));
  // Both frames carry the same text, so only the count can show that the second was dropped.
  EXPECT_EQ(1, delegate_.Count(Kind::kReadXml)) << "the broken frame was not delivered";
}

}  // namespace
}  // namespace korvane_test
