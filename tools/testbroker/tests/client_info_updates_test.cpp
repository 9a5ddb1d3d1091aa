// The client information's changes as ae01 makes them: ACCOUNT_INFORMATION_UPDATE takes the
// fields its bits name and answers the bits taken, and the information and contact lists
// then answer what was changed.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/reply_document.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/client_account_requests.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// Changes an account's information, one of its contacts and the user's mail settings as an AE, and
// checks which changes the broker takes. An update record carries values and a set of bits; the
// answer gives back the bits taken, and the lists are then asked again to show that flagged fields
// changed and others did not. The fixture keeps its own client and waits for each reply by the
// reference the request call returned. The mail settings have no bits and are accepted or refused
// as a whole by sender.
class ClientInfoUpdatesTest : public BrokerTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kAeUser, kAePassword, "A1");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use client_
    // without checking it.
    ASSERT_TRUE(client_);
  }
  ReplyView Wait(int reference) {
    ReplyView reply;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a reply. If the wait fails, the caller gets the reply as it stands and
    // its own checks go on.
    EXPECT_TRUE(client_->WaitForReply(reference, &reply));
    return reply;
  }
  // The type picks the market, FIO or GFIO; the account is A1 in both cases.
  ReplyView Information(const char* type) {
    tagACCOUNT_INFORMATION_LIST request;
    PutText(request.AccountID, "A1");
    PutText(request.AccountType, type);
    return Wait(client_->api()->Req_account_information_list(&request));
  }
  ReplyView Contacts() {
    tagACCOUNT_CONTACT_LIST request;
    PutText(request.AccountID, "A1");
    return Wait(client_->api()->Req_account_contact_list(&request));
  }

  std::unique_ptr<TradeClientForTesting> client_;
};

TEST_F(ClientInfoUpdatesTest, AnInformationUpdateTakesTheFieldsOfItsBits) {
  tagACCOUNT_INFORMATION_UPDATE update;
  PutText(update.AccountID, "A1");
  PutText(update.AccountType, "FIO");
  PutText(update.AccountName, "CHAN BIG MAN");
  const std::u16string chinese = u"陈大明";
  // The field holds UTF-16 units, three for this name. copy adds no terminator, so the zeros
  // already in the record end the text.
  chinese.copy(update.AccountChineseName, chinese.size());
  PutText(update.ShortKey, "CBM");
  PutText(update.TradeRoutingClass, "DMA");
  // Set but not asked for: stays as it was.
  PutText(update.MarginClassID, "HIGH");
  update.AccountNature = 3;
  update.MMOrder = 1;
  // Each bit names one field to take. MarginClassID has a value but no bit, and the list must go
  // on showing "STD".
  update.UpdateFlag = 0x1 | 0x2 | 0x4 | 0x4000 | 0x200000 | 0x2000000;
  EXPECT_EQ(std::to_string(update.UpdateFlag),
            Wait(client_->api()->Req_account_information_update(&update)).answer.Get("UpdateFlag"));
  const ReplyView fio = Information("FIO");
  EXPECT_EQ("CHAN BIG MAN", ListedValues(fio, "AccountName"));
  EXPECT_EQ(testbroker::Gbk("陈大明"), ListedValues(fio, "AccountChineseName"));
  EXPECT_EQ("CBM", ListedValues(fio, "ShortKey"));
  EXPECT_EQ("DMA", ListedValues(fio, "RoutingClassID"));
  EXPECT_EQ("STD", ListedValues(fio, "MarginClassID"));
  EXPECT_EQ("3", ListedValues(fio, "AccountNature"));
  EXPECT_EQ("1", ListedValues(fio, "MMOrderType"));
  // The same account under its other market: the nature set through FIO shows here too, while the
  // order switch is still 0.
  const ReplyView gfio = Information("GFIO");
  EXPECT_EQ("3", ListedValues(gfio, "AccountNature")) << "the nature is every market's";
  EXPECT_EQ("0", ListedValues(gfio, "MMOrderType")) << "an order switch is the market's own";

  tagACCOUNT_INFORMATION_UPDATE nothing;
  PutText(nothing.AccountID, "A1");
  PutText(nothing.AccountType, "GFIO");
  // No bit was set, so nothing is taken and the answer is 0 instead of an error.
  EXPECT_EQ("0", Wait(client_->api()->Req_account_information_update(&nothing)).answer.Get("UpdateFlag"));
  tagACCOUNT_INFORMATION_UPDATE other = update;
  PutText(other.AccountID, "C1");
  EXPECT_EQ("8003", Wait(client_->api()->Req_account_information_update(&other)).answer.Get("ErrNo"))
      << "an account ae01 does not handle";
}

TEST_F(ClientInfoUpdatesTest, AContactUpdateChangesThatContactsFields) {
  tagACCOUNT_CONTACT_UPDATE update;
  PutText(update.AccountID, "A1");
  // SeqNo picks the contact within the account. Contact 1 keeps its address in the list below, and
  // number 9, tried last, finds no contact and answers 0.
  update.SeqNo = 2;
  PutText(update.Email, "new@example.com;two@example.com");
  PutText(update.FaxNo, "21119999");
  update.UpdateFlag = 0x4;
  EXPECT_EQ("4", Wait(client_->api()->Req_account_contact_update(&update)).answer.Get("UpdateFlag"));
  const ReplyView contacts = Contacts();
  EXPECT_EQ("a1@example.com new@example.com;two@example.com", ListedValues(contacts, "Email"));
  // The space only separates the rows: contact 1 has 21110002 and contact 2 still has no fax,
  // though the request held one.
  EXPECT_EQ("21110002 ", ListedValues(contacts, "FaxNo")) << "not asked for";
  update.SeqNo = 9;
  EXPECT_EQ("0", Wait(client_->api()->Req_account_contact_update(&update)).answer.Get("UpdateFlag"))
      << "no such contact";
}

}  // namespace
}  // namespace testbroker_test

namespace testbroker_test {
namespace {

// Only the signed-on user's own settings are taken: the AE's code, not another AE's.
TEST_F(ClientInfoUpdatesTest, TheSmtpSettingsAreTakenForTheUserWhoSentThemOnly) {
  email_config_update_field update;
  PutText(update.SMTP, "smtp.broker.hk");
  update.Authorization = true;
  PutText(update.UserName, "mailer");
  PutText(update.Password, "C01E47BAED3F");
  // The settings stay the same in the three rounds and only the sender changes: another AE and an
  // empty sender answer 0, the user's own code 1.
  for (const auto& [by, result] : {std::pair{"AE02", "0"}, std::pair{"", "0"}, std::pair{kAeId, "1"}}) {
    PutText(update.RequestBy, by);
    EXPECT_EQ(result, Wait(client_->api()->Req_email_config_update(&update)).answer.Get("Result")) << by;
  }
}

}  // namespace
}  // namespace testbroker_test
