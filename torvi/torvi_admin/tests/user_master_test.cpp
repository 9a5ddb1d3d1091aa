// The user master pane as an administrator and a plain user meet it: the list and its
// rows in user ID order, a later duplicate taking the row, states pushed before the list,
// an unknown state code, a double-click with the detail pane closed and open, the detail
// pane's changes, an error answer, the reconnect, the headings of a language text, the
// floating frame of a user without right 3, and pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "admin/admin_messages.h"
#include "admin/admin_texts.h"
#include "admin/user_master.h"
#include "common_api/comm_data.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/rights_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/trade_push_records.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using Item = tagUSER_MASTER_LIST_RSP::_ItemDataStream;

// The defaults feed the expected grid texts: credit 1234567.5 must show as "1,234,567.50" and lot
// 1200 as "1,200". A row that names only ID and name takes all three.
struct UserRow {
  const char* id;
  const char* name;
  const char* title = "Dealer";
  double credit = 1234567.5;
  int lot = 1200;
};

// Builds a list answer with one item per row in the order given, duplicates included, so sorting
// and merging are left to the pane. An empty vector gives TotalItem 0.
tagUSER_MASTER_LIST_RSP* UserListAnswer(const std::vector<UserRow>& users) {
  auto* reply = new tagUSER_MASTER_LIST_RSP;
  reply->TotalItem = static_cast<int>(users.size());
  reply->Items = new Item[users.size()];
  for (std::size_t i = 0; i < users.size(); ++i) {
    Item& item = reply->Items[i];
    std::strcpy(item.UserID, users[i].id);
    std::strcpy(item.UserName, users[i].name);
    // The title ID is the same for every row while the title name varies, so a later change to
    // "T02" can be told apart from what the list delivered.
    std::strcpy(item.Title, "T01");
    std::strcpy(item.TitleName, users[i].title);
    item.CreditLimit = users[i].credit;
    item.CashLimit = 0;
    item.LotLimit = users[i].lot;
    item.ExpiryDays = 30;
    // This value does not decide the status column: rows built here are expected to read OFFLINE
    // until a status push arrives.
    item.Status = 1;
  }
  return reply;
}

// Keeps the states in the order given and does not merge repeated users, so a test can check that
// the last state for a user wins.
boost::shared_ptr<BasePushRespond> StatusPush(const std::vector<std::pair<const char*, int>>& states) {
  auto push = boost::make_shared<tagUSER_STATUS_PUSH_RSP>();
  push->Count = static_cast<int>(states.size());
  push->Items = new tagUSER_STATUS_PUSH_RSP::_ItemDataStream[states.size()];
  for (std::size_t i = 0; i < states.size(); ++i) {
    std::strcpy(push->Items[i].UserID, states[i].first);
    push->Items[i].Status = states[i].second;
  }
  return push;
}

