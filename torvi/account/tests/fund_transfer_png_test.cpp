// Pictures of the money and share transfer panes in English and simplified Chinese: a cash
// voucher withdrawal in its red colours, a fund transfer from the bank, a share transfer and
// the transfer history with a done and a refused transfer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "account/fund_transfer/cash_voucher_dlg.h"
#include "account/fund_transfer/fund_transfer_pane.h"
#include "account/fund_transfer/instrument_transfer_history_pane.h"
#include "account/fund_transfer/instrument_transfer_pane.h"
#include "account_test_support.h"
#include "fund_transfer_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

// Renders each pane in two languages within one test. The host from SetUp stays up throughout, and
// Close removes only the pane, so the next language starts with a new pane in the same host.
class FundTransferPictureTest : public FundTransferPaneTest {
 protected:
  // The host is 820 wide because the history pane is given a width of 800. The account trades the
  // markets of both flags, 1 | 2 = 3.
  void SetUp() override { StartPaneHost("fund_transfer_png", 1 | 2, 820, 440); }
  void TearDown() override {
    // Each test closes its panes itself, so only the host is left to take down and no pane is
    // passed.
    StopPaneHost(nullptr);
    // The loops end on language 2, which would otherwise stay in force for the tests that follow.
    UseLanguage(0);
  }

  // The picture of the pane's window, and its ink inside the client area.
  int Picture(CWnd* pane, const std::string& name, int language) {
    // Pending messages are handled first, so that the picture shows the pane after its last
    // change.
    win32::PumpUntilIdleForTesting();
    const std::string full = name + (language == 0 ? "_en" : "_zh_CN");
    // The process id keeps test processes that run at the same time from writing over each other's
    // pictures.
    const std::string path = ::testing::TempDir() + "fund_transfer_" + full + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane->GetSafeHwnd(), path));
    std::printf("%s: %s\n", full.c_str(), path.c_str());
    // When the variable names a directory, a second copy goes there without the process id, so
    // each run replaces the pictures of the run before.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane->GetSafeHwnd(),
                                                     std::string(kept) + "/fund_transfer_" + full + ".png"));
    }
    // The ink is measured on a fresh rendering in memory, not read back from the file.
    return Ink(pane);
  }
  // The ink inside the pane's client area.
  static int Ink(CWnd* pane) {
    win32::PumpUntilIdleForTesting();
    CRect client;
    pane->GetClientRect(&client);
    return testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(pane->GetSafeHwnd()), client);
  }
  // Takes the same steps for the pane as StopPaneHost but leaves the host standing. The pump at
  // the end handles what the destruction left in the queue before another pane opens.
  void Close(CWnd* pane) {
    std::vector<void*> visitors;
    if (auto* dialog = dynamic_cast<CRCPaneDialog*>(pane)) dialog->GetVistors(visitors);
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    pane->DestroyWindow();
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(FundTransferPictureTest, ACashVoucherWithdrawal) {
  for (int language : {0, 2}) {
    // The language is set before the pane is created, so that the pane is built with that
    // language's texts.
    UseLanguage(language);
    auto* pane = OpenPane<CCashVoucherDlg>(1066);
    Choose(pane, 1241, 1);
    auto* reply = new ClientMarginQueryValueRsp;
    // The balance is well above the 1234.5 typed below, so the picture shows an amount within the
    // limit.
    reply->PossibleWithdrawAmount = 248000;
    CCashVoucherDlg::Closure closure;
    pane->HandleClientMarginQueryValue(Replied<CAPI_client_margin_queryvalue>(reply), &closure);
    closure();
    Type(pane, 1246, u"1234.5");
    Type(pane, 1245, language == 0 ? u"to the bank" : u"转账");
    // The bound is a floor, not an exact figure: a blank or half-drawn pane fails, while small
    // differences in the drawing of text do not.
    EXPECT_GT(Picture(pane, "cash_voucher_withdrawal", language), 3000);
    Close(pane);
  }
}

TEST_F(FundTransferPictureTest, AFundTransferFromTheBank) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    auto* pane = OpenPane<CFundTransferPane>(1123);
    auto* banks = new tagtagACCOUNT_BANK_LIST_RSP;
    banks->TotalItem = 2;
    banks->Items = new tagtagACCOUNT_BANK_LIST_RSP::_ItemDataStream[2];
    testsupport::PutText(banks->Items[0].BankAccountID, "004-B1-001");
    testsupport::PutText(banks->Items[0].Currency, "HKD");
    testsupport::PutText(banks->Items[1].BankAccountID, "012-B1-002");
    testsupport::PutText(banks->Items[1].Currency, "USD");
    CFundTransferPane::Closure closure;
    pane->API_account_bank_list_RSP(Replied<CAPI_account_bank_listField>(banks), &closure);
    closure();
    // The same closure object serves both replies, so the first must have run before the second
    // handler is given it to fill.
    pane->OnRsp_account_currency_list(CAPI_account_currency_list::CreateInstance(), &closure);
    closure();
    Choose(pane, 1241, 1);
    // As with the voucher, the balance is set above the typed amount, here 88000 against 500.
    pane->SetAvaliableBalanceVale(u"88000.0");
    Type(pane, 1246, u"500");
    EXPECT_GT(Picture(pane, "fund_transfer", language), 3000);
    Close(pane);
  }
}

