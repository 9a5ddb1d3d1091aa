// The AE's cash voucher approval, history and export panes against the test broker, signed on
// as the AE ae01 through the client module: the list the broker keeps fills the approval pane,
// an approval clicked and confirmed goes out and turns approved with the broker's push, a
// double-click opens the voucher's account details from the broker's balance and AEs, the
// history lists today's approval, whose cancel the broker takes before the list comes again,
// and the export tab's marks and resets are kept by the broker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/cash_voucher/ae_cash_voucher_approval_pane.h"
#include "account/cash_voucher/ae_cash_voucher_export_pane.h"
#include "account/cash_voucher/ae_cash_voucher_history_pane.h"
#include "account/cash_voucher/cash_voucher_account_details_dlg.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "cash_voucher_fixture.h"
#include "common_api/safe_close.h"
#include "mfc/afxcontrolbars.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

class CashVoucherPaneBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::StartStillMarketAndSignOnExecutive(broker_, &module_));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    frame_ = new CFrameWndEx;
    ASSERT_TRUE(frame_->Create(nullptr, u"Cash vouchers"));
    frame_->SetWindowPos(nullptr, 0, 0, 1300, 330, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    pane_ = new CAeCashVoucherApprovalPane;
    ASSERT_TRUE(pane_->Create(u"CASH VOUCHER APPROVAL", frame_, WS_CHILD | WS_VISIBLE, 1065));
    pane_->SetWindowPos(nullptr, 0, 0, 1280, 300, SWP_NOZORDER);
  }

  void TearDown() override {
    if (pane_ != nullptr) {
      std::vector<void*> visitors;
      pane_->GetVistors(visitors);
      if (history_ != nullptr) history_->GetVistors(visitors);
      if (export_ != nullptr) export_->GetVistors(visitors);
      bool closed = false;
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    }
    if (frame_ != nullptr) frame_->DestroyWindow();
    delete pane_;
    delete history_;
    delete export_;
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }
  int RowOf(const std::string& voucher_no) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      const auto voucher = pane_->GetCashVoucherItem(row);
      if (voucher && Utf8Of(voucher->GetVoucherNo()) == voucher_no) return row;
    }
    return -1;
  }
  std::string Cell(const std::string& voucher_no, int column) {
    const int row = RowOf(voucher_no);
    return row < 0 ? "(none)" : Utf8Of(list().GetItemText(row, column));
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> numbers;
    for (int row = 0; row < list().GetItemCount(); ++row)
      numbers.push_back(Utf8Of(pane_->GetCashVoucherItem(row)->GetVoucherNo()));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CFrameWndEx* frame_ = nullptr;
  CAeCashVoucherApprovalPane* pane_ = nullptr;
  CAeCashVoucherHistoryPane* history_ = nullptr;
  CAeCashVoucherExportPane* export_ = nullptr;
};

// Clicks the approve cell of the voucher and confirms.
void Approve(CAeCashVoucherApprovalPane& pane, int row) {
  ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
  CRect cell;
  ASSERT_TRUE(pane.GetListForTesting().GetCellRect(row, 1, LVIR_BOUNDS, cell));
  win32::ClickForTesting(pane.GetListForTesting().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(1u, responder.requests().size());
}

TEST_F(CashVoucherPaneBrokerTest, TheApprovalTabListsThePendingVouchersAndAnApprovalTurnsApproved) {
  // CV0005 is above ae01's cash limit and CV0009 cancelled: the pane never shows them.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list().GetItemCount() == 8; }));
  EXPECT_EQ((std::vector<std::string>{"CV0001", "CV0002", "CV0003", "CV0004", "CV0006", "CV0007", "CV0008", "CV0010"}),
            Listed());
  ASSERT_EQ("APPROVE", Cell("CV0001", 1));
  // What the sign-on reported before the pane came stays apart.
  const int errors = module_->main_window().CountOf(19033);
  Approve(*pane_, RowOf("CV0001"));
  // Marked as sent until the broker's push, which turns it approved and takes its buttons.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("CV0001", 4) == "Approved"; }));
  EXPECT_EQ("", Cell("CV0001", 1));
  EXPECT_EQ("", Cell("CV0001", 2));
  EXPECT_EQ("AE01", Cell("CV0001", 12));
  EXPECT_EQ(errors, module_->main_window().CountOf(19033));
}

TEST_F(CashVoucherPaneBrokerTest, TheHistoryListsTodaysApprovalWhoseCancelIsTakenAndTheListComesAgain) {
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list().GetItemCount() == 8; }));
  Approve(*pane_, RowOf("CV0003"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("CV0003", 4) == "Approved"; }));
  // The history takes the approval pane's place, as its tab would.
  pane_->ShowWindow(SW_HIDE);
  history_ = new CAeCashVoucherHistoryPane;
  ASSERT_TRUE(history_->Create(u"CASH VOUCHER HISTORY", frame_, WS_CHILD | WS_VISIBLE, 1187));
  history_->SetWindowPos(nullptr, 0, 0, 1280, 300, SWP_NOZORDER);
  win32::PumpUntilIdleForTesting();
  // The days around today, so that a decision made as the day turns is in the range.
  const COleDateTime now = COleDateTime::GetCurrentTime();
  static_cast<CDateTimeCtrl*>(history_->GetDlgItem(CAeCashVoucherHistoryPane::kFromPicker))
      ->SetTime(now - COleDateTimeSpan(1, 0, 0, 0));
  static_cast<CDateTimeCtrl*>(history_->GetDlgItem(CAeCashVoucherHistoryPane::kToPicker))
      ->SetTime(now + COleDateTimeSpan(1, 0, 0, 0));
  history_->GetDlgItem(CAeCashVoucherHistoryPane::kRequestByEdit)->SetWindowText(u"AE01");
  CMultipurposeGridListCtrl& history = history_->GetListForTesting();
  const auto press = [&] {
    HWND button = history_->GetDlgItem(CAeCashVoucherHistoryPane::kRequestButton)->GetSafeHwnd();
    win32::ClickForTesting(button, POINT{5, 5});
    win32::PumpUntilIdleForTesting();
  };
  press();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return history.GetItemCount() == 1; }));
  EXPECT_EQ("CV0003", Utf8Of(history.GetItemText(0, 14)));
  EXPECT_EQ("Approved", Utf8Of(history.GetItemText(0, 1)));
  {
    ScopedModalResponder responder([](const ModalRequest& request) {
      if (request.kind == ModalKind::kPopupMenu)
        return ModalReply::End(CAeCashVoucherHistoryPane::kCancelVoucherCommand);
      return ModalReply::End(IDOK);
    });
    CRect cell;
    ASSERT_TRUE(history.GetCellRect(0, 2, LVIR_BOUNDS, cell));
    win32::ClickForTesting(history.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(2u, responder.requests().size());
  }
  // The broker took the cancel (5) and the pane asked for the list again, which shows it.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Utf8Of(history.GetItemText(0, 1)) == "Cancelled"; }));
  EXPECT_EQ(1, history.GetItemCount());
}

