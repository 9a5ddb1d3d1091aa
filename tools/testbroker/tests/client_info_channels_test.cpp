// An account's login channels and its client's logons as ae01 works them: channels added to
// AB02, which has none, and taken away, each pushed; the online states the switchboard sets and
// a kick-off signs off; the password mails recorded without a password; and an associated
// client's fields changed.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/reply_document.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/margin_notice_requests.h"

namespace testbroker_test {
namespace {

// Drives the broker through one logged-on AE client and checks that login channels, online states,
// password mails and associated clients change as asked. The request helpers fill a record and
// wait for its reply, and several reduce it to a short text, so that a test compares a list or a
// push in one line. For pushes a test first registers, then reads the client's documents in order
// through a cursor it carries from call to call. Control lines do what the client's requests here
// do not: sign a channel on and read back the recorded mails.
class ClientInfoChannelsTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kAeUser, kAePassword, "A1");
    ASSERT_TRUE(client_);
  }
  // Hands back the whole reply, because callers read both Result and IsFirstAddChannel from it.
  ReplyView Add(const char* account, int type) {
    tagACCOUNT_LOGIN_CHANNEL_ADD record;
    testsupport::PutText(record.AccountID, account);
    record.ServiceType = type;
    return Wait(client_->api()->Req_account_login_channel_add(&record));
  }
  std::string Delete(const char* account, int type) {
    tagACCOUNT_LOGIN_CHANNEL_DELETE record;
    testsupport::PutText(record.AccountID, account);
    record.ServiceType = type;
    return Wait(client_->api()->Req_account_login_channel_delete(&record)).answer.Get("Result");
  }
  std::string Channels(const char* account) {
    tagACCOUNT_LOGIN_CHANNEL_LIST record;
    testsupport::PutText(record.AccountID, account);
    return ListedValues(Wait(client_->api()->Req_account_login_channel_list(&record)), "ServiceType");
  }
  // The query's channels and their actions, "3:1 1:2".
  std::string Online(const char* account) {
    tagCLIENT_ONLINE_QUERY record;
    testsupport::PutText(record.AccountID, account);
    const ReplyView reply = Wait(client_->api()->Req_client_online_query(&record));
    std::string text;
    for (const auto& row : reply.answer.children()) {
      // The space goes before each row but the first, so two rows give "1:2 3:2" with no trailing
      // blank and an account without rows gives "".
      text += (text.empty() ? "" : " ") + row.Get("EServiceType") + ":" + row.Get("Action");
    }
    return text;
  }
  std::string KickOff(const char* account, int type) {
    auto record = std::make_unique<tagCLIENT_ONLINE_UPDATE>();
    testsupport::PutText(record->AccountID, account);
    record->EServiceType = type;
    // Action 3 is the request to kick off. The state that results is a different number: the push
    // and the query then show 2.
    record->Action = 3;
    testsupport::PutText(record->RequestBy, "AE01");
    return Wait(client_->api()->Req_client_online_update(record.get())).answer.Get("Result");
  }
  // The next push of `api` after `*cursor`: "account type action".
  std::string NextPush(const char* api, std::size_t* cursor) {
    ReplyView push;
    // The cursor moves past the document found, so the next call cannot match the same push again.
    // A wait that finds nothing gives "none", which fails the caller's comparison with a readable
    // value.
    if (!client_->WaitForDocument("DFReqReply", api, &push, cursor)) return "none";
    return push.answer.Get("AccountID") + " " + push.answer.Get("EServiceType") + " " + push.answer.Get("Action");
  }
  std::string Command(const std::string& line) { return server().RunControlLine(line); }
};

TEST_F(ClientInfoChannelsTest, ChannelsAreAddedAndTakenAwayAndPushed) {
  // The handler is empty because the test reads the push documents from client_ and not through
  // the callback. Registration has to come before the first change, or that change's push would
  // have no one registered for it.
  broadcast_.RegAccountLoginChannelPush("AB02", &broadcast_,
                                        [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  std::size_t cursor = 0;
  ReplyView confirmation;
  // The registration is itself answered under the push's api name. Reading that document here
  // moves the cursor past it; otherwise the first NextPush would return the confirmation instead
  // of the added channel.
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "ACCOUNT_LOGINCHANNEL_PUSH", &confirmation, &cursor));
  EXPECT_EQ("", Channels("AB02")) << "seeded without channels";
  const ReplyView first = Add("AB02", 1);
  EXPECT_EQ("1", first.answer.Get("Result"));
  // 1 because AB02 had no channel before this add. The add of channel 3 below answers 0, since
  // channel 1 is there by then.
  EXPECT_EQ("1", first.answer.Get("IsFirstAddChannel"));
  EXPECT_EQ("AB02 1 1", NextPush("ACCOUNT_LOGINCHANNEL_PUSH", &cursor));
  const ReplyView second = Add("AB02", 3);
  EXPECT_EQ("1", second.answer.Get("Result"));
  EXPECT_EQ("0", second.answer.Get("IsFirstAddChannel"));
  EXPECT_EQ("AB02 3 1", NextPush("ACCOUNT_LOGINCHANNEL_PUSH", &cursor));
  // Neither refused add may push. The next push read is the one for the deletion, "AB02 1 0"; a
  // push for a refused add would come up there first and fail that line.
  EXPECT_EQ("0", Add("AB02", 3).answer.Get("Result")) << "one it has";
  EXPECT_EQ("0", Add("AB02", 77).answer.Get("Result")) << "no such service type";
  EXPECT_EQ("1 3", Channels("AB02"));
  EXPECT_EQ("1", Delete("AB02", 1));
  EXPECT_EQ("AB02 1 0", NextPush("ACCOUNT_LOGINCHANNEL_PUSH", &cursor));
  EXPECT_EQ("0", Delete("AB02", 1)) << "gone already";
  EXPECT_EQ("3", Channels("AB02"));
  EXPECT_EQ("1 3", Channels("A1")) << "another account keeps its own";
}

