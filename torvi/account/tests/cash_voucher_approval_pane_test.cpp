// The AE's cash voucher approval pane in a test frame, over the test delegate's threads and
// recording broadcasts, driven as the AE drives it: the list it asks for fills it, clicks on
// the button cells answered by modal responders send decisions, pushes update rows or add
// new ones with the cash order sound, and pictures of it in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/ae_cash_voucher_approval_pane.h"
#include "account/cash_voucher/cash_voucher_account_details_dlg.h"
#include "account/cash_voucher/cash_voucher_cells.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "cash_voucher_fixture.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/sound.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Closure = CCashVoucherMode::Closure;

constexpr UINT kApprovalPaneId = 1065;

// The sounds asked for, from whichever thread asks.
class SoundCounter : public win32::SoundSink {
 public:
  bool Play(const win32::SoundRequest&) override {
    std::lock_guard<std::mutex> hold(lock_);
    ++played_;
    return true;
  }
  void Stop() override {}
  int played() {
    std::lock_guard<std::mutex> hold(lock_);
    return played_;
  }

 private:
  std::mutex lock_;
  int played_ = 0;
};

// Every test starts with the pane docked in the host frame and its list asked for but not yet
// answered. Rows exist only after AnswerList, LoadEveryStatus or Push, so a test has to call one
// of them before it reads or clicks a cell.
class CashVoucherApprovalPaneTest : public CashVoucherPaneTest {
 protected:
  void SetUp() override {
    // The sink goes in before the pane is created so that no sound from the pane can miss the
    // counter. It is a pointer to a member of the fixture, which is why TearDown has to take it
    // out again.
    win32::SetSoundSinkForTesting(&sounds_);
    StartHost("cash_voucher_approval", 1300, 330);
    pane_ = new CAeCashVoucherApprovalPane;
    ASSERT_TRUE(pane_->Create(u"CASH VOUCHER APPROVAL", frame_, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kApprovalPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    // Flushing and settling come before the window is destroyed, so that work they run still finds
    // the pane and its list.
    delegate_->FlushRoad();
    Settle();
    // Destroying the frame takes the pane's window with it, as its child, but not the pane object.
    // SetUp allocated that one, and it is deleted only once its window is gone.
    frame_->DestroyWindow();
    frame_ = nullptr;
    delete pane_;
    StopHost();
    win32::SetSoundSinkForTesting(nullptr);
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }
  CCashVoucherMode& requester() { return *pane_->GetCommandForTesting().GetRequester(); }

  void Settle() { SettleCashVoucherGrid(); }

  // The list reply as the delivery runs it: the closure after the call.
  void AnswerList(const std::vector<CashVoucherItem>& items) {
    // The reply and its row array are allocated with new and handed to Replied, not deleted here.
    // TotalItem has to equal the length of the array.
    auto* reply = new tagCLIENT_CASHVOUCHER_LIST_RSP;
    reply->TotalItem = static_cast<int>(items.size());
    reply->Items = new CashVoucherItem[items.size()];
    for (std::size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
    Closure closure;
    requester().OnCashVoucherListReply(Replied<CAPI_cashvoucher_list_field>(reply), &closure);
    // The handler may leave the closure unset, and calling an empty function object would throw.
    if (closure) closure();
    Settle();
  }

  // One voucher of every status the pane tells apart.
  void LoadEveryStatus() {
    // Each number repeats the status given last, except V10: it arrives as pending (1) and becomes
    // a voucher in handling only through the mark below. The false passed there means a rejection.
    // All amounts are under 5000, so the six rows all stay in the list.
    AnswerList({VoucherListItem("V1", "A1", "FIO", 1, 1000, 1), VoucherListItem("V2", "A1", "GFIO", 2, 250.5, 2),
                VoucherListItem("V3", "A1", "FIO", 2, 300, 3), VoucherListItem("V6", "A1", "EO", 1, 600, 6),
                VoucherListItem("V10", "A1", "FIO", 1, 400, 1), VoucherListItem("V12", "A1", "GFIO", 1, 1200, 12)});
    // A rejection on its way.
    pane_->GetCommandForTesting().MarkVoucherHandling(
        boost::const_pointer_cast<CCashVoucherItem>(pane_->GetCashVoucherItem(RowOf("V10"))), false);
    Settle();
  }

  // Rows are looked up anew by number on each call, so tests don't depend on the order of the
  // list. A row without a voucher is passed over, and -1 means the number isn't listed.
  int RowOf(const char* voucher_no) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      const auto voucher = pane_->GetCashVoucherItem(row);
      if (voucher && Utf8Of(voucher->GetVoucherNo()) == voucher_no) return row;
    }
    return -1;
  }
  // A missing row gives "(none)" and not an empty text, because many cells are expected to be
  // empty and an absent voucher would otherwise pass for one of them.
  std::string Cell(const char* voucher_no, int column) {
    const int row = RowOf(voucher_no);
    return row < 0 ? "(none)" : Utf8Of(list().GetItemText(row, column));
  }
  // The click lands in the middle of the cell and the messages are pumped before returning, so a
  // dialog it opens is answered within this call and needs its responder in place beforehand. If
  // the cell has no rectangle, the assertion leaves only this helper, and the test goes on without
  // a click.
  void ClickCell(int row, int column) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // The record is copied into a shared pointer, so callers can pass a temporary. Settling
  // afterwards lets the checks that follow read the updated row.
  void Push(const VoucherPushRsp& record) {
    delegate_->broadcasts.Deliver("RegVoucherPush", "", boost::make_shared<VoucherPushRsp>(record));
    Settle();
  }
  void WritePng(const std::string& name) { WriteCashVoucherPng(frame_->GetSafeHwnd(), name); }

  SoundCounter sounds_;
  CAeCashVoucherApprovalPane* pane_ = nullptr;
};

TEST_F(CashVoucherApprovalPaneTest, ItAsksForTheListWithinTheCashLimitAndFollowsThePushes) {
  // Nothing but SetUp has run yet: creating the pane is enough to send the list request and to
  // register for the pushes.
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST", "AccountID=\"\""}));
  EXPECT_EQ(1u, delegate_->broadcasts.CallsOf("RegVoucherPush").size());
  // Above the AE's limit of 5000 and cancelled (4) stay out.
  AnswerList({VoucherListItem("V1", "A1", "FIO", 1, 1000, 1), VoucherListItem("V5", "A1", "FIO", 2, 9000, 1),
              VoucherListItem("V4", "A1", "GFIO", 1, 100, 4)});
  ASSERT_EQ(1, list().GetItemCount());
  EXPECT_EQ("CASH VOUCHER APPROVAL", [&] {
    CString title;
    pane_->GetWindowText(title);
    return Utf8Of(title);
  }());
  // Column 16 (the currency) is hidden, the buttons' columns cannot be.
  EXPECT_FALSE(list().IsColumnVisible(16));
  EXPECT_TRUE(list().IsColumnVisible(1));
  // The direction picks the amount's column: V1 has direction 1, so its 1000 stands in column 9
  // and column 8 stays empty. V7 below has direction 2 and shows its 70 in column 8.
  EXPECT_EQ("1,000.00", Cell("V1", 9));
  EXPECT_EQ("", Cell("V1", 8));
  EXPECT_EQ("Alpha Ltd", Cell("V1", 6));
  // A push of a listed voucher updates its row, silently.
  Push(VoucherPush("V1", "A1", 1, 1000, 2));
  EXPECT_EQ(1, list().GetItemCount());
  EXPECT_EQ("Approved", Cell("V1", 4));
  // The zero covers the loading of the list as well as the update: neither of them plays a sound.
  EXPECT_EQ(0, sounds_.played());
  // A new one joins with the cash order sound.
  Push(VoucherPush("V7", "A1", 2, 70, 1));
  EXPECT_EQ(2, list().GetItemCount());
  EXPECT_EQ("Pending", Cell("V7", 4));
  EXPECT_EQ("70.00", Cell("V7", 8));
  EXPECT_EQ(1, sounds_.played());
  // After a reconnection the list is emptied and asked for again.
  pane_->OnReconnected();
  // The list is checked without settling or answering first, so the rows must be gone as soon as
  // OnReconnected returns.
  EXPECT_EQ(0, list().GetItemCount());
  // The sent requests are counted from the start: the first and this one.
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_LIST"}));
}

