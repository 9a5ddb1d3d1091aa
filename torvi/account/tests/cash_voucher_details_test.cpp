// The cash voucher account details dialog as the command opens it for a pending voucher: the
// three requests that fill it and their replies as the delivery runs them, the rows, the
// amount's colour, the decisions only for a row still pending, late replies of an earlier
// voucher, the titles of the languages, and pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_account_details_dlg.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "cash_voucher_fixture.h"
#include "common_api/account_balance_data.h"
#include "common_api/comm_data.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/panes/pane_messages.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using Closure = CCashVoucherCmd::Closure;
using Data = CCashVoucherAccountDetailsDlg::Data;

using testsupport::PutText;

// Replays by hand the server's side of the details dialog. Open starts the chain for one row of
// the grid, each Answer helper builds one reply and runs the closure its handler leaves, and the
// tests then read the dialog's rows, title and buttons. The order matters: the balance reply
// brings on the margin query, that reply brings on the AE list, and the rows appear after the
// last. The Data that Open returns ties replies to their opening, so a test that keeps an older
// one can play a late answer.
class CashVoucherDetailsTest : public CashVoucherTest {
 protected:
  CashVoucherDetailsTest() : grid_mode_(new CGridTaskSynProcessStrategy) {
    command_.SetGridMode(&grid_mode_);
    auto vouchers = boost::make_shared<CCashVoucherContain>();
    // The last three arguments are direction, amount and status: direction 2 is shown as a
    // negative amount and status 1 is pending. V1 and V2 differ only in direction, V3 is on the
    // global market, V5 is above the cash limit, and V4 and V6 are not pending. All share account
    // A1, so replies cannot be told apart by their account.
    for (const CashVoucherItem& item :
         {VoucherListItem("V1", "A1", "FIO", 1, 1000, 1), VoucherListItem("V2", "A1", "FIO", 2, 1000, 1),
          VoucherListItem("V3", "A1", "GFIO", 1, 250, 1), VoucherListItem("V4", "A1", "FIO", 1, 100, 4),
          VoucherListItem("V5", "A1", "EO", 2, 9000, 1), VoucherListItem("V6", "A1", "FIO", 1, 10, 2)}) {
      vouchers->push_back(VoucherOf(item));
    }
    grid_mode_.SetVouchers(vouchers);
  }

  // A destructor's body runs before the members go, so the flush happens while the command and the
  // grid still exist. The windows are destroyed only after it.
  ~CashVoucherDetailsTest() override {
    delegate_->FlushRoad();
    DestroyThreadWindows();
  }

  // Searches the grid afresh on each call, so after a push it gives what the grid holds now. An
  // unknown number gives null.
  boost::shared_ptr<CCashVoucherItem> Row(const char* voucher_no) {
    for (int row = 0; row < grid_mode_.GetItemCount(); ++row) {
      if (Utf8Of(grid_mode_.GetItemAt(row)->GetVoucherNo()) == voucher_no) return grid_mode_.GetItemAt(row);
    }
    return nullptr;
  }

  // Opens the voucher's details, as a double-click on its row does: the data of the opening.
  Data Open(const char* voucher_no) {
    command_.ShowAccountDetails(Row(voucher_no), nullptr, 0);
    // When the command refuses a row while a dialog exists, this still gives the data of the
    // earlier opening, so a refusal cannot be read from the result.
    return dialog() != nullptr ? dialog()->GetDetailData() : Data();
  }

  // Only the first entry is filled. With items = 0 the pointer stays null and the total is zero,
  // which is the reply that ends the chain early.
  void AnswerMarginValues(const Data& data, int type, int items = 1) {
    auto* reply = new tagCLIENT_MARGINVALUES_LIST_RSP;
    reply->TotalItem = items;
    reply->Items = items > 0 ? new tagCLIENT_MARGINVALUES_LIST_RSP::_ItemDataStream[items] : nullptr;
    if (items > 0) {
      PutText(reply->Items[0].AccountID, "A1");
      // Lower case on purpose of the match: the AE list spells it AE07 and puts AE01 first, so
      // taking the first entry would show Chan Tai Man instead.
      PutText(reply->Items[0].HandlingAE, "ae07");
      reply->Items[0].MarginAccountType = type;
      reply->Items[0].CreditLimit = 300;
    }
    Closure closure;
    command_.OnRspMarginValuesList(Replied<CAPI_client_marginvalues_list_field>(reply), data, &closure);
    // The closure can be empty, as after an error reply, so it has to be tested before it is
    // called.
    if (closure) closure();
  }