TEST_F(FundTransferPictureTest, AShareTransferAndItsHistory) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    auto* pane = OpenPane<InstrumentTransferPane>(1656);
    auto* accounts = new tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP;
    accounts->TotalItem = 2;
    accounts->Items = new tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP::_ItemDataStream[2];
    testsupport::PutText(accounts->Items[0].AccountNo, "B1");
    testsupport::PutText(accounts->Items[0].AccountType, "7");
    testsupport::PutText(accounts->Items[1].AccountNo, "B1C");
    testsupport::PutText(accounts->Items[1].AccountType, "1");
    InstrumentTransferPane::Closure closure;
    pane->RequestClientAC_RSP(Replied<CAPI_client_collateral_account_listall_field>(accounts), &closure);
    closure();
    // The holdings are handed straight to the pane as pairs of symbol and quantity, with no reply
    // or closure in between.
    pane->OnAvailableList({{"TCH", 1500}, {"XYZ", 300}});
    Type(pane, 11175, u"200");
    EXPECT_GT(Picture(pane, "instrument_transfer", language), 1500);
    Close(pane);

    // OpenPane would size the pane to 420 by 420, so this one is created by hand and made 800 by
    // 260.
    auto* history = new CInstrumentTransferHistoryPane;
    ASSERT_TRUE(history->Create(u"history", host_, WS_CHILD | WS_VISIBLE, 44798));
    history->SetWindowPos(nullptr, 0, 0, 800, 260, SWP_NOZORDER);
    // The range's dates are today's, whose texts are longer on some days than on others: the
    // rows are measured against the pane as it stood before them.
    const int without_rows = Ink(history);
    auto* reply = new tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP;
    reply->TotalItem = 2;
    reply->Items = new tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP::_ItemDataStream[2];
    for (int i = 0; i < 2; ++i) {
      auto& row = reply->Items[i];
      testsupport::PutText(row.FromAccountNo, "B1");
      testsupport::PutText(row.FromAccountType, "7");
      testsupport::PutText(row.ToAccountNo, "B1C");
      testsupport::PutText(row.ToAccountType, "1");
      testsupport::PutText(row.InputDateTime, i == 0 ? "2024-03-05 10:11:12" : "2024-03-05 10:15:40");
      testsupport::PutText(row.SymbolNo, "TCH");
      testsupport::PutText(row.Exchange, "HKG");
      // The rows differ in quantity and status, 200 with status 4 and 5000 with status 15, so one
      // picture shows two different outcomes.
      row.Qty = i == 0 ? 200 : 5000;
      row.RecordStatus = i == 0 ? 4 : 15;
    }
    CInstrumentTransferHistoryPane::Closure answer;
    history->RequestHistory_RSP(Replied<CAPI_client_instrument_transfer_history_list_field>(reply), &answer);
    answer();
    // The grid is settled after the closure has run and before the picture, so that the rows are
    // in it when it is drawn.
    SettleCashVoucherGrid();
    const int with_rows = Picture(history, "instrument_transfer_history", language);
    // The same pane is compared with itself: from a baseline of 2000 the picture would need at
    // least 2601.
    EXPECT_GT(with_rows, without_rows + 600) << "the two rows";
    Close(history);
  }
}

}  // namespace
}  // namespace account_testing
