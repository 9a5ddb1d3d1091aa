// The client option positions end to end: the account executive signs on to the test broker
// with a stored pane list that holds the pane, which comes back from it, chooses 15 % among
// the broker's percentages, sees the broker's accounts with their short option values and
// selects one to see its option trades.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "monitor/cp_option_detail_view.h"
#include "monitor/cp_option_info_pane.h"
#include "monitor/cp_option_summary_view.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kPaneId = 32916;

class OptionPositionsEndToEndTest : public TorviAppTest {
 protected:
  OptionPositionsEndToEndTest() : TorviAppTest(Device::kRegistered, User::kAccountExecutive) {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.option_info = program.panes.option_info;
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The person picks the first of the executive's accounts the sign-on lists (OK).
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && !signed_on_) {
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDCANCEL);
    };
  }

  CCPOptionInfoPane* Pane() { return dynamic_cast<CCPOptionInfoPane*>(Frame()->FindPaneByID(kPaneId)); }

  bool signed_on_ = false;
};

TEST_F(OptionPositionsEndToEndTest, TheExecutiveListsTheAccountsAtFifteenPercentAndOneAccountsTrades) {
  EXPECT_EQ(ProgramModuleHooks().panes.option_info.runtime_class, RUNTIME_CLASS(CCPOptionInfoPane));
  // The pane opened by its command, stored with the pane list, and back from it.
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  Frame()->SendMessage(WM_COMMAND, kPaneId, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Pane(), nullptr) << "the pane of command 32916";
  ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
  EndWithoutAsking();
  dialogs_.clear();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  signed_on_ = true;
  CCPOptionInfoPane* pane = Pane();
  ASSERT_NE(pane, nullptr) << "the pane from the stored pane list";
  // Room for the rows, and the pane's floating frame on top, where the person clicks.
  CWnd* floating = pane->GetParent();
  ASSERT_NE(floating, nullptr);
  ::SetWindowPos(floating->GetSafeHwnd(), HWND_TOP, 0, 0, 900, 600, SWP_NOMOVE);
  win32::PumpUntilIdleForTesting();

  // The broker's percentages, none chosen; then 15 %.
  CComboBox& box = pane->GetPercentageBox();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return box.GetCount() == 4; }));
  std::set<std::string> items;
  for (int i = 0; i < box.GetCount(); ++i) {
    CString text;
    box.GetLBText(i, text);
    items.insert(Utf8(text));
  }
  EXPECT_EQ(items, (std::set<std::string>{"15%", "12.5%", "10%", "100%"}));
  EXPECT_EQ(box.GetCurSel(), -1);
  const int fifteen = box.FindStringExact(-1, u"15%");
  ASSERT_GE(fifteen, 0);
  ::SendMessageW(box.GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(fifteen), 0);
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(CCPOptionInfoPane::kPercentageBox, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(box.GetSafeHwnd()));

  // The seed accounts with option trades, with their short values at 15 %.
  CMultipurposeGridListCtrl& summary = pane->GetSummaryView()->GetList();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return summary.GetItemCount() == 3; }));
  int ab01 = -1;
  std::set<std::string> accounts;
  for (int row = 0; row < summary.GetItemCount(); ++row) {
    accounts.insert(Utf8(summary.GetItemText(row, 1)));
    if (Utf8(summary.GetItemText(row, 1)) == "AB01") ab01 = row;
  }
  EXPECT_EQ(accounts, (std::set<std::string>{"AB01", "AB02", "AB03"}));
  ASSERT_GE(ab01, 0);
  // Two HSI16400CF sold at 1030 (contract size 50) and one HSI17400PF at 330.
  EXPECT_EQ(Utf8(summary.GetItemText(ab01, 2)), "-15450.00");
  EXPECT_EQ(Utf8(summary.GetItemText(ab01, 3)), "-2475.00");
  for (int row = 0; row < summary.GetItemCount(); ++row) {
    if (Utf8(summary.GetItemText(row, 1)) == "AB02") EXPECT_EQ(Utf8(summary.GetItemText(row, 3)), "") << "no put";
  }

  // Selecting AB01 lists its three trades.
  CRect cell;
  ASSERT_TRUE(summary.GetCellRect(ab01, 1, LVIR_BOUNDS, cell));
  win32::ClickForTesting(summary.GetSafeHwnd(), cell.CenterPoint());
  CMultipurposeGridListCtrl& detail = pane->GetDetailView()->GetList();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetSummaryView()->GetSelectedAccount() == u"AB01"; }));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return detail.GetItemCount() == 3; }));
  std::set<std::string> trades;
  for (int row = 0; row < detail.GetItemCount(); ++row) {
    trades.insert(Utf8(detail.GetItemText(row, 1)) + " " + Utf8(detail.GetItemText(row, 3)) + " " +
                  Utf8(detail.GetItemText(row, 4)) + " " + Utf8(detail.GetItemText(row, 6)) + " " +
                  Utf8(detail.GetItemText(row, 7)));
  }
  EXPECT_EQ(trades, (std::set<std::string>{"HSI16400CF OT000101 Sell 2 1030.00", "HSI17400PF OT000102 Sell 1 330.00",
                                           "HSI16600CF OT000103 Buy 1 830.00"}));

  EndWithoutAsking();
}

}  // namespace
}  // namespace torvi_test
