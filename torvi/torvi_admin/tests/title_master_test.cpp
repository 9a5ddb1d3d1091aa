// The title master pane as an administrator meets it: the rights split between the two
// check lists, each title with the names of its known rights, a click that ticks a title's
// rights, ticks that enable Apply only when the set changed, Apply and its failure, a new
// title typed into the empty row, a deletion after a confirmation, the pane without the
// rights to edit, and pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "admin/title_master.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/rights_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Handle = CTitleMaster::Handle;

// Both pointers are borrowed, so the texts must stay where they are until Rights has copied them
// into a reply. Literals do that by themselves; texts built at run time need an owner that
// outlives the call.
struct Right {
  const char* id;
  const char* name;
};

// The rights are IDs, kept in the order given. An ID need not be among the rights the pane has
// loaded, which is how a title with an unknown right is set up.
struct Title {
  const char* id;
  const char* name;
  std::vector<const char*> rights;
};

// Builds the whole reply on the heap for Deliver; no test here deletes it afterwards. An empty
// vector gives a TotalItem of 0 with an array of no elements, not a null pointer.
tagRIGHTS_SETTINGS_LIST_RSP* Rights(const std::vector<Right>& rights) {
  auto* reply = new tagRIGHTS_SETTINGS_LIST_RSP;
  reply->TotalItem = static_cast<int>(rights.size());
  reply->Items = new tagRIGHTS_SETTINGS_LIST_RSP::_ItemDataStream[rights.size()];
  for (std::size_t i = 0; i < rights.size(); ++i) {
    // strcpy checks no length, so every ID and name used in a test has to fit its field together
    // with the terminator.
    std::strcpy(reply->Items[i].RightsID, rights[i].id);
    std::strcpy(reply->Items[i].Name, rights[i].name);
    std::strcpy(reply->Items[i].Desc, "desc");
  }
  return reply;
}

// The k-th right of a title goes into slot k, so the order written in a test is the order stored.
// Titles given {"2", "1"} therefore read "Cancel,Trade" in the pane, not "Trade,Cancel".
tagTITLE_MASTER_LIST_RSP* Titles(const std::vector<Title>& titles) {
  auto* reply = new tagTITLE_MASTER_LIST_RSP;
  reply->TotalItem = static_cast<int>(titles.size());
  reply->Items = new tagTITLE_MASTER_LIST_RSP::_ItemDataStream[titles.size()];
  for (std::size_t i = 0; i < titles.size(); ++i) {
    std::strcpy(reply->Items[i].TitleID, titles[i].id);
    std::strcpy(reply->Items[i].Name, titles[i].name);
    for (std::size_t k = 0; k < titles[i].rights.size(); ++k)
      std::strcpy(reply->Items[i].Rights[k], titles[i].rights[k]);
  }
  return reply;
}

// Sets only the result, which is enough for a deletion. A reply that carries more is completed by
// the test before Deliver, as the insertion does with the new title's ID.
template <typename Reply>
Reply* Answer(int result) {
  auto* reply = new Reply;
  reply->Result = result;
  return reply;
}

// The IDs skip from 3 to 6 and from 6 to 17, so a right's ID and its position in the lists differ.
// A mix-up of the two shows up in the tests.
const std::vector<Right> kFiveRights = {
    {"1", "Trade"}, {"2", "Cancel"}, {"3", "Users"}, {"6", "Admin"}, {"17", "Quotes"}};

