// The administration panes end to end: the account executive ae01 signs on to the test
// broker with a stored pane list that holds the user master, title master and teams hierarchy
// panes. The user master lists the broker's staff users, and a seed user's sign-on turns his
// row ONLINE and his sign-off OFFLINE again; rights ticked for a title in the title master are
// the broker's; a double click opens the detail pane, whose rename reaches the broker and the
// list, and whose credit limit and title do too, while a refused change puts the old value back;
// users dragged onto a team are its members after the reload, and the team master gives a page
// of accounts to a member. A user with right 6 but not right 3 edits in none of the panes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "admin/admin_messages.h"
#include "admin/team_master.h"
#include "admin/teams_hierarchy.h"
#include "admin/title_master.h"
#include "admin/user_master.h"
#include "admin/user_master_miles.h"
#include "mfc/controls.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/torvi.h"
#include "torvi/workspace_state.h"
#include "torviapi/requests/team_user_requests.h"
#include "win32/modal_responder.h"
#include "win32/treeview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The STATUS cell of the user's row; empty while the user is not shown.
std::string StateOf(CUserMaster& pane, const char* user) {
  CMultipurposeGridListCtrl& grid = pane.GetGrid();
  for (int row = 0; row < grid.GetItemCount(); ++row) {
    if (Utf8(grid.GetItemText(row, 1)) == user) return Utf8(grid.GetItemText(row, 4));
  }
  return std::string();
}

class UserMasterEndToEndTest : public TorviAppTest {
 protected:
  explicit UserMasterEndToEndTest(User user = User::kAccountExecutive) : TorviAppTest(Device::kRegistered, user) {
    // trader01 signs on beside the terminal: the broker starts again knowing his device too.
    broker_.RegisterDevice(testsupport::kTrader);
    broker_.Start();
    UseProgramFrameHooks();
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption);
    };
    // The detail pane the user master opens, as the program makes it.
    hooks_.panes.user_master_detail = ProgramModuleHooks().panes.user_master_detail;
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
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(CUserMaster), admin::kUserMasterPaneId, admin::kUserMasterPaneId,
                                         admin::kUserMasterPaneId, 18),
              nullptr);
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(CTitleMaster), CTitleMaster::kTemplateId,
                                         CTitleMaster::kTemplateId, CTitleMaster::kTemplateId, 18),
              nullptr);
    ASSERT_NE(Frame()->CreatePaneByClass(RUNTIME_CLASS(CTeamsHierarchy), CTeamsHierarchy::kTemplateId,
                                         CTeamsHierarchy::kTemplateId, CTeamsHierarchy::kTemplateId, 18),
              nullptr);
    ASSERT_TRUE(CWorkspaceState(Frame(), Frame()->GetDockingManager()).SavePaneList());
    EndWithoutAsking();
    dialogs_.clear();
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    signed_on_ = true;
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
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetTitleList().GetItemCount() == 5; }));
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

// The broker's answer to a request of the trader's session, as "field:field ..." rows.
template <typename Record, typename Send>
std::string BrokersRows(testsupport::TradeClientForTesting& client, Record record, Send send,
                        std::initializer_list<const char*> fields) {
  testsupport::ReplyView reply;
  if (!client.WaitForReply((client.api()->*send)(&record), &reply)) return "no answer";
  std::string rows;
  for (const auto& row : reply.answer.children()) {
    std::string line;
    for (const char* field : fields) line += (line.empty() ? "" : ":") + row.Get(field);
    rows += (rows.empty() ? "" : " ") + line;
  }
  return rows;
}

std::string TeamsOf(testsupport::TradeClientForTesting& client, const char* user) {
  tagUSER_MULTITEAM_LIST request;
  std::strcpy(request.UserID, user);
  return BrokersRows(client, request, &CTorviApi::Req_user_multiteam_list, {"TeamID"});
}

// The teams hierarchy from the stored pane list, floated wide enough for its layout, once its
// users have come.
CTeamsHierarchy* ShownTeams(CMainFrame& frame) {
  auto* pane = dynamic_cast<CTeamsHierarchy*>(frame.FindPaneByID(CTeamsHierarchy::kTemplateId));
  if (pane == nullptr) return nullptr;
  if (!testsupport::PumpUntil([&] { return pane->GetUsers().count(CString(u"trader02")) != 0; })) return nullptr;
  pane->FloatPane(CRect(20, 20, 900, 640));
  win32::PumpUntilIdleForTesting();
  return pane;
}

