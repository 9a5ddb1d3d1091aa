// The team details dialog as an administrator meets it from the user master detail pane's
// team link: the user's teams with DISMISS on the one he leads and LEAVE on the others, each
// after a confirmation that may be cancelled, a refused dismissal keeping its row, two LEAVEs
// in flight settled by their own replies, a load only for another user, and pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "admin/admin_messages.h"
#include "admin/team_details.h"
#include "admin/user_master.h"
#include "admin/user_master_miles.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/rights_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Handle = CTeamDetails::Handle;

// The dialog is opened by a click in a real pane, but no request leaves the test: the sender given
// to the pane collects each handle in sent_, and Deliver answers the handle the test picks. The
// order is ShowUser, OpenTeams, then a reply built from MultiTeam rows to fill the list. Act
// clicks a row's action and answers its confirmation, and an accepted one adds a further handle to
// sent_. Since sent_ keeps the order of sending, index 0 is the first load and replies can be
// delivered in any order.
struct MultiTeam {
  const char* id;
  const char* name;
  const char* leader;
};

// The reply is built on the heap, and the tests hand it to Deliver without keeping a pointer.
// TotalItem and the length of Items both come from the same vector, so they agree.
tagUSER_MULTITEAM_LIST_RSP* MultiTeamReply(const std::vector<MultiTeam>& teams) {
  auto* reply = new tagUSER_MULTITEAM_LIST_RSP;
  reply->TotalItem = static_cast<int>(teams.size());
  reply->Items = new tagUSER_MULTITEAM_LIST_RSP::_ItemDataStream[teams.size()];
  for (std::size_t i = 0; i < teams.size(); ++i) {
    std::strcpy(reply->Items[i].TeamID, teams[i].id);
    std::strcpy(reply->Items[i].TeamName, teams[i].name);
    std::strcpy(reply->Items[i].TeamLeader, teams[i].leader);
  }
  return reply;
}

class TeamDetailsTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // The rights are granted before the pane is created and set back to none in TearDown, so that
    // they do not reach the next test.
    testsupport::GrantRights({3, 6});
    pane_ = new CUserMasterMiles;
    // The pane's own requests are dropped, so sent_ counts only those of the team details dialog.
    // Both senders are in place before Create.
    pane_->SetSenderForTesting([](const CUserMasterMiles::Handle&) {});
    pane_->SetTeamDetailsSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"User Master", frame_, WS_CHILD | WS_VISIBLE, admin::kUserMasterDetailPaneId));
    pane_->SetWindowPos(nullptr, 0, 0, 500, 480, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    if (pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    // This is a global, so it is put back to 0 here rather than left to the next test.
    g_bLabelEditEnabled = 0;
    testsupport::GrantRights({});
    MonitoringPaneTest::TearDown();
  }

  void ShowUser(const char16_t* id) {
    UserMasterData user;
    user.user_id = id;
    // The message carries a pointer to a local, which is sound because SendMessage returns only
    // after the pane has handled it.
    pane_->SendMessage(admin::WM_SHOW_USER_DETAIL_DATA, 0, reinterpret_cast<LPARAM>(&user));
    win32::PumpUntilIdleForTesting();
  }
  // A click on the team link, as a person makes it.
  CTeamDetails* OpenTeams() {
    CRect link;
    // The link's rectangle comes in screen coordinates and is converted to the pane's, because the
    // click is sent to the pane's window and not to the link.
    pane_->GetDlgItem(CUserMasterMiles::kTeamLink)->GetWindowRect(&link);
    pane_->ScreenToClient(&link);
    win32::ClickForTesting(pane_->GetSafeHwnd(), link.CenterPoint());
    win32::PumpUntilIdleForTesting();
    return pane_->GetTeamDetails();
  }
  // A failed ASSERT leaves only this helper; the test itself goes on without the click.
  void ClickCell(CTeamDetails& dialog, int row, int column) {
    CRect cell;
    ASSERT_TRUE(dialog.GetList().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(dialog.GetList().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // Clicks the action of the row and answers the confirmation.
  void Act(CTeamDetails& dialog, int row, UINT answer, std::string* text = nullptr) {
    // The responder has to exist before the click, because the confirmation is modal and opens
    // while the click is being handled. The text is read before the answer closes the box.
    ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      if (text != nullptr) *text = Utf8(ItemText(request.window, kTrvBoxText));
      return ModalReply::End(static_cast<int>(answer));
    });
    ClickCell(dialog, row, 4);
    // Exactly one question must have been asked: an action that ran without asking, or asked
    // twice, fails here.
    EXPECT_EQ(respond.requests().size(), 1u);
  }
  std::vector<std::string> Names(CTeamDetails& dialog) {
    std::vector<std::string> names;
    for (int row = 0; row < dialog.GetList().GetItemCount(); ++row)
      names.push_back(Utf8(dialog.GetList().GetItemText(row, 1)));
    return names;
  }

  CUserMasterMiles* pane_ = nullptr;
  std::vector<Handle> sent_;
};

TEST_F(TeamDetailsTest, TheLinkLoadsTheUsersTeamsOnceAndAnotherUserLoadsAgain) {
  ShowUser(u"ae01");
  CTeamDetails* dialog = OpenTeams();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsWindowVisible());
  ASSERT_EQ(sent_.size(), 1u);
  // The cast checks the kind of request as well as giving access to its data; another kind yields
  // null.
  auto* load = dynamic_cast<CAPI_user_multiteam_list_filed*>(sent_[0].get());
  ASSERT_NE(load, nullptr);
  EXPECT_STREQ(load->GetData().UserID, "ae01");
  Deliver(sent_[0],
          MultiTeamReply({{"T1", "Dealers", "ae01"}, {"T2", "Options", "trader01"}, {"T3", "Futures", "trader02"}}));
  EXPECT_EQ(Names(*dialog), (std::vector<std::string>{"Dealers", "Options", "Futures"}));
  // The user ae01 leads T1 only, so row 0 offers DISMISS and has item data 1, while the rows he
  // does not lead have 0.
  EXPECT_EQ(Utf8(dialog->GetList().GetItemText(0, 4)), "DISMISS");
  EXPECT_EQ(Utf8(dialog->GetList().GetItemText(1, 3)), "Member");
  EXPECT_EQ(dialog->GetList().GetItemData(0), 1u);
  EXPECT_EQ(dialog->GetList().GetItemData(2), 0u);
  // The status trait colours the action cells by their rows.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog->GetList().GetSafeHwnd());
  CRect dismiss;
  CRect leave;
  ASSERT_TRUE(dialog->GetList().GetCellRect(0, 4, LVIR_BOUNDS, dismiss));
  ASSERT_TRUE(dialog->GetList().GetCellRect(1, 4, LVIR_BOUNDS, leave));
  // The pixel is taken 6 from the left edge at mid-height, to meet the cell's background rather
  // than its text: orange for DISMISS, red for LEAVE.
  EXPECT_EQ(image.PixelAt(dismiss.left + 6, dismiss.CenterPoint().y), RGB(255, 173, 0));
  EXPECT_EQ(image.PixelAt(leave.left + 6, leave.CenterPoint().y), RGB(255, 83, 83));
  // Closing hides; the same user again loads nothing, another user loads again.
  dialog->SendMessage(WM_CLOSE);
  EXPECT_FALSE(dialog->IsWindowVisible());
  // The same pointer shows that the dialog was hidden and reused, not created again.
  EXPECT_EQ(OpenTeams(), dialog);
  EXPECT_EQ(sent_.size(), 1u);
  ShowUser(u"trader01");
  OpenTeams();
  // Handle 0 was for ae01 and handle 1 is for trader01; opening for the other user sent the second
  // load.
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(Names(*dialog).size(), 3u) << "the old rows until the reply";
  Deliver(sent_[1], MultiTeamReply({{"T2", "Options", "trader01"}}));
  // The reply replaces the rows and does not add to them: three become one.
  EXPECT_EQ(Names(*dialog), std::vector<std::string>{"Options"});
}

