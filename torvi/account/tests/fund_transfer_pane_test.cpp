// The fund transfer pane as the client moves money to or from a bank: the bank accounts' order
// and currencies, the balance that limits the amount, the refresh's one-second lock, the
// deposit's fields, the phone-in check of an account not yet validated, and the currency
// reply, which reaches the box on the UI thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/fund_transfer/fund_transfer_pane.h"
#include "account_test_support.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "fund_transfer_fixture.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/margin_query_replies.h"
#include "win32/controls.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Closure = CFundTransferPane::Closure;

constexpr UINT kTemplate = 1123;
constexpr UINT kActionList = 1241;
constexpr UINT kBankList = 11244;
constexpr UINT kBalanceText = 1274;
constexpr UINT kRefresh = 11583;
constexpr UINT kAmountEdit = 1246;
constexpr UINT kCurrencyList = 1240;
constexpr UINT kSubmit = 1267;
constexpr UINT kDetailsList = 1253;

// Plays the server for one open pane. The Answer helpers build a reply, hand it to the pane's
// handler and then run the closure the handler filled in, which is the step that changes the
// controls.
class FundTransferFormTest : public FundTransferPaneTest {
 protected:
  void SetUp() override {
    StartPaneHost("fund_transfer", 1);
    pane_ = OpenPane<CFundTransferPane>(kTemplate);
  }
  void TearDown() override {
    // The flag lives in the shared CCommData instance and outlasts the pane. Left set, it would
    // let a later test pass without the phone-in check.
    CCommData::GetInstance()->SetAccVlidated("B1", false);
    StopPaneHost(pane_);
  }

  void AnswerBanks(const std::vector<const char*>& currencies) {
    auto* reply = new tagtagACCOUNT_BANK_LIST_RSP;
    reply->TotalItem = static_cast<int>(currencies.size());
    reply->Items = new tagtagACCOUNT_BANK_LIST_RSP::_ItemDataStream[currencies.size()];
    for (std::size_t i = 0; i < currencies.size(); ++i) {
      testsupport::PutText(reply->Items[i].AccountID, "B1");
      // The ids are numbered in the order of the reply, not the order of the list box: {"CNY",
      // "HKD"} makes ACC-1 the CNY account and ACC-2 the HKD one.
      testsupport::PutText(reply->Items[i].BankAccountID, "ACC-" + std::to_string(i + 1));
      testsupport::PutText(reply->Items[i].Currency, currencies[i]);
    }
    Closure closure;
    pane_->API_account_bank_list_RSP(Replied<CAPI_account_bank_listField>(reply), &closure);
    // A handler that leaves the closure empty fails here, before the call. The ASSERT leaves only
    // this helper, and the test itself goes on.
    ASSERT_TRUE(closure);
    closure();
  }
  void AnswerWithdrawable(double amount) {
    auto* reply = new ClientMarginQueryValueRsp;
    reply->PossibleWithdrawAmount = amount;
    Closure closure;
    pane_->OnRsp_client_margin_queryvalue_rsp(Replied<CAPI_client_margin_queryvalue>(reply), &closure);
    ASSERT_TRUE(closure);
    closure();
  }
  std::vector<std::string> BankTexts() {
    std::vector<std::string> texts;
    const HWND box = Item(pane_, kBankList);
    for (int i = 0; i < ::SendMessageW(box, CB_GETCOUNT, 0, 0); ++i) {
      WCHAR text[128] = {};
      ::SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      texts.push_back(Utf8Of(CString(text)));
    }
    return texts;
  }
  std::vector<std::string> Submit(INT_PTR answer = IDOK) { return PressAnswering(pane_, kSubmit, answer); }
  std::string Amount() { return FundTransferPaneTest::Amount(pane_, kAmountEdit); }

  CFundTransferPane* pane_ = nullptr;
};

