// The client information tab's lists as ae01 asks for them and the changes it makes: an
// account's contacts, associated clients, bank accounts and login channels with the fail count
// reset, the commission classes and extra settings, the directories of banks, service types,
// commission classes and clients, and the information, contact and SMTP setting updates.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/reply_document.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/reference_list_requests.h"

namespace testbroker_test {
namespace {

// Asks the broker, as an AE, for the lists that describe an account and for the shared
// directories, then makes changes and asks again to see what was kept. ForAccount starts the
// request records that need only an account, and the named helpers cover the lists that several
// checks repeat. ListedValues turns one column of a reply into a single text in row order, so each
// expectation fixes the values, their number and their order together. A second fixture logs on as
// a trader to reach an account without bank accounts.
class ClientInfoListsTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kAeUser, kAePassword, "A1");
    ASSERT_TRUE(client_);
  }

  // Works for any request record with an AccountID text field; the other fields keep the record's
  // defaults until the caller sets them.
  template <class Record>
  Record ForAccount(const std::string& account) {
    Record record;
    testsupport::PutText(record.AccountID, account);
    return record;
  }

  ReplyView Channels(const std::string& account) {
    auto request = ForAccount<tagACCOUNT_LOGIN_CHANNEL_LIST>(account);
    return Wait(client_->api()->Req_account_login_channel_list(&request));
  }

  // The account travels as LogonCode and the channel's service type as Type. The whole reply is
  // returned because a refusal is told by its tag and ErrNo, not by Result.
  ReplyView Reset(const std::string& account, int type) {
    tagRESET_USERLOGON_FAILCOUNT request;
    testsupport::PutText(request.LogonCode, account);
    request.Type = type;
    testsupport::PutText(request.FailCountOnly, "1");
    return Wait(client_->api()->Req_reset_userlogon_failcount(&request));
  }

  ReplyView Information(const std::string& account, const char* type) {
    auto request = ForAccount<tagACCOUNT_INFORMATION_LIST>(account);
    testsupport::PutText(request.AccountType, type);
    return Wait(client_->api()->Req_account_information_list(&request));
  }
};

TEST_F(ClientInfoListsTest, AnAccountsListsAreMadeFromTheAccount) {
  auto contacts = ForAccount<tagACCOUNT_CONTACT_LIST>("A1");
  const ReplyView contact = Wait(client_->api()->Req_account_contact_list(&contacts));
  // The values are joined by single spaces, one for each row, so "1 2" means two contacts with the
  // numbers 1 and 2. A value that itself holds spaces runs into its neighbour, as the names below
  // do.
  EXPECT_EQ("1 2", ListedValues(contact, "SeqNo"));
  // Wide texts travel in GBK.
  EXPECT_EQ("Chan Tai Man " + testbroker::Gbk("陈大文"), ListedValues(contact, "Attendee"));
  EXPECT_EQ("a1@example.com office.a1@example.com", ListedValues(contact, "Email"));

  auto clients = ForAccount<tagACCOUNT_ASSOCIATED_CLIENT_LIST>("A1");
  const ReplyView client = Wait(client_->api()->Req_account_associated_client_list(&clients));
  EXPECT_EQ("A1-C1 A1-C2", ListedValues(client, "ClientID"));
  EXPECT_EQ("19800315 19851120", ListedValues(client, "Birthday"));
  EXPECT_EQ("Hong Kong China", ListedValues(client, "Nationality"));

  struct BankCase {
    const char* account;
    const char* banks;
  };
  // C1 is not ae01's, so the broker refuses the request, and ListedValues shows the refusal as
  // "error 8003" instead of a list. One comparison thus serves both cases.
  for (const BankCase& c : {BankCase{"A1", "004 012 024"}, BankCase{"C1", "error 8003"}}) {
    auto banks = ForAccount<tagACCOUNT_BANK_LIST>(c.account);
    EXPECT_EQ(c.banks, ListedValues(Wait(client_->api()->Req_account_bank_list(&banks)), "BankID")) << c.account;
  }
  auto banks = ForAccount<tagACCOUNT_BANK_LIST>("A1");
  EXPECT_EQ("HKD USD CNY", ListedValues(Wait(client_->api()->Req_account_bank_list(&banks)), "Currency"));

  auto commissions = ForAccount<tagACCOUNT_COMMISSION_LIST>("A1");
  // The list is asked for one exchange. It answers a row for each of the channels 0, 1 and 2, all
  // with commission class 1.
  testsupport::PutText(commissions.Exchange, "HKF");
  const ReplyView commission = Wait(client_->api()->Req_account_commission_list(&commissions));
  EXPECT_EQ("0 1 2", ListedValues(commission, "Channel"));
  EXPECT_EQ("1 1 1", ListedValues(commission, "CommissionClassID"));

  auto ext = ForAccount<AccountExtListField>("A1");
  const ReplyView extra = Wait(client_->api()->AccountExtList(&ext));
  // The extra settings come as attributes of the answer itself, not as rows, so CIFNo is read
  // without ListedValues.
  EXPECT_EQ("CIFA1", extra.answer.Get("CIFNo"));
}

