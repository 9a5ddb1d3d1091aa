// The new cash voucher pane as the client fills it: the amount's readings and its spin, a
// withdrawal's status and type, the markets' currencies, margin types and exchanges, the five
// checks, the requester's whole id, and the question after a success, whose No closes it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "account/fund_transfer/cash_voucher_dlg.h"
#include "account_test_support.h"
#include "common_api/comm_data.h"
#include "fund_transfer_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "win32/commctrl.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Works the new voucher form through its own controls: amounts are typed, lists chosen and submit
// pressed, and the outcome is read from the controls, the boxes that came up and the requests
// sent. The market flags given on opening decide which account types are offered. Replies go
// straight to the pane's handlers, and the closure a handler leaves has to be run before the form
// is checked. An accepted submit disables the button until a reply, so the order of steps within a
// test matters.
constexpr UINT kTemplate = 1066;
constexpr UINT kAccountEdit = 1243;
constexpr UINT kAccountTypeList = 1244;
constexpr UINT kActionList = 1241;
constexpr UINT kStatusList = 1251;
constexpr UINT kBalanceText = 1274;
constexpr UINT kAmountEdit = 1246;
constexpr UINT kAmountSpin = 1248;
constexpr UINT kCurrencyList = 1240;
constexpr UINT kDetailsList = 1253;
constexpr UINT kSubmit = 1267;

class CashVoucherDlgTest : public FundTransferPaneTest {
 protected:
  // The flags are bits for the markets: 1 is enough for futures, and 1 | 2 | 4 offers three
  // account types.
  void Open(int flags) {
    StartPaneHost("cash_voucher_dlg", flags);
    pane_ = OpenPane<CCashVoucherDlg>(kTemplate);
  }
  void TearDown() override { StopPaneHost(pane_); }

  // Answers the boxes with OK and returns their texts. An empty result means that no check
  // objected.
  std::vector<std::string> Submit() { return PressAnswering(pane_, kSubmit, IDOK); }
  std::string Amount() { return FundTransferPaneTest::Amount(pane_, kAmountEdit); }
  // A step of the amount's spin: its upper half (up) or its lower half.
  void Spin(bool up) {
    RECT rect{};
    ::GetClientRect(Item(pane_, kAmountSpin), &rect);
    // The client area starts at 0, so bottom is its height: at 20 pixels the click lands at 5 for
    // up and at 15 for down.
    win32::ClickForTesting(Item(pane_, kAmountSpin), POINT{rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4});
    win32::PumpUntilIdleForTesting();
  }

 public:
  // Public because the fault lambdas below reach it through a CashVoucherDlgTest reference, which
  // protected access would not allow from a test class derived from it.
  CCashVoucherDlg* pane_ = nullptr;
};

TEST_F(CashVoucherDlgTest, AmountsAboveZeroGoOutAndAWithdrawalIsAlwaysWaitingOfTypeTwo) {
  Open(1);
  EXPECT_EQ("Lee Siu Ming", Text(pane_, 1263));
  EXPECT_FALSE(::IsWindowEnabled(Item(pane_, kAccountEdit)));
  struct Case {
    const char16_t* typed;
    const char* shown;
    bool sent;
  } cases[] = {{u"0", "0.00", false}, {u"5-", "-5.00", false}, {u"1234.5", "1234.50", true}};
  // A trailing minus counts, so "5-" becomes -5.00 and is refused like 0, while 1234.5 is filled
  // up to 1234.50 and goes out in that form. The accepted amount has to come last, because it
  // leaves submit disabled.
  for (const Case& c : cases) {
    Type(pane_, kAmountEdit, c.typed);
    EXPECT_EQ(c.shown, Amount());
    const std::vector<std::string> boxes = Submit();
    if (c.sent) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(1u, boxes.size()) << Utf8Of(CString(c.typed));
      EXPECT_NE(std::string::npos, boxes[0].find("Amount Error")) << boxes[0];
    }
  }
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTCREATE", "Amount=\"1234.50\"", "VoucherType=\"1\"", "VoucherStatus=\"1\"",
                     "AccountType=\"FIO\"", "Currency=\"HKD\"", "Exchange=\"HKF\"", "RequestBy=\"B1\"", "From=\"1\""}));
  EXPECT_FALSE(pane_->IsSubmitEnabled()) << "until the reply";
  // No reply is played in this test, so the button is given back by hand for the second submit.
  pane_->EnableSubmitBtn();

  // Entry 1 is the withdrawal: the balance takes the place of the status list, and choosing it
  // sends the balance query.
  Choose(pane_, kActionList, 1);
  EXPECT_FALSE(::IsWindowVisible(Item(pane_, kStatusList)));
  EXPECT_TRUE(::IsWindowVisible(Item(pane_, kBalanceText)));
  EXPECT_EQ("Available Balance  ", Text(pane_, 1266));
  EXPECT_EQ(1, Sent({"<CLIENT_MARGIN_QUERYVALUE", "AccountID=\"B1\"", "MarginAccountType=\"0\"", "Currency=\"HKD\""}));
  // The status list says nothing for a withdrawal.
  ::SendMessageW(Item(pane_, kStatusList), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  Type(pane_, kAmountEdit, u"300");
  EXPECT_TRUE(Submit().empty());
  // Status 1 goes out although the list has no selection, so it cannot have been read from there.
  EXPECT_EQ(1,
            Sent({"<CLIENT_VOUCHER_REQUESTCREATE", "Amount=\"300.00\"", "VoucherType=\"2\"", "VoucherStatus=\"1\""}));
}