TEST_F(CashVoucherApprovalPaneTest, CaptionsAndStatusTextsFollowTheStatus) {
  LoadEveryStatus();
  struct Case {
    const char* voucher;
    const char* approve;
    const char* reject;
    const char* status;
  };
  // The status text alone doesn't tell whether a row has buttons. V6 reads Completed and has both,
  // while V12 reads Pending like V1 and has none. V10 was marked as a rejection, so SENDING stands
  // in the reject column and the approve column is empty.
  for (const Case& c : {Case{"V1", "APPROVE", "REJECT", "Pending"}, Case{"V2", "", "", "Approved"},
                        Case{"V3", "", "", "Rejected"}, Case{"V6", "APPROVE", "REJECT", "Completed"},
                        Case{"V10", "", "SENDING", "Processing"}, Case{"V12", "", "", "Pending"}}) {
    EXPECT_EQ(c.approve, Cell(c.voucher, 1)) << c.voucher;
    EXPECT_EQ(c.reject, Cell(c.voucher, 2)) << c.voucher;
    EXPECT_EQ(c.status, Cell(c.voucher, 4)) << c.voucher;
  }
}

TEST_F(CashVoucherApprovalPaneTest, AConfirmedApprovalIsSentAndMarkedAndAnErrorBringsTheButtonsBack) {
  LoadEveryStatus();
  {
    // Status 6 shows its buttons but takes no decision; an approved row has none to click.
    ScopedModalResponder responder(win32::testing::RespondInTurn({}));
    // The responder has no replies to give, and its list of requests shows whether any dialog was
    // asked for. It stays empty after both clicks, so neither got as far as a confirmation.
    ClickCell(RowOf("V6"), 1);
    ClickCell(RowOf("V2"), 1);
    EXPECT_TRUE(responder.requests().empty());
  }
  {
    // Column 2 is the reject button. Cancelling its confirmation must leave the voucher as it was,
    // which is why V1 can still be approved further down.
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDCANCEL)}));
    ClickCell(RowOf("V1"), 2);
    EXPECT_EQ(1u, responder.requests().size());
  }
  EXPECT_EQ(0, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE"}));
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    ClickCell(RowOf("V1"), 1);
  }
  // Status 2 in the request is the approval. The count would also catch a second request for the
  // same click.
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V1\"", "VoucherStatus=\"2\""}));
  Settle();
  EXPECT_EQ("SENDING", Cell("V1", 1));
  EXPECT_EQ("", Cell("V1", 2));
  EXPECT_EQ("Processing", Cell("V1", 4));
  // The refusal puts it back to pending, with both buttons.
  const auto marked = boost::const_pointer_cast<CCashVoucherItem>(pane_->GetCashVoucherItem(RowOf("V1")));
  // The closure is declared outside the lambda because the handler fills it there, while it is
  // checked and run only afterwards. The marked voucher is captured as a shared pointer, so it
  // lives until the restore has run.
  Closure closure;
  ThrownError([&] {
    pane_->GetCommandForTesting().OnRspVoucherHandle(
        Failed<CAPI_cashvoucher_request>(8120),
        [this, marked] { pane_->GetCommandForTesting().RestoreVoucherStatus(marked); }, &closure);
  });
  // A failed reply has to leave a closure too, since the row gets its buttons back through the
  // deferred restore and not through a new list.
  ASSERT_TRUE(closure);
  closure();
  Settle();
  EXPECT_EQ("APPROVE", Cell("V1", 1));
  EXPECT_EQ("REJECT", Cell("V1", 2));
  EXPECT_EQ("Pending", Cell("V1", 4));
}

