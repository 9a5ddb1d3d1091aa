// The broker's money and share transfers as trader02 asks for them on account B1: a client's
// new cash and fund transfer vouchers, pending in the voucher list; the bank balance and the
// withdrawable amount; the collateral accounts, their available shares, moves between them
// with the server's refusals, and the history of the moves.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

// Each test talks to the broker through one logged-on session, held in client_. The helpers fill a
// request record, send it and wait for the reply, so requests go out one at a time and the voucher
// numbers, lists and histories below come out in the order of the calls.
class FundTransfersTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    // A fatal failure in SetUp keeps the test body from running, so the helpers can use client_
    // without checking it.
    ASSERT_TRUE(client_);
  }

  // Turns an ERROR answer into text such as "error 8003" and any other answer into an empty
  // string. A transfer refused with Result "2" or "3" is not an ERROR answer, so it gives an empty
  // string here too.
  static std::string Refusal(const ReplyView& reply) {
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : std::string();
  }

  // Fills a request the broker accepts, and leaves only account, type and amount to the caller.
  // RequestBy stays B1 even when the account is another's, so a case with A1 differs from a good
  // request in its account alone.
  ReplyView CreateVoucher(const std::string& account, int type, double amount) {
    ClientVoucherRequestCreateField request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.AccountType, "FIO");
    testsupport::PutText(request.Currency, "USD");
    testsupport::PutText(request.RequestBy, "B1");
    testsupport::PutText(request.Exchange, "HKF");
    request.VoucherType = type;
    request.Amount = amount;
    request.From = 1;
    request.VoucherStatus = 1;
    request.VoucherSrc = 2;
    // Type 11 in the tests carries the bank account, while types 1 and 2 leave it as the record
    // was constructed.
    if (type > 10) testsupport::PutText(request.BankAccountNo, "004-B1-001");
    return Wait(client_->api()->Req_client_voucher_requestcreate(&request));
  }
  // "no type amount status currency" of each of B1's vouchers.
  std::string Vouchers() {
    ClientCashVoucherListField request;
    testsupport::PutText(request.AccountID, "B1");
    std::string rows;
    const ReplyView reply = Wait(client_->api()->Req_client_cashvoucher_list(&request));
    // The rows keep the order of the reply, and the tests rely on that: CV1001 is expected before
    // CV1002.
    for (const auto& row : reply.answer.children()) {
      rows += (rows.empty() ? "" : ", ") + row.Get("VoucherNo") + " " + row.Get("VoucherType") + " " +
              row.Get("Amount") + " " + row.Get("Status") + " " + row.Get("Currency");
    }
    return rows;
  }
  // "symbol available" of the account's shares that may move.
  std::string Available(const std::string& account) {
    tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE request;
    testsupport::PutText(request.AccountNo, account);
    const ReplyView reply = Wait(client_->api()->Req_client_instrument_internal_queryavailable(&request));
    // The refusal takes the place of the rows, so one string tells an account that may not be
    // asked for ("error 8003") from one that has no shares to move (empty).
    if (!Refusal(reply).empty()) return Refusal(reply);
    std::string rows;
    for (const auto& row : reply.answer.children()) {
      rows += (rows.empty() ? "" : " ") + row.Get("SymbolNo") + " " + row.Get("Available");
    }
    return rows;
  }
  // The account types are fixed at "7" for the source and "1" for the target, the types the broker
  // lists for B1 and B1C. They stay so when the target is B1 or empty, so a refused transfer
  // varies in the target's number or the quantity alone.
  ReplyView Transfer(const std::string& from, const std::string& to, const std::string& symbol, int quantity) {
    tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER request;
    request.TransferType = 1;
    testsupport::PutText(request.FromAccountNo, from);
    testsupport::PutText(request.FromAccountType, "7");
    testsupport::PutText(request.ToAccountNo, to);
    testsupport::PutText(request.ToAccountType, "1");
    testsupport::PutText(request.SymbolNo, symbol);
    request.Qty = quantity;
    request.Language = 3;
    return Wait(client_->api()->Req_client_instrument_internal_transfer(&request));
  }
};

// The expected numbers need a broker that has created no voucher before: the first accepted
// request gets CV1001 and the second CV1002.
TEST_F(FundTransfersTest, NewVouchersArePendingOnTheClientsOwnAccount) {
  const ReplyView cash = CreateVoucher("B1", 2, 1234.5);
  EXPECT_EQ("1", cash.answer.Get("Result"));
  EXPECT_EQ("CV1001", cash.answer.Get("VoucherNo"));
  const ReplyView transfer = CreateVoucher("B1", 11, 500);
  EXPECT_EQ("1", transfer.answer.Get("Result")) << "a fund transfer from the bank";
  EXPECT_EQ("CV1002", transfer.answer.Get("VoucherNo"));
  // The list shows both vouchers with status 1, and the amounts as plain decimals without trailing
  // zeros: 1234.5 and 500.
  EXPECT_EQ("CV1001 2 1234.5 1 USD, CV1002 11 500 1 USD", Vouchers());
  EXPECT_EQ("error 8003", Refusal(CreateVoucher("A1", 1, 10))) << "another user's account";
  // The account is B1's own and the type is one that is accepted elsewhere, so the zero amount
  // alone brings error 8102.
  EXPECT_EQ("error 8102", Refusal(CreateVoucher("B1", 1, 0)));
  // The list is read again to show that the two refused requests added nothing to it.
  EXPECT_EQ("CV1001 2 1234.5 1 USD, CV1002 11 500 1 USD", Vouchers());
}