TEST_F(UserMasterEndToEndTest, TwoUsersDraggedOntoATeamShowUnderItsNodeAfterTheReload) {
  StartWithStoredPane();
  CTeamsHierarchy* pane = ShownTeams(*Frame());
  ASSERT_NE(pane, nullptr) << "the pane from the stored pane list, with the broker's users";
  EXPECT_TRUE(pane->CanEdit());
  CColorHeadList& users = pane->GetUserList();
  std::vector<int> rows;
  for (int row = 0; row < users.GetItemCount(); ++row) {
    const std::string id = Utf8(users.GetItemText(row, 0));
    users.SetItemState(row, 0, LVIS_SELECTED);
    if (id == "ae02" || id == "trader03") rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 2u);
  for (int row : rows) users.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  HTREEITEM options = pane->GetTeamNode(CString(u"TM02"));
  ASSERT_NE(options, nullptr);
  CRect label;
  pane->GetTree().GetItemRect(options, &label, TRUE);
  CPoint over = label.CenterPoint();
  pane->GetTree().MapWindowPoints(&users, &over, 1);
  CRect cell;
  ASSERT_TRUE(users.GetCellRect(rows[0], 1, LVIR_BOUNDS, cell));
  {
    win32::testing::ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kDragDrop) return win32::ModalReply::End(IDCANCEL);
      for (const CPoint& at : {over, over + CSize(2, 0), over + CSize(3, 0)})
        win32::MouseMoveForTesting(users.m_hWnd, at);
      win32::MouseUpForTesting(users.m_hWnd, over + CSize(3, 0));
      return win32::ModalReply::Drive();
    });
    win32::MouseDownForTesting(users.m_hWnd, cell.CenterPoint());
    win32::MouseMoveForTesting(users.m_hWnd, cell.CenterPoint() + CSize(0, 12));
    win32::PumpUntilIdleForTesting();
  }
  const auto members = [&] {
    std::string texts;
    HTREEITEM node = pane->GetTeamNode(CString(u"TM02"));
    for (HTREEITEM child = node ? pane->GetTree().GetChildItem(node) : nullptr; child != nullptr;
         child = pane->GetTree().GetNextSiblingItem(child)) {
      texts += Utf8(pane->GetTree().GetItemText(child)) + " ";
    }
    return texts;
  };
  EXPECT_TRUE(testsupport::PumpUntil([&] { return members() == "trader01 ae02 trader03 "; })) << members();
  EXPECT_EQ(pane->GetTree().GetSelectedItem(), pane->GetTeamNode(CString(u"TM02"))) << "the team is selected again";
  std::unique_ptr<testsupport::TradeClientForTesting> client =
      broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
  ASSERT_TRUE(client->LogOn("A1"));
  EXPECT_EQ(TeamsOf(*client, "trader03"), "TM02");
}

// Inside a modal loop's responder, where no nested run loop runs: the queued messages and
// tasks again and again until `condition` holds, for at most half a minute.
bool PumpInModalUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 3000; ++round) {
    win32::PumpUntilIdleForTesting();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

TEST_F(UserMasterEndToEndTest, TheTeamMasterGivesAPageOfAccountsToAMember) {
  StartWithStoredPane();
  CTeamsHierarchy* pane = ShownTeams(*Frame());
  ASSERT_NE(pane, nullptr);
  CColorHeadList& teams = pane->GetTeamList();
  ClickCell(teams, 0, 2);
  int shown_accounts = -1;
  std::vector<std::string> asked;
  {
    win32::testing::ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kPopupMenu) {
        // The team's menu, then the team master's member menu: its second member, trader01.
        return win32::ModalReply::End(asked.empty() && shown_accounts < 0 ? CTeamsHierarchy::kTeamDetails
                                                                          : CTeamMaster::kFirstMemberCommand + 1);
      }
      auto* dialog = dynamic_cast<CTeamMaster*>(CWnd::FromHandlePermanent(request.window));
      if (dialog != nullptr) {
        // The team's accounts first, then those of no team: K1 alone, given to trader01.
        if (!PumpInModalUntil([&] { return dialog->GetAccountsList().GetItemCount() == 15; })) {
          return win32::ModalReply::End(IDCANCEL);
        }
        CWnd* toggle = dialog->GetDlgItem(CTeamMaster::kSwitch);
        CRect client;
        toggle->GetClientRect(&client);
        win32::ClickForTesting(toggle->GetSafeHwnd(), client.CenterPoint());
        if (!PumpInModalUntil([&] { return dialog->GetAccountsList().GetItemCount() == 1; })) {
          return win32::ModalReply::End(IDCANCEL);
        }
        shown_accounts = dialog->GetAccountsList().GetItemCount();
        CWnd* assign = dialog->GetDlgItem(CTeamMaster::kAssign);
        assign->GetClientRect(&client);
        win32::ClickForTesting(assign->GetSafeHwnd(), client.CenterPoint());
        win32::PumpUntilIdleForTesting();
        PumpInModalUntil([&] { return dialog->PendingCount() == 0 && dialog->GetAccountsList().GetItemCount() == 0; });
        return win32::ModalReply::End(IDOK);
      }
      asked.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
      return win32::ModalReply::End(IDOK);
    });
    CRect cell;
    ASSERT_TRUE(teams.GetCellRect(0, 2, LVIR_BOUNDS, cell));
    win32::ClickForTesting(teams.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(shown_accounts, 1);
  EXPECT_EQ(asked, std::vector<std::string>{"Confirm to assign all displayed clients to trader01 ?"});
  std::unique_ptr<testsupport::TradeClientForTesting> client =
      broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
  ASSERT_TRUE(client->LogOn("A1"));
  tagTEAM_ASSOCIATED_ACCOUNT_LIST request;
  std::strcpy(request.TeamID, "TM01");
  request.StartItem = 25;
  request.TotalItem = 15;
  // The team now holds 28 accounts, in the seed's order; K1, L1 and the stock options
  // account S1 are the last three.
  EXPECT_EQ(BrokersRows(*client, request, &CTorviApi::Req_team_associated_account_list, {"AccountID", "HandlingAE"}),
            "K1:trader01 L1:AE01 S1:AE01");
}

