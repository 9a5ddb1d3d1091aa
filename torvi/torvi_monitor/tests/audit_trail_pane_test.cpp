// The audit trail pane as a person uses it: the action names asked for at opening ("ALL"
// first, an older answer dropped, none leaving nothing to ask for), REQUEST with the typed
// filter and the chosen action, answers of 0, 30 and 31 entries with their pages, an older
// list answer dropped, filter texts too long for the server refused with a message, the log
// date of a pane made just after midnight, the columns' alignment without sorting, and
// pictures in English and simplified Chinese.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "monitor/audit_trail_pane.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "win32/listview.h"
#include "win32/modal_loop.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using Handle = CAuditTrailPane::Handle;

// Builds the answer to an action name request on the heap. With no names TotalItem is 0 and Items
// is still a non-null array of no elements. Each name is copied without a length check, so it must
// fit ActionList with its terminator.
AuditTrailActionListRsp* Actions(const std::vector<const char*>& names) {
  auto* reply = new AuditTrailActionListRsp;
  reply->TotalItem = static_cast<int>(names.size());
  reply->Items = new AuditTrailActionListRsp::_ItemDataStream[names.size()];
  for (size_t i = 0; i < names.size(); ++i) std::strcpy(reply->Items[i].ActionList, names[i]);
  return reply;
}

// Entries are numbered from 1 in Description and OrderNo, in the order of the answer, so a row's
// order number tells which entry it shows: the 31st reads "ORD031". The paging and the no-sorting
// tests rest on this.
AuditTrailListRsp* Entries(int count, const char* action = "Create Order") {
  auto* reply = new AuditTrailListRsp;
  reply->TotalItem = count;
  reply->Items = new AuditTrailListRsp::_ItemDataStream[static_cast<size_t>(count)];
  for (int i = 0; i < count; ++i) {
    auto& item = reply->Items[i];
    std::strcpy(item.MessageType, "ORDER");
    std::strcpy(item.Action, action);
    std::strcpy(item.RequestBy, "trader02");
    std::strcpy(item.AccountID, "B1");
    std::strcpy(item.UpdateDateTime, "2024-03-15 09:30:00");
    std::snprintf(item.Description, sizeof(item.Description), "entry %d", i + 1);
    std::snprintf(item.OrderNo, sizeof(item.OrderNo), "ORD%03d", i + 1);
    std::strcpy(item.Session, "S1");
    std::strcpy(item.Reference, "R1");
  }
  return reply;
}