TEST_F(FundTransfersTest, BalancesAnswerTheBankAndTheWithdrawableAmount) {
  HandleFundQueryCashBalanceField bank;
  testsupport::PutText(bank.AccountID, "B1");
  testsupport::PutText(bank.Currency, "HKD");
  testsupport::PutText(bank.BankAccountNo, "004-B1-001");
  // The currency, the bank account and the balance source are all filled in, and the answer must
  // name the same bank account as well as its balance.
  bank.BalanceSrc = 1;
  const ReplyView balance = Wait(client_->api()->HandleFundQueryCashBalance(&bank));
  EXPECT_EQ("88000", balance.answer.Get("AvailBal"));
  EXPECT_EQ("004-B1-001", balance.answer.Get("BankAccountNo"));
  ClientMarginQueryValueField margin;
  testsupport::PutText(margin.AccountID, "B1");
  testsupport::PutText(margin.Currency, "HKD");
  testsupport::PutText(margin.Exchange, "HKF");
  const ReplyView withdrawable = Wait(client_->api()->Req_client_margin_queryvalue(&margin));
  // The withdrawable amount is held against the opening balance of the same reply, 1000 below it,
  // so the test does not depend on what the balance is. std::stod throws on an empty field, which
  // fails the test as well.
  EXPECT_EQ(std::stod(withdrawable.answer.Get("OpenBal")) - 1000,
            std::stod(withdrawable.answer.Get("PossibleWithdrawAmount")));
}

// The steps build on each other: the starting shares, one transfer that succeeds, four that are
// refused, then the shares and the history that must follow from exactly those five.
TEST_F(FundTransfersTest, SharesMoveBetweenTheCollateralAccountsAsTheServerAllows) {
  tagCLIENT_COLLATERAL_ACCOUNT_LISTALL accounts;
  const ReplyView listed = Wait(client_->api()->Req_client_collateral_account_listall(&accounts));
  EXPECT_EQ("B1 B1C", ListedValues(listed, "AccountNo"));
  EXPECT_EQ("7 1", ListedValues(listed, "AccountType"));
  EXPECT_EQ("TCH 1500 XYZ 300", Available("B1"));
  // B1C may be asked for but holds nothing yet, hence an empty list and not an error as for A1.
  EXPECT_EQ("", Available("B1C"));
  EXPECT_EQ("error 8003", Available("A1"));

  // Moving 400 of the 1500 TCH leaves 1100 in B1, which sets the limit for the first refusal
  // below.
  const ReplyView done = Transfer("B1", "B1C", "TCH", 400);
  EXPECT_EQ("1", done.answer.Get("Result"));
  // A quantity of 1101 is one more than the 1100 left, and 0 is refused with the same result. The
  // last two ask for 10, which the account could supply, so the target is what fails: the source
  // itself, then no account.
  struct Case {
    const char* to;
    int quantity;
    const char* result;
    const char* reason;
  } refusals[] = {{"B1C", 1101, "2", "可转股数不足"},
                  {"B1C", 0, "2", "可转股数不足"},
                  {"B1", 10, "3", "转入户口无效"},
                  {"", 10, "3", "转入户口无效"}};
  // The order of the cases matters, because the history below lists the refused transfers in the
  // order they were sent.
  for (const Case& c : refusals) {
    const ReplyView refused = Transfer("B1", c.to, "TCH", c.quantity);
    EXPECT_EQ(c.result, refused.answer.Get("Result")) << c.to << " " << c.quantity;
    EXPECT_EQ(c.reason, refused.answer.Get("ErrDesc")) << "UTF-8 as the server writes it";
  }
  // The refusals moved nothing: B1 has 1500 - 400 = 1100 TCH and its 300 XYZ, and B1C has the 400.
  EXPECT_EQ("TCH 1100 XYZ 300", Available("B1"));
  EXPECT_EQ("TCH 400", Available("B1C"));

  tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST history;
  // With no dates set, the history gives all five requests. Refused ones are recorded too, with
  // status 15 against 4 for the one that was carried out, and with the quantity that was asked
  // for, even 0.
  const ReplyView all = Wait(client_->api()->Req_client_instrument_transfer_history_list(&history));
  EXPECT_EQ("4 15 15 15 15", ListedValues(all, "RecordStatus"));
  EXPECT_EQ("400 1101 0 10 10", ListedValues(all, "Qty"));
  // The same record is sent again with dates long before the transfers, so the date range alone
  // empties the list.
  testsupport::PutText(history.StartDate, "20000101");
  testsupport::PutText(history.EndDate, "20000102");
  EXPECT_EQ("", ListedValues(Wait(client_->api()->Req_client_instrument_transfer_history_list(&history)), "Qty"));
}

}  // namespace
}  // namespace testbroker_test