  // Cash in of 5000 and no charges: a cash balance of 5000 for the futures and stock options.
  void AnswerQuery(const Data& data, int type) {
    auto* reply = new ClientMarginQueryValueRsp;
    reply->MarginAccountType = type;
    reply->CashIO = 5000;
    reply->OpenBal = 0;
    // The balance expected from this reply is exactly 0 + 5000, so DBL_MAX has to be read as no
    // levy and not subtracted.
    reply->Levy = DBL_MAX;
    reply->MarginPercent = 0.5;
    reply->CreditLimit = 300;
    Closure closure;
    command_.OnRspMarginQueryValue(Replied<CAPI_client_margin_queryvalue>(reply), data, &closure);
    if (closure) closure();
  }

  void AnswerAeList(const Data& data) {
    auto* reply = new tagHANDLING_AE_LIST_RSP;
    reply->TotalItem = 2;
    reply->Items = new tagHANDLING_AE_LIST_RSP::_ItemDataStream[2];
    PutText(reply->Items[0].UserID, "AE01");
    PutText(reply->Items[0].UserName, "Chan Tai Man");
    PutText(reply->Items[1].UserID, "AE07");
    PutText(reply->Items[1].UserName, "Lee Siu Ming");
    Closure closure;
    command_.OnRspHandlingAeList(Replied<CAPI_handling_ae_listField>(reply), data, &closure);
    if (closure) closure();
  }

  // Plays the three replies in the order in which the chain asks for them.
  void AnswerAll(const Data& data, int type = 0) {
    AnswerMarginValues(data, type);
    AnswerQuery(data, type);
    AnswerAeList(data);
  }