TEST_F(CashVoucherDlgTest, TheSpinStepsAHundredAboveZero) {
  Open(1);
  struct Case {
    const char16_t* from;
    bool up;
    const char* to;
  } cases[] = {{u"50", false, "0.00"}, {u"0.1", true, "100.10"}, {u"1234.56", true, "1334.56"}};
  // 50 - 100 would be -50 and stops at 0.00. The others gain exactly 100 and keep their cents,
  // with no rounding to a full hundred: 0.1 gives 100.10.
  for (const Case& c : cases) {
    Type(pane_, kAmountEdit, c.from);
    Spin(c.up);
    EXPECT_EQ(c.to, Amount()) << Utf8Of(CString(c.from));
  }
}

TEST_F(CashVoucherDlgTest, TheMarketsChooseTheirCurrenciesMarginTypesAndExchange) {
  CurrencyStore::CurrencyItem usd{};
  std::strcpy(usd.Currency, "USD");
  CurrencyStore::CurrencyItem jpy{};
  std::strcpy(jpy.Currency, "JPY");
  // Both currencies are in the shared store before the pane opens, ready for the global market's
  // list.
  CCommData::GetInstance()->AddCurrencyItem(&usd);
  CCommData::GetInstance()->AddCurrencyItem(&jpy);
  Open(1 | 2 | 4);
  ASSERT_EQ(3, ::SendMessageW(Item(pane_, kAccountTypeList), CB_GETCOUNT, 0, 0));
  EXPECT_EQ(3, ::SendMessageW(Item(pane_, kCurrencyList), CB_GETCOUNT, 0, 0)) << "HKD, CNY and USD for futures";

  // Global futures: the data cache's currencies, margin type 2 on the global exchange.
  Choose(pane_, kAccountTypeList, 2);
  // Compared with the store's first entry instead of a fixed code, so the test does not depend on
  // the store's order.
  EXPECT_EQ(pane_->GetCurrencyStr(), CCommData::GetInstance()->GetCurrencyList().front().first);
  Choose(pane_, kActionList, 1);
  EXPECT_EQ(1, Sent({"<CLIENT_MARGIN_QUERYVALUE", "MarginAccountType=\"2\"", "Exchange=\"NHK\""}));
  Type(pane_, kAmountEdit, u"10");
  EXPECT_TRUE(Submit().empty());
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTCREATE", "AccountType=\"GFIO\""}));
  // Together with the count above, this shows that the futures' exchange was not carried over to
  // the global market.
  EXPECT_EQ(0, Sent({"<CLIENT_VOUCHER_REQUESTCREATE", "AccountType=\"GFIO\"", "Exchange=\"HKF\""}));

  // Stock options in CNY.
  Choose(pane_, kAccountTypeList, 1);
  EXPECT_EQ(2, ::SendMessageW(Item(pane_, kCurrencyList), CB_GETCOUNT, 0, 0));
  Choose(pane_, kCurrencyList, 1);
  // The withdrawal is still chosen, so a change of currency asks for the balance again. The margin
  // type is not the list index: entry 1 asks with 4 and entry 2 with 2.
  EXPECT_EQ(1, Sent({"<CLIENT_MARGIN_QUERYVALUE", "MarginAccountType=\"4\"", "Currency=\"CNY\"", "Exchange=\"HKF\""}));

  // The balance the reply brings.
  auto* reply = new ClientMarginQueryValueRsp;
  reply->PossibleWithdrawAmount = 4321.5;
  CCashVoucherDlg::Closure closure;
  pane_->HandleClientMarginQueryValue(Replied<CAPI_client_margin_queryvalue>(reply), &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ("4321.50", Text(pane_, kBalanceText));
}