// The detail pane as the user master pane meets it: made by the main window's 6026, it
// records the state and the user it is sent.
class DetailStandIn : public CWnd {
 public:
  // Starts at a value no test expects, so a state message that never arrives cannot pass for state
  // 0.
  int state = -2;
  std::vector<std::string> users;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == admin::WM_SET_USER_ONLINE_STATE) state = static_cast<int>(wParam);
    if (message == admin::WM_SHOW_USER_DETAIL_DATA) {
      // Copies the ID while the message is being handled, so nothing here depends on how long the
      // sender keeps the record behind lParam.
      users.push_back(Utf8(reinterpret_cast<const UserMasterData*>(lParam)->user_id));
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The main frame as far as the pane needs it: it answers 6026.
class FrameStandIn : public CWnd {
 public:
  // Runs synchronously inside the window procedure, so whatever it creates exists by the time the
  // sender's SendMessage returns. It is empty while the window is being created, hence the check
  // before the call.
  std::function<void()> on_show_detail;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == admin::WM_SHOW_USER_MASTER_DETAIL && on_show_detail) on_show_detail();
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Drives a real pane without a server: Open captures the requests and push registrations it makes,
// Reply answers the newest request, and Push feeds in states. Each helper settles the grid before
// returning, so a test can read the cells straight away.
class UserMasterTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // Rights must be in place before Open, because the pane sends its list request and registers
    // for pushes during creation only when right 3 is held.
    testsupport::GrantRights({3, 6});
  }
  void TearDown() override {
    // A test that has already destroyed its pane sets pane_ to null, which keeps this from
    // touching it again.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    if (detail_.GetSafeHwnd() != nullptr) detail_.DestroyWindow();
    // The handle is global and outlives the test. Left set, it would make the next test's pane
    // take a destroyed detail window for an open one.
    g_hUserMasterDetailWnd = nullptr;
    testsupport::GrantRights({});
    MonitoringPaneTest::TearDown();
  }

  void Open() {
    pane_ = new CUserMaster;
    // The sender and the registrar are set before Create, since the first request and the
    // registration go out while the window is being created. Set later, they would miss both.
    pane_->SetSenderForTesting([this](const CUserMaster::Handle& handle) { sent_.push_back(handle); });
    pane_->SetPushRegistrarForTesting([this](void* visitor, auto) { registered_.push_back(visitor); });
    ASSERT_TRUE(pane_->Create(u"UserRow Master", frame_, WS_CHILD | WS_VISIBLE, admin::kUserMasterPaneId));
    pane_->SetWindowPos(nullptr, 0, 0, 1100, 400, SWP_NOZORDER);
    SettleGrid();
  }
  void Reply(tagUSER_MASTER_LIST_RSP* answer) {
    // An answer needs a request to belong to. With several sent, the last one is answered, so
    // after a repeated request the reply goes to the repeat.
    ASSERT_FALSE(sent_.empty());
    Deliver(sent_.back(), answer);
    SettleGrid();
  }
  void Push(const boost::shared_ptr<BasePushRespond>& push) {
    boost::function<void()> closure;
    pane_->OnUserStatusPush(push, &closure);
    // The handler hands back its follow-up work through the closure, which is run here on the
    // test's own thread. Calling an empty boost::function throws, so an unset one is skipped.
    if (closure) closure();
    SettleGrid();
  }
  CMultipurposeGridListCtrl& Grid() { return pane_->GetGrid(); }
  std::vector<std::string> Rows(int column) {
    std::vector<std::string> rows;
    for (int row = 0; row < Grid().GetItemCount(); ++row) rows.push_back(Utf8(Grid().GetItemText(row, column)));
    return rows;
  }
  void DoubleClickRow(int row) {
    CRect cell;
    ASSERT_TRUE(Grid().GetCellRect(row, 1, LVIR_BOUNDS, cell));
    // Aims 5 pixels inside the left edge of column 1 at half the row's height, so the click lands
    // on the row whatever its height.
    win32::DoubleClickForTesting(Grid().GetSafeHwnd(), POINT{cell.left + 5, cell.CenterPoint().y});
    win32::PumpUntilIdleForTesting();
  }

  CUserMaster* pane_ = nullptr;
  DetailStandIn detail_;
  std::vector<CUserMaster::Handle> sent_;
  std::vector<void*> registered_;
};

TEST_F(UserMasterTest, ListsEveryUserInIdOrderALaterDuplicateTakesTheRowAndTheNumbersGetSeparators) {
  Open();
  ASSERT_EQ(sent_.size(), 1u);
  auto* request = dynamic_cast<CAPI_user_master_list_field*>(sent_[0].get());
  ASSERT_NE(request, nullptr);
  EXPECT_STREQ(request->GetData().UserID, "") << "every user";
  EXPECT_EQ(registered_, std::vector<void*>{pane_});
  // Three records become two rows: the second "zoe" replaces the name, title and numbers of the
  // first, and "adam" sorts ahead although it arrives later. Adam's explicit zeros check that a
  // zero credit shows as "0.00" and a zero lot as "0".
  Reply(UserListAnswer({{"zoe", "Zoe"}, {"adam", "Adam", "Dealer", 0, 0}, {"zoe", "Zoe Two", "Viewer"}}));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"adam", "zoe"}));
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"Adam", "Zoe Two"}));
  EXPECT_EQ(Rows(3), (std::vector<std::string>{"Dealer", "Viewer"}));
  EXPECT_EQ(Rows(4), (std::vector<std::string>{"OFFLINE", "OFFLINE"}));
  EXPECT_EQ(Rows(5), (std::vector<std::string>{"0.00", "1,234,567.50"}));
  EXPECT_EQ(Rows(7), (std::vector<std::string>{"0", "1,200"}));
  EXPECT_EQ(Rows(8), (std::vector<std::string>{"30", "30"}));
  // An empty answer keeps the list.
  pane_->RequestUserList();
  Reply(UserListAnswer({}));
  EXPECT_EQ(Grid().GetItemCount(), 2);
}

