// The team master dialog as an administrator meets it: the members and their menu, the
// accounts fifteen to a page, the switch to the accounts of no team and a late answer of the
// view left, a page given to one member after a confirmation, a SALESREP change undone by a
// refusal, the safe close, and pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "admin/team_master.h"
#include "mfc/controls.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/torvi_app_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/ae_split_fill_replies.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Handle = CTeamMaster::Handle;

// `rows` accounts "C01"... of a table of `table_total`, handled by ae01.
tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP* Assigned(int rows, int table_total) {
  auto* reply = new tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP;
  reply->TotalItem = rows;
  // TotalItem counts the rows of this reply, TableTotalItem the whole table. Assigned(2, 20) fills
  // two rows but stands for a table of 20, which makes two pages.
  reply->TableTotalItem = table_total;
  // With no rows one element is still allocated, so Items points at a real item in the case of an
  // empty table.
  reply->Items = new tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream[std::max(rows, 1)];
  for (int i = 0; i < rows; ++i) {
    std::snprintf(reply->Items[i].AccountID, sizeof(reply->Items[i].AccountID), "C%02d", i + 1);
    std::strcpy(reply->Items[i].AccountName, "Client");
    std::strcpy(reply->Items[i].HandlingAE, "ae01");
    // The flag runs 0, 1, 2, 3, 0..., so four rows are enough to meet each text of column 3: "",
    // "FUT", "OPT" and "FUT, OPT".
    reply->Items[i].AccountTypeFlag = i % 4;
  }
  return reply;
}

// The IDs start with F, which tells these rows from those of Assigned, and the handling AE is not
// filled in. The flag is 1 on each row; this view writes it as "Future" where the team's view
// writes "FUT".
tagUNASSOCIATED_ACCOUNT_LIST_RSP* Unassigned(int rows, int table_total) {
  auto* reply = new tagUNASSOCIATED_ACCOUNT_LIST_RSP;
  reply->TotalItem = rows;
  reply->TableTotalItem = table_total;
  reply->Items = new tagUNASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream[std::max(rows, 1)];
  for (int i = 0; i < rows; ++i) {
    std::snprintf(reply->Items[i].AccountID, sizeof(reply->Items[i].AccountID), "F%02d", i + 1);
    reply->Items[i].AccountTypeFlag = 1;
  }
  return reply;
}

// Requests are recorded in sent_ in the order the dialog makes them and stay unanswered until a
// test passes one to Deliver. That lets a test answer late, out of order or not at all.
class TeamMasterTest : public MonitoringPaneTest {
 protected:
  // Runs the dialog for team TM01 with ae01 and trader01; `steps` act while it is open.
  void Run(const std::function<void()>& steps, bool members = true) {
    // SetTeam gets a pointer to this row, which is a local of Run and so outlives the modal loop
    // and the dialog.
    const TeamRow team{CString(u"TM01"), CString(u"Dealers"), CString(u"ae01"), CString(u"Desk")};
    dialog_ = new CTeamMaster;
    dialog_->SetTeam(&team);
    if (members) {
      dialog_->AddMember(CString(u"ae01"), CString(u"Ann"), CString(u"Manager"));
      dialog_->AddMember(CString(u"trader01"), CString(u"Tom"), CString(u"Dealer"));
    }
    dialog_->SetSender([this](const Handle& handle) { sent_.push_back(handle); });
    bool once = false;
    // The responder meets the dialog's own modal loop as well as any box or menu it opens.
    // Requests for another window go to box_, which a test may replace before calling Run.
    ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      if (request.window != dialog_->GetSafeHwnd()) return box_(request);
      if (once) return ModalReply::End(IDCANCEL);
      // Set before the steps run, so that a further request for the dialog itself closes it and
      // cannot start the steps a second time.
      once = true;
      // Pending messages are handled first, because the steps begin by reading the opening request
      // in sent_[0].
      win32::PumpUntilIdleForTesting();
      steps();
      return ModalReply::End(IDCANCEL);
    });
    // Returns once the responder has ended the dialog with IDCANCEL. The expectations in `steps`
    // have run by then, and dialog_ is null again after Run.
    dialog_->DoModal();
    delete dialog_;
    dialog_ = nullptr;
  }
  int PageEntries() { return dialog_->GetPages()->GetCount(); }
  std::vector<std::string> Column(CGridListCtrlEx& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(Utf8(list.GetItemText(row, column)));
    return texts;
  }
  // Clicks the middle of the button in its own client coordinates. The pump lets the new view's
  // request reach sent_ before the caller looks for it.
  void ClickSwitch() {
    CWnd* button = dialog_->GetDlgItem(CTeamMaster::kSwitch);
    CRect client;
    button->GetClientRect(&client);
    win32::ClickForTesting(button->GetSafeHwnd(), client.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // `page` counts from 0. CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a
  // person's choice would cause is sent by hand.
  void ChoosePage(int page) {
    CComboBox* pages = dialog_->GetPages();
    pages->SetCurSel(page);
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(CTeamMaster::kPages, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pages->m_hWnd));
  }
  // Gives nullptr both when there are too few requests and when the one at `index` is of another
  // type, so one ASSERT_NE covers both. The pointer is borrowed from the handle in sent_.
  template <typename T>
  T* Sent(std::size_t index) {
    return index < sent_.size() ? dynamic_cast<T*>(sent_[index].get()) : nullptr;
  }

  CTeamMaster* dialog_ = nullptr;
  // Run does not empty this. A test that calls Run more than once clears it first, so that index 0
  // is again the opening request.
  std::vector<Handle> sent_;
  win32::testing::ModalResponder box_ = [](const win32::ModalRequest&) { return ModalReply::End(IDOK); };
};