class AuditTrailPaneTest : public MonitoringPaneTest {
 protected:
  // Each test body starts with a pane already open, whose opening request for the action names is
  // index 0 of its kind.
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    Open(CTime::GetCurrentTime());
  }
  // The pane is a child window of the fixture's frame_, so it is closed before the base class
  // tears down.
  void TearDown() override {
    Close();
    MonitoringPaneTest::TearDown();
  }

  void Open(CTime created) {
    // A closed pane's requests went with it.
    sent_.clear();
    pane_ = new CAuditTrailPane(created);
    // Set before Create, so that the request the pane makes while opening already lands in sent_.
    pane_->SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"Audit trail", frame_, WS_CHILD | WS_VISIBLE, 32920));
    pane_->SetWindowPos(nullptr, 0, 0, 1280, 480, SWP_NOZORDER);
    SettleGrid();
  }
  // Does nothing when the pane is already closed, so a test may close the pane itself and open
  // another.
  void Close() {
    if (pane_ == nullptr) return;
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    // The pane deletes itself once its window is gone.
    pane_->DestroyWindow();
    // Cleared because DestroyWindow leaves the pointer dangling; a second Close, from TearDown,
    // then returns early.
    pane_ = nullptr;
  }

  HWND Control(UINT id) { return ::GetDlgItem(pane_->GetSafeHwnd(), static_cast<int>(id)); }
  bool RequestEnabled() { return ::IsWindowEnabled(Control(CAuditTrailPane::kRequestButton)) != FALSE; }
  // Presses the button with a mouse click at its centre instead of calling the handler, then pumps
  // messages, so that whatever the click sends is in sent_ on return.
  void Request() {
    RECT rect{};
    ::GetClientRect(Control(CAuditTrailPane::kRequestButton), &rect);
    win32::ClickForTesting(Control(CAuditTrailPane::kRequestButton), POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  void Type(UINT edit, const char16_t* text) { ::SetWindowTextW(Control(edit), text); }
  // The requests of that kind sent so far.
  template <class Kind>
  std::vector<boost::shared_ptr<Kind>> Sent() {
    // Picks the requests out by their dynamic type and keeps their order. An index into the result
    // therefore counts one kind alone: after an action name request and a list request, the list
    // request is index 0 here though it is sent_[1].
    std::vector<boost::shared_ptr<Kind>> found;
    for (const Handle& handle : sent_) {
      if (auto kind = boost::dynamic_pointer_cast<Kind>(handle)) found.push_back(kind);
    }
    return found;
  }
  // The index counts the action name requests alone. at() throws when no such request was sent,
  // which fails the test instead of reading past the end.
  void AnswerActions(int index, const std::vector<const char*>& names) {
    Deliver(Sent<CAPI_audit_trail_action_list>().at(static_cast<size_t>(index)), Actions(names));
  }
  // Takes an index among the list requests and lets the grid settle, so the rows can be read
  // straight after it.
  void Answer(int index, AuditTrailListRsp* reply) {
    Deliver(Sent<CAPI_audit_trail_list>().at(static_cast<size_t>(index)), reply);
    SettleGrid();
  }
  std::vector<std::string> BoxEntries() {
    std::vector<std::string> entries;
    CComboBox& box = pane_->GetActionBox();
    for (int i = 0; i < box.GetCount(); ++i) {
      CString text;
      box.GetLBText(i, text);
      entries.push_back(Utf8(text));
    }
    return entries;
  }
  CMultipurposeGridListCtrl& Grid() { return pane_->GetGrid(); }

  CAuditTrailPane* pane_ = nullptr;
  // The requests of the open pane, of both kinds, in sending order. Open empties it, so indexes
  // start again at 0 with each pane.
  std::vector<Handle> sent_;
};

TEST_F(AuditTrailPaneTest, TheActionNamesComeAtOpeningWithAllFirstAndAnOlderAnswerIsDropped) {
  ASSERT_EQ(Sent<CAPI_audit_trail_action_list>().size(), 1u) << "asked for at opening";
  EXPECT_TRUE(Sent<CAPI_audit_trail_list>().empty());
  // A second request while the first is unanswered. The two are then answered in reverse, the
  // newer one first, so "Stale" arrives last and would replace the names if the pane took any
  // answer.
  pane_->RequestActionList();
  AnswerActions(1, {"Logon", "Create Order"});
  AnswerActions(0, {"Stale"});
  EXPECT_EQ(BoxEntries(), (std::vector<std::string>{"ALL", "Logon", "Create Order"}));
  EXPECT_EQ(pane_->GetActionBox().GetCurSel(), 0);
  // Another answer keeps the chosen entry.
  pane_->GetActionBox().SetCurSel(2);
  // "Create Order" is entry 2 before and after this answer, behind "ALL" and "Logon"; the new name
  // comes after it and brings the count to 4.
  pane_->RequestActionList();
  AnswerActions(2, {"Logon", "Create Order", "Cancel Order"});
  EXPECT_EQ(pane_->GetActionBox().GetCurSel(), 2);
  EXPECT_EQ(BoxEntries().size(), 4u);
}

TEST_F(AuditTrailPaneTest, WithoutActionNamesRequestSendsNothingAndStaysEnabled) {
  // An answer of no names leaves out "ALL" as well, so the box is empty and there is no action to
  // send.
  AnswerActions(0, {});
  EXPECT_TRUE(BoxEntries().empty());
  Request();
  EXPECT_TRUE(Sent<CAPI_audit_trail_list>().empty());
  EXPECT_TRUE(RequestEnabled());
}

TEST_F(AuditTrailPaneTest, RequestSendsTheFilterAndTheChosenActionAndWaitsForItsAnswer) {
  AnswerActions(0, {"Logon", "Create Order"});
  Type(CAuditTrailPane::kUserEdit, u"trader02");
  Type(CAuditTrailPane::kAccountEdit, u"B1");
  Type(CAuditTrailPane::kOrderEdit, u"ORD001");
  Request();
  auto lists = Sent<CAPI_audit_trail_list>();
  ASSERT_EQ(lists.size(), 1u);
  const tagAUDIT_TRAIL_LIST& record = lists[0]->GetData();
  EXPECT_STREQ(record.UserID, "trader02");
  EXPECT_STREQ(record.AccountID, "B1");
  EXPECT_STREQ(record.OrderNo, "ORD001");
  // The box was not touched since the names came, so its first entry is the one sent.
  EXPECT_STREQ(record.Action, "ALL");
  // The typed user travels in UserID; RequestBy stays empty.
  EXPECT_STREQ(record.RequestBy, "");
  // Compared with the pane's own date and not with today's, because a pane opened just after
  // midnight shows the previous day.
  EXPECT_EQ(std::string(record.LogDate), Utf8(pane_->GetLogDate().Format(u"%Y-%m-%d")));
  EXPECT_FALSE(RequestEnabled());

  // REQUEST again after the answer, with another action; the first answer, coming late, is
  // dropped.
  Answer(0, Entries(2));
  // Fatal, because the second click below needs the button enabled again by the first answer.
  ASSERT_TRUE(RequestEnabled());
  // Entry 2 is "Create Order", after "ALL" and "Logon".
  pane_->GetActionBox().SetCurSel(2);
  Request();
  lists = Sent<CAPI_audit_trail_list>();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_STREQ(lists[1]->GetData().Action, "Create Order");
  Answer(1, Entries(3));
  // Delivers the first request's answer once more, after the second's. Taken, its 5 entries would
  // show 5 rows; the grid keeps the 3 of the newer answer.
  Deliver(lists[0], Entries(5));
  SettleGrid();
  EXPECT_EQ(Grid().GetItemCount(), 3);
}

// Answers of each size: the pages and the rows of the first and the last page.
TEST_F(AuditTrailPaneTest, AnAnswerIsShownThirtyToAPage) {
  AnswerActions(0, {"Logon"});
  // Full pages hold 30 rows and the last one the rest: 61 entries give 30, 30 and 1, so 3 pages.
  // No entries still count as one page, an empty one.
  const struct {
    int entries;
    int pages;
    int last_page_rows;
  } cases[] = {{0, 1, 0}, {30, 1, 30}, {31, 2, 1}, {61, 3, 1}};
  // Requests pile up in sent_ over the cases, so each case answers the next index and not 0.
  int answered = 0;
  for (const auto& test : cases) {
    Request();
    Answer(answered++, Entries(test.entries));
    EXPECT_TRUE(RequestEnabled()) << test.entries;
    // The pager counts its pages from 0: "1/pages", the first shown.
    EXPECT_EQ(pane_->GetPager().GetLastPage() + 1, test.pages) << test.entries;
    EXPECT_EQ(pane_->GetPager().GetCurrentPage(), 0) << test.entries;
    EXPECT_EQ(Grid().GetItemCount(), std::min(test.entries, 30)) << test.entries;
    // Pages count from 0, so the last of 3 is page 2.
    pane_->OnPageChanged(test.pages - 1);
    SettleGrid();
    EXPECT_EQ(Grid().GetItemCount(), test.last_page_rows) << test.entries;
    if (test.last_page_rows > 0) {
      // The first row of the last page is entry entries - last_page_rows + 1: for 61 entries 61 -
      // 1 + 1 = 61, "ORD061"; for 30 entries 30 - 30 + 1 = 1, "ORD001". The prefix pads the number
      // to three digits.
      EXPECT_EQ(Utf8(Grid().GetItemText(0, 6)),
                "ORD" + std::string(test.entries - test.last_page_rows + 1 < 10 ? "00" : "0") +
                    std::to_string(test.entries - test.last_page_rows + 1));
    }
  }
  // The last case left the pane on page 2 of pages 0 to 2, with its single row.
  pane_->OnPageChanged(7);
  SettleGrid();
  EXPECT_EQ(Grid().GetItemCount(), 1) << "a page beyond the last changes nothing";
}

TEST_F(AuditTrailPaneTest, FilterTextsLongerThanTheServerTakesAreRefusedWithAMessage) {
  AnswerActions(0, {"Logon"});
  // The longest text each edit may send. One character more is refused, exactly this many are
  // sent.
  const struct {
    UINT edit;
    int fits;
  } cases[] = {
      {CAuditTrailPane::kUserEdit, 254}, {CAuditTrailPane::kAccountEdit, 30}, {CAuditTrailPane::kOrderEdit, 20}};
  // Counts the accepted requests. A refused click must leave it as it is, and sent - 1 is the
  // index of the newest one.
  size_t sent = 0;
  for (const auto& test : cases) {
    int boxes = 0;
    {
      // Counts the message whether it is a message box or a modal window, and answers it with IDOK
      // so that the click returns. The responder goes with the inner block, before the text that
      // fits is sent.
      win32::testing::ScopedModalResponder responder([&boxes](const win32::ModalRequest& request) {
        if (request.kind == win32::ModalKind::kMessageBox || request.kind == win32::ModalKind::kWindow) ++boxes;
        return win32::ModalReply::End(IDOK);
      });
      Type(test.edit, CString(u'7', test.fits + 1).GetString());
      Request();
    }
    EXPECT_EQ(boxes, 1) << test.edit;
    EXPECT_EQ(Sent<CAPI_audit_trail_list>().size(), sent) << "nothing sent cut: " << test.edit;
    EXPECT_TRUE(RequestEnabled());
    Type(test.edit, CString(u'7', test.fits).GetString());
    Request();
    ASSERT_EQ(Sent<CAPI_audit_trail_list>().size(), ++sent) << test.edit;
    // An empty answer enables the button for the next case.
    Answer(static_cast<int>(sent - 1), Entries(0));
    // Emptied so that the next case tries its own edit alone.
    Type(test.edit, u"");
  }
}

TEST_F(AuditTrailPaneTest, APaneMadeJustAfterMidnightShowsThePreviousDayAndTheColumnsDoNotSort) {
  Close();
  // Half past midnight on 16 March: the pane's date and its date picker must both say 15 March.
  Open(CTime(2024, 3, 16, 0, 30, 0));
  EXPECT_EQ(Utf8(pane_->GetLogDate().Format(u"%Y-%m-%d")), "2024-03-15");
  SYSTEMTIME shown{};
  ::SendMessageW(Control(CAuditTrailPane::kLogDatePicker), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
  // Joins year, month and day into one number, 2024 * 10000 + 3 * 100 + 15 = 20240315, so one
  // comparison covers all three.
  EXPECT_EQ(shown.wYear * 10000 + shown.wMonth * 100 + shown.wDay, 20240315);
  for (int column = 1; column <= 9; ++column) {
    LVCOLUMNW info{};
    info.mask = LVCF_FMT;
    ASSERT_TRUE(Grid().GetColumn(column, &info));
    // The mask drops the other format bits, leaving the alignment: centred for columns 1 to 8,
    // left for column 9.
    EXPECT_EQ(info.fmt & LVCFMT_JUSTIFYMASK, column == 9 ? LVCFMT_LEFT : LVCFMT_CENTER) << column;
  }
  AnswerActions(0, {"Logon"});
  Request();
  Answer(0, Entries(3));
  // A click on the Order No. heading leaves the order as answered.
  NMLISTVIEW click{};
  click.hdr.hwndFrom = Grid().GetSafeHwnd();
  click.hdr.idFrom = CAuditTrailPane::kGrid;
  click.hdr.code = LVN_COLUMNCLICK;
  click.iSubItem = 6;
  // Two clicks, because the entries already arrive in ascending order: a first ascending sort
  // would not show, a second, descending one would.
  for (int twice = 0; twice < 2; ++twice) {
    // Sent to the pane, the grid's parent, as the list control would send its own notification.
    pane_->SendMessage(WM_NOTIFY, CAuditTrailPane::kGrid, reinterpret_cast<LPARAM>(&click));
    SettleGrid();
  }
  EXPECT_EQ(Utf8(Grid().GetItemText(0, 6)), "ORD001");
  EXPECT_EQ(Utf8(Grid().GetItemText(2, 6)), "ORD003");
}

TEST_F(AuditTrailPaneTest, PicturesOfAPage) {
  AnswerActions(0, {"Logon", "Create Order", "Amend Order", "Cancel Order"});
  // The same open pane is switched from language 0, English, to 2, simplified Chinese, with
  // SetLang.
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    Request();
    // The newest request is answered in each pass; 31 entries fill the first page and give the
    // pager a second one.
    Answer(static_cast<int>(Sent<CAPI_audit_trail_list>().size()) - 1, Entries(31));
    Grid().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    Picture(pane_->GetSafeHwnd(), std::string("audit_trail_") + (language == 0 ? "en" : "zh_CN"));
    const auto image = win32::RenderWindowToImageForTesting(Grid().GetSafeHwnd());
    CRect client;
    Grid().GetClientRect(&client);
    // Guards against a blank grid: a picture with hardly any ink in it fails.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language;
  }
}

}  // namespace
}  // namespace torvi_test