TEST_F(ClientInfoListsTest, TheDirectoriesNameBanksChannelsClassesAndClients) {
  tagBANK_LIST bank_list;
  EXPECT_EQ("Harbour Bank Peak Bank Victoria Bank",
            ListedValues(Wait(client_->api()->Req_bank_list(&bank_list)), "BankName"));
  const ReplyView types = Wait(client_->api()->Req_service_type_list());
  EXPECT_EQ("ANSWER", types.answer.tag()) << "the one form the terminal's parser takes";
  EXPECT_EQ("1 2 3 4", ListedValues(types, "ServiceType"));
  // Index 2 is the third row, service type 3. The text is compared as it stands in the source,
  // without the Gbk conversion the contact and account names need.
  EXPECT_EQ("网页", types.answer.children()[2].Get("GBDesc"));
  tagCOMMISSINOCLASS_LIST classes;
  EXPECT_EQ("1 2 1000", ListedValues(Wait(client_->api()->Req_commissionclass_list(&classes)), "CommissionClassID"));

  tagCLIENTS_LIST page;
  // Items are counted from 1, so this asks for the first two clients.
  page.StartItem = 1;
  page.TotalItem = 2;
  const ReplyView clients = Wait(client_->api()->Req_clients_list(&page));
  EXPECT_EQ(2u, clients.answer.children().size());
  // TableTotalItem counts the whole list and not the page, which is why it can exceed the two rows
  // returned. It is even because each account brings two clients. std::stoi throws on a text
  // without a number, which also fails the test.
  const int total = std::stoi(clients.answer.Get("TableTotalItem"));
  EXPECT_GT(total, 2) << "two clients of each of ae01's accounts";
  EXPECT_EQ(0, total % 2);
  EXPECT_EQ("1", clients.answer.Get("StartItem"));
}

TEST_F(ClientInfoListsTest, AFailCountResetClearsOnlyThatChannel) {
  const ReplyView before = Channels("A1");
  EXPECT_EQ("1 3", ListedValues(before, "ServiceType"));
  EXPECT_EQ("1 0", ListedValues(before, "Status"));
  EXPECT_EQ("2 0", ListedValues(before, "FailCount"));
  EXPECT_EQ("A1-C1 A1-C1", ListedValues(before, "ClientID"));

  // A1 has only channels 1 and 3, so type 7 answers 0 and the counts are asked again to show that
  // nothing moved.
  EXPECT_EQ("0", Reset("A1", 7).answer.Get("Result")) << "no such channel";
  EXPECT_EQ("2 0", ListedValues(Channels("A1"), "FailCount"));
  // Channel 1 goes from 2 to 0, so the list changes from "2 0" to "0 0".
  EXPECT_EQ("1", Reset("A1", 1).answer.Get("Result"));
  EXPECT_EQ("0 0", ListedValues(Channels("A1"), "FailCount"));
  EXPECT_EQ("2 0", ListedValues(Channels("B1"), "FailCount")) << "another account keeps its count";
  const ReplyView refused = Reset("C1", 1);
  EXPECT_EQ("ERROR", refused.answer.tag()) << "an account the user does not hold";
  EXPECT_EQ("8003", refused.answer.Get("ErrNo"));
}

// A2, trader01's, has no bank account.
class TraderClientInfoListsTest : public BrokerTest {};

TEST_F(TraderClientInfoListsTest, AnAccountWithoutBankAccountsAnswersNone) {
  auto client = LogOn(kTrader, kTraderPassword, "A1");
  ASSERT_TRUE(client);
  tagACCOUNT_BANK_LIST banks;
  testsupport::PutText(banks.AccountID, "A2");
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_account_bank_list(&banks), &reply));
  // An account with no banks is answered by a normal list without rows. The tag is checked too, so
  // that an empty list is not mistaken for a refusal.
  EXPECT_EQ("ANSWERS", reply.answer.tag());
  EXPECT_EQ("", ListedValues(reply, "BankID"));
}

