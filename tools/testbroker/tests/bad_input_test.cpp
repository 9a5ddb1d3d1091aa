// Input the terminal never sends: a malformed frame, documents that are not requests,
// unknown messages and wrong session codes get the protocol's error answer or a closed
// connection, and the broker goes on serving the other clients.
#include <gtest/gtest.h>

#include <cstring>

#include "broker_fixture_for_testing.h"
#include "raw_connection_for_testing.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/margin_notice_requests.h"

namespace testbroker_test {
namespace {

using BadInputTest = BrokerTest;

// A request that the logged-on client still gets answered.
void ExpectServed(TradeClientForTesting& client) {
  // The copy stops one byte short of the field, so the record's own last byte ends the text.
  client_notice_list_field request;
  std::strncpy(request.AccountID, "A1", sizeof(request.AccountID) - 1);
  ReplyView reply;
  ASSERT_TRUE(client.WaitForReply(client.api()->Req_client_notice_list(&request), &reply));
  EXPECT_EQ("ANSWER", reply.answer.tag()) << reply.xml;
}

TEST_F(BadInputTest, AMalformedFrameClosesThatConnectionOnly) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // The trade port is spoken to over TLS and the data-feed port in plain text, so the frame check
  // is tried on both kinds of connection.
  for (bool tls : {true, false}) {
    SCOPED_TRACE(tls ? "trade port" : "data-feed port");
    RawConnection raw(tls ? trade_port() : data_feed_port(), tls);
    ASSERT_TRUE(raw.connected());
    // The length is given so that the string's size does not depend on a search for its end: two
    // control bytes, 18 characters and the literal's closing zero make 21.
    ASSERT_TRUE(raw.SendBytes(std::string("\x05not a frame at all\x02", 21)));
    EXPECT_TRUE(raw.WaitForClose());
    ExpectServed(*client);
  }
}

TEST_F(BadInputTest, DocumentsThatAreNoRequestsAndWrongSessionCodesGetErrorAnswers) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  RawConnection raw(trade_port(), true);
  ASSERT_TRUE(raw.connected());
  // This reply supplies the session code that two of the cases below need, so the table can only
  // be built after it.
  ASSERT_TRUE(raw.Send(RequestDocument("LogonReq", "", "")));
  ReplyView logon;
  ASSERT_TRUE(raw.Receive(&logon));
  ASSERT_EQ("LogonReqReply", logon.type);
  ASSERT_FALSE(logon.session.empty());
  const struct {
    std::string document;
    const char* error;
  } kCases[] = {
      {"<NOT-A-TASK/>", "8002"},
      {"plain text, not XML", "8002"},
      {RequestDocument("Bogus", logon.session, ""), "8001"},
      {RequestDocument("APIReq", "wrong-session", "SSO_REQUEST_VERIFY", "ClientCode=\"C-0001\""), "9901"},
      {RequestDocument("APIReq", logon.session, "SSO_PIN_VERIFY", "ClientCode=\"C-0001\""), "9905"},
  };
  // The cases share one connection, so each also shows that the error before it left the
  // connection open.
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.document);
    ASSERT_TRUE(raw.Send(input.document));
    ReplyView reply;
    ASSERT_TRUE(raw.Receive(&reply));
    EXPECT_EQ("ERROR", reply.answer.tag()) << reply.xml;
    EXPECT_EQ(input.error, reply.answer.Get("ErrNo"));
  }
  ExpectServed(*client);
}

TEST_F(BadInputTest, AnUnknownMessageOfALoggedOnClientIsAnsweredWithAnError) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  tagACCOUNT_ASSOCIATED_CLIENT_INSERT request;
  std::strncpy(request.AccountID, "A1", sizeof(request.AccountID) - 1);
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_account_associated_client_insert(&request), &reply));
  EXPECT_EQ("ERROR", reply.answer.tag());
  // The error still names the request it answers, and its number is the one that the unknown
  // document type gets above.
  EXPECT_EQ("ACCOUNT_ASSOCIATED_CLIENT_INSERT", reply.api());
  EXPECT_EQ("8001", reply.answer.Get("ErrNo"));
  // Uses the same client that sent the unknown message, so its session must have survived the
  // error.
  ExpectServed(*client);
}

}  // namespace
}  // namespace testbroker_test
