// The AE's instrument voucher tab pane against the test broker, signed on as the AE ae01
// through the client module's own sessions: a voucher raised on the broker reaches the
// approval tab by its push with its account's name, an approval clicked and confirmed turns
// it approved (blue) by the broker's push, the history tab lists it, a history request still
// pending when the pane closes is dropped, and the client's view cancels a pending voucher,
// which both its list and the AE's tab then show cancelled by push.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/instrument_voucher/client_instrument_voucher_view.h"
#include "account/instrument_voucher/instrument_voucher_approval_history_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_tab_pane.h"
#include "account_test_support.h"
#include "cash_voucher_fixture.h"
#include "common_api/safe_close.h"
#include "mfc/afxcontrolbars.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/voucher_credit_requests.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;

class InstrumentVoucherBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::StartStillMarketAndSignOnExecutive(broker_, &module_));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    frame_ = new CashVoucherPaneFrame;
    ASSERT_TRUE(frame_->Create(nullptr, u"Instrument vouchers"));
    frame_->SetWindowPos(nullptr, 0, 0, 1300, 360, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    pane_ = new InstrumentVoucherApprovalTabPane;
    ASSERT_TRUE(
        pane_->Create(u"INSTRUMENT VOUCHER", frame_, CRect(0, 0, 1280, 330), TRUE, 41902,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOAT_MULTI));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    Close();
    if (frame_ != nullptr) frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
    DestroyThreadWindows();
  }

  // The safe close of the pane's visitors, then its window, which takes the pane with it.
  void Close() {
    if (pane_ == nullptr) return;
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    bool closed = false;
    SafeCloseWindow2(visitors, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }

  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  // A voucher raised on the broker for `account`, as the creation pane sends it.
  void Raise(const char* account, int type, int share) {
    client_instrumentvoucher_requestcreate_field record;
    testsupport::PutText(record.AccountID, account);
    testsupport::PutText(record.SymbolNo, "00700");
    record.VoucherType = type;
    record.Share = share;
    record.VoucherStatus = 1;
    CAPI_instrument_voucher_request_create::CreateInstance(&record)->Request();
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetApprovalPane()->GetListForTesting(); }
  int RowOf(CMultipurposeGridListCtrl& grid, const std::string& voucher_no, int column) {
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (Utf8Of(grid.GetItemText(row, column)) == voucher_no) return row;
    }
    return -1;
  }
  std::string Cell(const std::string& voucher_no, int column) {
    const int row = RowOf(list(), voucher_no, 3);
    return row < 0 ? "(none)" : Utf8Of(list().GetItemText(row, column));
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CFrameWndEx* frame_ = nullptr;
  InstrumentVoucherApprovalTabPane* pane_ = nullptr;
};

TEST_F(InstrumentVoucherBrokerTest, ARaisedVoucherArrivesNamedIsApprovedByPushAndIsInTheHistory) {
  Raise("AB01", 2, 500);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("IV1001", 6) == "Abbott Lee"; }));
  EXPECT_EQ("Pending", Cell("IV1001", 4));
  EXPECT_EQ("500", Cell("IV1001", 8)) << "a withdrawal";
  EXPECT_EQ("", Cell("IV1001", 9));
  EXPECT_EQ("APPROVE", Cell("IV1001", 1));
  const int errors = module_->main_window().CountOf(19033);
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(RowOf(list(), "IV1001", 3), 1, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(1u, responder.requests().size());
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("IV1001", 4) == "Approved"; }));
  const auto approved = pane_->GetApprovalPane()->GetVoucherAt(RowOf(list(), "IV1001", 3));
  ASSERT_TRUE(approved);
  EXPECT_EQ(RGB(0, 0, 255), InstrumentVoucherStatusColour(approved->GetStatus()));
  EXPECT_EQ("AE01", Cell("IV1001", 12));
  EXPECT_EQ("", Cell("IV1001", 1));
  EXPECT_EQ("", Cell("IV1001", 2));
  EXPECT_EQ("Abbott Lee", Cell("IV1001", 6));
  EXPECT_EQ(errors, module_->main_window().CountOf(19033));

  // The history of today (where both pickers start), of every requester.
  InstrumentVoucherApprovalHistoryPane& history = *pane_->GetHistoryPane();
  history.SendMessage(WM_COMMAND, MAKEWPARAM(InstrumentVoucherApprovalHistoryPane::kRequestButton, BN_CLICKED),
                      reinterpret_cast<LPARAM>(
                          history.GetDlgItem(InstrumentVoucherApprovalHistoryPane::kRequestButton)->GetSafeHwnd()));
  CMultipurposeGridListCtrl& rows = history.GetListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows.GetItemCount() == 1; }));
  EXPECT_EQ("Approved", Utf8Of(rows.GetItemText(0, 1)));
  EXPECT_EQ("Abbott Lee", Utf8Of(rows.GetItemText(0, 3)));
  EXPECT_EQ("500", Utf8Of(rows.GetItemText(0, 5)));
  EXPECT_EQ("AE01", Utf8Of(rows.GetItemText(0, 11)));
}