TEST_F(UserMasterTest, StatesPushedBeforeTheListWaitForItAndLaterPushesChangeOnlyKnownUsers) {
  Open();
  // Pending states are kept per user: adam's 1 is overwritten by 3, leaving two entries, adam and
  // ghost. When the list arrives adam takes 3 (ACTIVE), and ghost's entry is discarded because the
  // list does not name that user.
  Push(StatusPush({{"adam", 1}, {"ghost", 1}, {"adam", 3}}));
  EXPECT_EQ(pane_->GetPendingStates().size(), 2u);
  EXPECT_EQ(Grid().GetItemCount(), 0);
  Reply(UserListAnswer({{"adam", "Adam"}, {"bea", "Bea"}}));
  EXPECT_TRUE(pane_->GetPendingStates().empty());
  EXPECT_EQ(Rows(4), (std::vector<std::string>{"ACTIVE", "OFFLINE"})) << "the last pushed state of adam";
  Push(StatusPush({{"bea", 1}, {"ghost", 2}, {"adam", 4}}));
  EXPECT_EQ(pane_->GetUsers().count(CString(u"ghost")), 0u);
  EXPECT_EQ(Rows(4), (std::vector<std::string>{"", "ONLINE"})) << "state 4 has no text";
  // The argument is a row, not a state. Row 0 is adam, whose state 4 is kept as a number even
  // though it has no text; row 1 is bea with state 1.
  EXPECT_EQ(pane_->GetStateColorCode(0), 4);
  EXPECT_EQ(pane_->GetStateColorCode(1), 1);
  EXPECT_EQ(pane_->GetStateColorCode(7), -1) << "no such row";
  Push(StatusPush({{"bea", 2}}));
  EXPECT_EQ(Rows(4)[1], "INACTIVE");
}