TEST_F(TeamMasterTest, MembersAndTheFirstPageOfTheTeamsAccountsShowAtOpening) {
  Run([&] {
    EXPECT_EQ(Column(dialog_->GetMembersList(), 0), (std::vector<std::string>{"ae01", "trader01"}));
    // One menu entry for each of the two members added by Run.
    EXPECT_EQ(dialog_->GetMemberMenu().GetMenuItemCount(), 2);
    auto* page = Sent<CAPI_team_associated_account_field>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->GetData().TeamID, "TM01");
    // The opening request asks for the first page: fifteen accounts from item 0.
    EXPECT_EQ(page->GetData().StartItem, 0);
    EXPECT_EQ(page->GetData().TotalItem, 15);
    Deliver(sent_[0], Assigned(4, 4));
    EXPECT_EQ(Column(dialog_->GetAccountsList(), 3), (std::vector<std::string>{"", "FUT", "OPT", "FUT, OPT"}));
    EXPECT_EQ(Column(dialog_->GetAccountsList(), 4), (std::vector<std::string>{"ae01", "ae01", "ae01", "ae01"}));
    CString title;
    dialog_->GetWindowText(title);
    // The title shows the team's name, not its ID TM01.
    EXPECT_EQ(Utf8(title), "TEAM MASTER - Dealers");
  });
}

// The number of pages is the table's total divided by fifteen and rounded up: 15 gives one page,
// 16 gives two, 30 still two, and an empty table none.
TEST_F(TeamMasterTest, ThePagesFollowTheTablesTotal) {
  const struct {
    int total;
    int pages;
  } cases[] = {{0, 0}, {15, 1}, {16, 2}, {30, 2}};
  for (const auto& c : cases) {
    const int total = c.total;
    const int pages = c.pages;
    SCOPED_TRACE(total);
    sent_.clear();
    Run([&] {
      // A reply carries one page at most, so a total of 16 comes as 15 rows with a TableTotalItem
      // of 16.
      Deliver(sent_[0], Assigned(std::min(total, 15), total));
      EXPECT_EQ(PageEntries(), pages);
      // An empty combo box has no selection, which CB_GETCURSEL reports as -1.
      EXPECT_EQ(dialog_->GetPages()->GetCurSel(), pages == 0 ? -1 : 0);
      // The first page while the list is fresh sends nothing more; the second asks from 15.
      if (pages == 2) {
        ChoosePage(1);
        auto* second = Sent<CAPI_team_associated_account_field>(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetData().StartItem, 15);
      }
    });
  }
}

// Index 0 is the opening request, 1 the unallocated accounts and 2 the team's accounts again.
// Answering 1 after 2 was sent must leave both the list and the page box empty.
TEST_F(TeamMasterTest, AViewSwitchedTwiceDropsTheAnswerOfTheViewLeft) {
  Run([&] {
    ClickSwitch();
    EXPECT_FALSE(dialog_->IsAllocatedView());
    ASSERT_NE(Sent<CAPI_unassociated_account_field>(1), nullptr);
    ClickSwitch();
    ASSERT_NE(Sent<CAPI_team_associated_account_field>(2), nullptr);
    Deliver(sent_[1], Unassigned(3, 3));
    EXPECT_EQ(dialog_->GetAccountsList().GetItemCount(), 0) << "the unallocated answer came too late";
    EXPECT_EQ(PageEntries(), 0);
    Deliver(sent_[2], Assigned(2, 20));
    EXPECT_EQ(PageEntries(), 2);
    // While the list is stale again, the first page sends nothing.
    ClickSwitch();
    const std::size_t before = sent_.size();
    ChoosePage(0);
    EXPECT_EQ(sent_.size(), before);
    // The last request is still the one from the third switch, since choosing the first page added
    // none.
    Deliver(sent_.back(), Unassigned(3, 3));
    EXPECT_EQ(Column(dialog_->GetAccountsList(), 3), (std::vector<std::string>{"Future", "Future", "Future"}));
    EXPECT_EQ(Column(dialog_->GetAccountsList(), 4), (std::vector<std::string>{"", "", ""}));
  });
}

