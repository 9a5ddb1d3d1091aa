// The teams hierarchy pane as an administrator meets it: the teams in the list and the tree
// with their leaders and members, the user directory in pages of a hundred behind "ALL",
// the allocation switch, the heading filters, a new team typed into the empty row, a deletion
// and a rename with their answers, a leader chosen among the members, users dragged onto a
// team, a member removed from its menu, the pane without the rights to edit, and pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "admin/filter_dlg.h"
#include "admin/teams_hierarchy.h"
#include "base/virtual_time_for_testing.h"
#include "mfc/controls.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/rights_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "win32/modal_responder.h"
#include "win32/treeview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Handle = CTeamsHierarchy::Handle;

// One row of the team list. An empty leader means that the team has none.
struct Team {
  const char* id;
  const char* name;
  const char* leader;
  const char* description;
};

// One pairing of a user with a team, so a user in two teams takes two rows. The strings are owned
// because Staff formats its IDs in a buffer that is gone after each turn of its loop.
struct Member {
  std::string user;
  std::string title;
  std::string team;
};

// The items keep the order of `teams`, and that order is what the list and the tree are expected
// to show. An empty vector gives a reply with a TotalItem of 0.
tagTEAM_LIST_RSP* Teams(const std::vector<Team>& teams) {
  auto* reply = new tagTEAM_LIST_RSP;
  reply->TotalItem = static_cast<int>(teams.size());
  reply->Items = new tagTEAM_LIST_RSP::_ItemDataStream[teams.size()];
  for (std::size_t i = 0; i < teams.size(); ++i) {
    std::strcpy(reply->Items[i].TeamID, teams[i].id);
    std::strcpy(reply->Items[i].Name, teams[i].name);
    std::strcpy(reply->Items[i].Leader, teams[i].leader);
    std::strcpy(reply->Items[i].Description, teams[i].description);
  }
  return reply;
}

tagUSER_MULTITEAM_LIST_RSP* Users(const std::vector<Member>& rows) {
  auto* reply = new tagUSER_MULTITEAM_LIST_RSP;
  reply->TotalItem = static_cast<int>(rows.size());
  reply->Items = new tagUSER_MULTITEAM_LIST_RSP::_ItemDataStream[rows.size()];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::strcpy(reply->Items[i].UserID, rows[i].user.c_str());
    // The name is made from the ID, "Name trader01" for trader01, so a filter on the name column
    // can be tested with part of an ID.
    std::strcpy(reply->Items[i].UserName, ("Name " + rows[i].user).c_str());
    std::strcpy(reply->Items[i].TitleName, rows[i].title.c_str());
    std::strcpy(reply->Items[i].TeamID, rows[i].team.c_str());
  }
  return reply;
}

// "U001" to "U<count>", in no team.
std::vector<Member> Staff(int count) {
  std::vector<Member> rows;
  for (int i = 1; i <= count; ++i) {
    char id[16];
    // Padding to three digits makes the order by text the same as the order by number, so page
    // three of 250 users starts at U201. It also makes "U14" match exactly U140 to U149 among 150
    // users.
    std::snprintf(id, sizeof(id), "U%03d", i);
    rows.push_back({id, i % 2 == 0 ? "Dealer" : "Clerk", ""});
  }
  return rows;
}

// Builds a reply that carries no more than a result code. The tests here pass 1 for success;
// replies with further fields, such as a new TeamID, are completed by the caller.
template <typename Reply>
Reply* Result(int result) {
  auto* reply = new Reply;
  reply->Result = result;
  return reply;
}

// TM01 has a leader and a description, TM02 neither, TM03 a description alone. The tests name list
// rows by this order: row 1 is TM02, and row 3 is the empty row after the teams.
const std::vector<Team> kTeams = {
    {"TM01", "Dealers", "ae01", "Desk"}, {"TM02", "Options", "", ""}, {"TM03", "Futures", "", "F"}};
// Each row serves a case: ae01 leads TM01, ae02 has no team, trader01 is in two teams, and
// trader02 belongs to TM09, which kTeams does not hold. With "ALL" as row 0, the user list shows
// ae01 at 1, ae02 at 2, trader01 at 3 and trader02 at 4.
const std::vector<Member> kMembers = {{"ae01", "Manager", "TM01"},
                                      {"ae02", "Dealer", ""},
                                      {"trader01", "Dealer", "TM01"},
                                      {"trader01", "Dealer", "TM02"},
                                      {"trader02", "Clerk", "TM09"}};