// Each test calls OpenWith first, which leaves a loaded pane and an empty sent_. From then on the
// tests act through clicks and keys, read the requests from sent_ and answer them by hand, so the
// moment and the order of the answers are the test's choice.
class TitleMasterTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // Editing needs both rights, 3 and 6. They are granted before the pane exists, and a test that
    // wants fewer grants its own set before it calls OpenWith.
    testsupport::GrantRights({3, 6});
  }
  void TearDown() override {
    // The pane is a child of frame_, so it goes before the base fixture takes its turn. pane_ is
    // still null if a test ended before Open.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    testsupport::GrantRights({});
    MonitoringPaneTest::TearDown();
  }

  void Open() {
    pane_ = new CTitleMaster;
    // The sender has to be in place before Create, because the pane sends its first request while
    // it opens and OpenWith expects to find it in sent_.
    pane_->SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"Title Master", frame_, WS_CHILD | WS_VISIBLE, CTitleMaster::kTemplateId));
    pane_->SetWindowPos(nullptr, 0, 0, 640, 440, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  // Opens the pane and answers its two loading requests.
  void OpenWith(const std::vector<Right>& rights, const std::vector<Title>& titles) {
    Open();
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, so later
    // failures in the same test may just follow from this one.
    ASSERT_EQ(sent_.size(), 1u);
    ASSERT_NE(dynamic_cast<CAPI_rights_settings_list_Field*>(sent_[0].get()), nullptr);
    Deliver(sent_[0], Rights(rights));
    // The titles are requested only after the rights have arrived. The rights cell shows names
    // while a title carries IDs, so the names have to be known first.
    ASSERT_EQ(sent_.size(), 2u);
    ASSERT_NE(dynamic_cast<CAPI_title_master_list_Field*>(sent_[1].get()), nullptr);
    Deliver(sent_[1], Titles(titles));
    // With the loading requests gone, a test counts its own from sent_[0].
    sent_.clear();
  }
  // Scrolled into view first, as a person scrolls to a row.
  void ClickCell(CGridListCtrlEx& list, int row, int column) {
    // FALSE asks for the whole row, not a part of it, so the cell's centre is on screen when the
    // rectangle is read. The rectangle depends on the scroll position and must be taken after
    // this.
    list.EnsureVisible(row, FALSE);
    win32::PumpUntilIdleForTesting();
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell)) << row << "," << column;
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // The columns the tests use are 0 for the ID, 1 for the cell that adds or deletes, 2 for the
  // name and 3 for the names of the rights. Column 2 only selects the row with a single click, so
  // it is the default.
  void ClickTitle(int row, int column = 2) { ClickCell(pane_->GetTitleList(), row, column); }
  // The row counts within one list. Side 1, row 1 is the fourth right loaded (1 * 2 + 1 = index
  // 3), which is ID 6 in kFiveRights.
  void ClickRight(int side, int row) { ClickCell(pane_->GetRightsList(side), row, 1); }
  void PressApply() {
    CRect button;
    CWnd* apply = pane_->GetDlgItem(CTitleMaster::kApply);
    apply->GetClientRect(&button);
    win32::ClickForTesting(apply->GetSafeHwnd(), button.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // MFC normally refreshes a control's state when the program is idle. UpdateDialogControls does
  // it at once, so the window's state can be read straight after a click; FALSE leaves controls
  // without an update handler alone.
  bool ApplyShownEnabled() {
    pane_->UpdateDialogControls(pane_, FALSE);
    return pane_->GetDlgItem(CTitleMaster::kApply)->IsWindowEnabled() != FALSE;
  }
  // Reads every row, including the empty one at the end of the title list. That is why the
  // expected columns of titles end in "".
  std::vector<std::string> Column(CGridListCtrlEx& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(Utf8(list.GetItemText(row, column)));
    return texts;
  }
  std::vector<bool> Ticks(int side) {
    std::vector<bool> ticks;
    for (int row = 0; row < pane_->GetRightsList(side).GetItemCount(); ++row)
      ticks.push_back(pane_->IsTicked(side, row));
    return ticks;
  }

  // Null until Open has run; the helpers that click or read the pane use it without a check.
  CTitleMaster* pane_ = nullptr;
  // Holds the requests in the order they were sent. An answered request stays in the list, so the
  // index of a later one does not move unless a test clears it.
  std::vector<Handle> sent_;
};

TEST_F(TitleMasterTest, RightsAlternateBetweenTheListsAndTitlesShowOnlyTheirKnownRights) {
  OpenWith(kFiveRights, {{"T01", "Dealer", {"1", "2", "99"}}, {"T02", "Viewer", {}}});
  // Right i goes to list i % 2: indexes 0, 2 and 4 are the IDs 1, 3 and 17, and indexes 1 and 3
  // are 2 and 6.
  EXPECT_EQ(Column(pane_->GetRightsList(0), 0), (std::vector<std::string>{"1", "3", "17"}));
  EXPECT_EQ(Column(pane_->GetRightsList(1), 0), (std::vector<std::string>{"2", "6"}));
  EXPECT_EQ(Column(pane_->GetRightsList(0), 2), (std::vector<std::string>{"Trade", "Users", "Quotes"}));
  CColorHeadList& titles = pane_->GetTitleList();
  EXPECT_EQ(Column(titles, 0), (std::vector<std::string>{"T01", "T02", ""}));
  EXPECT_EQ(Column(titles, 3), (std::vector<std::string>{"Trade,Cancel", "", ""})) << "99 is no right the lists know";
  ClickTitle(0);
  EXPECT_EQ(pane_->GetSelectedRow(), 0);
  // The unknown 99 is missing here as well as in the cell, so the saved set holds only rights that
  // have a tick box.
  EXPECT_EQ(Utf8(pane_->GetSavedRightIds()), "1,2");
  EXPECT_EQ(Ticks(0), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Ticks(1), (std::vector<bool>{true, false}));
  // A click on the rights cell selects the title just as one on the name does. T02 has no rights,
  // so the ticks left by T01 must all go.
  ClickTitle(1, 3);
  EXPECT_EQ(Ticks(0), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Ticks(1), (std::vector<bool>{false, false}));
  // A header click does nothing to the order.
  CRect heading;
  titles.GetHeaderCtrl()->GetItemRect(2, &heading);
  win32::ClickForTesting(titles.GetHeaderCtrl()->GetSafeHwnd(), heading.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Column(titles, 0), (std::vector<std::string>{"T01", "T02", ""}));
}

TEST_F(TitleMasterTest, TicksChangeTheRightsCellAndApplySendsTheTickedSetOnlyForATitle) {
  // The rights are stored as 2 before 1 on purpose of the checks below: the cell keeps the stored
  // order, while the IDs that are sent are sorted.
  OpenWith(kFiveRights, {{"T01", "Dealer", {"2", "1"}}});
  // Nothing is selected yet: ticks and Apply do nothing.
  ClickRight(0, 1);
  PressApply();
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Ticks(0), (std::vector<bool>{false, false, false}));
  ClickTitle(0);
  // Side 0, row 1 is right 3, Users. Its name is added at the end of the cell.
  ClickRight(0, 1);
  EXPECT_EQ(Utf8(pane_->GetTitleList().GetItemText(0, 3)), "Cancel,Trade,Users")
      << "the rights as stored, then the new one";
  EXPECT_TRUE(pane_->IsApplyEnabled());
  // Apply compares the ticked set with the saved one, so undoing the only change switches it off
  // again; having clicked is not enough.
  ClickRight(0, 1);
  EXPECT_EQ(Utf8(pane_->GetTitleList().GetItemText(0, 3)), "Cancel,Trade");
  EXPECT_FALSE(pane_->IsApplyEnabled()) << "ticked and unticked again";
  EXPECT_FALSE(ApplyShownEnabled());
  // Untick and tick again: another order, the same set.
  ClickRight(1, 0);
  // The first click takes Cancel out and leaves "Trade", the second adds it at the end. The text
  // changes from "Cancel,Trade" to "Trade,Cancel" while the set stays 1 and 2.
  ClickRight(1, 0);
  EXPECT_EQ(Utf8(pane_->GetTitleList().GetItemText(0, 3)), "Trade,Cancel");
  EXPECT_FALSE(pane_->IsApplyEnabled());
  ClickRight(1, 1);
  EXPECT_TRUE(ApplyShownEnabled());
  PressApply();
  ASSERT_EQ(sent_.size(), 1u);
  auto* apply = dynamic_cast<CAPI_title_settings_insert_Field*>(sent_[0].get());
  ASSERT_NE(apply, nullptr);
  EXPECT_STREQ(apply->GetData().TitleID, "T01");
  // The cell reads Trade, Cancel, Admin at this point; the request carries the same rights as
  // ascending IDs.
  EXPECT_STREQ(apply->GetData().RightsID, "1,2,6");
  // Apply goes off when the request is sent, before any answer has come.
  EXPECT_FALSE(pane_->IsApplyEnabled());
  // The server refuses: the cell and the ticks go back to what the click found.
  EXPECT_EQ(Refuse(sent_[0], 8102), 8102);
  // Cancel stands first again, so the text itself was kept and not rebuilt from the ticks.
  EXPECT_EQ(Utf8(pane_->GetTitleList().GetItemText(0, 3)), "Cancel,Trade");
  EXPECT_EQ(Ticks(0), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Ticks(1), (std::vector<bool>{true, false}));
  // The empty row is no title to apply to.
  ClickTitle(1);
  // With one title loaded, row 1 is the empty row. The count below stays at 1, which is the
  // request refused before.
  PressApply();
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(TitleMasterTest, ANewTitleTypedIntoTheEmptyRowIsAddedAndADeletionAsksFirst) {
  OpenWith(kFiveRights, {{"T01", "Dealer", {"1"}}, {"T02", "Clerk", {"2"}}});
  CColorHeadList& titles = pane_->GetTitleList();
  // Row 2 follows the two titles and is the empty one, where column 1 adds instead of deleting.
  ClickTitle(2, 1);
  EXPECT_TRUE(sent_.empty()) << "an empty name sends nothing";
  CRect cell;
  ASSERT_TRUE(titles.GetCellRect(2, 2, LVIR_BOUNDS, cell));
  // A double click on the name opens the cell's editor. The messages are pumped before typing so
  // that the editor is there to receive the keys.
  win32::DoubleClickForTesting(titles.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  TypeText(u"Manager");
  // Enter only puts the name into the cell. The click on column 1 that follows is what adds the
  // title, and the two steps together send a single request.
  PressKey(VK_RETURN);
  ASSERT_EQ(Utf8(titles.GetItemText(2, 2)), "Manager");
  ClickTitle(2, 1);
  ASSERT_EQ(sent_.size(), 1u);
  auto* insert = dynamic_cast<CAPI_title_master_insert_Field*>(sent_[0].get());
  ASSERT_NE(insert, nullptr);
  EXPECT_STREQ(insert->GetData().Name, "Manager");
  auto* added = Answer<tagTITLE_MASTER_INSERT_RSP>(1);
  // The insertion sends only a name; the ID of the new title comes from the server's reply. The
  // typed row takes it and a fresh empty row is added below.
  std::strcpy(added->TitleID, "T03");
  Deliver(sent_[0], added);
  EXPECT_EQ(Column(titles, 0), (std::vector<std::string>{"T01", "T02", "T03", ""}));
  EXPECT_EQ(Column(titles, 2), (std::vector<std::string>{"Dealer", "Clerk", "Manager", ""}));
  EXPECT_EQ(Utf8(titles.GetItemText(2, 3)), "") << "a new title has no rights yet";

  // Deleting: a cancelled confirmation sends nothing, a confirmed one the title.
  std::vector<std::string> questions;
  // The inner function runs after this one has returned, so it keeps its own copy of reply. The
  // questions are collected by reference because both confirmations add to the same list.
  auto answer = [&](int reply) {
    return [&questions, reply](const win32::ModalRequest& request) {
      questions.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
      return ModalReply::End(reply);
    };
  };
  ClickTitle(0);
  {
    // The responder must stand before the click, since the question is asked and answered while
    // the click is handled. It is gone at the end of the block.
    ScopedModalResponder respond(answer(IDCANCEL));
    ClickTitle(1, 1);
  }
  EXPECT_EQ(questions, std::vector<std::string>{"Are you sure to delete this title ?"});
  EXPECT_EQ(sent_.size(), 1u);
  {
    ScopedModalResponder respond(answer(IDOK));
    ClickTitle(1, 1);
  }
  ASSERT_EQ(sent_.size(), 2u);
  auto* remove = dynamic_cast<CAPI_title_master_delete_Field*>(sent_[1].get());
  ASSERT_NE(remove, nullptr);
  EXPECT_STREQ(remove->GetData().TitleID, "T02");
  EXPECT_STREQ(remove->GetData().Name, "Clerk");
  // Another title is selected before the answer: the row is found by its key, and every
  // right unticked.
  ClickTitle(0);
  // Checked before the answer arrives, so the empty ticks afterwards are known to come from the
  // deletion and not from the selection.
  EXPECT_EQ(Ticks(0), (std::vector<bool>{true, false, false}));
  Deliver(sent_[1], Answer<tagTITLE_MASTER_DELETE_RSP>(1));
  EXPECT_EQ(Column(titles, 0), (std::vector<std::string>{"T01", "T03", ""}));
  EXPECT_EQ(Ticks(0), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(pane_->GetPendingDeletions().empty());
  // A refused deletion keeps the row and drops its entry.
  {
    ScopedModalResponder respond(answer(IDOK));
    // T03 moved up into row 1 when T02 was removed, so this asks to delete T03.
    ClickTitle(1, 1);
  }
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_EQ(Refuse(sent_[2], 8102), 8102);
  EXPECT_EQ(Column(titles, 0), (std::vector<std::string>{"T01", "T03", ""}));
  EXPECT_TRUE(pane_->GetPendingDeletions().empty());
}

TEST_F(TitleMasterTest, TooManyRightsForTheFieldAreRefusedWithAMessage) {
  std::vector<Right> rights;
  std::vector<std::string> ids;
  std::vector<std::string> names;
  for (int i = 0; i < 24; ++i) {
    ids.push_back(std::to_string(1000000000 + i));
    names.push_back("R" + std::to_string(i));
  }
  // A second loop, because c_str() may be taken only once ids and names have stopped growing.
  // Adding to a vector can move its strings and leave earlier pointers dangling.
  for (int i = 0; i < 24; ++i) rights.push_back({ids[i].c_str(), names[i].c_str()});
  OpenWith(rights, {{"T01", "Dealer", {}}});
  ClickTitle(0);
  for (int side = 0; side < 2; ++side) {
    // The 24 rights split into 12 per list. Leaving out the last row of side 1 ticks 12 + 11 = 23
    // of them.
    for (int row = 0; row < 12; ++row) {
      if (side == 0 || row < 11) ClickRight(side, row);
    }
  }
  ASSERT_EQ(Ticks(0), std::vector<bool>(12, true));
  // 23 IDs of ten digits and their commas fill 252 bytes of the 255.
  PressApply();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(std::strlen(dynamic_cast<CAPI_title_settings_insert_Field*>(sent_[0].get())->GetData().RightsID), 252u);
  sent_.clear();
  // The 24th ID adds a comma and ten digits: 252 + 11 = 263, more than the field holds.
  ClickRight(1, 11);
  std::vector<std::string> shown;
  {
    ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      shown.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
      return ModalReply::End(IDOK);
    });
    PressApply();
  }
  EXPECT_TRUE(sent_.empty()) << "never cut";
  EXPECT_EQ(shown, std::vector<std::string>{"Too many rights are ticked for one title."});
}

TEST_F(TitleMasterTest, WithoutRights3And6ThePaneOnlyLists) {
  // Replaces the set granted in SetUp. Right 3 alone is not enough to edit.
  testsupport::GrantRights({3});
  OpenWith(kFiveRights, {{"T01", "Dealer", {"1"}}});
  EXPECT_FALSE(pane_->CanEdit());
  ClickTitle(0);
  ClickRight(0, 1);
  // Had the click on row 1 been taken, the cell would read "Trade,Users".
  EXPECT_EQ(Utf8(pane_->GetTitleList().GetItemText(0, 3)), "Trade");
  EXPECT_FALSE(ApplyShownEnabled());
  PressApply();
  {
    // Answers OK to any question, so a deletion that was wrongly offered would go through and show
    // in sent_ as well as in the responder's requests.
    ScopedModalResponder respond([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
    ClickTitle(0, 1);
    ClickTitle(1, 1);
    EXPECT_TRUE(respond.requests().empty());
  }
  EXPECT_TRUE(sent_.empty());
}

TEST_F(TitleMasterTest, RightIdsAreNormalisedToAnAscendingSetWithoutRepeats) {
  // The IDs are compared as numbers, so 2 comes before 12. Text is read up to its first character
  // that is no digit: "7a" counts as 7, "+5" as 5 and "x" as 0. An empty text stays empty and does
  // not become 0.
  const struct {
    const char16_t* in;
    const char* out;
  } cases[] = {
      {u"", ""}, {u"6,3,1", "1,3,6"}, {u"3,3,1", "1,3"}, {u"12,x,2", "0,2,12"}, {u"-4,7a,+5", "-4,5,7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8(CTitleMaster::NormaliseRightIds(CString(c.in))), c.out) << Utf8(CString(c.in));
}

TEST_F(TitleMasterTest, ADataFeedReconnectLoadsTheRightsAndTitlesAgain) {
  OpenWith(kFiveRights, {{"T01", "Dealer", {"1"}}});
  // The message starts the same two steps as opening the pane: the rights first, then the titles
  // after the rights have been answered.
  pane_->SendMessage(3126, 0, 0);
  ASSERT_EQ(sent_.size(), 1u);
  Deliver(sent_[0], Rights({{"1", "Trade"}}));
  ASSERT_EQ(sent_.size(), 2u);
  Deliver(sent_[1], Titles({{"T01", "Dealer", {"1"}}, {"T05", "Head", {"1"}}}));
  // Both replies replace what was there. T01 is listed once, not twice, and T05 gets its name for
  // right 1 from the new list of rights.
  EXPECT_EQ(Column(pane_->GetTitleList(), 3), (std::vector<std::string>{"Trade", "Trade", ""}));
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  EXPECT_EQ(visitors, std::vector<void*>{pane_});
}

TEST_F(TitleMasterTest, PicturesInEnglishAndSimplifiedChinese) {
  OpenWith(kFiveRights, {{"T01", "Dealer", {"1", "2"}}, {"T02", "Clerk", {"17"}}});
  ClickTitle(0, 3);
  for (int language : {0, 2}) {
    UseLanguage(language);
    // The program's language is switched before the pane is told, and the pane is pumped so that
    // it has repainted when the picture is taken.
    pane_->SetLang(language);
    win32::PumpUntilIdleForTesting();
    const std::string path =
        Picture(pane_->GetSafeHwnd(), std::string("title_master_") + (language == 0 ? "en" : "zh_CN"));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    // A threshold for ink tells a drawn pane from a blank one. It does not check the words, which
    // are left to whoever looks at the picture.
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
  }
}

}  // namespace
}  // namespace torvi_test