// The user master from the stored pane list, floated over the other panes as a person drags
// it out, once trader01's row has come.
CUserMaster* ShownMaster(CMainFrame& frame) {
  auto* master = dynamic_cast<CUserMaster*>(frame.FindPaneByID(admin::kUserMasterPaneId));
  if (master == nullptr) return nullptr;
  if (!testsupport::PumpUntil([&] { return StateOf(*master, "trader01") == "OFFLINE"; })) {
    return nullptr;
  }
  master->FloatPane(CRect(40, 40, 800, 500));
  win32::PumpUntilIdleForTesting();
  return master;
}

// Double-clicks the user's row; the detail pane the frame opens for it once it shows the
// user's credit limit `credit`.
CUserMasterMiles* OpenDetail(CMainFrame& frame, CUserMaster& master, const char* user, const char* credit) {
  CMultipurposeGridListCtrl& grid = master.GetGrid();
  int row = -1;
  for (int at = 0; at < grid.GetItemCount(); ++at) {
    if (Utf8(grid.GetItemText(at, 1)) == user) row = at;
  }
  if (row < 0) return nullptr;
  grid.EnsureVisible(row, FALSE);
  win32::PumpUntilIdleForTesting();
  CRect cell;
  if (!grid.GetCellRect(row, 1, LVIR_BOUNDS, cell)) return nullptr;
  win32::DoubleClickForTesting(grid.GetSafeHwnd(), POINT{cell.left + 5, cell.CenterPoint().y});
  CUserMasterMiles* detail = nullptr;
  testsupport::PumpUntil([&] {
    // Floating as the frame opens it: the docking manager finds it in its mini frame.
    detail =
        dynamic_cast<CUserMasterMiles*>(frame.GetDockingManager()->FindPaneByID(admin::kUserMasterDetailPaneId, TRUE));
    return detail != nullptr && Utf8(detail->GetLimitList().GetItemText(0, 2)) == credit;
  });
  return detail != nullptr && Utf8(detail->GetLimitList().GetItemText(0, 2)) == credit ? detail : nullptr;
}

void ClickWindow(CWnd& window) {
  CRect client;
  window.GetClientRect(&client);
  win32::ClickForTesting(window.GetSafeHwnd(), client.CenterPoint());
  testsupport::PumpWithPreTranslateForTesting();
}

// Double-clicks the limit's value, types over it and presses Enter, as a person edits it.
void EditLimit(CUserMasterMiles& detail, int row, const char16_t* text) {
  CGridNoHeadList& list = detail.GetLimitList();
  CRect cell;
  ASSERT_TRUE(list.GetCellRect(row, 2, LVIR_BOUNDS, cell));
  win32::DoubleClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  testsupport::PumpWithPreTranslateForTesting();
  win32::KeyPressForTesting(VK_END);
  for (int i = 0; i < 20; ++i) win32::KeyPressForTesting(VK_BACK);
  win32::TypeTextForTesting(text);
  win32::KeyPressForTesting(VK_RETURN);
  testsupport::PumpWithPreTranslateForTesting();
}