// The changes: ACCOUNT_INFORMATION_UPDATE takes the fields its bits name and answers the
// bits taken, the contact update its contact's fields, and the lists then answer them.
TEST_F(ClientInfoListsTest, AnInformationUpdateTakesTheFieldsOfItsBits) {
  tagACCOUNT_INFORMATION_UPDATE update;
  testsupport::PutText(update.AccountID, "A1");
  testsupport::PutText(update.AccountType, "FIO");
  testsupport::PutText(update.AccountName, "CHAN BIG MAN");
  const std::u16string chinese = u"陈大明";
  // copy writes the three UTF-16 units and no terminator, so the text ends correctly only because
  // the rest of the field is already zero.
  chinese.copy(update.AccountChineseName, chinese.size());
  testsupport::PutText(update.ShortKey, "CBM");
  testsupport::PutText(update.TradeRoutingClass, "DMA");
  // Set but not asked for: stays as it was.
  testsupport::PutText(update.MarginClassID, "HIGH");
  update.AccountNature = 3;
  update.MMOrder = 1;
  // Six bits for six fields: the two names, the short key, the routing class, the nature and the
  // order switch. The margin class is filled in above but has no bit here, so it must stay "STD".
  update.UpdateFlag = 0x1 | 0x2 | 0x4 | 0x4000 | 0x200000 | 0x2000000;
  // The answer gives the flags in decimal: the bits add up to 35667975, and the same number back
  // means that all six were taken.
  const std::string asked = std::to_string(update.UpdateFlag);
  EXPECT_EQ(asked, Wait(client_->api()->Req_account_information_update(&update)).answer.Get("UpdateFlag"));
  // The list names some fields differently from the update: TradeRoutingClass comes back as
  // RoutingClassID and MMOrder as MMOrderType.
  const ReplyView fio = Information("A1", "FIO");
  EXPECT_EQ("CHAN BIG MAN", ListedValues(fio, "AccountName"));
  EXPECT_EQ(testbroker::Gbk("陈大明"), ListedValues(fio, "AccountChineseName"));
  EXPECT_EQ("CBM", ListedValues(fio, "ShortKey"));
  EXPECT_EQ("DMA", ListedValues(fio, "RoutingClassID"));
  EXPECT_EQ("STD", ListedValues(fio, "MarginClassID"));
  EXPECT_EQ("3", ListedValues(fio, "AccountNature"));
  EXPECT_EQ("1", ListedValues(fio, "MMOrderType"));
  // The update named FIO only. Reading GFIO as well shows which fields belong to the account as a
  // whole and which to one market.
  const ReplyView gfio = Information("A1", "GFIO");
  EXPECT_EQ("3", ListedValues(gfio, "AccountNature")) << "the nature is every market's";
  EXPECT_EQ("0", ListedValues(gfio, "MMOrderType")) << "an order switch is the market's own";

  tagACCOUNT_INFORMATION_UPDATE nothing;
  testsupport::PutText(nothing.AccountID, "A1");
  testsupport::PutText(nothing.AccountType, "GFIO");
  EXPECT_EQ("0", Wait(client_->api()->Req_account_information_update(&nothing)).answer.Get("UpdateFlag"));
  // A copy with the same values and bits; only the account differs, so the 8003 can come from
  // nothing else.
  tagACCOUNT_INFORMATION_UPDATE other = update;
  testsupport::PutText(other.AccountID, "C1");
  EXPECT_EQ("8003", Wait(client_->api()->Req_account_information_update(&other)).answer.Get("ErrNo"))
      << "an account ae01 does not handle";
}

TEST_F(ClientInfoListsTest, AContactUpdateChangesThatContactsFields) {
  tagACCOUNT_CONTACT_UPDATE update;
  testsupport::PutText(update.AccountID, "A1");
  update.SeqNo = 2;
  testsupport::PutText(update.Email, "new@example.com;two@example.com");
  testsupport::PutText(update.FaxNo, "21119999");
  // 0x4 is the bit of Email. FaxNo is set as well but not flagged, to show that the flag decides
  // and not a filled field.
  update.UpdateFlag = 0x4;
  EXPECT_EQ("4", Wait(client_->api()->Req_account_contact_update(&update)).answer.Get("UpdateFlag"));
  auto asked = ForAccount<tagACCOUNT_CONTACT_LIST>("A1");
  const ReplyView contacts = Wait(client_->api()->Req_account_contact_list(&asked));
  EXPECT_EQ("a1@example.com new@example.com;two@example.com", ListedValues(contacts, "Email"));
  // The first contact's number, the separating space, then nothing: the second contact's fax is
  // still empty. The trailing space is part of the expected value.
  EXPECT_EQ("21110002 ", ListedValues(contacts, "FaxNo")) << "not asked for";
  update.SeqNo = 9;
  EXPECT_EQ("0", Wait(client_->api()->Req_account_contact_update(&update)).answer.Get("UpdateFlag"))
      << "no such contact";
}

// Only the signed-on user's own settings are taken: the AE's code, not another AE's.
TEST_F(ClientInfoListsTest, TheSmtpSettingsAreTakenForTheUserWhoSentThemOnly) {
  email_config_update_field update;
  testsupport::PutText(update.SMTP, "smtp.broker.hk");
  update.Authorization = true;
  testsupport::PutText(update.UserName, "mailer");
  testsupport::PutText(update.Password, "C01E47BAED3F");
  // std::pair deduces const char* from the literals, which gives the entries one type and lets the
  // braced list be looped over. Only RequestBy changes between rounds, so it alone decides the
  // result. The refused senders come first, and the last round shows that the same settings are
  // otherwise acceptable.
  for (const auto& [by, result] : {std::pair{"AE02", "0"}, std::pair{"", "0"}, std::pair{kAeId, "1"}}) {
    testsupport::PutText(update.RequestBy, by);
    EXPECT_EQ(result, Wait(client_->api()->Req_email_config_update(&update)).answer.Get("Result")) << by;
  }
}

}  // namespace
}  // namespace testbroker_test