  // Can be null before the first opening. The helpers below use it unchecked, so call Open first.
  CCashVoucherAccountDetailsDlg* dialog() { return command_.GetDetailsDlg(); }
  CGridListCtrlEx& list() { return dialog()->GetListForTesting(); }
  std::string Value(int row) { return Utf8Of(list().GetItemText(row, 2)); }
  std::string Label(int row) { return Utf8Of(list().GetItemText(row, 1)); }
  std::string Title() {
    CString title;
    dialog()->GetWindowText(title);
    return Utf8Of(title);
  }
  // 1189 is the approve button, which sends VoucherStatus 2, and 1223 is the reject button, which
  // sends 3.
  bool Enabled(UINT id) { return dialog()->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  // Declared before the command that is given its address, so it is destroyed after it.
  CCashVoucherGridMode grid_mode_;
  CCashVoucherCmd command_;
};

TEST_F(CashVoucherDetailsTest, TheChainAsksForTheBalanceItsQueryAndTheAes) {
  const Data data = Open("V1");
  ASSERT_TRUE(data);
  EXPECT_TRUE(dialog()->IsWindowVisible());
  EXPECT_EQ("V1", Utf8Of(command_.GetDetailsVoucherNo()));
  // Each request is checked before the next reply is played, which ties it to the reply just
  // given.
  EXPECT_EQ(1, Sent({"<CLIENT_MARGINVALUES_LIST", "AccountID=\"A1\"", "MarginAccountType=\"0\""}));
  // Nothing is shown until the chain ends.
  EXPECT_EQ(0, list().GetItemCount());
  AnswerMarginValues(data, 0);
  EXPECT_EQ(1, Sent({"<CLIENT_MARGIN_QUERYVALUE", "AccountID=\"A1\"", "Currency=\"HKD\"", "Exchange=\"HKF\""}));
  AnswerQuery(data, 0);
  EXPECT_EQ(1, Sent({"<HANDLING_AE_LIST"}));
  EXPECT_DOUBLE_EQ(5000, data->GetBalance()->GetCashBalance());
  EXPECT_EQ("Overnight", Utf8Of(CString(data->GetBalance()->m_szPeriod)));
  AnswerAeList(data);
  // The handling AE's name, its id compared without case.
  EXPECT_EQ("Lee Siu Ming", Utf8Of(data->GetAEName()));
  ASSERT_EQ(CCashVoucherAccountDetailsDlg::kRowCount, list().GetItemCount());
  EXPECT_EQ("ACCOUNT ID", Label(0));
  EXPECT_EQ("A1", Value(0));
  EXPECT_EQ("5,000.00", Value(1));
  EXPECT_EQ("HKD", Value(5));
  EXPECT_EQ("by phone", Value(7));
  EXPECT_EQ("Lee Siu Ming", Value(8));
  EXPECT_EQ("ae01", Value(9));
  EXPECT_EQ("DETAIL", Label(10));
  EXPECT_EQ("CASH VOUCHER --- V1", Title());
}

TEST_F(CashVoucherDetailsTest, AmountsAndTheirColoursByDirection) {
  struct Case {
    const char* voucher;
    const char* amount;
    const char* net;
    COLORREF colour;
  };
  // Both start from the cash balance of 5000: V1 gives 5000 + 1000 = 6000 and V2 gives 5000 - 1000
  // = 4000. The vouchers store 1000 alike; the sign comes from the direction.
  for (const Case& c :
       {Case{"V1", "1,000.00", "6,000.00", RGB(0, 64, 64)}, Case{"V2", "-1,000.00", "4,000.00", RGB(174, 0, 0)}}) {
    const Data data = Open(c.voucher);
    AnswerAll(data);
    EXPECT_EQ(c.amount, Value(CCashVoucherAccountDetailsDlg::kAmountRow)) << c.voucher;
    EXPECT_EQ(c.net, Value(CCashVoucherAccountDetailsDlg::kNetBalanceRow)) << c.voucher;
    CGridColumnTraitCashVoucherDetail trait(dialog());
    // A colour that neither case expects, so a value left untouched cannot pass for one that was
    // set.
    COLORREF colour = RGB(1, 2, 3);
    EXPECT_TRUE(trait.UpdateTextColor(CCashVoucherAccountDetailsDlg::kAmountRow, colour));
    EXPECT_EQ(c.colour, colour) << c.voucher;
    // The other rows keep the column's colour.
    COLORREF other = RGB(1, 2, 3);
    trait.UpdateTextColor(CCashVoucherAccountDetailsDlg::kNetBalanceRow, other);
    EXPECT_EQ(RGB(1, 2, 3), other);
  }
}

TEST_F(CashVoucherDetailsTest, DecisionsAreEnabledOnlyWithinTheCashLimitAndNotForStatus4) {
  // No reply is played here: the buttons are already set on opening and do not wait for the
  // balance.
  Open("V1");
  EXPECT_TRUE(Enabled(1189));
  EXPECT_TRUE(Enabled(1223));
  // 9000 is above the AE's 5000.
  Open("V5");
  // V5 is a withdrawal, so the limit has to look at the size of the amount: 9000 against 5000, not
  // -9000.
  EXPECT_EQ("V5", Utf8Of(command_.GetDetailsVoucherNo()));
  EXPECT_FALSE(Enabled(1189));
  EXPECT_FALSE(Enabled(1223));
  // A voucher that is not pending opens nothing; status 4 is never within the limit.
  const int before = Sent({"<CLIENT_MARGINVALUES_LIST"});
  command_.ShowAccountDetails(Row("V4"), nullptr, 0);
  command_.ShowAccountDetails(Row("V6"), nullptr, 0);
  EXPECT_EQ(before, Sent({"<CLIENT_MARGINVALUES_LIST"}));
  EXPECT_EQ("V5", Utf8Of(command_.GetDetailsVoucherNo()));
  // The command would refuse V4, so the dialog is shown directly. Its amount of 100 is under 5000,
  // which leaves status 4 as the reason for the disabled button.
  dialog()->Show(boost::make_shared<CCashVoucherDetail_Data>(Row("V4"), boost::make_shared<CAccountBalanceData>()),
                 nullptr, 3, Row("V4")->IsWithinCashLimit());
  EXPECT_FALSE(Enabled(1189));
}

TEST_F(CashVoucherDetailsTest, LateRepliesOfAnEarlierVoucherFillNothing) {
  const Data first = Open("V1");
  const Data second = Open("V2");
  // Both openings ask for the same account and margin type, so only the identity of the Data
  // separates their replies.
  ASSERT_NE(first, second);
  AnswerAll(first);
  EXPECT_EQ(0, list().GetItemCount());
  AnswerAll(second);
  ASSERT_EQ(CCashVoucherAccountDetailsDlg::kRowCount, list().GetItemCount());
  EXPECT_EQ("-1,000.00", Value(CCashVoucherAccountDetailsDlg::kAmountRow));
  EXPECT_EQ(second, dialog()->GetDetailData());
}

TEST_F(CashVoucherDetailsTest, TheChainEndsOnAnEmptyListAndGlobalFuturesKeepTheirCashBalance) {
  const Data data = Open("V1");
  AnswerMarginValues(data, 0, 0);
  EXPECT_EQ(0, Sent({"<CLIENT_MARGIN_QUERYVALUE"}));
  // An error reply ends it too, quietly.
  Closure closure;
  // The same Data is used again after the empty list. The closure stays empty, so there is nothing
  // to run.
  command_.OnRspMarginValuesList(Failed<CAPI_client_marginvalues_list_field>(8001), data, &closure);
  EXPECT_FALSE(closure);
  EXPECT_EQ(0, Sent({"<CLIENT_MARGIN_QUERYVALUE"}));
  EXPECT_EQ(0, list().GetItemCount());

  const Data global = Open("V3");
  EXPECT_EQ(1, Sent({"<CLIENT_MARGINVALUES_LIST", "MarginAccountType=\"2\""}));
  AnswerMarginValues(global, 2);
  EXPECT_EQ(1, Sent({"<CLIENT_MARGIN_QUERYVALUE", "Currency=\"USD\"", "Exchange=\"NHK\""}));
  AnswerQuery(global, 2);
  // The same reply gave V1 a cash balance of 5000. For margin type 2 its CashIO is left out and
  // the balance stays 0, while the margin level and credit limit are still taken over.
  EXPECT_DOUBLE_EQ(0, global->GetBalance()->GetCashBalance());
  EXPECT_DOUBLE_EQ(0.5, global->GetBalance()->m_dMarginLevel);
  EXPECT_DOUBLE_EQ(300, global->GetBalance()->m_dCreditLimit);
  AnswerAeList(global);
  EXPECT_EQ("0.00", Value(CCashVoucherAccountDetailsDlg::kCashBalanceRow));
}

TEST_F(CashVoucherDetailsTest, ADecisionIsSentOnlyWhileTheRowIsPending) {
  AnswerAll(Open("V1"));
  dialog()->SendMessage(WM_COMMAND, MAKEWPARAM(1189, BN_CLICKED), 0);
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V1\"", "VoucherStatus=\"2\""}));
  // The row moves to 10 once the request is out, not to the 2 that was asked for.
  EXPECT_EQ(10, Row("V1")->GetStatus());
  EXPECT_FALSE(dialog()->IsWindowVisible());
  EXPECT_FALSE(dialog()->GetDetailData());
  // The dialog is hidden and kept for the next opening, with its data dropped and its row set back
  // to -1.
  EXPECT_EQ(-1, dialog()->GetRow());
  // Another AE rejected V2 while its details were open: the push changed the row.
  AnswerAll(Open("V2"));
  auto decided = boost::make_shared<CCashVoucherItem>();
  decided->SetFromVoucherPush(VoucherPush("V2", "A1", 2, 1000, 3));
  // The push carries status 3 for the same voucher number, so the grid's V2 changes while the
  // dialog stays open.
  grid_mode_.PutVoucher(decided);
  ASSERT_EQ(3, Row("V2")->GetStatus());
  dialog()->SendMessage(WM_COMMAND, MAKEWPARAM(1223, BN_CLICKED), 0);
  // The status is looked at on the click, not remembered from the opening. With 3 in place of 1
  // nothing is sent, yet the dialog closes as it does after a decision.
  EXPECT_EQ(0, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V2\""}));
  EXPECT_FALSE(dialog()->IsWindowVisible());
  // Reject of a pending one goes out with 3.
  AnswerAll(Open("V3"));
  dialog()->SendMessage(WM_COMMAND, MAKEWPARAM(1223, BN_CLICKED), 0);
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V3\"", "VoucherStatus=\"3\"", "Exchange=\"NHK\""}));
}