// The pane lives as a child of frame_. Its requests are caught in sent_ and its two dialogs are
// replaced by the fields chosen_ and new_name_, so a test drives it by mouse and keyboard and
// plays the server through Deliver.
class TeamsHierarchyTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // Editing needs both rights. A test of the restricted pane grants fewer before it opens the
    // pane.
    testsupport::GrantRights({3, 6});
  }
  void TearDown() override {
    // A test may fail before the pane or its window exists, so both are checked.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    // Takes the rights back, so that they do not carry over into a later test.
    testsupport::GrantRights({});
    MonitoringPaneTest::TearDown();
  }

  void Open() {
    pane_ = new CTeamsHierarchy;
    // Set before Create, because the request for the team list has gone out by the time Open
    // returns.
    pane_->SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    // The first function takes the place of the leader chooser and notes the team it was asked
    // for; the second takes the place of the name dialog. An empty chosen_ or new_name_ acts as a
    // cancel. Both fields are read when the dialog would open, so a test may set them after Open.
    pane_->SetDialogsForTesting(
        [this](const CString& team, const TeamUserDirectory&, CString& chosen) {
          chooser_team_ = Utf8(team);
          chosen = CString(chosen_.c_str());
          return !chosen_.empty();
        },
        [this](CString& name) {
          name = CString(new_name_.c_str());
          return !new_name_.empty();
        });
    ASSERT_TRUE(pane_->Create(u"Teams Hierarchy", frame_, WS_CHILD | WS_VISIBLE, CTeamsHierarchy::kTemplateId));
    // A fixed size gives the lists and the tree room for the cells and nodes that the tests click.
    pane_->SetWindowPos(nullptr, 0, 0, 800, 520, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  // Answers the team list and then the users' teams.
  void Answer(const std::vector<Team>& teams, const std::vector<Member>& users) {
    ASSERT_FALSE(sent_.empty());
    ASSERT_NE(dynamic_cast<CAPI_team_list_field*>(sent_.back().get()), nullptr);
    // The handle is copied and taken off sent_ before the answer is delivered, because the answer
    // makes the pane add its next request to the same vector. Requests recorded earlier keep their
    // places.
    Handle teams_request = sent_.back();
    sent_.pop_back();
    Deliver(teams_request, Teams(teams));
    ASSERT_FALSE(sent_.empty());
    // The users are asked for once the teams have been answered, so this request cannot be
    // expected any sooner.
    ASSERT_NE(dynamic_cast<CAPI_user_multiteam_list_filed*>(sent_.back().get()), nullptr);
    Handle users_request = sent_.back();
    sent_.pop_back();
    Deliver(users_request, Users(users));
  }
  void OpenWith(const std::vector<Team>& teams, const std::vector<Member>& users) {
    Open();
    Answer(teams, users);
    // Drops what loading left behind, so that a test's own first request is at index 0.
    sent_.clear();
  }
  void ClickCell(CGridListCtrlEx& list, int row, int column, bool right = false) {
    // Scrolls the row into view first, since a click at the place of a hidden row would miss it.
    list.EnsureVisible(row, FALSE);
    win32::PumpUntilIdleForTesting();
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell)) << row << "," << column;
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint(),
                           right ? win32::MouseButtonForTesting::kRight : win32::MouseButtonForTesting::kLeft);
    win32::PumpUntilIdleForTesting();
  }
  // Edits as a person would: a double click opens the cell's editor, the old text is deleted, the
  // new one typed and Return ends the edit. The row must already be in view, as nothing scrolls
  // here.
  void EditCell(int row, int column, const char16_t* text) {
    CColorHeadList& list = pane_->GetTeamList();
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    // From the end of the text, sixty backspaces remove an old value of up to sixty characters;
    // further ones find nothing to delete.
    PressKey(VK_END);
    for (int i = 0; i < 60; ++i) PressKey(VK_BACK);
    TypeText(text);
    PressKey(VK_RETURN);
  }
  // The item's rectangle is in the header control's coordinates, so the click goes to the header
  // and not to the list.
  void ClickHeading(CColorHeadList& list, int column) {
    CRect heading;
    list.GetHeaderCtrl()->GetItemRect(column, &heading);
    win32::ClickForTesting(list.GetHeaderCtrl()->GetSafeHwnd(), heading.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // Typed into the open filter pop-up, which answers when the person clicks elsewhere.
  void FilterText(const char16_t* text) {
    CWnd* edit = pane_->GetFilterDlg()->GetDlgItem(CFilterDlg::kEdit);
    edit->SetFocus();
    // Selects the old filter text so that the first key replaces it. For an empty filter there is
    // nothing to type, and the backspace deletes the selection instead.
    edit->SendMessage(EM_SETSEL, 0, -1);
    if (*text == u'\0')
      PressKey(VK_BACK);
    else
      TypeText(text);
    LeaveFilter();
  }
  // Clicks those titles' boxes in the open title check list, then clicks elsewhere.
  void ClickTitles(const std::set<std::string>& titles) {
    // A click flips a box, so the result depends on its state before: naming a ticked title
    // unticks it, and naming it again later ticks it. Boxes of titles outside the set are left as
    // they are.
    for (const auto& check : pane_->GetFilterDlg()->GetChecks()) {
      CString value;
      check->GetWindowText(value);
      if (titles.count(Utf8(value)) == 0) continue;
      CRect client;
      check->GetClientRect(&client);
      win32::ClickForTesting(check->GetSafeHwnd(), client.CenterPoint());
      win32::PumpUntilIdleForTesting();
    }
    LeaveFilter();
  }
  void LeaveFilter() {
    // Activating the frame takes the activation from the pop-up, which counts as clicking
    // elsewhere. The virtual clock then moves on 600 ms, so delayed work within that time is done
    // without a real wait.
    frame_->SetActiveWindow();
    win32::PumpUntilIdleForTesting();
    time_.Advance(base::TimeDelta::FromMilliseconds(600));
  }
  // TRUE asks for the rectangle of the label's text, not of the whole line. The node must be
  // visible to have one, so tests expand a team before they point at one of its members.
  CPoint NodePoint(HTREEITEM node) {
    CRect label;
    pane_->GetTree().GetItemRect(node, &label, TRUE);
    return label.CenterPoint();
  }
  // Drags the selected user rows from `row`'s cell onto `node` of the tree, as the mouse does.
  // Any other modal request on the way (a confirmation) is answered by `other`.
  void DragOnto(int row, HTREEITEM node, win32::testing::ModalResponder other = nullptr) {
    CColorHeadList& users = pane_->GetUserList();
    CRect cell;
    ASSERT_TRUE(users.GetCellRect(row, 1, LVIR_BOUNDS, cell));
    // The point starts in the tree's coordinates but the mouse messages go to the user list, where
    // the drag began, so it is mapped to the list's coordinates.
    CPoint over = NodePoint(node);
    pane_->GetTree().MapWindowPoints(&users, &over, 1);
    {
      ScopedModalResponder respond([&](const win32::ModalRequest& request) {
        if (request.kind != win32::ModalKind::kDragDrop) return other ? other(request) : ModalReply::End(IDOK);
        // Three slightly different points give the drag several real moves over the node before
        // the button is released at the last one.
        for (const CPoint& at : {over, over + CSize(2, 0), over + CSize(3, 0)})
          win32::MouseMoveForTesting(users.m_hWnd, at);
        win32::MouseUpForTesting(users.m_hWnd, over + CSize(3, 0));
        // Lets the drag loop handle the moves and the release itself, so the drop comes from the
        // input and not from a forced result.
        return ModalReply::Drive();
      });
      // The button goes down on the cell and the pointer moves 12 pixels down, far enough to count
      // as a drag. The responder has to be in place by then, since the drag runs its own modal
      // loop.
      win32::MouseDownForTesting(users.m_hWnd, cell.CenterPoint());
      win32::MouseMoveForTesting(users.m_hWnd, cell.CenterPoint() + CSize(0, 12));
      win32::PumpUntilIdleForTesting();
    }
    win32::PumpUntilIdleForTesting();
  }
  void SelectUsers(const std::vector<int>& rows) {
    CColorHeadList& users = pane_->GetUserList();
    // Clears the old selection first, so that exactly the given rows are selected. Row 0 is "ALL".
    for (int row = 0; row < users.GetItemCount(); ++row) users.SetItemState(row, 0, LVIS_SELECTED);
    for (int row : rows) users.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  }
  std::vector<std::string> Column(CGridListCtrlEx& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(Utf8(list.GetItemText(row, column)));
    return texts;
  }
  // Gives the direct children from top to bottom as "text/image". In these tests image 1 marks the
  // leader and 2 another member, so "ae01/1" is ae01 as leader.
  std::vector<std::string> Children(HTREEITEM node) {
    std::vector<std::string> texts;
    CTreeCtrl& tree = pane_->GetTree();
    for (HTREEITEM child = tree.GetChildItem(node); child != nullptr; child = tree.GetNextSiblingItem(child)) {
      int image = -1;
      int selected = -1;
      tree.GetItemImage(child, image, selected);
      texts.push_back(Utf8(tree.GetItemText(child)) + "/" + std::to_string(image));
    }
    return texts;
  }
  // The same form for the top level, where a team has image 0: "Dealers/0".
  std::vector<std::string> Roots() {
    std::vector<std::string> texts;
    CTreeCtrl& tree = pane_->GetTree();
    for (HTREEITEM node = tree.GetRootItem(); node != nullptr; node = tree.GetNextSiblingItem(node)) {
      int image = -1;
      int selected = -1;
      tree.GetItemImage(node, image, selected);
      texts.push_back(Utf8(tree.GetItemText(node)) + "/" + std::to_string(image));
    }
    return texts;
  }
  int PageCount() { return pane_->GetPages()->GetCount(); }
  // Gives nullptr for an index past the end and for a request of another type alike.
  template <typename T>
  T* Sent(std::size_t index) {
    if (index >= sent_.size()) return nullptr;
    return dynamic_cast<T*>(sent_[index].get());
  }
  CTeamsHierarchy* pane_ = nullptr;
  // Replaces the wait for delayed work; LeaveFilter moves it on.
  base::VirtualTimeForTesting time_;
  std::vector<Handle> sent_;
  std::string chosen_;
  // The team the leader chooser was last opened for.
  std::string chooser_team_;
  std::string new_name_;
};

TEST_F(TeamsHierarchyTest, TeamsShowInTheListAndTheTreeWithTheirLeadersFirst) {
  OpenWith(kTeams, kMembers);
  CColorHeadList& teams = pane_->GetTeamList();
  // The last, empty entry is the row in which a new team is typed.
  EXPECT_EQ(Column(teams, 0), (std::vector<std::string>{"TM01", "TM02", "TM03", ""}));
  EXPECT_EQ(Column(teams, 2), (std::vector<std::string>{"Dealers", "Options", "Futures", ""}));
  EXPECT_EQ(Column(teams, 3), (std::vector<std::string>{"ae01", "", "", ""}));
  EXPECT_EQ(Roots(), (std::vector<std::string>{"Dealers/0", "Options/0", "Futures/0"}));
  // The leader comes first with an image of his own. trader01 also stands under TM02, although the
  // user list shows him once.
  EXPECT_EQ(Children(pane_->GetTeamNode(CString(u"TM01"))), (std::vector<std::string>{"ae01/1", "trader01/2"}));
  EXPECT_EQ(Children(pane_->GetTeamNode(CString(u"TM02"))), (std::vector<std::string>{"trader01/2"}));
  // trader01 is listed once; trader02's only team is unknown, so he counts as unallocated.
  EXPECT_EQ(Column(pane_->GetUserList(), 0), (std::vector<std::string>{"ALL", "ae01", "ae02", "trader01", "trader02"}));
  EXPECT_FALSE(pane_->GetUsers().at(CString(u"trader02")).IsAllocated());
  EXPECT_EQ(PageCount(), 1);
  // An empty team list leaves the empty row and no tree.
  pane_->SendMessage(3126, 0, 0);
  // Message 3126 has made the pane ask for its team list again, and that is the request answered
  // here.
  Answer({}, {});
  EXPECT_EQ(Column(teams, 0), std::vector<std::string>{""});
  EXPECT_TRUE(Roots().empty());
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  EXPECT_EQ(visitors, std::vector<void*>{pane_});
}

TEST_F(TeamsHierarchyTest, TheDirectoryIsPagedByAHundredBehindTheAllRow) {
  // 100 users just fill one page; 250 make pages of 100, 100 and 50. The first page has 101 rows
  // either way, because "ALL" comes on top of the hundred.
  for (int count : {100, 250}) {
    SCOPED_TRACE(count);
    // The previous pane's window is destroyed before Open puts a new pane in pane_.
    if (pane_ != nullptr) pane_->DestroyWindow();
    sent_.clear();
    OpenWith(kTeams, Staff(count));
    EXPECT_EQ(PageCount(), count == 100 ? 1 : 3);
    EXPECT_EQ(pane_->GetUserList().GetItemCount(), 101);
  }
  CComboBox* pages = pane_->GetPages();
  EXPECT_EQ(Utf8([&] {
              CString text;
              pages->GetLBText(2, text);
              return text;
            }()),
            "PAGE 3");
  // Setting the selection does not notify the pane, so the change message is sent by hand.
  pages->SetCurSel(2);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(CTeamsHierarchy::kPages, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(pages->m_hWnd));
  const std::vector<std::string> shown = Column(pane_->GetUserList(), 0);
  // The fifty users left for page three, and "ALL".
  ASSERT_EQ(shown.size(), 51u);
  EXPECT_EQ(shown.front(), "ALL");
  EXPECT_EQ(shown[1], "U201");
  EXPECT_EQ(shown.back(), "U250");
}

TEST_F(TeamsHierarchyTest, TheSwitchShowsTheAllocatedUsersAndBack) {
  OpenWith(kTeams, kMembers);
  CWnd* button = pane_->GetDlgItem(CTeamsHierarchy::kSwitch);
  CRect client;
  button->GetClientRect(&client);
  win32::ClickForTesting(button->GetSafeHwnd(), client.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // The pane opens with all users, whatever their teams. The first click narrows the list to the
  // allocated ones, and the button then offers the opposite view.
  EXPECT_TRUE(pane_->IsAllocatedView());
  EXPECT_EQ(Column(pane_->GetUserList(), 0), (std::vector<std::string>{"ALL", "ae01", "trader01"}));
  EXPECT_EQ(Utf8([&] {
              CString text;
              button->GetWindowText(text);
              return text;
            }()),
            "SHOW UNALLOCATED");
  win32::ClickForTesting(button->GetSafeHwnd(), client.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // The second click does not return to the full list: it shows those in no known team, ae02 and
  // also trader02, whose TM09 is not in the list.
  EXPECT_EQ(Column(pane_->GetUserList(), 0), (std::vector<std::string>{"ALL", "ae02", "trader02"}));
  EXPECT_EQ(Utf8([&] {
              CString text;
              button->GetWindowText(text);
              return text;
            }()),
            "SHOW ALLOCATED");
}

TEST_F(TeamsHierarchyTest, HeadingsFilterBothListsWithoutReorderingTheTeams) {
  OpenWith(kTeams, kMembers);
  CColorHeadList& teams = pane_->GetTeamList();
  ClickHeading(teams, 2);
  ASSERT_NE(pane_->GetFilterDlg(), nullptr) << "the heading opened the pop-up";
  EXPECT_EQ(Column(teams, 0), (std::vector<std::string>{"TM01", "TM02", "TM03", ""})) << "no sort";
  // "TION" is found inside "Options" and in no other name. The empty row stays whatever the
  // filter, so a team can still be added.
  FilterText(u"TION");
  EXPECT_EQ(Column(teams, 0), (std::vector<std::string>{"TM02", ""})) << "any case";
  FilterText(u"");
  EXPECT_EQ(Column(teams, 0), (std::vector<std::string>{"TM01", "TM02", "TM03", ""}));
  // The user list by name, then the title check list with every title unticked.
  CColorHeadList& users = pane_->GetUserList();
  ClickHeading(users, 2);
  FilterText(u"TRADER");
  // Matches the names "Name trader01" and "Name trader02" in column 2; "ALL" stays through the
  // filter as well.
  EXPECT_EQ(Column(users, 0), (std::vector<std::string>{"ALL", "trader01", "trader02"}));
  ClickHeading(users, 3);
  // The boxes start ticked, so one click on each of the three titles unticks them all and no user
  // is left.
  ClickTitles({"Manager", "Dealer", "Clerk"});
  EXPECT_EQ(Column(users, 0), std::vector<std::string>{"ALL"});
  ClickHeading(users, 3);
  ClickTitles({"Dealer"});
  // The boxes kept their state, so one click ticks Dealer alone. ae02 is back although the name
  // filter last read "TRADER": the filter by title has replaced the one by name.
  EXPECT_EQ(Column(users, 0), (std::vector<std::string>{"ALL", "ae02", "trader01"})) << "the Dealers ticked again";
  // DESCRIPTION's heading opens nothing new and only clears the column.
  ClickHeading(teams, 4);
  EXPECT_EQ(Column(teams, 0), (std::vector<std::string>{"TM01", "TM02", "TM03", ""}));
}

TEST_F(TeamsHierarchyTest, ANewTeamTypedIntoTheEmptyRowIsAddedWithoutAReload) {
  OpenWith(kTeams, kMembers);
  CColorHeadList& teams = pane_->GetTeamList();
  // Column 1 acts on its row: on the empty row it adds the team typed there, on a team's row it
  // deletes that team.
  ClickCell(teams, 3, 1);
  EXPECT_TRUE(sent_.empty()) << "an empty name sends nothing";
  EditCell(3, 2, u"Bonds");
  EditCell(3, 4, u"Fixed income");
  EXPECT_TRUE(sent_.empty()) << "the empty row is only edited";
  // The click sends the name and the description together in one request.
  ClickCell(teams, 3, 1);
  auto* insert = Sent<CAPI_team_list_insert_field>(0);
  ASSERT_NE(insert, nullptr);
  EXPECT_STREQ(insert->GetData().Name, "Bonds");
  EXPECT_STREQ(insert->GetData().Desc, "Fixed income");
  // Refused: the row keeps what was typed.
  EXPECT_EQ(Refuse(sent_[0], 8102), 8102);
  EXPECT_EQ(Utf8(teams.GetItemText(3, 2)), "Bonds");
  ClickCell(teams, 3, 1);
  ASSERT_EQ(sent_.size(), 2u);
  // The new team's ID comes from the server's reply; the name and description come from what was
  // typed in the row.
  auto* added = Result<tagTEAM_LIST_INSERT_RSP>(1);
  std::strcpy(added->TeamID, "TM04");
  Deliver(sent_[1], added);
  // The added team takes the place of the edited row, and a fresh empty row follows it.
  EXPECT_EQ(Column(teams, 0), (std::vector<std::string>{"TM01", "TM02", "TM03", "TM04", ""}));
  EXPECT_EQ(Column(teams, 4), (std::vector<std::string>{"Desk", "", "F", "Fixed income", ""}));
  EXPECT_EQ(Roots().back(), "Bonds/0");
  EXPECT_EQ(sent_.size(), 2u) << "no reload";
  EXPECT_EQ(pane_->PendingCount(), 0u);
}

TEST_F(TeamsHierarchyTest, ADeletionAsksFirstAndReloadsOnSuccess) {
  OpenWith(kTeams, kMembers);
  std::vector<std::string> asked;
  {
    ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      asked.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
      // Cancelled the first time, so the deletion must not be sent.
      return ModalReply::End(IDCANCEL);
    });
    ClickCell(pane_->GetTeamList(), 1, 1);
  }
  EXPECT_EQ(asked, std::vector<std::string>{"Are you sure to delete this item ?"});
  EXPECT_TRUE(sent_.empty());
  {
    ScopedModalResponder respond([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
    ClickCell(pane_->GetTeamList(), 1, 1);
  }
  auto* remove = Sent<CAPI_team_list_delete_field>(0);
  ASSERT_NE(remove, nullptr);
  EXPECT_STREQ(remove->GetData().TeamID, "TM02");
  Deliver(sent_[0], Result<tagTEAM_LIST_DELETE_RSP>(1));
  // The second request is the reload of the team list, which Answer needs to find last in sent_.
  ASSERT_EQ(sent_.size(), 2u);
  // The members still name TM02 for trader01. That team is now unknown, and the list shows just
  // the two teams that remain.
  Answer({kTeams[0], kTeams[2]}, kMembers);
  EXPECT_EQ(Column(pane_->GetTeamList(), 0), (std::vector<std::string>{"TM01", "TM03", ""}));
}

TEST_F(TeamsHierarchyTest, ARenameReloadsOnSuccessAndShowsTheOldNameOnFailure) {
  OpenWith(kTeams, kMembers);
  CColorHeadList& teams = pane_->GetTeamList();
  EditCell(1, 2, u"Equity options");
  auto* update = Sent<CAPI_team_list_update_field>(0);
  ASSERT_NE(update, nullptr);
  EXPECT_STREQ(update->GetData().TeamID, "TM02");
  EXPECT_STREQ(update->GetData().Name, "Equity options");
  // The flag tells which field changed: 2 for the name, 4 for the description and, in the test of
  // the leader, 1.
  EXPECT_EQ(update->GetData().UpdateFlag, 2);
  EXPECT_EQ(Refuse(sent_[0], 8102), 8102);
  // The refused text was already in the cell, so the pane has to put the old name back.
  EXPECT_EQ(Utf8(teams.GetItemText(1, 2)), "Options");
  EditCell(1, 4, u"Calls and puts");
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(Sent<CAPI_team_list_update_field>(1)->GetData().UpdateFlag, 4);
  // An update reply left as constructed counts as a success here.
  Deliver(sent_[1], new tagTEAM_LIST_UPDATE_RSP);
  EXPECT_EQ(sent_.size(), 2u) << "a description needs no reload";
  EditCell(1, 2, u"Equity options");
  ASSERT_EQ(sent_.size(), 3u);
  Deliver(sent_[2], new tagTEAM_LIST_UPDATE_RSP);
  ASSERT_EQ(sent_.size(), 4u);
  EXPECT_NE(Sent<CAPI_team_list_field>(3), nullptr) << "a rename reloads everything";
  EXPECT_EQ(pane_->PendingCount(), 0u);
}

TEST_F(TeamsHierarchyTest, ALeaderIsChosenAmongTheMembersAndTheSameLeaderSendsNothing) {
  OpenWith(kTeams, kMembers);
  CColorHeadList& teams = pane_->GetTeamList();
  chosen_ = "ae01";
  CRect cell;
  ASSERT_TRUE(teams.GetCellRect(0, 3, LVIR_BOUNDS, cell));
  win32::DoubleClickForTesting(teams.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // The chooser was opened for the team of the clicked row, and choosing the present leader again
  // is no change to send.
  EXPECT_EQ(chooser_team_, "TM01");
  EXPECT_TRUE(sent_.empty()) << "the same leader";
  chosen_ = "trader01";
  win32::DoubleClickForTesting(teams.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  auto* update = Sent<CAPI_team_list_update_field>(0);
  ASSERT_NE(update, nullptr);
  EXPECT_STREQ(update->GetData().Leader, "trader01");
  EXPECT_EQ(update->GetData().UpdateFlag, 1);
  Deliver(sent_[0], new tagTEAM_LIST_UPDATE_RSP);
  EXPECT_EQ(Utf8(teams.GetItemText(0, 3)), "trader01");
  // The change is applied in place without a reload: trader01 moves to the top with the leader's
  // image, and ae01 becomes an ordinary member.
  EXPECT_EQ(Children(pane_->GetTeamNode(CString(u"TM01"))), (std::vector<std::string>{"trader01/1", "ae01/2"}));
}

TEST_F(TeamsHierarchyTest, UsersDraggedOntoATeamJoinIt) {
  OpenWith(kTeams, kMembers);
  // One user onto the Options node.
  SelectUsers({2});
  DragOnto(2, pane_->GetTeamNode(CString(u"TM02")));
  // One dragged user goes out in the single insert request; two or more use the request for
  // several members.
  auto* insert = Sent<CAPI_team_members_insert_Field>(0);
  ASSERT_NE(insert, nullptr) << sent_.size();
  EXPECT_STREQ(insert->GetData().TeamID, "TM02");
  EXPECT_STREQ(insert->GetData().UserID, "ae02");
  EXPECT_EQ(insert->GetData().AuthorizeType, 2);
  Deliver(sent_[0], Result<tagTEAM_MEMBERS_INSERT_RSP>(1));
  // The new member is added after those already there, and the next line checks that the user
  // directory learned of it too.
  EXPECT_EQ(Children(pane_->GetTeamNode(CString(u"TM02"))), (std::vector<std::string>{"trader01/2", "ae02/2"}));
  EXPECT_TRUE(pane_->GetUsers().at(CString(u"ae02")).BelongsTo(CString(u"TM02")));
  // Two users onto a member node go to that member's team.
  CTreeCtrl& tree = pane_->GetTree();
  // The drop goes onto a member's node, which has a place on the screen once its team is expanded.
  tree.Expand(pane_->GetTeamNode(CString(u"TM01")), TVE_EXPAND);
  win32::PumpUntilIdleForTesting();
  // Rows 2 and 4 are ae02 and trader02. The drag starts on row 2, one of the selected rows.
  SelectUsers({2, 4});
  DragOnto(2, tree.GetChildItem(pane_->GetTeamNode(CString(u"TM01"))));
  auto* multi = Sent<CAPI_team_multimembers_insert_field>(1);
  ASSERT_NE(multi, nullptr);
  EXPECT_STREQ(multi->GetData().TeamID, "TM01");
  ASSERT_EQ(multi->GetData().UserCount, 2);
  EXPECT_STREQ(multi->GetData().UserList[0].UserID, "ae02");
  EXPECT_STREQ(multi->GetData().UserList[1].UserID, "trader02");
  auto* added = new tagTEAM_MULTIMEMBERS_INSERT_RSP;
  // One successful item is enough for the pane to reload, though two users were sent.
  added->TotalItem = 1;
  added->Items = new tagTEAM_MULTIMEMBERS_INSERT_RSP::_ItemDataStream[1];
  added->Items[0].Result = 1;
  Deliver(sent_[1], added);
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_NE(Sent<CAPI_team_list_field>(2), nullptr) << "the multi-insert reloads";
}

TEST_F(TeamsHierarchyTest, AllDroppedWithAFilterOnAddsTheWholeDirectoryAfterAsking) {
  OpenWith(kTeams, Staff(150));
  ClickHeading(pane_->GetUserList(), 1);
  FilterText(u"U14");
  // U140 to U149 are ten users, and "ALL" makes eleven rows.
  ASSERT_EQ(pane_->GetUserList().GetItemCount(), 11);
  // "ALL" is selected with one user row beside it; "ALL" decides what is added.
  SelectUsers({0, 3});
  std::vector<std::string> questions;
  DragOnto(0, pane_->GetTeamNode(CString(u"TM03")), [&](const win32::ModalRequest& request) {
    questions.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
    return ModalReply::End(IDOK);
  });
  EXPECT_EQ(questions, std::vector<std::string>{"Add 'ALL' users to team 'Futures' ?"});
  auto* multi = Sent<CAPI_team_multimembers_insert_field>(0);
  ASSERT_NE(multi, nullptr);
  // All 150 users go, including the 140 that the filter hides and those of the second page. The
  // "ALL" row itself is not counted as a user.
  EXPECT_EQ(multi->GetData().UserCount, 150);
}

TEST_F(TeamsHierarchyTest, RemovingTheLeaderEmptiesHisCellAndAReplyAfterAReloadFindsItsMember) {
  OpenWith(kTeams, kMembers);
  CTreeCtrl& tree = pane_->GetTree();
  HTREEITEM team = pane_->GetTeamNode(CString(u"TM01"));
  tree.Expand(team, TVE_EXPAND);
  win32::PumpUntilIdleForTesting();
  // The leader is the first child of his team.
  HTREEITEM leader = tree.GetChildItem(team);
  std::vector<std::string> asked;
  {
    ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      // The menu is answered with the delete command, and the confirmation that follows with OK.
      if (request.kind == win32::ModalKind::kPopupMenu) return ModalReply::End(CTeamsHierarchy::kDeleteMember);
      asked.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
      return ModalReply::End(IDOK);
    });
    win32::ClickForTesting(tree.GetSafeHwnd(), NodePoint(leader), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(asked, std::vector<std::string>{"Are you sure to remove ae01 from Dealers ?"});
  auto* remove = Sent<CAPI_team_members_delete_Field>(0);
  ASSERT_NE(remove, nullptr);
  EXPECT_STREQ(remove->GetData().TeamID, "TM01");
  EXPECT_STREQ(remove->GetData().UserID, "ae01");
  // The hierarchy reloads before the answer: the reply finds the member by its IDs.
  Handle removal = sent_[0];
  sent_.clear();
  pane_->SendMessage(3126, 0, 0);
  // This answer still names ae01 as leader and member of TM01, so the late reply has to change
  // freshly loaded data. The tree has been filled again too, which is why the node is looked up by
  // team ID below and the earlier items are not used.
  Answer(kTeams, kMembers);
  Deliver(removal, Result<tagTEAM_MEMBERS_DELETE_RSP>(1));
  EXPECT_EQ(Utf8(pane_->GetTeamList().GetItemText(0, 3)), "");
  EXPECT_EQ(Children(pane_->GetTeamNode(CString(u"TM01"))), std::vector<std::string>{"trader01/2"});
  // TM01 was his one team, so removing him leaves him unallocated.
  EXPECT_FALSE(pane_->GetUsers().at(CString(u"ae01")).IsAllocated());
  EXPECT_EQ(pane_->PendingCount(), 0u);
}

TEST_F(TeamsHierarchyTest, ADuplicateTakesTheNameAndTheMembers) {
  OpenWith(kTeams, kMembers);
  new_name_ = "Dealers 2";
  // The left click selects the row before the right click opens its menu on the same cell.
  ClickCell(pane_->GetTeamList(), 0, 2);
  {
    ScopedModalResponder respond(
        [](const win32::ModalRequest&) { return ModalReply::End(CTeamsHierarchy::kDuplicate); });
    ClickCell(pane_->GetTeamList(), 0, 2, true);
  }
  auto* insert = Sent<CAPI_team_list_insert_field>(0);
  ASSERT_NE(insert, nullptr);
  EXPECT_STREQ(insert->GetData().Name, "Dealers 2");
  auto* added = Result<tagTEAM_LIST_INSERT_RSP>(1);
  std::strcpy(added->TeamID, "TM04");
  // The copy takes two steps: the members can be sent after this answer, because they need the new
  // team's ID, TM04.
  Deliver(sent_[0], added);
  EXPECT_EQ(Roots().back(), "Dealers 2/0");
  auto* multi = Sent<CAPI_team_multimembers_insert_field>(1);
  ASSERT_NE(multi, nullptr);
  EXPECT_STREQ(multi->GetData().TeamID, "TM04");
  // The members of TM01 are ae01 and trader01; its leader is copied as one of them.
  ASSERT_EQ(multi->GetData().UserCount, 2);
  EXPECT_STREQ(multi->GetData().UserList[0].UserID, "ae01");
}

TEST_F(TeamsHierarchyTest, SelectingATeamRowSelectsItsNodeAndBack) {
  OpenWith(kTeams, kMembers);
  ClickCell(pane_->GetTeamList(), 2, 2);
  EXPECT_EQ(pane_->GetTree().GetSelectedItem(), pane_->GetTeamNode(CString(u"TM03")));
  // Selected in code instead of by mouse; the list has to follow the tree's change of selection
  // all the same.
  pane_->GetTree().SelectItem(pane_->GetTeamNode(CString(u"TM01")));
  win32::PumpUntilIdleForTesting();
  POSITION position = pane_->GetTeamList().GetFirstSelectedItemPosition();
  ASSERT_NE(position, nullptr);
  // GetNextSelectedItem returns the row at `position` before moving it on, so 0 is the row of
  // TM01.
  EXPECT_EQ(pane_->GetTeamList().GetNextSelectedItem(position), 0);
}

TEST_F(TeamsHierarchyTest, WithoutRights3And6ThePaneOnlyLists) {
  // Replaces the rights granted in SetUp, and does so before the pane is opened.
  testsupport::GrantRights({3});
  OpenWith(kTeams, kMembers);
  EXPECT_FALSE(pane_->CanEdit());
  {
    // Would agree to any box, so nothing is held back merely for want of a confirmation.
    ScopedModalResponder respond([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
    ClickCell(pane_->GetTeamList(), 0, 1);
    EditCell(0, 2, u"Renamed");
    ClickCell(pane_->GetTeamList(), 0, 2, true);
    SelectUsers({2});
    DragOnto(2, pane_->GetTeamNode(CString(u"TM02")));
    // No question, no menu and not even a drag loop was started by the attempts above.
    EXPECT_TRUE(respond.requests().empty());
  }
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Utf8(pane_->GetTeamList().GetItemText(0, 2)), "Dealers");
}

TEST_F(TeamsHierarchyTest, PicturesInEnglishAndSimplifiedChinese) {
  OpenWith(kTeams, kMembers);
  pane_->GetTree().Expand(pane_->GetTeamNode(CString(u"TM01")), TVE_EXPAND);
  for (int language : {0, 2}) {
    UseLanguage(language);
    // The same pane stays open and is told of the new language, so the second picture shows a
    // switch made while it is in use.
    pane_->SetLang(language);
    win32::PumpUntilIdleForTesting();
    const std::string path =
        Picture(pane_->GetSafeHwnd(), std::string("teams_hierarchy_") + (language == 0 ? "en" : "zh_CN"));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
  }
}

}  // namespace
}  // namespace torvi_test
