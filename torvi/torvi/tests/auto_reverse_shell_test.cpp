// The clients' auto-reverse settings in the signed-on program, as the account executive ae01,
// against the test broker: command 44911 opens the auto-reverse tab pane with the broker's
// settings; a box switched off is stored by the broker and shown so after the reload; ADD NEW
// with a typed symbol adds a setting on the symbol database's exchange; and with the refusal
// switch on, the switched box flips back after the reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "order_query/client_auto_reverse_pane.h"
#include "order_query/client_auto_reverse_tab.h"
#include "order_query/client_auto_reverse_update_dlg.h"
#include "shell_frame_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "win32/modal_responder.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

constexpr UINT kAutoReverseCommand = 44911;

class AutoReverseShellTest : public ShellFrameTest {
 protected:
  AutoReverseShellTest() : ShellFrameTest(User::kAccountExecutive) {
    hooks_.panes.auto_reverse = ProgramModuleHooks().panes.auto_reverse;
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The person picks the first of the executive's accounts the sign-on lists (OK); a
    // message after that is acknowledged.
    dialog_answer_ = [](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr) {
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDOK);
    };
  }

  CClientAutoReversePane* Open() {
    Command(kAutoReverseCommand);
    win32::PumpUntilIdleForTesting();
    auto* tab = DYNAMIC_DOWNCAST(CClientAutoReverseTab, Frame()->FindPaneByID(kAutoReverseCommand));
    EXPECT_NE(tab, nullptr);
    return tab != nullptr ? tab->GetPane() : nullptr;
  }
  // "account|symbol|enable" of every row, in the list's order.
  static std::vector<std::string> Rows(CClientAutoReversePane& pane) {
    std::vector<std::string> rows;
    CMultipurposeGridListCtrl& list = pane.GetListForTesting();
    for (int row = 0; row < list.GetItemCount(); ++row) {
      rows.push_back(std::string(CStringA(list.GetItemText(row, 2) + u"|" + list.GetItemText(row, 3)).GetString()) +
                     "|" + std::to_string(pane.GetEnableAt(row)));
    }
    return rows;
  }
  static int RowOf(CClientAutoReversePane& pane, const char16_t* account, const char16_t* symbol) {
    CMultipurposeGridListCtrl& list = pane.GetListForTesting();
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (list.GetItemText(row, 2) == account && list.GetItemText(row, 3) == symbol) return row;
    }
    return -1;
  }
  // The Enable box of the row, clicked.
  static bool Switch(CClientAutoReversePane& pane, int row) {
    CRect cell;
    if (row < 0 || !pane.GetListForTesting().GetCellRect(row, 1, LVIR_BOUNDS, cell)) return false;
    win32::ClickForTesting(pane.GetListForTesting().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    return true;
  }
  // REQUEST once the list has come, and its answer.
  static bool Request(CClientAutoReversePane& pane) {
    if (!testsupport::PumpUntil([&] { return !pane.IsRequestPending(); })) return false;
    CWnd* button = pane.GetDlgItem(CClientAutoReversePane::kRequest);
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReversePane::kRequest, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    return pane.IsRequestPending() && testsupport::PumpUntil([&] { return !pane.IsRequestPending(); });
  }
  std::string Control(const std::string& line) { return broker_.server().RunControlLine(line); }
};

TEST_F(AutoReverseShellTest, TheBrokersSettingsAreListedSwitchedAddedAndARefusalFlipsBack) {
  ASSERT_TRUE(StartAndSettle());
  CClientAutoReversePane* pane = Open();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetListForTesting().GetItemCount() == 5; }));
  std::vector<std::string> rows = Rows(*pane);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows,
            (std::vector<std::string>{"AB01|HSIF4|1", "AB02|HHIF4|0", "AB02|HSIF4|1", "AB02|HSIF4|1", "AB03|MHIG4|1"}));

  // Switched off, stored by the broker and so in a list asked for afterwards.
  ASSERT_TRUE(Switch(*pane, RowOf(*pane, u"AB01", u"HSIF4")));
  ASSERT_TRUE(Request(*pane));
  EXPECT_EQ(pane->GetEnableAt(RowOf(*pane, u"AB01", u"HSIF4")), 0);

  // Refused: the box shows the broker's state again.
  ASSERT_EQ(Control("fail-next-answer CLIENT_AUTOREVERSE_UPDATE 8102"),
            "fail-next-answer: the next CLIENT_AUTOREVERSE_UPDATE is answered with error 8102");
  {
    win32::testing::ScopedModalResponder boxes([](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
    ASSERT_TRUE(Switch(*pane, RowOf(*pane, u"AB03", u"MHIG4")));
    ASSERT_TRUE(testsupport::PumpUntil([&] {
      return !pane->IsRequestPending() && pane->GetEnableAt(RowOf(*pane, u"AB03", u"MHIG4")) == 1;
    })) << "flipped back by the reload after the refusal";
  }
  ASSERT_TRUE(Request(*pane));
  EXPECT_EQ(pane->GetEnableAt(RowOf(*pane, u"AB03", u"MHIG4")), 1) << "the broker kept it";

  // ADD NEW with a typed symbol: the database's exchange goes with it.
  {
    win32::testing::ScopedModalResponder dialog([](const win32::ModalRequest& request) {
      auto* add = DYNAMIC_DOWNCAST(CClientAutoReverseUpdateDlg, CWnd::FromHandle(request.window));
      if (add == nullptr) return win32::ModalReply::End(IDCANCEL);
      add->SetDlgItemText(CClientAutoReverseUpdateDlg::kAccountEdit, u"AB03");
      add->SetDlgItemText(CClientAutoReverseUpdateDlg::kSymbolEdit, u"HSIG4");
      add->SetDlgItemText(CClientAutoReverseUpdateDlg::kBidEdit, u"3");
      add->SetDlgItemText(CClientAutoReverseUpdateDlg::kAskEdit, u"4");
      add->SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReverseUpdateDlg::kSave, BN_CLICKED), 0);
      return win32::ModalReply::Drive();
    });
    pane->SendMessage(WM_COMMAND, MAKEWPARAM(CClientAutoReversePane::kAddNew, BN_CLICKED),
                      reinterpret_cast<LPARAM>(pane->GetDlgItem(CClientAutoReversePane::kAddNew)->GetSafeHwnd()));
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetListForTesting().GetItemCount() == 6; }));
  CClientAutoReversePane::Row added;
  for (int row = 0; row < pane->GetListForTesting().GetItemCount(); ++row) {
    const auto shown = pane->GetGridModeForTesting().GetItemAt(row);
    if (shown && shown->GetSymbolText() == u"HSIG4") added = shown;
  }
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetExchangeText(), CString(u"HKF"));
  EXPECT_EQ(added->BidSpread, 3);
  EXPECT_EQ(added->AskSpread, 4);
}

}  // namespace
}  // namespace torvi_test