TEST_F(CashVoucherApprovalPaneTest, TheFontMessageAndTheHeadingsOfTheLanguage) {
  LoadEveryStatus();
  // The pane answers the font message with 0, and the six rows must survive the change of font.
  EXPECT_EQ(0, pane_->SendMessage(WM_PANE_SETFONT, 120, 0));
  EXPECT_EQ(6, list().GetItemCount());
  // The language is switched first and the pane told afterwards, the same order as in the other
  // tests that change it.
  UseLanguage(2);
  pane_->SetLang(2);
  EXPECT_EQ("凭证编号", Utf8Of(list().GetColumnHeading(3)));
  // The button columns have no heading in either language, but the captions in their cells are
  // translated, and the rows already loaded show it without a new list.
  EXPECT_EQ("", Utf8Of(list().GetColumnHeading(1)));
  EXPECT_EQ("批准", Cell("V1", 1));
  CString title;
  pane_->GetWindowText(title);
  EXPECT_EQ("现金凭证批核", Utf8Of(title));
}

TEST_F(CashVoucherApprovalPaneTest, ADoubleClickOnAPendingRowOpensItsAccountDetails) {
  LoadEveryStatus();
  CCashVoucherCmd& command = pane_->GetCommandForTesting();
  // The double click goes to column 3, the voucher number, so that it can't be taken for a click
  // on one of the two buttons.
  auto double_click = [this](int row) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(row, 3, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  };
  // An approved voucher opens nothing.
  double_click(RowOf("V2"));
  EXPECT_EQ(nullptr, command.GetDetailsDlg());
  // Opening the dialog is what asks for the margin values, so a row that opens nothing must not
  // send that request either.
  EXPECT_EQ(0, Sent({"<CLIENT_MARGINVALUES_LIST"}));
  double_click(RowOf("V1"));
  ASSERT_NE(nullptr, command.GetDetailsDlg());
  EXPECT_TRUE(command.GetDetailsDlg()->IsWindowVisible());
  EXPECT_EQ("V1", Utf8Of(command.GetDetailsVoucherNo()));
  // The dialog is tied to the pane's own list, and its request carries the account of the clicked
  // voucher, not the voucher number.
  EXPECT_EQ(&list(), command.GetDetailsDlg()->GetListWnd());
  EXPECT_EQ(1, Sent({"<CLIENT_MARGINVALUES_LIST", "AccountID=\"A1\"", "MarginAccountType=\"0\""}));
  // The pane's language reaches the dialog.
  UseLanguage(2);
  pane_->SetLang(2);
  CString title;
  command.GetDetailsDlg()->GetWindowText(title);
  EXPECT_EQ("现金存取 --- V1", Utf8Of(title));
}

TEST_F(CashVoucherApprovalPaneTest, PicturesOfThePane) {
  LoadEveryStatus();
  Push(VoucherPush("V4", "A1", 2, 88, 4));
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    // The columns are fitted after the language is set, because their widths depend on the
    // headings and captions shown.
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    WritePng(language == 0 ? "approval_en" : "approval_zh_CN");
    const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    CRect client;
    list().GetClientRect(&client);
    // The pictures are written but not compared with anything. This check on the list alone fails
    // if it was drawn blank or nearly so, and names the language it happened in.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language;
  }
}

}  // namespace
}  // namespace account_testing
