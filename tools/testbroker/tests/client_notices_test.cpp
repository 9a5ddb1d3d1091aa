// The client notices on the trade port: an account executive's notice to a list reaches the
// listed accounts' sessions registered for it, with the broker's stamp and the AE as its
// sender; a notice to all reaches every registered client; a client's own notice, another
// Action and an empty list are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/push_registration_requests.h"

namespace testbroker_test {
namespace {

class ClientNoticesTest : public BrokerTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(kAeUser);
    trader_ = LogOnTrader();
    ASSERT_TRUE(trader_);
    ae_ = Connect(kAeUser, kAePassword);
    ASSERT_TRUE(ae_->LogOn("AB01"));
    SessionEvent record;
    ASSERT_TRUE(ae_->WaitForLogonRecord(&record));
    tagCLIENT_ONLINE_PUSH registration;
    testsupport::PutText(registration.AccountID, "A1");
    registration.Action = 1;
    trader_->api()->register_client_online_push(&registration);
    // The registration's answer: the broker has taken it before any notice is sent on the
    // executive's own session.
    ReplyView answer;
    std::size_t cursor = 0;
    ASSERT_TRUE(trader_->WaitForDocument("DFReqReply", "CLIENT_ONLINE_PUSH", &answer, &cursor));
  }

  std::string Send(TradeClientForTesting& client, const char* accounts, int action) {
    auto notice = std::make_unique<tagCLIENT_ONLINE_UPDATE>();
    testsupport::PutText(notice->AccountID, accounts);
    notice->Action = action;
    testsupport::PutText(notice->RequestBy, "somebody");
    std::char_traits<char16_t>::copy(notice->Subject, u"Margin", 6);
    std::char_traits<char16_t>::copy(notice->Message2Client, u"Please top up.", 14);
    notice->PromptMsgNow = 1;
    ReplyView reply;
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_client_online_update(notice.get()), &reply));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    return reply.answer.Get("Result");
  }

  // The next notice pushed to the trader, past the registration's answer.
  bool NextNotice(ReplyView* push, std::size_t* cursor) {
    do {
      if (!trader_->WaitForDocument("DFReqReply", "CLIENT_ONLINE_PUSH", push, cursor)) return false;
    } while (push->answer.Get("Subject").empty());
    return true;
  }

  std::unique_ptr<TradeClientForTesting> trader_;
  std::unique_ptr<TradeClientForTesting> ae_;
};

TEST_F(ClientNoticesTest, ANoticeReachesTheListedAccountsAndANoticeToAllEveryClient) {
  std::size_t cursor = 0;
  EXPECT_EQ(Send(*ae_, "B1,A1", 4), "1");
  ReplyView push;
  ASSERT_TRUE(NextNotice(&push, &cursor));
  EXPECT_EQ(push.answer.Get("AccountID"), "A1");
  EXPECT_EQ(push.answer.Get("Action"), "4");
  EXPECT_EQ(push.answer.Get("Subject"), "Margin");
  EXPECT_EQ(push.answer.Get("Message2Client"), "Please top up.");
  EXPECT_EQ(push.answer.Get("PromptMsgNow"), "1");
  EXPECT_EQ(push.answer.Get("RequestBy"), kAeId) << "the sender as the broker knows it";
  EXPECT_EQ(push.answer.Get("TimeStamp").size(), 14u) << "year to second";
  EXPECT_EQ(Send(*ae_, "", 5), "1");
  ASSERT_TRUE(NextNotice(&push, &cursor));
  EXPECT_EQ(push.answer.Get("Action"), "5");
}

TEST_F(ClientNoticesTest, AClientsNoticeAnotherActionAndAnEmptyListAreRefused) {
  EXPECT_EQ(Send(*trader_, "A1", 4), "error 8003");
  EXPECT_EQ(Send(*ae_, "A1", 6), "error 8102");
  EXPECT_EQ(Send(*ae_, ",", 4), "error 8102");
}

}  // namespace
}  // namespace testbroker_test
