// The client information tab's row changes as ae01 makes them: bank accounts added, changed
// and taken away, associated clients taken away, each kept by the lists asked again, and
// the one-shot result switch that changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/reply_document.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/account_maintenance_requests.h"

namespace testbroker_test {
namespace {

// Adds, changes and deletes rows of one account as an AE and lists them again after the changes,
// so that both the answer and the stored rows are checked. The helpers fix the account to A1 and
// identify a bank account by bank, number and currency together. Order matters within a test,
// since each step works on the rows the one before it left. A control line can set the result of
// the next change, which then leaves the rows alone.
class ClientInfoRowsTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kAeUser, kAePassword, "A1");
    ASSERT_TRUE(client_);
  }
  // Fills the fields that the insert, delete and update records share. In an update these hold the
  // new values, and the Old fields say which row is meant.
  template <class Record>
  Record Bank(const std::string& bank, const std::string& number, const std::string& currency) {
    Record record;
    testsupport::PutText(record.AccountID, "A1");
    testsupport::PutText(record.BankID, bank);
    testsupport::PutText(record.BankAccountID, number);
    testsupport::PutText(record.Currency, currency);
    return record;
  }
  std::string Insert(const std::string& bank, const std::string& number, const std::string& currency) {
    auto record = Bank<AccountBankInsertField>(bank, number, currency);
    return Wait(client_->api()->Req_account_bank_insert(&record)).answer.Get("Result");
  }
  std::string Delete(const std::string& bank, const std::string& number, const std::string& currency) {
    auto record = Bank<AccountBankDeleteField>(bank, number, currency);
    return Wait(client_->api()->Req_account_bank_delete(&record)).answer.Get("Result");
  }
  // The UpdateFlag answered to a new number for the bank account.
  std::string UpdateNumber(const std::string& bank, const std::string& number, const std::string& currency,
                           const std::string& new_number) {
    auto record = Bank<AccountBankUpdateField>("", new_number, "");
    testsupport::PutText(record.OldBankID, bank);
    testsupport::PutText(record.OldBankAccountID, number);
    testsupport::PutText(record.OldCurrency, currency);
    // Flag 2 asks for the number alone. The bank and the currency are sent empty, yet the row
    // keeps its own: Currency still ends in EUR after the update.
    record.UpdateFlag = 2;
    return Wait(client_->api()->Req_account_bank_update(&record)).answer.Get("UpdateFlag");
  }
  std::string Banks(const char* column) {
    tagACCOUNT_BANK_LIST record;
    testsupport::PutText(record.AccountID, "A1");
    return ListedValues(Wait(client_->api()->Req_account_bank_list(&record)), column);
  }
  std::string Command(const std::string& line) { return server().RunControlLine(line); }
};

TEST_F(ClientInfoRowsTest, BankAccountsAreAddedChangedAndTakenAway) {
  EXPECT_EQ("004-A1-001 012-A1-002 024-A1-003", Banks("BankAccountID"));
  EXPECT_EQ("1", Insert("012", "012-A1-009", "EUR"));
  // The same bank, number and currency as the line before, so it is a duplicate and no second row
  // appears in the list below.
  EXPECT_EQ("0", Insert("012", "012-A1-009", "EUR")) << "one it has already";
  EXPECT_EQ("0", Insert("012", "", "EUR")) << "an incomplete one";
  EXPECT_EQ("004-A1-001 012-A1-002 024-A1-003 012-A1-009", Banks("BankAccountID"));
  // The insert carries only the bank's code. The name of the new last row is found from it: 012
  // gives Peak Bank, as for the second row.
  EXPECT_EQ("Harbour Bank Peak Bank Victoria Bank Peak Bank", Banks("BankName"));

  EXPECT_EQ("2", UpdateNumber("012", "012-A1-009", "EUR", "012-A1-010"));
  // The first update renamed the row to 012-A1-010, so the old key finds nothing and no bit is
  // taken.
  EXPECT_EQ("0", UpdateNumber("012", "012-A1-009", "EUR", "012-A1-010")) << "the old number is gone";
  EXPECT_EQ("HKD USD CNY EUR", Banks("Currency"));

  EXPECT_EQ("1", Delete("004", "004-A1-001", "HKD"));
  EXPECT_EQ("0", Delete("004", "004-A1-001", "HKD")) << "gone already";
  // The new row keeps its place at the end after its number changed, and the others close up over
  // the deleted first row.
  EXPECT_EQ("012-A1-002 024-A1-003 012-A1-010", Banks("BankAccountID"));
}

TEST_F(ClientInfoRowsTest, TheResultSwitchAnswersTheNextChangeAndChangesNothing) {
  EXPECT_NE(std::string::npos, Command("client-change-result 2").find("answers 2"));
  // The 2 is the number given on the control line, passed through as the Result. The list that
  // follows still has 004-A1-001, so nothing was deleted.
  EXPECT_EQ("2", Delete("004", "004-A1-001", "HKD"));
  EXPECT_EQ("004-A1-001 012-A1-002 024-A1-003", Banks("BankAccountID"));
  // The switch was used up by the call before, so the same deletion now really happens and answers
  // 1.
  EXPECT_EQ("1", Delete("004", "004-A1-001", "HKD")) << "once only";
  Command("client-change-result 0");
  // The switch also stands in for an update's UpdateFlag. The row exists, so without it the answer
  // would be 2; the list below shows that "X" was not stored.
  EXPECT_EQ("0", UpdateNumber("012", "012-A1-002", "USD", "X"));
  EXPECT_EQ("012-A1-002 024-A1-003", Banks("BankAccountID"));
  EXPECT_NE(std::string::npos, Command("client-change-result x").find("expected a number"));
}

TEST_F(ClientInfoRowsTest, AnAssociatedClientTakenAwayIsNoLongerListed) {
  tagACCOUNT_ASSOCIATED_CLIENT_DELETE record;
  testsupport::PutText(record.AccountID, "A1");
  testsupport::PutText(record.ClientID, "A1-C1");
  EXPECT_EQ("1", Wait(client_->api()->Req_account_associated_client_delete(&record)).answer.Get("Result"));
  // The same record again: the client is gone, so the answer is 0 and not an error.
  EXPECT_EQ("0", Wait(client_->api()->Req_account_associated_client_delete(&record)).answer.Get("Result"));
  testsupport::PutText(record.ClientID, "B1-C1");
  EXPECT_EQ("0", Wait(client_->api()->Req_account_associated_client_delete(&record)).answer.Get("Result"))
      << "another account's client";
  tagACCOUNT_ASSOCIATED_CLIENT_LIST list;
  testsupport::PutText(list.AccountID, "A1");
  EXPECT_EQ("A1-C2", ListedValues(Wait(client_->api()->Req_account_associated_client_list(&list)), "ClientID"));
}

}  // namespace
}  // namespace testbroker_test