TEST_F(UserMasterTest, ADoubleClickOpensTheDetailPaneOnceAndSendsItTheUser) {
  Open();
  Reply(UserListAnswer({{"adam", "Adam"}, {"bea", "Bea"}}));
  Push(StatusPush({{"bea", 1}}));
  int opened = 0;
  // The main window makes the detail pane on 6026, as the main frame does.
  FrameStandIn main_frame;
  ASSERT_TRUE(main_frame.CreateEx(0, u"STATIC", u"main", WS_CHILD, CRect(0, 0, 10, 10), frame_, 2));
  main_frame.on_show_detail = [&] {
    ++opened;
    detail_.CreateEx(0, u"STATIC", u"detail", WS_CHILD, CRect(0, 0, 10, 10), frame_, 1);
    // Publishing the handle inside the callback lets the pane find the new window as soon as its
    // 6026 message returns, and send it the state and the user within the same double-click. The
    // second double-click finds the handle set and asks for no new window.
    g_hUserMasterDetailWnd = detail_.GetSafeHwnd();
  };
  CWnd* previous_main = CCommData::GetInstance()->GetMainWnd();
  // The main window is process-wide and main_frame is a local, so the previous one is put back
  // before main_frame is destroyed.
  CCommData::GetInstance()->SetMainWnd(&main_frame);
  DoubleClickRow(1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(detail_.state, 1);
  DoubleClickRow(0);
  EXPECT_EQ(opened, 1) << "the open detail pane is used";
  // No state was ever pushed for adam, so the detail pane is sent 0.
  EXPECT_EQ(detail_.state, 0);
  EXPECT_EQ(detail_.users, (std::vector<std::string>{"bea", "adam"}));
  // Beside the rows nothing happens.
  win32::DoubleClickForTesting(Grid().GetSafeHwnd(), POINT{10, 390});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(detail_.users.size(), 2u);
  CCommData::GetInstance()->SetMainWnd(previous_main);
  main_frame.DestroyWindow();
}

TEST_F(UserMasterTest, TheDetailPanesChangesApplyToTheirUserAndAreFreed) {
  Open();
  Reply(UserListAnswer({{"adam", "Adam"}}));
  // The cases build on one another. Kind 2 carries the title ID in value and the title name in the
  // next field: column 3 shows "Viewer" while the stored ID becomes "T02". Kind 4 changes nothing
  // in column 2, which still shows the name set by the first case.
  struct Case {
    int kind;
    const char* value;
    int column;
    const char* shown;
  } cases[] = {
      {1, "Adam Smith", 2, "Adam Smith"}, {2, "T02", 3, "Viewer"}, {8, "9,000.00", 5, "9,000.00"},
      {16, "10.00", 6, "10.00"},          {32, "7", 7, "7"},       {4, "ignored", 2, "Adam Smith"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Ownership passes to the pane with the message, so every send needs a freshly allocated
    // change and the test must not delete it.
    auto* change = new UserMasterChange{c.kind, CString(c.value), CString(u"Viewer"), CString(u"adam")};
    pane_->SendMessage(admin::WM_USER_MASTER_FIELD_CHANGED, reinterpret_cast<WPARAM>(change), 0);
    SettleGrid();
    EXPECT_EQ(Rows(c.column), std::vector<std::string>{c.shown});
  }
  EXPECT_EQ(Utf8(pane_->GetUsers().at(CString(u"adam")).title_id), "T02");
  // A change for a user the pane does not list is dropped (and freed: the sanitizers see it).
  pane_->SendMessage(admin::WM_USER_MASTER_FIELD_CHANGED,
                     reinterpret_cast<WPARAM>(new UserMasterChange{1, CString(u"x"), {}, CString(u"ghost")}), 0);
  EXPECT_EQ(pane_->GetUsers().size(), 1u);
}

TEST_F(UserMasterTest, AnErrorAnswerThrowsTheServersNumberAndKeepsTheListAndAReconnectAsksAgain) {
  Open();
  Reply(UserListAnswer({{"adam", "Adam"}}));
  pane_->SendMessage(admin::WM_DF_CONNECTED, 0, 0);
  ASSERT_EQ(sent_.size(), 2u);
  auto* error = new error_rsp;
  error->ErrNo = 8003;
  // The callback is invoked directly rather than through Reply, so that the exception can be
  // caught around it.
  sent_.back()->SetRspErrorPtr(error);
  boost::function<void()> closure;
  int thrown = 0;
  try {
    sent_.back()->m_fnCallback(sent_.back(), &closure);
  } catch (CAPIException* exception) {
    thrown = exception->GetErrorNo();
    // The exception arrives as a pointer, in the MFC manner, and is released with Delete once its
    // number has been read.
    exception->Delete();
  }
  EXPECT_EQ(thrown, 8003);
  // The throw leaves no follow-up work for the grid, which is why adam's row is still there.
  EXPECT_FALSE(closure);
  EXPECT_EQ(Rows(1), std::vector<std::string>{"adam"});
}

TEST_F(UserMasterTest, WithoutRightThreeThePaneAsksNothingAndItsFloatingFrameHides) {
  struct Case {
    std::vector<int> rights;
    bool asks;
  } cases[] = {{{6}, false}, {{3, 6}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asks ? "with right 3" : "without right 3");
    testsupport::GrantRights(c.rights);
    // Both lists collect across panes, so they are emptied before each Open; otherwise the counts
    // would include the previous case.
    sent_.clear();
    registered_.clear();
    Open();
    EXPECT_EQ(sent_.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(registered_.size(), c.asks ? 1u : 0u);
    pane_->SendMessage(admin::WM_DF_CONNECTED, 0, 0);
    EXPECT_EQ(sent_.size(), c.asks ? 2u : 0u) << "the reconnect";
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(pane_->FloatPane(CRect(100, 100, 700, 460)));
    win32::PumpUntilIdleForTesting();
    CPaneFrameWnd* floating = pane_->GetParentMiniFrame();
    ASSERT_NE(floating, nullptr);
    // The floating frame is created in both cases, and only its visibility depends on right 3.
    EXPECT_EQ(floating->IsWindowVisible() != FALSE, c.asks);
    pane_->DestroyWindow();
    // Cleared so that neither the next case nor TearDown uses the destroyed pane.
    pane_ = nullptr;
  }
}

TEST_F(UserMasterTest, ALanguageTextRenamesTheColumnsItNamesUpToItsFirstEmptyPart) {
  Open();
  struct Case {
    const char16_t* text;
    std::vector<std::string> headings;
  } cases[] = {
      {u"ID|NAME", {"ID", "NAME", "TITLE", "STATUS"}},
      {u"A||C", {"A", "NAME", "TITLE", "STATUS"}},
      {u"", {"A", "NAME", "TITLE", "STATUS"}},
  };
  for (const Case& c : cases) {
    // The headings carry over from case to case. "A||C" renames the first column and stops at the
    // empty second part, so C is not applied and NAME remains from the case before. The empty text
    // then changes nothing, leaving "A".
    admin::SetHeadingsFromText(Grid(), CString(c.text), 8);
    std::vector<std::string> headings;
    for (int column = 1; column <= 4; ++column) headings.push_back(Utf8(Grid().GetColumnHeading(column)));
    EXPECT_EQ(headings, c.headings) << Utf8(CString(c.text));
  }
}

TEST_F(UserMasterTest, PicturesInEnglishAndSimplifiedChinese) {
  Open();
  Reply(UserListAnswer({{"ae01", "Cheung Siu Fung", "Account Executive"},
                        {"trader01", "Chan Tai Man"},
                        {"trader02", "Lee Siu Ming", "Viewer", 100000, 50}}));
  Push(StatusPush({{"ae01", 1}, {"trader02", 2}}));
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    SettleGrid();
    EXPECT_EQ(Utf8(Grid().GetColumnHeading(1)), language == 0 ? "USER ID" : "用户编号");
    const std::string path =
        Picture(pane_->GetSafeHwnd(), std::string("user_master_") + (language == 0 ? "en" : "zh_CN"));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(Grid().GetSafeHwnd());
    // The threshold makes a grid that rendered blank fail, and the path in the message tells which
    // language's picture to look at.
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 1000) << path;
  }
}

}  // namespace
}  // namespace torvi_test
