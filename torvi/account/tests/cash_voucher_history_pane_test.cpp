// The AE's cash voucher history pane in a test frame, driven as the AE drives it: REQUEST and
// its ten-second guard on virtual time, the list the reply brings, the row's context menu
// with its CSV file and the cancel of an approved voucher, and pictures in English and
// simplified Chinese.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/ae_cash_voucher_history_pane.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "base/virtual_time_for_testing.h"
#include "cash_voucher_fixture.h"
#include "mfc/afxcontrolbars.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Closure = CCashVoucherMode::Closure;

// Drives the pane through clicks on its real controls and plays the broker by handing replies to
// the pane's own reply handlers. Requests are read back with Sent and rows from the list, so a
// test covers the whole way from button to request and from reply to grid.
class CashVoucherHistoryPaneTest : public CashVoucherPaneTest {
 protected:
  void SetUp() override {
    StartHost("cash_voucher_history", 1150, 330);
    // The CSV file beside the test's registry file.
    folder_ = registry_.substr(0, registry_.size() - std::string(".reg").size());
    // Owned by the fixture: unlike the frame, the pane is deleted explicitly in TearDown.
    pane_ = new CAeCashVoucherHistoryPane;
    ASSERT_TRUE(pane_->Create(u"CASH VOUCHER HISTORY", frame_, WS_CHILD | WS_VISIBLE, 1187));
    pane_->SetWindowPos(nullptr, 0, 0, 1130, 300, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    delegate_->FlushRoad();
    // Rows still queued for the grid are delivered while the list exists; after the next lines
    // there would be no window to take them.
    SettleCashVoucherGrid();
    // Destroying the frame destroys the pane's window with it, and the pane object is deleted
    // after that. Deleting it first would leave the frame with a child whose object is gone.
    frame_->DestroyWindow();
    // StopHost destroys a frame that is not null, and this one has already deleted itself.
    frame_ = nullptr;
    delete pane_;
    StopHost();
    std::remove((folder_ + ".csv").c_str());
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }
  HWND Item(UINT id) { return ::GetDlgItem(pane_->GetSafeHwnd(), static_cast<int>(id)); }
  // Clicks the middle of the control in its own client coordinates: a button of 80 by 24 is hit at
  // (40, 12). As it is a click and not a call of the handler, a disabled button doesn't react,
  // which the second press in the request test relies on.
  void Press(UINT id) {
    RECT rect{};
    ::GetClientRect(Item(id), &rect);
    win32::ClickForTesting(Item(id), POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  bool RequestEnabled() { return ::IsWindowEnabled(Item(CAeCashVoucherHistoryPane::kRequestButton)) != FALSE; }

  // Builds the reply record on the heap and hands it to the pane's mode through Replied; it isn't
  // freed here. An empty vector gives a reply with TotalItem 0 and an array of no items.
  void AnswerHistory(const std::vector<CashVoucherItem>& items) {
    auto* reply = new tagCASHVOUCHER_HISTORY_LIST_RSP;
    reply->TotalItem = static_cast<int>(items.size());
    reply->Items = new CashVoucherItem[items.size()];
    for (std::size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
    Closure closure;
    pane_->GetVoucherModeForTesting().OnHistoryListReply(Replied<CAPI_cashvoucher_history_list>(reply), &closure);
    // The handler may leave follow-up work in the closure, or leave it empty; running it here
    // stands for what the caller of the handler would do.
    if (closure) closure();
    // The rows reach the list by way of the GRID queue, so a row count read before this could
    // still be the old one.
    SettleCashVoucherGrid();
  }

  // An approved withdrawal of stock options, a rejected one and an approved deposit of global
  // futures of 1,234.50.
  void LoadThree() {
    AnswerHistory({VoucherListItem("H1", "A1", "EO", 2, 300, 2), VoucherListItem("H2", "A1", "FIO", 2, 80, 3),
                   VoucherListItem("H3", "A1", "GFIO", 1, 1234.5, 2)});
    ASSERT_EQ(3, list().GetItemCount());
  }
  // Finds a row by its voucher number in column 14, so the tests don't depend on the order in
  // which the list shows its rows. Returns -1 when no row has the number.
  int RowOf(const char* voucher_no) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      if (Utf8Of(list().GetItemText(row, 14)) == voucher_no) return row;
    }
    return -1;
  }

  // Right-clicks the row, answers the menu with `command` (0 for none) and a confirmation
  // with `confirm`; whether the cancel item could be chosen.
  bool Menu(int row, UINT command, INT_PTR confirm = IDCANCEL) {
    bool cancel_enabled = false;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      // Whatever modal isn't the popup menu, such as the confirmation of a cancel, is answered
      // with `confirm`.
      if (request.kind != ModalKind::kPopupMenu) return ModalReply::End(confirm);
      // Read while the menu is open. For a command the menu doesn't have, GetMenuState returns all
      // bits set, so a missing item counts as not enabled.
      const UINT state = GetMenuState(request.menu, CAeCashVoucherHistoryPane::kCancelVoucherCommand, MF_BYCOMMAND);
      cancel_enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
      return ModalReply::End(static_cast<INT_PTR>(command));
    });
    CRect cell;
    EXPECT_TRUE(list().GetCellRect(row, 2, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    // The responder lives until this function returns, so the menu and the confirmation have to
    // come up within this call.
    win32::PumpUntilIdleForTesting();
    return cancel_enabled;
  }

  std::string folder_;
  CAeCashVoucherHistoryPane* pane_ = nullptr;
};

TEST_F(CashVoucherHistoryPaneTest, RequestIsHeldTenSecondsOrUntilTheListComes) {
  // Time moves just when the test advances it, so the ten seconds cost no real waiting and the
  // limit can be checked to the second.
  base::VirtualTimeForTesting time;
  EXPECT_EQ(0, Sent({"<CASHVOUCHER_HISTORY_LIST"}));
  ::SetWindowTextW(Item(CAeCashVoucherHistoryPane::kRequestByEdit), u"ae01");
  Press(CAeCashVoucherHistoryPane::kRequestButton);
  EXPECT_EQ(1, Sent({"<CASHVOUCHER_HISTORY_LIST", "RequestBy=\"ae01\""}));
  EXPECT_FALSE(RequestEnabled());
  // A second press is not taken.
  Press(CAeCashVoucherHistoryPane::kRequestButton);
  EXPECT_EQ(1, Sent({"<CASHVOUCHER_HISTORY_LIST"}));
  // Runs for seconds 1 to 9, pumping after each so that every tick is handled. The button must
  // still be off at 9 and on after the tenth second below.
  for (int second = 1; second < 10; ++second) {
    time.Advance(base::TimeDelta::FromSeconds(1));
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_FALSE(RequestEnabled());
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(RequestEnabled());
  // A list after the countdown still replaces the rows; the next press is held until its list.
  LoadThree();
  Press(CAeCashVoucherHistoryPane::kRequestButton);
  EXPECT_FALSE(RequestEnabled());
  AnswerHistory({VoucherListItem("H9", "A1", "FIO", 1, 10, 2)});
  // The clock hasn't moved since the press, so it is the list that released the button and not the
  // countdown.
  EXPECT_TRUE(RequestEnabled());
  EXPECT_EQ(1, list().GetItemCount());
}

TEST_F(CashVoucherHistoryPaneTest, TheCsvHasATitleTheHeadingsAndARowALineWithoutTheCellsCommas) {
  AnswerHistory({VoucherListItem("H1", "A1", "EO", 2, 300, 2), VoucherListItem("H3", "A1", "GFIO", 1, 1234.5, 2)});
  const std::string path = folder_ + ".csv";
  {
    ScopedModalResponder responder([&](const ModalRequest& request) {
      // Widening byte by byte is right for an ASCII path only.
      if (request.kind == ModalKind::kSaveFile) return ModalReply::File(std::u16string(path.begin(), path.end()));
      return ModalReply::End(static_cast<INT_PTR>(CAeCashVoucherHistoryPane::kExportCsvCommand));
    });
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(0, 2, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  // Binary, so that the \r\n line ends are compared as they were written.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // Voucher type 2 fills Withdrawal and leaves Deposit empty (300.00,,), type 1 the other way
  // round (,,1234.50). The last two columns are empty because VoucherListItem sets no approver and
  // no approval time.
  EXPECT_EQ(
      "CashVoucher History PART \r\n"
      "Status,Account ID,Account Name,Account Type,Withdrawal,Deposit,Date,Details,Request By,Remark,CCY,App/Rej By,"
      "App/Rej Date Time\r\n"
      "Approved,A1,Alpha Ltd,Stock Options,300.00,,2024-01-02,Bank,ae01,by phone,HKD,,\r\n"
      "Approved,A1,Alpha Ltd,Global Futures,,1234.50,2024-01-02,Bank,ae01,by phone,HKD,,\r\n",
      text.str());
}

TEST_F(CashVoucherHistoryPaneTest, AFileThatCannotBeCreatedIsToldInTheBox) {
  AnswerHistory({VoucherListItem("H1", "A1", "EO", 2, 300, 2)});
  testsupport::RefusedExportForTesting refused(CAeCashVoucherHistoryPane::kExportCsvCommand);
  CRect cell;
  ASSERT_TRUE(list().GetCellRect(0, 2, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
  // The refused export leaves the list as it was.
  EXPECT_EQ(1, list().GetItemCount());
}

TEST_F(CashVoucherHistoryPaneTest, OnlyAnApprovedVoucherIsCancelledAndTheListAskedForAgain) {
  LoadThree();
  // H2 is rejected (status 3). Command 0 chooses nothing; just the state of the cancel item is of
  // interest.
  EXPECT_FALSE(Menu(RowOf("H2"), 0));
  // A cancel not confirmed sends nothing.
  Menu(RowOf("H1"), CAeCashVoucherHistoryPane::kCancelVoucherCommand, IDCANCEL);
  EXPECT_EQ(0, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE"}));
  struct Case {
    const char* voucher;
    const char* type;
    const char* exchange;
  };
  // The exchange follows the voucher's account type: H1 is EO and goes out with HKF, H3 is GFIO
  // and goes out with NHK. The voucher type is passed on unchanged and the status sent is 5 for
  // both.
  for (const Case& c : {Case{"H1", "2", "HKF"}, Case{"H3", "1", "NHK"}}) {
    EXPECT_TRUE(Menu(RowOf(c.voucher), CAeCashVoucherHistoryPane::kCancelVoucherCommand, IDOK)) << c.voucher;
    // The voucher number is among the parts, so H1's request isn't counted in H3's round.
    EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", std::string("VoucherNo=\"") + c.voucher + "\"",
                       std::string("VoucherType=\"") + c.type + "\"", "VoucherStatus=\"5\"",
                       std::string("Exchange=\"") + c.exchange + "\"", "RequestBy=\"ae01\""}))
        << c.voucher;
  }
  // The broker's answer: an error is shown and asks nothing; a success asks for the list again.
  const int before = Sent({"<CASHVOUCHER_HISTORY_LIST"});
  Closure closure;
  // The error leaves OnCancelReply as an exception carrying its code, and the closure stays empty.
  EXPECT_EQ(8120, ThrownError([&] { pane_->OnCancelReply(Failed<CAPI_cashvoucher_request>(8120), &closure); }));
  EXPECT_FALSE(closure);
  pane_->OnCancelReply(Replied<CAPI_cashvoucher_request>(new _ReferenceNoType), &closure);
  ASSERT_TRUE(closure);
  // The new list request goes out from the closure, not from OnCancelReply itself.
  closure();
  EXPECT_EQ(before + 1, Sent({"<CASHVOUCHER_HISTORY_LIST"}));
}

TEST_F(CashVoucherHistoryPaneTest, PicturesOfThePane) {
  LoadThree();
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    // Texts differ in width between the languages, so the columns are fitted again before the
    // picture.
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    WriteCashVoucherPng(frame_->GetSafeHwnd(), language == 0 ? "history_en" : "history_zh_CN");
    // The list is rendered alone, so that the frame and the pane's other controls add no ink; the
    // count below then tells drawn headings and rows from a blank list.
    const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    CRect client;
    list().GetClientRect(&client);
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language;
  }
}

}  // namespace
}  // namespace account_testing