TEST_F(FundTransferFormTest, BankAccountsInHkdComeFirstAndSetTheCurrency) {
  // No control has been touched yet, so this one request comes from opening the pane.
  EXPECT_EQ(1, Sent({"<ACCOUNT_BANK_LIST", "AccountID=\"B1\""}));
  // The two HKD accounts, second and fourth in the reply, move to the front. CNY and USD follow in
  // the order they came.
  AnswerBanks({"CNY", "HKD", "USD", "HKD"});
  const std::vector<std::string> texts = BankTexts();
  ASSERT_EQ(4u, texts.size());
  EXPECT_NE(std::string::npos, texts[0].find("(HKD)"));
  EXPECT_NE(std::string::npos, texts[1].find("(HKD)"));
  EXPECT_NE(std::string::npos, texts[2].find("(CNY)"));
  EXPECT_NE(std::string::npos, texts[3].find("(USD)"));
  // The box shows its first entry without a choice having been made.
  EXPECT_EQ(texts[0], Text(pane_, kBankList));

  // For both codes the currency box shows USD, while GetBankAccCCYStr still returns the bank
  // account's own code.
  for (const char* code : {"UST", "MCY"}) {
    AnswerBanks({code});
    // The sent requests add up over the rounds of the loop, so the count is taken just before the
    // choice and compared with one more.
    const int before = Sent({"<CLIENT_MARGIN_QUERYVALUE", "MarginAccountType=\"2\"", "Exchange=\"HKF\""});
    Choose(pane_, kActionList, 2);
    EXPECT_EQ(before + 1, Sent({"<CLIENT_MARGIN_QUERYVALUE", "MarginAccountType=\"2\"", "Exchange=\"HKF\""})) << code;
    EXPECT_EQ("Available Balance  ", Text(pane_, 1266));
    Choose(pane_, kBankList, 0);
    EXPECT_EQ("USD", Text(pane_, kCurrencyList)) << code;
    EXPECT_EQ(code, pane_->GetBankAccCCYStr());
    Choose(pane_, kActionList, 0);
  }
}

TEST_F(FundTransferFormTest, AnAmountAboveTheShownBalanceIsRefused) {
  // With the account validated no phone-in box comes up, so the one box counted below can only be
  // the amount error.
  CCommData::GetInstance()->SetAccVlidated("B1", true);
  AnswerBanks({"HKD"});
  Choose(pane_, kActionList, 2);
  AnswerWithdrawable(1000);
  EXPECT_EQ("1000.00", Text(pane_, kBalanceText));
  // One cent over the balance is refused, while the 1000 typed further down equals the balance and
  // goes out. The limit itself is allowed.
  Type(pane_, kAmountEdit, u"1000.01");
  const std::vector<std::string> boxes = Submit();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_NE(std::string::npos, boxes[0].find("Amount Error"));
  // The refusal also resets the amount, which is why it is typed anew before the second submit.
  EXPECT_EQ("0.00", Amount());
  EXPECT_TRUE(pane_->IsSubmitEnabled());
  EXPECT_EQ(0, Sent({"<HANDLEFUND_TRANSFER_CREATE"}));
  Type(pane_, kAmountEdit, u"1000");
  EXPECT_TRUE(Submit().empty());
  EXPECT_EQ(1, Sent({"<HANDLEFUND_TRANSFER_CREATE", "Amount=\"1000.00\"", "VoucherType=\"12\"",
                     "BankAccountNo=\"ACC-1\"", "BankAccountCurrency=\"HKD\""}));
}

TEST_F(FundTransferFormTest, RefreshAsksOnceASecondAndNothingWithoutADirection) {
  // The virtual clock is set up before the first press, so that the one-second lock is measured on
  // it and the test need not wait.
  base::VirtualTimeForTesting time;
  AnswerBanks({"HKD"});
  Press(pane_, kRefresh);
  EXPECT_EQ(0, Sent({"<HANDLEFUND_QUERY_CASHBALANCE"}));
  EXPECT_EQ(0, Sent({"<CLIENT_MARGIN_QUERYVALUE"}));
  EXPECT_EQ("", Text(pane_, kBalanceText));
  // A second passes here so that a lock left by the press above cannot swallow the presses counted
  // below.
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();

  Choose(pane_, kActionList, 1);
  EXPECT_EQ("Bank Balance  ", Text(pane_, 1266));
  // Choosing the direction asks for the balance by itself, so the count stands at 1 before refresh
  // is pressed again.
  const int asked = Sent({"<HANDLEFUND_QUERY_CASHBALANCE", "BankAccountNo=\"ACC-1\"", "BalanceSrc=\"1\""});
  EXPECT_EQ(1, asked);
  Press(pane_, kRefresh);
  Press(pane_, kRefresh);
  // One request from the choice and one from the first press make 2. The second press adds
  // nothing, and the press after the lock has ended brings the count to 3.
  EXPECT_EQ(2, Sent({"<HANDLEFUND_QUERY_CASHBALANCE"})) << "the second press in the same second is not taken";
  EXPECT_TRUE(pane_->IsRefreshLocked());
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(pane_->IsRefreshLocked());
  Press(pane_, kRefresh);
  EXPECT_EQ(3, Sent({"<HANDLEFUND_QUERY_CASHBALANCE"}));
}