TEST_F(CashVoucherPaneBrokerTest, ADoubleClickShowsTheAccountsBalanceAndItsApprovalGoesOut) {
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list().GetItemCount() == 8; }));
  CRect cell;
  ASSERT_TRUE(list().GetCellRect(RowOf("CV0001"), 3, LVIR_BOUNDS, cell));
  win32::DoubleClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  CCashVoucherAccountDetailsDlg* details = pane_->GetCommandForTesting().GetDetailsDlg();
  ASSERT_NE(nullptr, details);
  CGridListCtrlEx& rows = details->GetListForTesting();
  // The broker's margin values, their query and its AEs fill the rows.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows.GetItemCount() == CCashVoucherAccountDetailsDlg::kRowCount; }));
  const auto value = [&](int row) { return Utf8Of(rows.GetItemText(row, 2)); };
  EXPECT_EQ("AB01", value(CCashVoucherAccountDetailsDlg::kAccountRow));
  EXPECT_EQ("100,000.00", value(CCashVoucherAccountDetailsDlg::kCashBalanceRow));
  EXPECT_EQ("1,000.00", value(CCashVoucherAccountDetailsDlg::kAmountRow));
  EXPECT_EQ("101,000.00", value(CCashVoucherAccountDetailsDlg::kNetBalanceRow));
  EXPECT_EQ("Cheung Siu Fung", value(CCashVoucherAccountDetailsDlg::kAeRow));
  EXPECT_TRUE(details->GetDlgItem(1189)->IsWindowEnabled());
  RECT button{};
  ::GetClientRect(details->GetDlgItem(1189)->GetSafeHwnd(), &button);
  win32::ClickForTesting(details->GetDlgItem(1189)->GetSafeHwnd(), POINT{button.right / 2, button.bottom / 2});
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(details->IsWindowVisible());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Cell("CV0001", 4) == "Approved"; }));
}

TEST_F(CashVoucherPaneBrokerTest, TheExportTabsMarksAndResetsAreKeptByTheBroker) {
  pane_->ShowWindow(SW_HIDE);
  export_ = new CAeCashVoucherExportPane;
  ASSERT_TRUE(export_->Create(u"CASH VOUCHER EXPORT", frame_, WS_CHILD | WS_VISIBLE, 11802));
  export_->SetWindowPos(nullptr, 0, 0, 1280, 300, SWP_NOZORDER);
  CMultipurposeGridListCtrl& marks = export_->GetListForTesting();
  const auto rows = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < marks.GetItemCount(); ++row) {
      shown.push_back(Utf8Of(marks.GetItemText(row, 2)) + " " + Utf8Of(marks.GetItemText(row, 1)) + " " +
                      Utf8Of(marks.GetItemText(row, 15)));
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  };
  using Rows = std::vector<std::string>;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return marks.GetItemCount() == 2; }));
  EXPECT_EQ((Rows{"CV0006   ", "CV0007 X 2"}), rows());
  const auto row_of = [&](const char* number) {
    for (int row = 0; row < marks.GetItemCount(); ++row) {
      if (Utf8Of(marks.GetItemText(row, 2)) == number) return row;
    }
    return -1;
  };
  const auto right_click = [&](const char* number, UINT command) {
    ScopedModalResponder responder(
        [command](const ModalRequest&) { return ModalReply::End(static_cast<INT_PTR>(command)); });
    CRect cell;
    ASSERT_TRUE(marks.GetCellRect(row_of(number), 2, LVIR_BOUNDS, cell));
    win32::ClickForTesting(marks.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  };
  const auto press = [&](UINT id) {
    RECT rect{};
    ::GetClientRect(export_->GetDlgItem(id)->GetSafeHwnd(), &rect);
    win32::ClickForTesting(export_->GetDlgItem(id)->GetSafeHwnd(), POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  };
  // CV0006 ticked and exported: the broker counts its export, and the list comes again.
  right_click("CV0006", CAeCashVoucherExportPane::kCheckCommand);
  press(CAeCashVoucherExportPane::kExportButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows().front() == "CV0006 X 1"; }));
  // Both selected, over two markets: their counts are reset and the list refreshed.
  marks.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
  press(CAeCashVoucherExportPane::kResetCountButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return rows() == Rows{"CV0006 X ", "CV0007 X "}; }));
}

}  // namespace
}  // namespace account_testing
