// Nesting the server chooses: a logon reply nested deeper than the session accepts ends the
// logon as a failure and closes the connection, whatever step it answers, without a crash;
// one nested as deep as it accepts reaches the delegate whole. The answer elements handed
// over are copied level by level, siblings, attributes and text included.
#include <gtest/gtest.h>

#include <string>

#include "authentication_client_session_impl.h"
#include "authentication_session_fixture_for_testing.h"
#include "element_walk.h"
#include "korvane/net_errors.h"

namespace korvane_test {
namespace {

using AuthenticationNestingTest = AuthenticationSessionTest;
namespace net = korvane::net;

// `levels` elements, each inside the one before, the innermost holding `core`.
std::string Nested(int levels, const std::string& core = std::string()) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<a>";
  text += core;
  for (int i = 0; i < levels; ++i) text += "</a>";
  return text;
}

// A text as CMarkup writes it once parsed.
std::string Written(const std::string& xml) {
  CMarkup document;
  EXPECT_TRUE(document.SetDoc(xml)) << xml.substr(0, 200);
  return document.GetDoc();
}

// The answers that reach the delegate as an element copy, and one that only starts a step.
TEST_F(AuthenticationNestingTest, AReplyNestedTooDeepEndsTheLogonAtEveryStep) {
  // About 350 KB: far more levels than a thread's stack would take one call each.
  const std::string deep = Nested(50000);
  const struct {
    const char* api;
    const char* attributes;
  } cases[] = {
      {"SSO_REGISTRATION", "Result=\"1\""},
      {"USERLOGONVERIFY", "2FactorRequired=\"Y\""},
      {"E_ACCOUNT_LIST", "TotalItem=\"2\""},
      {"SSO_PIN_VERIFY", "Result=\"1\" LogonID=\"trader01\" ClientCode=\"C-0001\""},
      {"SSO_REGISTRATION_VERIFY", "Result=\"1\" LogonID=\"trader01\""},
      {"SSO_FORCE_CHANGE_PIN", "Result=\"1\""},
      {"SSO_REQUEST_VERIFY", "Challenge=\"00\""},
  };
  StoreDeviceCredentials();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.api);
    NetLogForTesting log;
    RecordingAuthenticationDelegate delegate;
    AuthenticationClientSession session(&configuration_, &delegate);
    const std::string port = server_.port();
    session.Bind("127.0.0.1", port.c_str(), kLogin, kPassword, false, "", "", "");
    session.Connect();
    std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", ApiReply(Answer(c.api, c.attributes, deep))}}));

    Event failed;
    ASSERT_TRUE(delegate.WaitFor(Kind::kLogon, &failed));
    EXPECT_EQ(net::ERR_AUTHENTICATION_UNKNOW, failed.code);
    EXPECT_EQ("", failed.session_code);
    EXPECT_EQ("", failed.text) << "the refused reply is not handed on";
    EXPECT_TRUE(peer->WaitForClose());
    char severity = 0;
    EXPECT_TRUE(log.WaitForMessage("reply nested deeper than 256 levels", &severity));
    EXPECT_EQ('W', severity);
    EXPECT_EQ(1, delegate.Count(Kind::kLogon)) << "no step of the answer ran";
    EXPECT_EQ(0, delegate.Count(Kind::kDisconnect)) << "never logged on";
  }
}

TEST_F(AuthenticationNestingTest, AReplyNestedToTheLimitReachesTheDelegateWhole) {
  // ANSWER is the first level under MESSAGE; the innermost row lies at the limit.
  const std::string rows = "<ROW AccountID=\"A1\"/>" + Nested(net::kMaxLogonReplyDepth - 1, "x");
  const std::string accounts = Answer("E_ACCOUNT_LIST", "TotalItem=\"2\"", rows);
  const std::string too_deep = Answer("E_ACCOUNT_LIST", "TotalItem=\"2\"", Nested(net::kMaxLogonReplyDepth, "x"));
  StoreDeviceCredentials();
  Start();
  std::shared_ptr<TlsPeer> peer = AcceptLogonRequest();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(peer->Play({{"SSO_REQUEST_VERIFY", ApiReply(accounts)}}));
  Event step;
  ASSERT_TRUE(delegate_.WaitForLogon(AuthenticationClientSession::LOGON_STEP_USER, &step));
  EXPECT_EQ(Written(accounts), step.text);

  peer->Send(ApiReply(too_deep));
  Event failed;
  ASSERT_TRUE(delegate_.WaitFor(Kind::kLogon, &failed));
  EXPECT_EQ(net::ERR_AUTHENTICATION_UNKNOW, failed.code);
  EXPECT_TRUE(peer->WaitForClose());
}

TEST(ElementTextTest, CopiesTheElementWithEverythingUnderItAndStaysOnIt) {
  const char* const elements[] = {
      "<ANSWER/>",
      "<ANSWER API=\"E_ACCOUNT_LIST\" 2FactorRequired=\"Y\">text &amp; more</ANSWER>",
      "<ANSWER><ROW A=\"1\"/><ROW A=\"2\"><X>x</X><Y><Z/></Y></ROW><ROW A=\"3\">3</ROW></ANSWER>",
      "<A><B><C><D>d</D></C></B><E/></A>",
  };
  for (const char* element : elements) {
    SCOPED_TRACE(element);
    CMarkup document;
    ASSERT_TRUE(document.SetDoc(std::string("<MESSAGE><FIRST/>") + element + "<NEXT/></MESSAGE>"));
    ASSERT_TRUE(document.FindElem() && document.IntoElem() && document.FindElem() && document.FindElem());
    EXPECT_EQ(Written(element), net::ElementText(document));
    EXPECT_TRUE(document.FindElem());
    EXPECT_EQ("NEXT", document.GetTagName()) << "the walk ends where it began";
  }
}

TEST(ElementTextTest, NestingDeeperThanALimitIsFoundWithoutMovingTheCursor) {
  CMarkup document;
  ASSERT_TRUE(document.SetDoc("<R>" + Nested(3) + "<b><c/></b></R>"));
  ASSERT_TRUE(document.FindElem());
  EXPECT_TRUE(net::NestsDeeperThan(document, 2));
  EXPECT_EQ("R", document.GetTagName());
  EXPECT_FALSE(net::NestsDeeperThan(document, 3));
  EXPECT_EQ("R", document.GetTagName());
  EXPECT_TRUE(document.IntoElem() && document.FindElem("b")) << "the level below is intact";
}

}  // namespace
}  // namespace korvane_test