TEST_F(ClientInfoChannelsTest, TheSwitchboardSignsOnAndAKickOffSignsOff) {
  broadcast_.RegClientOnlinePush("A1", &broadcast_,
                                 [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  std::size_t cursor = 0;
  ReplyView confirmation;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_ONLINE_PUSH", &confirmation, &cursor));
  // The second number is the state: 2 is signed off, 1 signed on. A1 has channels 1 and 3, and
  // both start signed off.
  EXPECT_EQ("1:2 3:2", Online("A1"));
  EXPECT_EQ("client-online: A1 channel 3 signed on", Command("client-online A1 3 on"));
  EXPECT_EQ("A1 3 1", NextPush("CLIENT_ONLINE_PUSH", &cursor));
  EXPECT_EQ("1:2 3:1", Online("A1"));
  // Channel 1 is still at 2, so there is nothing to sign off and no push follows: the next one
  // read belongs to channel 3.
  EXPECT_EQ("0", KickOff("A1", 1)) << "not signed on";
  EXPECT_EQ("1", KickOff("A1", 3));
  EXPECT_EQ("A1 3 2", NextPush("CLIENT_ONLINE_PUSH", &cursor));
  EXPECT_EQ("1:2 3:2", Online("A1"));
  // One bad word in each line: an account, then a channel A1 lacks, then a state that is neither
  // on nor off. rfind with position 0 gives 0 only when the answer begins with the prefix.
  for (const char* line : {"client-online A9 3 on", "client-online A1 4 on", "client-online A1 3 maybe"}) {
    EXPECT_EQ(0u, Command(line).rfind("error: client-online:", 0)) << line;
  }
  // No channels, so no rows. The channel test leaves AB02 with channel 3, so this line relies on
  // state not carrying over from one test to another.
  EXPECT_EQ("", Online("AB02"));
}

TEST_F(ClientInfoChannelsTest, PasswordMailsAreRecordedAndNoPasswordIsAnswered) {
  generate_password_reset_row rows[2];
  testsupport::PutText(rows[0].AccountID, "A1");
  rows[0].ServiceType = 3;
  testsupport::PutText(rows[1].AccountID, "A1");
  rows[1].ServiceType = 4;
  generate_password_reset_field request;
  request.TotalItem = 2;
  // The request holds only a pointer to the rows. They must outlive each call that uses it, and
  // the edit of rows[0] further down changes what the same request sends next.
  request.Rows = rows;
  testsupport::PutText(request.SMTP, "smtp.broker.hk");
  const ReplyView some = Wait(client_->api()->Req_reset_password_and_send_email(&request));
  // One bad row makes the Result 0, but the good row is still recorded: of the two A1/3 entries
  // listed below, the first comes from this request.
  EXPECT_EQ("0", some.answer.Get("Result")) << "A1 has no channel 4";
  EXPECT_EQ("", some.answer.Get("Password"));
  // Cuts the request to rows[0], leaving out the channel 4 row that failed.
  request.TotalItem = 1;
  EXPECT_EQ("1", Wait(client_->api()->Req_reset_password_and_send_email(&request)).answer.Get("Result"));
  EXPECT_EQ("password-mails: A1/3/smtp.broker.hk A1/3/smtp.broker.hk", Command("password-mails"));
  testsupport::PutText(rows[0].AccountID, "K1");
  EXPECT_EQ("0", Wait(client_->api()->Req_reset_password_and_send_email(&request)).answer.Get("Result"))
      << "another user's account";
  EXPECT_EQ("password-mails: A1/3/smtp.broker.hk A1/3/smtp.broker.hk", Command("password-mails"));
}

TEST_F(ClientInfoChannelsTest, AnAssociatedClientsFieldsChange) {
  tagACCOUNT_ASSOCIATED_CLIENT_UPDATE request;
  testsupport::PutText(request.AccountID, "A1");
  testsupport::PutText(request.ClientID, "A1-C2");
  testsupport::PutText(request.ClientName, "Chan Siu Wai");
  testsupport::PutText(request.PassportID, "K1234567");
  // 1 | 4 is 5, and the answer repeats the bits taken. These two cover the name and the passport;
  // Gender is left unset in the request and keeps its "F" because its bit is not given.
  request.UpdateFlag = 1 | 4;
  EXPECT_EQ("5", Wait(client_->api()->Req_account_associated_client_update(&request)).answer.Get("UpdateFlag"));
  tagACCOUNT_ASSOCIATED_CLIENT_LIST list;
  testsupport::PutText(list.AccountID, "A1");
  const ReplyView clients = Wait(client_->api()->Req_account_associated_client_list(&list));
  ASSERT_EQ(2u, clients.answer.children().size());
  EXPECT_EQ("Chan Siu Wai", clients.answer.children()[1].Get("ClientName"));
  EXPECT_EQ("K1234567", clients.answer.children()[1].Get("PassportID"));
  EXPECT_EQ("", clients.answer.children()[0].Get("PassportID")) << "the other client unchanged";
  EXPECT_EQ("F", clients.answer.children()[1].Get("Gender")) << "a field not flagged unchanged";
  // The flag is still 5, so the 0 answered comes from the client alone: B1-C2 is not one of A1's.
  testsupport::PutText(request.ClientID, "B1-C2");
  EXPECT_EQ("0", Wait(client_->api()->Req_account_associated_client_update(&request)).answer.Get("UpdateFlag"))
      << "another account's client";
}

}  // namespace
}  // namespace testbroker_test