TEST_F(TeamDetailsTest, DismissAndLeaveAskFirstAndEachReplySettlesItsOwnRow) {
  ShowUser(u"ae01");
  CTeamDetails* dialog = OpenTeams();
  ASSERT_NE(dialog, nullptr);
  Deliver(sent_[0],
          MultiTeamReply({{"T1", "Dealers", "ae01"}, {"T2", "Options", "trader01"}, {"T3", "Futures", "trader02"}}));
  // Columns 1 to 3 and the space below the rows do nothing.
  ClickCell(*dialog, 0, 1);
  ClickCell(*dialog, 1, 3);
  // This point lies under the three rows, inside the list but on no item.
  win32::ClickForTesting(dialog->GetList().GetSafeHwnd(), POINT{20, 140});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(sent_.size(), 1u);
  std::string text;
  Act(*dialog, 0, IDCANCEL, &text);
  EXPECT_EQ(text, "Are you sure to dismiss the Dealers ?");
  EXPECT_EQ(sent_.size(), 1u) << "cancelled";
  Act(*dialog, 0, IDOK);
  ASSERT_EQ(sent_.size(), 2u);
  auto* dismiss = dynamic_cast<CAPI_team_list_delete_field*>(sent_[1].get());
  ASSERT_NE(dismiss, nullptr);
  EXPECT_STREQ(dismiss->GetData().TeamID, "T1");
  auto* refused = new tagTEAM_LIST_DELETE_RSP;
  // Result 0 stands for a refusal in these replies and 1 for success.
  refused->Result = 0;
  std::strcpy(refused->TeamID, "T1");
  Deliver(sent_[1], refused);
  EXPECT_EQ(Names(*dialog).size(), 3u) << "Result 0 keeps the row";

  // The refused dismissal removed nothing, so row 1 is still Options. The question names the user
  // and the team, unlike the one for DISMISS, which names the team only.
  Act(*dialog, 1, IDOK, &text);
  EXPECT_EQ(text, "Are you sure to remove ae01 from Options ?");
  // The second LEAVE goes out before the first is answered. The list then has four handles: the
  // load, the dismissal and the two leaves.
  Act(*dialog, 2, IDOK);
  ASSERT_EQ(sent_.size(), 4u);
  auto* first = dynamic_cast<CAPI_team_members_delete_Field*>(sent_[2].get());
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->GetData().TeamID, "T2");
  EXPECT_STREQ(first->GetData().UserID, "ae01");
  EXPECT_EQ(dialog->GetPendingLeaves().size(), 2u);
  auto* left = new tagTEAM_MEMBERS_DELETE_RSP;
  left->Result = 1;
  // Only Result is filled in and no team is named, so the row can be found only through the handle
  // answered. Handle 3 belongs to Futures, and that row goes although Options was asked first.
  Deliver(sent_[3], left);
  EXPECT_EQ(Names(*dialog), (std::vector<std::string>{"Dealers", "Options"})) << "the second LEAVE first";
  auto* kept = new tagTEAM_MEMBERS_DELETE_RSP;
  kept->Result = 0;
  Deliver(sent_[2], kept);
  EXPECT_EQ(Names(*dialog), (std::vector<std::string>{"Dealers", "Options"}));
  // A refusal settles its request as well: Options keeps its row, but nothing stays pending.
  EXPECT_TRUE(dialog->GetPendingLeaves().empty());
  // The pane hands the dialog to the safe close with itself.
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  // The order matters to this comparison: the pane comes first and its dialog second.
  EXPECT_EQ(visitors, (std::vector<void*>{pane_, dialog}));
}

TEST_F(TeamDetailsTest, PicturesInEnglishAndSimplifiedChinese) {
  ShowUser(u"ae01");
  CTeamDetails* dialog = OpenTeams();
  ASSERT_NE(dialog, nullptr);
  Deliver(sent_[0], MultiTeamReply({{"T1", "Dealers", "ae01"}, {"T2", "Options", "trader01"}}));
  // One open dialog serves both pictures, so the second also shows that a change of language
  // reaches a window already filled with rows.
  for (int language : {0, 2}) {
    UseLanguage(language);
    const std::string path =
        Picture(dialog->GetSafeHwnd(), std::string("team_details_") + (language == 0 ? "en" : "zh_CN"));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
  }
}

}  // namespace
}  // namespace torvi_test