TEST_F(InstrumentVoucherBrokerTest, AHistoryAnswerStillPendingWhenThePaneClosesReachesNoOne) {
  EXPECT_EQ("hold-answers: the answers are held of INSTRUMENTVOUCHER_HISTORY_LIST",
            Command("hold-answers INSTRUMENTVOUCHER_HISTORY_LIST"));
  InstrumentVoucherApprovalHistoryPane& history = *pane_->GetHistoryPane();
  history.SendMessage(WM_COMMAND, MAKEWPARAM(InstrumentVoucherApprovalHistoryPane::kRequestButton, BN_CLICKED),
                      reinterpret_cast<LPARAM>(
                          history.GetDlgItem(InstrumentVoucherApprovalHistoryPane::kRequestButton)->GetSafeHwnd()));
  win32::PumpUntilIdleForTesting();
  const int errors = module_->main_window().CountOf(19033);
  Close();
  // The answer goes out now; with the pane gone it must reach nothing (the sanitizers would
  // see a use of the freed pane) and report nothing.
  Command("hold-answers off");
  // A list asked for after it is answered after it, on the same connection.
  bool answered = false;
  const instrumentvoucher_list_field record{};
  auto after = CAPI_instrumentvoucher_list::CreateInstance(&record);
  after->m_pVistor = &answered;
  after->m_fnCallback = [&answered](const boost::shared_ptr<CAPITrait>&, boost::function<void()>* closure) {
    *closure = [&answered] { answered = true; };
  };
  after->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered; }));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(errors, module_->main_window().CountOf(19033));
}

TEST_F(InstrumentVoucherBrokerTest, TheClientViewCancelsAPendingVoucherWhichTurnsCancelledByPush) {
  Raise("AB01", 1, 40);
  Raise("AB01", 2, 60);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("IV1002", 4) == "Pending"; }));
  DocumentHost host;
  host.document().SetCurAccountID("AB01");
  auto* view = host.Add(new ClientInstrumentVoucherView);
  host.frame().MoveWindow(0, 0, 900, 300);
  host.frame().ShowWindow(SW_SHOW);
  view->MoveWindow(0, 0, 880, 260);
  view->ShowWindow(SW_SHOW);
  DocumentHost::Pump();
  view->OnInitialUpdate();
  view->InitRegAndReq();
  // Today's vouchers of the account, where both pickers start.
  view->SendMessage(
      WM_COMMAND, MAKEWPARAM(ClientInstrumentVoucherView::kRequestButton, BN_CLICKED),
      reinterpret_cast<LPARAM>(view->GetDlgItem(ClientInstrumentVoucherView::kRequestButton)->GetSafeHwnd()));
  CMultipurposeGridListCtrl& rows = view->GetListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows.GetItemCount() == 2; }));
  int row = -1;
  for (int i = 0; i < rows.GetItemCount(); ++i) {
    if (Utf8Of(rows.GetItemText(i, 1)) == "IV1002") row = i;
  }
  ASSERT_GE(row, 0);
  EXPECT_EQ("60", Utf8Of(rows.GetItemText(row, 5)));
  rows.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  view->SendMessage(WM_COMMAND, ClientInstrumentVoucherView::kCancelCommand, 0);
  auto status_of = [&rows](const char* voucher_no) {
    for (int i = 0; i < rows.GetItemCount(); ++i) {
      if (Utf8Of(rows.GetItemText(i, 1)) == voucher_no) return Utf8Of(rows.GetItemText(i, 7));
    }
    return std::string("(none)");
  };
  ASSERT_TRUE(testsupport::PumpUntil([&] { return status_of("IV1002") == "Cancelled"; }));
  EXPECT_EQ("Pending", status_of("IV1001"));
  // The AE's tab hears the cancel too.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("IV1002", 4) == "Cancelled"; }));
  // As the account window ends: the subscription, then the safe close, then the window.
  view->UnRegAndReq();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows.GetItemCount() == 0; }));
  std::vector<void*> visitors;
  view->GetVistors(visitors);
  bool closed = false;
  SafeCloseWindow2(visitors, [&closed] { closed = true; });
  EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
  view->DestroyWindow();
  DocumentHost::Pump();
}

}  // namespace
}  // namespace account_testing