TEST_F(FundTransferFormTest, ADepositIsAFundTransferVoucherAfterOnePhoneInCheck) {
  AnswerBanks({"HKD"});
  Choose(pane_, kActionList, 1);
  // The balance is set directly, without a bank's reply, so that the 250 typed next lies below it
  // and only the phone-in check can stop the submit.
  pane_->SetAvaliableBalanceVale(u"5000");
  Type(pane_, kAmountEdit, u"250");
  // The phone-in check, given up: nothing goes.
  std::vector<std::string> boxes = Submit(IDCANCEL);
  EXPECT_EQ(1u, boxes.size());
  EXPECT_EQ(0, Sent({"<HANDLEFUND_TRANSFER_CREATE"}));
  EXPECT_TRUE(pane_->IsSubmitEnabled());
  EXPECT_FALSE(pane_->HasPassedPhoneIn());
  // A validated account is not checked.
  CCommData::GetInstance()->SetAccVlidated("B1", true);
  Type(pane_, kAmountEdit, u"250");
  EXPECT_TRUE(Submit().empty());
  EXPECT_EQ(1, Sent({"<HANDLEFUND_TRANSFER_CREATE", "VoucherType=\"11\"", "From=\"1\"", "VoucherStatus=\"1\"",
                     "AccountType=\"FIO\"", "ToAccountType=\"FIO\"", "Exchange=\"HKF\"", "Amount=\"250.00\""}));
  // The value is left open after the 2, so it would match a voucher date in any year from 2000 to
  // 2999. The deposit must go out with none.
  EXPECT_EQ(0, Sent({"<HANDLEFUND_TRANSFER_CREATE", "VoucherDate=\"2"}));
}

TEST_F(FundTransferFormTest, ThePaymentMethodGoesAsTheSourceOfTheVoucherCountedFromOne) {
  AnswerBanks({"HKD"});
  CCommData::GetInstance()->SetAccVlidated("B1", true);
  Choose(pane_, kActionList, 1);
  // Bank transfer, cheque and cash, as the box lists them.
  for (int method = 0; method < 3; ++method) {
    // The balance is given again in each round so that 250 stays within the limit whatever the
    // previous submit did to it.
    pane_->SetAvaliableBalanceVale(u"5000");
    Choose(pane_, kDetailsList, method);
    Type(pane_, kAmountEdit, u"250");
    EXPECT_TRUE(Submit().empty()) << method;
    const std::string source = "VoucherSrc=\"" + std::to_string(method + 1) + "\"";
    // The index counts from 0 and the voucher from 1, so method 0 goes as "1" and method 2 as "3".
    // Each source is sent in one round only, so the expected count stays 1 although earlier
    // vouchers are still recorded.
    EXPECT_EQ(1, Sent({"<HANDLEFUND_TRANSFER_CREATE", source})) << method;
    pane_->EnableSubmitBtn();  // as the server's answer does
  }
}

TEST_F(FundTransferFormTest, TheCurrencyReplyFillsTheBoxOnlyWhenItsClosureRuns) {
  AnswerBanks({"CNY"});
  // After this call the currency box is empty, which gives the count of 0 that the reply is
  // measured against.
  pane_->SetAccountDetail(CCommData::GetInstance()->GetAccountDetail("B1"), false);
  EXPECT_EQ(0, ::SendMessageW(Item(pane_, kCurrencyList), CB_GETCOUNT, 0, 0));
  Closure closure;
  pane_->OnRsp_account_currency_list(CAPI_account_currency_list::CreateInstance(), &closure);
  // The handler has returned but its closure has not run, so the box must still be untouched.
  EXPECT_EQ(0, ::SendMessageW(Item(pane_, kCurrencyList), CB_GETCOUNT, 0, 0)) << "nothing from the API thread";
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(3, ::SendMessageW(Item(pane_, kCurrencyList), CB_GETCOUNT, 0, 0));
  EXPECT_EQ("CNY", Text(pane_, kCurrencyList)) << "the first bank account's currency";
}

}  // namespace
}  // namespace account_testing