// The broker's USER_MASTER_LIST row of the user, as "field:field ...".
std::string BrokersUser(testsupport::BrokerForTesting& broker, const char* user,
                        std::initializer_list<const char*> fields) {
  std::unique_ptr<testsupport::TradeClientForTesting> client =
      broker.Connect(testsupport::kTrader, testsupport::kTraderPassword);
  if (!client->LogOn("A1")) return "no logon";
  tagUSER_MASTER_LIST request;
  std::strcpy(request.UserID, user);
  return BrokersRows(*client, request, &CTorviApi::Req_user_master_list, fields);
}

// What the user master holds of the user: its name, title name and credit limit.
std::string MastersUser(CUserMaster& master, const char* user) {
  const auto found = master.GetUsers().find(CString(user));
  if (found == master.GetUsers().end()) return "no user";
  return Utf8(found->second.user_name) + ":" + Utf8(found->second.title_name) + ":" + Utf8(found->second.credit_limit);
}

TEST_F(UserMasterEndToEndTest, ADoubleClickOpensTheDetailPaneWhoseRenameReachesTheBrokerAndTheList) {
  StartWithStoredPane();
  CUserMaster* master = ShownMaster(*Frame());
  ASSERT_NE(master, nullptr);
  CUserMasterMiles* detail = OpenDetail(*Frame(), *master, "trader01", "500,000.00");
  ASSERT_NE(detail, nullptr) << "the detail pane of trader01";
  // The name, edited in place.
  ClickWindow(detail->GetNameLabel());
  ASSERT_NE(detail->GetNameLabel().GetEditor(), nullptr);
  win32::TypeTextForTesting(u"Chan Siu Man");
  win32::KeyPressForTesting(VK_RETURN);
  testsupport::PumpWithPreTranslateForTesting();
  EXPECT_TRUE(testsupport::PumpUntil([&] { return MastersUser(*master, "trader01").rfind("Chan Siu Man:", 0) == 0; }))
      << MastersUser(*master, "trader01");
  EXPECT_EQ(BrokersUser(broker_, "trader01", {"UserName"}), "Chan Siu Man");
}

TEST_F(UserMasterEndToEndTest, TheDetailPanesCreditLimitAndTitleReachTheBrokerAndTheList) {
  StartWithStoredPane();
  CUserMaster* master = ShownMaster(*Frame());
  ASSERT_NE(master, nullptr);
  CUserMasterMiles* detail = OpenDetail(*Frame(), *master, "trader01", "500,000.00");
  ASSERT_NE(detail, nullptr);
  EditLimit(*detail, 0, u"1,250,000");
  // The editor reports the number with two decimals, which both panes then show.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return MastersUser(*master, "trader01") == "Chan Tai Man:Dealer:1250000.00";
  })) << MastersUser(*master, "trader01");
  EXPECT_EQ(Utf8(detail->GetLimitList().GetItemText(0, 2)), "1250000.00");
  // The title, picked from the broker's titles: the one after Dealer.
  ClickWindow(detail->GetTitleLabel());
  CComboTitle* titles = detail->GetTitleLabel().GetList();
  ASSERT_NE(titles, nullptr);
  EXPECT_EQ(titles->GetCount(), 4) << "the broker's four titles";
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_RETURN);
  testsupport::PumpWithPreTranslateForTesting();
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return MastersUser(*master, "trader01") == "Chan Tai Man:Viewer:1250000.00";
  })) << MastersUser(*master, "trader01");
  EXPECT_EQ(BrokersUser(broker_, "trader01", {"Title", "TitleName", "CreditLimit"}), "T02:Viewer:1250000");
}

TEST_F(UserMasterEndToEndTest, ARefusedUpdateRestoresTheScreenAndShowsTheBrokersText) {
  StartWithStoredPane();
  CUserMaster* master = ShownMaster(*Frame());
  ASSERT_NE(master, nullptr);
  CUserMasterMiles* detail = OpenDetail(*Frame(), *master, "trader01", "500,000.00");
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(broker_.server().RunControlLine("fail-next-answer USER_MASTER_UPDATE 8003"),
            "fail-next-answer: the next USER_MASTER_UPDATE is answered with error 8003");
  boxes_.clear();
  EditLimit(*detail, 1, u"2500");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !boxes_.empty(); })) << "the broker's refusal reaches the user";
  EXPECT_EQ(Utf8(CString(boxes_.front().c_str())), "Not allowed for this account") << "the broker's text of the error";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return Utf8(detail->GetLimitList().GetItemText(1, 2)) == "100,000.00"; }))
      << "the old cash limit is back: " << Utf8(detail->GetLimitList().GetItemText(1, 2));
  EXPECT_EQ(Utf8(master->GetUsers().at(CString(u"trader01")).cash_limit), "100,000.00");
  EXPECT_EQ(BrokersUser(broker_, "trader01", {"CashLimit"}), "100000");
  // The next change goes through again.
  EditLimit(*detail, 1, u"2500");
  EXPECT_TRUE(testsupport::PumpUntil([&] { return BrokersUser(broker_, "trader01", {"CashLimit"}) == "2500"; }))
      << BrokersUser(broker_, "trader01", {"CashLimit"});
}