TEST_F(CashVoucherDetailsTest, TheLanguagesRetitleAndRelabel) {
  AnswerAll(Open("V1"));
  UseLanguage(2);
  // The dialog is already open, so it has to be told of the change; the message carries the
  // language index, where 0 is English, 1 traditional and 2 simplified Chinese.
  dialog()->SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_EQ("现金存取 --- V1", Title());
  EXPECT_EQ("账户号码", Label(0));
  EXPECT_EQ("批准", Utf8Of([&] {
              CString text;
              dialog()->GetDlgItem(1189)->GetWindowText(text);
              return text;
            }()));
  // Opened in Chinese, then shown in traditional and back in English.
  AnswerAll(Open("V2"));
  // This opening got no language message: the title follows the language in use.
  EXPECT_EQ("现金存取 --- V2", Title());
  dialog()->SetLang(1);
  EXPECT_EQ("現金存取 --- V2", Title());
  dialog()->SetLang(0);
  EXPECT_EQ("CASH VOUCHER --- V2", Title());
  // An index outside the three empties the title.
  dialog()->SetLang(5);
  EXPECT_EQ("", Title());
}

TEST_F(CashVoucherDetailsTest, PicturesOfTheDialog) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    AnswerAll(Open("V2"));
    // The decisions are drawn from the library's pictures, as large as they are.
    CAlphaButton& approve = dialog()->GetApproveButtonForTesting();
    ASSERT_NE(nullptr, approve.GetNormalBitmap().GetSafeHandle());
    ASSERT_NE(nullptr, approve.GetPressedBitmap().GetSafeHandle());
    CRect button;
    approve.GetWindowRect(&button);
    EXPECT_EQ(CSize(90, 26), button.Size());
    // Lets pending painting finish, so the picture does not catch a half-drawn dialog.
    win32::PumpUntilIdleForTesting();
    WriteCashVoucherPng(dialog()->GetSafeHwnd(), language == 0 ? "details_en" : "details_zh_CN");
    const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    CRect client;
    list().GetClientRect(&client);
    // Guards against a blank list only; the picture is not compared with a stored one.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 300) << language;
  }
}

}  // namespace
}  // namespace account_testing