TEST_F(CashVoucherDlgTest, TheChecksStopAtTheFirstFaultAndSendNothing) {
  Open(1);
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and are handed the test as an
    // argument.
    void (*fault)(CashVoucherDlgTest&);
    const char* message;
  } cases[] = {
      {"account", [](CashVoucherDlgTest& t) { ::SetWindowTextW(t.Item(t.pane_, kAccountEdit), u""); },
       "Account ID Error"},
      {"type", [](CashVoucherDlgTest& t) { ::SendMessageW(t.Item(t.pane_, kAccountTypeList), CB_SETCURSEL, -1, 0); },
       "Account Type Error"},
      {"amount", [](CashVoucherDlgTest& t) { t.Type(t.pane_, kAmountEdit, u"0"); }, "Amount Error"},
      {"currency", [](CashVoucherDlgTest& t) { ::SendMessageW(t.Item(t.pane_, kCurrencyList), CB_SETCURSEL, -1, 0); },
       "CCY Type Error"},
      {"details", [](CashVoucherDlgTest& t) { ::SendMessageW(t.Item(t.pane_, kDetailsList), CB_SETCURSEL, -1, 0); },
       "Details Error"},
  };
  // Each round first restores all five fields, so exactly one fault is present when submit is
  // pressed.
  for (const Case& c : cases) {
    ::SetWindowTextW(Item(pane_, kAccountEdit), u"B1");
    Choose(pane_, kAccountTypeList, 0);
    Type(pane_, kAmountEdit, u"10");
    Choose(pane_, kCurrencyList, 0);
    ::SendMessageW(Item(pane_, kDetailsList), CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the pane is not notified of a cleared list; the
    // checks have to see the lists as they are at the press.
    c.fault(*this);
    const std::vector<std::string> boxes = Submit();
    ASSERT_EQ(1u, boxes.size()) << c.name;
    EXPECT_NE(std::string::npos, boxes[0].find(c.message)) << c.name << ": " << boxes[0];
    EXPECT_NE(std::string::npos, boxes[0].find("Error")) << c.name;
    // A refused submit must leave the button enabled, or the next round could not press it.
    EXPECT_TRUE(pane_->IsSubmitEnabled()) << c.name;
  }
  EXPECT_EQ(0, Sent({"<CLIENT_VOUCHER_REQUESTCREATE"}));
}

TEST_F(CashVoucherDlgTest, ALongUserIdGoesOutWhole) {
  // The steps of Open are written out here because the sign-on has to come between the host and
  // the pane.
  StartPaneHost("cash_voucher_dlg", 1);
  SignOnAs("CLIENT-ACCOUNT-0123456789", 1);
  pane_ = OpenPane<CCashVoucherDlg>(kTemplate);
  Type(pane_, kAmountEdit, u"10");
  EXPECT_TRUE(Submit().empty());
  // The closing quote is part of the match, so an id cut short of its 25 characters would not be
  // found.
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTCREATE", "RequestBy=\"CLIENT-ACCOUNT-0123456789\""}));
}

TEST_F(CashVoucherDlgTest, AnErrorGivesSubmitBackAndNoAfterASuccessClosesThePane) {
  Open(1);
  Type(pane_, kAmountEdit, u"10");
  EXPECT_TRUE(Submit().empty());
  EXPECT_FALSE(pane_->IsSubmitEnabled());
  CCashVoucherDlg::Closure closure;
  // The handler throws the code and still leaves a closure, which has to be set before the throw
  // for the form to recover.
  EXPECT_EQ(8003, ThrownError([&] { pane_->OnRspVoucherCreate(Failed<CAPI_voucher_request_create>(8003), &closure); }));
  ASSERT_TRUE(closure);
  closure();
  EXPECT_TRUE(pane_->IsSubmitEnabled());
  EXPECT_EQ("10.00", Amount()) << "the form keeps its input";
  EXPECT_EQ(0, host_->closes());

  std::vector<std::string> questions;
  // Has to be in place before the closure runs, since that is what leads to the question.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    questions.push_back(Utf8Of(CString(request.text.c_str())));
    return ModalReply::End(IDNO);
  });
  // Emptied so that the closure left by the error cannot satisfy the next assertion.
  closure = {};
  pane_->OnRspVoucherCreate(CAPI_voucher_request_create::CreateInstance(), &closure);
  ASSERT_TRUE(closure);
  closure();
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("Will you create another cash voucher?", questions[0]);
  // The amount is cleared after the success even though the answer was No.
  EXPECT_EQ("0.00", Amount());
  EXPECT_EQ(1, host_->closes());
}

}  // namespace
}  // namespace account_testing