// admin01's title grants right 6 but not right 3: the title master and the teams hierarchy of
// his stored pane list only list, a user master asks for nothing and hides, and the user-master
// command gives the pinned detail pane of admin01's own user, which edits nothing.
class AdministrationRightsEndToEndTest : public UserMasterEndToEndTest {
 protected:
  AdministrationRightsEndToEndTest() : UserMasterEndToEndTest(User::kAdministrator) {}
};

TEST_F(AdministrationRightsEndToEndTest, WithoutRightThreeNoPaneEditsAndTheCommandShowsTheOwnUserPinned) {
  StartWithStoredPane();
  auto* titles = dynamic_cast<CTitleMaster*>(Frame()->FindPaneByID(CTitleMaster::kTemplateId));
  ASSERT_NE(titles, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return titles->GetTitleList().GetItemCount() == 5; }))
      << "the four titles and the empty row";
  EXPECT_FALSE(titles->CanEdit());
  auto* teams = dynamic_cast<CTeamsHierarchy*>(Frame()->FindPaneByID(CTeamsHierarchy::kTemplateId));
  ASSERT_NE(teams, nullptr);
  EXPECT_FALSE(teams->CanEdit());
  // The user master, made as the stored pane list makes it, asks for nothing and hides its
  // floating frame.
  auto* master = dynamic_cast<CUserMaster*>(Frame()->CreatePaneByClass(
      RUNTIME_CLASS(CUserMaster), admin::kUserMasterPaneId, admin::kUserMasterPaneId, admin::kUserMasterPaneId, 18));
  ASSERT_NE(master, nullptr);
  master->FloatPane(CRect(40, 40, 800, 500));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(master->GetUsers().empty()) << "no user list without right 3";
  EXPECT_EQ(master->GetGrid().GetItemCount(), 0);
  ASSERT_NE(master->GetParent(), nullptr);
  EXPECT_FALSE(master->GetParent()->IsWindowVisible()) << "the floating frame hides";

  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, admin::kUserMasterPaneId, 0);
  CUserMasterMiles* detail = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    detail = dynamic_cast<CUserMasterMiles*>(
        Frame()->GetDockingManager()->FindPaneByID(admin::kUserMasterDetailPaneId, TRUE));
    return detail != nullptr && Utf8(detail->GetLimitList().GetItemText(0, 2)) == "100,000.00";
  })) << "admin01's own detail pane, loaded from the broker";
  EXPECT_TRUE(detail->IsPinned());
  EXPECT_FALSE(detail->HasRights());
  ClickWindow(detail->GetNameLabel());
  EXPECT_EQ(detail->GetNameLabel().GetEditor(), nullptr) << "the name does not edit";
  ClickWindow(detail->GetTitleLabel());
  EXPECT_EQ(detail->GetTitleLabel().GetList(), nullptr) << "nor does the title";
  EXPECT_EQ(detail->GetLimitList().m_bCellEdit, 0) << "nor do the limits";
  EXPECT_EQ(BrokersUser(broker_, "admin01", {"UserName", "Title"}), "Ho Ka Yan:T04");
}

// The program's hooks name the stored panes' classes, so the program links them and the
// stored pane list finds them by name.
TEST(AdministrationPaneClassesTest, TheProgramsHooksNameTheStoredPanesClasses) {
  const TorviPaneClasses panes = ProgramModuleHooks().panes;
  EXPECT_EQ(panes.title_master.runtime_class, RUNTIME_CLASS(CTitleMaster));
  EXPECT_EQ(panes.teams_hierarchy.runtime_class, RUNTIME_CLASS(CTeamsHierarchy));
  EXPECT_EQ(panes.user_master.runtime_class, RUNTIME_CLASS(CUserMaster));
  EXPECT_EQ(CRuntimeClass::FromName("CTitleMaster"), RUNTIME_CLASS(CTitleMaster));
  EXPECT_EQ(CRuntimeClass::FromName("CTeamsHierarchy"), RUNTIME_CLASS(CTeamsHierarchy));
}

}  // namespace
}  // namespace torvi_test