TEST_F(TeamMasterTest, APageGivenToAMemberSendsItsAccountsAndRefreshesTheSamePage) {
  std::vector<std::string> asked;
  box_ = [&](const win32::ModalRequest& request) {
    // Member commands follow the order of AddMember: kFirstMemberCommand is ae01 and the next one
    // trader01.
    if (request.kind == win32::ModalKind::kPopupMenu) return ModalReply::End(CTeamMaster::kFirstMemberCommand + 1);
    asked.push_back(Utf8(ItemText(request.window, kTrvBoxText)));
    return ModalReply::End(IDOK);
  };
  Run([&] {
    Deliver(sent_[0], Assigned(4, 4));
    CWnd* assign = dialog_->GetDlgItem(CTeamMaster::kAssign);
    CRect client;
    assign->GetClientRect(&client);
    // This one click leads through the member menu and the confirmation, both answered by box_, to
    // the update request.
    win32::ClickForTesting(assign->GetSafeHwnd(), client.CenterPoint());
    win32::PumpUntilIdleForTesting();
    auto* update = Sent<CAPI_ae_multi_associated_account_update_field>(1);
    ASSERT_NE(update, nullptr);
    EXPECT_STREQ(update->GetData().HandlingAE, "trader01");
    ASSERT_EQ(update->GetData().AccountCount, 4);
    // The displayed accounts go in row order, so index 3 of the four is C04.
    EXPECT_STREQ(update->GetData().Accounts[3].AccountID, "C04");
    auto* done = new tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE_RSP;
    done->Result = 1;
    Deliver(sent_[1], done);
    EXPECT_NE(Sent<CAPI_team_associated_account_field>(2), nullptr) << "the same page again";
    // Must be zero although the page request at index 2 has no answer yet.
    EXPECT_EQ(dialog_->PendingCount(), 0u);
  });
  // Comparing the whole list also proves that the question came exactly once.
  EXPECT_EQ(asked, std::vector<std::string>{"Confirm to assign all displayed clients to trader01 ?"});
}

TEST_F(TeamMasterTest, ARefusedSalesRepChangeShowsTheOldAeAgain) {
  Run([&] {
    Deliver(sent_[0], Assigned(2, 2));
    CColorHeadList& accounts = dialog_->GetAccountsList();
    // The double click on row 1, column 4 is sent while the cell still reads "ae01". The new text
    // and the grid's end message follow, in the order of a real edit, and the refusal must bring
    // "ae01" back.
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = accounts.GetSafeHwnd();
    click.hdr.idFrom = CTeamMaster::kAccounts;
    click.hdr.code = NM_DBLCLK;
    click.iItem = 1;
    click.iSubItem = 4;
    dialog_->SendMessage(WM_NOTIFY, CTeamMaster::kAccounts, reinterpret_cast<LPARAM>(&click));
    accounts.SetItemText(1, 4, CString(u"trader01"));
    dialog_->SendMessage(WM_GRID_NOTIFY_COMBO_ENDED, 1, 0);
    auto* update = Sent<CAPI_ae_multi_associated_account_update_field>(1);
    ASSERT_NE(update, nullptr);
    EXPECT_STREQ(update->GetData().HandlingAE, "trader01");
    // A change in one cell sends that row's account alone, here C02 of row 1.
    ASSERT_EQ(update->GetData().AccountCount, 1);
    EXPECT_STREQ(update->GetData().Accounts[0].AccountID, "C02");
    EXPECT_EQ(Refuse(sent_[1], 8102), 8102);
    EXPECT_EQ(Utf8(accounts.GetItemText(1, 4)), "ae01");
    EXPECT_EQ(dialog_->PendingCount(), 0u);
  });
}

TEST_F(TeamMasterTest, ClosingGoesThroughTheSafeClose) {
  const TeamRow team{CString(u"TM01"), CString(u"Dealers"), CString(u"ae01"), CString()};
  CTeamMaster dialog;
  dialog.SetTeam(&team);
  dialog.SetSender([this](const Handle& handle) { sent_.push_back(handle); });
  std::vector<void*> closed;
  // Notes who is closing and runs the closing step at once, so DoModal can return within the test.
  dialog.SetCloserForTesting([&](void* visitor, boost::function<void()> closing) {
    closed.push_back(visitor);
    closing();
  });
  ScopedModalResponder respond([&](const win32::ModalRequest&) {
    win32::KeyPressForTesting(VK_ESCAPE);
    // No result is forced here: the loop goes on with the Escape key, and IDCANCEL has to come
    // from the dialog's own closing.
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(closed, std::vector<void*>{&dialog});
}

TEST_F(TeamMasterTest, PicturesInEnglishAndSimplifiedChinese) {
  for (int language : {0, 2}) {
    // The language is set before Run opens a new dialog, so the dialog is built in that language.
    UseLanguage(language);
    sent_.clear();
    Run([&] {
      Deliver(sent_[0], Assigned(6, 20));
      win32::PumpUntilIdleForTesting();
      const std::string path =
          Picture(dialog_->GetSafeHwnd(), std::string("team_master_") + (language == 0 ? "en" : "zh_CN"));
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog_->GetSafeHwnd());
      // The image must hold a fair amount of drawing, which a blank window would not.
      EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
    });
  }
}

}  // namespace
}  // namespace torvi_test
