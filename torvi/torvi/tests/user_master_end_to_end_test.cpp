// The administration panes end to end: the account executive ae01 signs on to the test
// broker with a stored pane list that holds the user master and title master panes. The user
// master lists the broker's staff users, and a seed user's sign-on turns his row ONLINE and
// his sign-off OFFLINE again; rights ticked for a title in the title master are the broker's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "admin/admin_messages.h"
#include "admin/title_master.h"
#include "admin/user_master.h"
#include "monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "torviapi/requests/team_user_requests.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class UserMasterEndToEndTest : public TorviAppTest {
 protected:
  UserMasterEndToEndTest() : TorviAppTest(Device::kRegistered, User::kAccountExecutive) {
    // trader01 signs on beside the terminal: the broker starts again knowing his device too.
    broker_.RegisterDevice(testsupport::kTrader);
    broker_.Start();
    UseProgramFrameHooks();
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The person picks the first of the executive's accounts the sign-on lists.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && !signed_on_) {
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDCANCEL);
    };
  }

  void StartWithStoredPane() {
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(CUserMaster), admin::kUserMasterPaneId,
                                         admin::kUserMasterPaneId, admin::kUserMasterPaneId, 18),
              nullptr);
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(CTitleMaster), CTitleMaster::kTemplateId,
                                         CTitleMaster::kTemplateId, CTitleMaster::kTemplateId, 18),
              nullptr);
    ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
    g_bExitWithoutAsking = TRUE;
    CloseAndRun();
    EndApplication();
    g_bExitWithoutAsking = FALSE;
    dialogs_.clear();
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    signed_on_ = true;
  }

  // The STATUS cell of the user's row; empty while the user is not shown.
  static std::string StateOf(CUserMaster& pane, const char* user) {
    CMultipurposeGridListCtrl& grid = pane.GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (Utf8(grid.GetItemText(row, 1)) == user) return Utf8(grid.GetItemText(row, 4));
    }
    return std::string();
  }

  bool signed_on_ = false;
};

TEST_F(UserMasterEndToEndTest, TheExecutiveSeesTheStaffUsersAndASeedUsersSignOnAndSignOff) {
  StartWithStoredPane();
  auto* pane = dynamic_cast<CUserMaster*>(Frame()->FindPaneByID(admin::kUserMasterPaneId));
  ASSERT_NE(pane, nullptr) << "the pane from the stored pane list";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StateOf(*pane, "trader01") == "OFFLINE"; }));
  EXPECT_EQ(StateOf(*pane, "trader02"), "OFFLINE");
  EXPECT_EQ(StateOf(*pane, "partner02"), "") << "another broker's user";
  const UserMasterData& trader = pane->GetUsers().at(CString(u"trader01"));
  EXPECT_EQ(Utf8(trader.user_name), "Chan Tai Man");
  EXPECT_EQ(Utf8(trader.title_name), "Dealer");
  EXPECT_EQ(Utf8(trader.credit_limit), "500,000.00");

  std::unique_ptr<testsupport::TradeClientForTesting> client =
      broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
  ASSERT_TRUE(client->LogOn("A1"));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return StateOf(*pane, "trader01") == "ONLINE"; }));
  client.reset();
  EXPECT_TRUE(testsupport::PumpUntil([&] { return StateOf(*pane, "trader01") == "OFFLINE"; }));
}

// The broker's rights of a title, as its TITLE_MASTER_LIST answers them.
std::string BrokersRights(testsupport::TradeClientForTesting& client, const std::string& title) {
  tagTITLE_MASTER_LIST request;
  testsupport::ReplyView reply;
  EXPECT_TRUE(client.WaitForReply(client.api()->Req_title_master_list(&request), &reply));
  for (const auto& row : reply.answer.children()) {
    if (row.Get("TitleID") == title) return row.Get("Rights");
  }
  return "no title " + title;
}

// Scrolled into view first, as a person scrolls to a row.
void ClickCell(CGridListCtrlEx& list, int row, int column) {
  list.EnsureVisible(row, FALSE);
  win32::PumpUntilIdleForTesting();
  CRect cell;
  ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
}

TEST_F(UserMasterEndToEndTest, RightsTickedForATitleAreTheBrokersAfterApply) {
  StartWithStoredPane();
  auto* pane = dynamic_cast<CTitleMaster*>(Frame()->FindPaneByID(CTitleMaster::kTemplateId));
  ASSERT_NE(pane, nullptr) << "the pane from the stored pane list";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetTitleList().GetItemCount() == 4; }));
  EXPECT_TRUE(pane->CanEdit()) << "ae01's title grants rights 3 and 6";
  ASSERT_EQ(Utf8(pane->GetTitleList().GetItemText(1, 0)), "T02");
  EXPECT_EQ(Utf8(pane->GetTitleList().GetItemText(1, 3)), "Trade,Cancel,Quotes");
  // The rights alternate: the left list holds 1, 3, 6, ..., the right one 2, 5, 17, ...
  ASSERT_EQ(Utf8(pane->GetRightsList(0).GetItemText(2, 0)), "6");
  // Floated over the other panes, as a person drags it out.
  pane->FloatPane(CRect(40, 40, 700, 520));
  win32::PumpUntilIdleForTesting();
  ClickCell(pane->GetTitleList(), 1, 3);
  ASSERT_EQ(pane->GetSelectedRow(), 1);
  CRect list;
  pane->GetRightsList(0).GetClientRect(&list);
  ASSERT_GT(list.Height(), 0) << "the rights list shows";
  ClickCell(pane->GetRightsList(0), 2, 1);
  EXPECT_EQ(Utf8(pane->GetTitleList().GetItemText(1, 3)), "Trade,Cancel,Quotes,Administration");
  CWnd* apply = pane->GetDlgItem(CTitleMaster::kApply);
  CRect button;
  apply->GetClientRect(&button);
  win32::ClickForTesting(apply->GetSafeHwnd(), button.CenterPoint());
  std::unique_ptr<testsupport::TradeClientForTesting> client =
      broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
  ASSERT_TRUE(client->LogOn("A1"));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return BrokersRights(*client, "T02") == "1,6,2,17"; }))
      << BrokersRights(*client, "T02");
}

}  // namespace
}  // namespace torvi_test
