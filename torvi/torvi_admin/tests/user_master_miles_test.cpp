// The user master detail pane as an administrator and a plain user meet it: a user shown from
// the user master pane, the name edited in place and the title chosen from the system's
// titles, the limits typed with separators, the password checks and the default password,
// activation, the replies of changes in any order and for a user no longer shown, the
// buttons by company type and online state, the pinned pane of a user without right 3, a
// name cut to whole characters, and pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "admin/admin_fields.h"
#include "admin/admin_messages.h"
#include "admin/user_master.h"
#include "admin/user_master_miles.h"
#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/rights_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "win32/locale.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Handle = CUserMasterMiles::Handle;

// The user master pane's window as the detail pane sees it: it keeps the changes posted.
class MasterStandIn : public CWnd {
 public:
  ~MasterStandIn() override {
    for (UserMasterChange* change : changes) delete change;
  }
  std::vector<UserMasterChange*> changes;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == admin::WM_USER_MASTER_FIELD_CHANGED) changes.push_back(reinterpret_cast<UserMasterChange*>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The limits are texts already formatted with separators, the way the pane shows them. Tests that
// undo an edit expect exactly these texts back. Every user has the same values except for the ID
// and the status.
UserMasterData User(const char16_t* id, int status = 1) {
  UserMasterData user;
  user.user_id = id;
  user.user_name = u"Chan Tai Man";
  user.title_id = u"T01";
  user.title_name = u"Dealer";
  user.credit_limit = u"500,000.00";
  user.cash_limit = u"100,000.00";
  user.lot_limit = u"200";
  user.last_logon = u"20240115093000";
  user.status = status;
  return user;
}

class UserMasterMilesTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    testsupport::GrantRights({3, 6});
    ASSERT_TRUE(master_.CreateEx(0, u"STATIC", u"master", WS_CHILD, CRect(0, 0, 10, 10), frame_, 3));
    // The pane finds the master pane through this global handle, so a window must stand behind it
    // before any change succeeds.
    g_hUserMasterWnd = master_.GetSafeHwnd();
  }
  void TearDown() override {
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    // Cleared before master_ is destroyed, so the handle never names a window that is gone.
    g_hUserMasterWnd = nullptr;
    g_bLabelEditEnabled = 0;
    master_.DestroyWindow();
    testsupport::GrantRights({});
    MonitoringPaneTest::TearDown();
  }

  // The pinned user and the default password are set before Create because opening the pane
  // already sends requests. For a pinned pane the request for its own user follows the one for the
  // titles.
  void Open(const char16_t* pinned = nullptr, const char16_t* default_password = u"") {
    pane_ = new CUserMasterMiles;
    pane_->SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    pane_->SetDefaultResetPassword(CString(default_password));
    if (pinned != nullptr) pane_->SetPinnedUser(CString(pinned));
    ASSERT_TRUE(pane_->Create(u"User Master", frame_, WS_CHILD | WS_VISIBLE, admin::kUserMasterDetailPaneId));
    pane_->SetWindowPos(nullptr, 0, 0, 500, 480, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
    // The titles are looked for in sent_[0], so a test that opens a second pane has to empty sent_
    // first.
    ASSERT_FALSE(sent_.empty());
    ASSERT_NE(dynamic_cast<CAPI_title_master_list_Field*>(sent_[0].get()), nullptr);
    auto* titles = new tagTITLE_MASTER_LIST_RSP;
    titles->TotalItem = 3;
    titles->Items = new tagTITLE_MASTER_LIST_RSP::_ItemDataStream[3];
    // Two titles share the name Viewer under different IDs, so a test can see which of them a
    // chosen name stands for.
    const char* rows[][2] = {{"T01", "Dealer"}, {"T02", "Viewer"}, {"T09", "Viewer"}};
    for (int i = 0; i < 3; ++i) {
      std::strcpy(titles->Items[i].TitleID, rows[i][0]);
      std::strcpy(titles->Items[i].Name, rows[i][1]);
    }
    Deliver(sent_[0], titles);
  }
  void Show(const UserMasterData& user, int state = kUserOnline) {
    // The state is set before the data, so it is in place when the user is shown. SendMessage
    // returns only after the pane has handled the message, which is why the address of the
    // caller's object may be passed.
    pane_->SendMessage(admin::WM_SET_USER_ONLINE_STATE, static_cast<WPARAM>(state), 0);
    pane_->SendMessage(admin::WM_SHOW_USER_DETAIL_DATA, 0, reinterpret_cast<LPARAM>(&user));
    win32::PumpUntilIdleForTesting();
  }
  // Answers the pane's reading of the shown user's status, which sets its buttons.
  void AnswerState(const char* user, int status) {
    // Works on the newest request, so it must be called before the pane sends anything else.
    ASSERT_NE(dynamic_cast<CAPI_user_master_list_field*>(sent_.back().get()), nullptr);
    auto* reply = new tagUSER_MASTER_LIST_RSP;
    reply->TotalItem = 1;
    reply->Items = new tagUSER_MASTER_LIST_RSP::_ItemDataStream[1];
    std::strcpy(reply->Items[0].UserID, user);
    reply->Items[0].Status = status;
    Deliver(sent_.back(), reply);
  }
  // The flags name the changes the server made. The bit that was asked for means success; 0 means
  // that nothing was changed.
  void Updated(const Handle& handle, int flags) {
    auto* reply = new tagUSER_MASTER_UPDATE_RSP;
    reply->UpdateFlag = flags;
    Deliver(handle, reply);
  }
  // An error answer: the failure reaches the pane, then the number is thrown.
  int Refused(const Handle& handle, int number) { return Refuse(handle, number); }
  // Null when the newest request is no update. The pointer leads into the request itself, so it is
  // good only while sent_ or another handle keeps that request.
  tagUSER_MASTER_UPDATE* LastUpdate() {
    auto* update = dynamic_cast<CAPI_user_master_update_field*>(sent_.back().get());
    return update != nullptr ? &update->GetData() : nullptr;
  }
  HWND Control(UINT id) { return ::GetDlgItem(pane_->GetSafeHwnd(), static_cast<int>(id)); }
  bool Enabled(UINT id) { return ::IsWindowEnabled(Control(id)) != FALSE; }
  // Reads the control's own style. IsWindowVisible would also depend on every parent being
  // visible.
  bool Visible(UINT id) { return (::GetWindowLongW(Control(id), GWL_STYLE) & WS_VISIBLE) != 0; }
  std::string TextOf(UINT id) {
    CString text;
    CWnd::FromHandle(Control(id))->GetWindowText(text);
    return Utf8(text);
  }
  void ClickControl(UINT id) {
    RECT rect{};
    ::GetClientRect(Control(id), &rect);
    win32::ClickForTesting(Control(id), POINT{rect.right / 2, rect.bottom / 2});
    testsupport::PumpWithPreTranslateForTesting();
  }
  // Double-clicks the limit's value, types over it and presses Enter.
  void EditLimit(int row, const char16_t* text) {
    // Column 2 holds the value. The editor's old text is removed by End and 20 backspaces, more
    // than the 10 characters of "500,000.00" need; the spare ones do nothing.
    CGridNoHeadList& list = pane_->GetLimitList();
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, 2, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    testsupport::PumpWithPreTranslateForTesting();
    PressKey(VK_END);
    for (int i = 0; i < 20; ++i) PressKey(VK_BACK);
    TypeText(text);
    PressKey(VK_RETURN);
  }
  std::string LimitText(int row) { return Utf8(pane_->GetLimitList().GetItemText(row, 2)); }

  CUserMasterMiles* pane_ = nullptr;
  MasterStandIn master_;
  std::vector<Handle> sent_;
};

TEST_F(UserMasterMilesTest, AUserFromTheMasterPaneIsShownAndHisStatusReadAgain) {
  Open();
  Show(User(u"trader01"));
  EXPECT_EQ(TextOf(CUserMasterMiles::kHeading), "  USER ID:trader01");
  EXPECT_EQ(TextOf(CUserMasterMiles::kNameLabel), "  Chan Tai Man");
  EXPECT_EQ(TextOf(CUserMasterMiles::kTitleLabel), "  Dealer");
  EXPECT_EQ(TextOf(CUserMasterMiles::kOnlineBox), "USER ONLINE");
  EXPECT_EQ(pane_->GetOnlineColor(), RGB(0, 0, 139));
  EXPECT_EQ(LimitText(0), "500,000.00");
  EXPECT_EQ(LimitText(1), "100,000.00");
  EXPECT_EQ(pane_->GetLimitList().GetItemCount(), 2) << "no Lot limit but for company type 2";
  // Only the year is looked for, so the check does not depend on the order in which the date is
  // written.
  EXPECT_NE(TextOf(CUserMasterMiles::kLastLogon).find("2024"), std::string::npos)
      << TextOf(CUserMasterMiles::kLastLogon);
  auto* state = dynamic_cast<CAPI_user_master_list_field*>(sent_.back().get());
  ASSERT_NE(state, nullptr) << "the user's status is read again";
  EXPECT_STREQ(state->GetData().UserID, "");
  EXPECT_EQ(g_bLabelEditEnabled, 1);
  EXPECT_FALSE(Enabled(CUserMasterMiles::kActivate)) << "until the status is read";
  // The user data alone does not enable the activation button; the status read from the server
  // does.
  AnswerState("trader01", 1);
  EXPECT_EQ(pane_->GetUserStatus(), 1);
  EXPECT_EQ(TextOf(CUserMasterMiles::kActivate), "INACTIVE") << "an active user's activation text";
  EXPECT_FALSE(Enabled(CUserMasterMiles::kKickOff)) << "the pane never enables KICK OFF USER";
  EXPECT_TRUE(Enabled(CUserMasterMiles::kActivate));
  // A state code of 3 leaves the box and the buttons as they were.
  pane_->SendMessage(admin::WM_SET_USER_ONLINE_STATE, kUserActive, 0);
  EXPECT_EQ(TextOf(CUserMasterMiles::kOnlineBox), "USER ONLINE");
  EXPECT_TRUE(Enabled(CUserMasterMiles::kActivate));
  // Unlike the code before it, this one changes both the text and the colour of the box.
  pane_->SendMessage(admin::WM_SET_USER_ONLINE_STATE, kUserInactive, 0);
  EXPECT_EQ(TextOf(CUserMasterMiles::kOnlineBox), "USER INACTIVE");
  EXPECT_EQ(pane_->GetOnlineColor(), RGB(159, 0, 0));
}

TEST_F(UserMasterMilesTest, TheNameEditedInPlaceIsSentAndASuccessReachesTheMasterPane) {
  Open();
  Show(User(u"trader01"));
  ClickControl(CUserMasterMiles::kNameLabel);
  ASSERT_NE(pane_->GetNameLabel().GetEditor(), nullptr);
  TypeText(u"Chan Siu Man");
  PressKey(VK_RETURN);
  tagUSER_MASTER_UPDATE* update = LastUpdate();
  ASSERT_NE(update, nullptr);
  EXPECT_STREQ(update->UserID, "trader01");
  // Each kind of change has its own bit. The tests here show 1 for the name, 2 for the title, 4
  // for the password, 8 for the credit limit, 16 for the cash limit, 32 for the Lot limit and 64
  // for the status.
  EXPECT_EQ(update->UpdateFlag, 1);
  EXPECT_STREQ(update->UserName, "Chan Siu Man");
  Updated(sent_.back(), 1);
  ASSERT_EQ(master_.changes.size(), 1u);
  EXPECT_EQ(master_.changes[0]->kind, 1);
  // The master pane is given the name without the two blanks that the label shows in front of it.
  EXPECT_EQ(Utf8(master_.changes[0]->value), "Chan Siu Man");
  EXPECT_EQ(Utf8(master_.changes[0]->user_id), "trader01");
  EXPECT_TRUE(pane_->GetPending().empty());
}

TEST_F(UserMasterMilesTest, ARefusedChangeRestoresTheScreenUnlessTheUserIsNoLongerShown) {
  Open();
  Show(User(u"trader01"));
  ClickControl(CUserMasterMiles::kNameLabel);
  TypeText(u"Wrong Name");
  PressKey(VK_RETURN);
  // The handle is kept because the next edit puts another request at the end of sent_.
  const Handle name = sent_.back();
  EditLimit(0, u"1,000,000");
  const Handle credit = sent_.back();
  ASSERT_NE(LastUpdate(), nullptr);
  EXPECT_EQ(LastUpdate()->UpdateFlag, 8);
  EXPECT_DOUBLE_EQ(LastUpdate()->CreditLimit, 1000000) << "sent as the plain number";
  // Replies in any order: the credit limit first.
  EXPECT_EQ(Refused(credit, 8003), 8003);
  // Each request remembers the text it replaced, so a refusal restores its own field and leaves
  // the other one alone.
  EXPECT_EQ(LimitText(0), "500,000.00");
  EXPECT_EQ(Refused(name, 8003), 8003);
  EXPECT_EQ(TextOf(CUserMasterMiles::kNameLabel), "  Chan Tai Man");
  EXPECT_TRUE(master_.changes.empty());

  // A change of a user no longer shown: its failure touches nothing, its success still
  // reaches the master pane.
  EditLimit(1, u"2500");
  const Handle cash = sent_.back();
  // A second change of the same field while the first is still unanswered, so two entries for the
  // cash limit of trader01 are waiting.
  EditLimit(1, u"3500");
  const Handle cash_again = sent_.back();
  Show(User(u"trader02"));
  EXPECT_EQ(Refused(cash, 8003), 8003);
  EXPECT_EQ(LimitText(1), "100,000.00");
  // The reply is matched to the user the request was made for, not to the one on the screen. The
  // change posted therefore names trader01 although trader02 is shown.
  Updated(cash_again, 16);
  ASSERT_EQ(master_.changes.size(), 1u);
  EXPECT_EQ(Utf8(master_.changes[0]->user_id), "trader01");
  EXPECT_EQ(master_.changes[0]->kind, 16);
  EXPECT_EQ(LimitText(1), "100,000.00") << "trader02's cash limit stays";
}

TEST_F(UserMasterMilesTest, ATitleIsChosenFromTheListAndSentWithTheIdOfTheFirstOfItsName) {
  Open();
  Show(User(u"trader01"));
  ClickControl(CUserMasterMiles::kTitleLabel);
  CComboTitle* list = pane_->GetTitleLabel().GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetCurSel(), 0) << "the shown title is selected";
  // Moves from Dealer at index 0 to the first Viewer at index 1, which is T02. T09 follows at
  // index 2.
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  EXPECT_EQ(TextOf(CUserMasterMiles::kTitleLabel), "  Viewer");
  tagUSER_MASTER_UPDATE* update = LastUpdate();
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->UpdateFlag, 2);
  EXPECT_STREQ(update->TitleID, "T02") << "the first title named Viewer";
  Updated(sent_.back(), 2);
  ASSERT_EQ(master_.changes.size(), 1u);
  // For a title the value is the ID, and the name travels beside it, so the master pane can show
  // the title without looking it up.
  EXPECT_EQ(Utf8(master_.changes[0]->value), "T02");
  EXPECT_EQ(Utf8(master_.changes[0]->title_name), "Viewer");
  // The same title again sends nothing.
  const std::size_t count = sent_.size();
  ClickControl(CUserMasterMiles::kTitleLabel);
  // Enter without moving the selection keeps Viewer. That equals the shown title, so no request
  // goes out.
  PressKey(VK_RETURN);
  EXPECT_EQ(sent_.size(), count);
}

TEST_F(UserMasterMilesTest, PasswordsOfSevenCharactersOrThatDifferAreRefusedBeforeAnythingIsSent) {
  Open();
  Show(User(u"trader01"));
  struct Case {
    const char16_t* password;
    const char16_t* confirm;
    const char* box;
  } cases[] = {
      {u"Abc#123", u"Abc#123", "The password needs at least 8 characters."},
      {u"Abc#1234", u"Abc#1235", "The two passwords differ."},
  };
  // Each pair breaks one rule only. The first is equal but has 7 characters; the second has 8 but
  // differs in the last one.
  for (const Case& c : cases) {
    ::SetWindowTextW(Control(CUserMasterMiles::kNewPassword), c.password);
    ::SetWindowTextW(Control(CUserMasterMiles::kConfirm), c.confirm);
    std::string shown;
    const std::size_t count = sent_.size();
    {
      // The box is answered while the click is still being handled, so its text has to be read
      // here, before the box closes.
      ScopedModalResponder answer([&](const win32::ModalRequest& request) {
        shown = Utf8(ItemText(request.window, kTrvBoxText));
        return ModalReply::End(IDOK);
      });
      ClickControl(CUserMasterMiles::kSubmitPassword);
      EXPECT_EQ(answer.requests().size(), 1u);
    }
    EXPECT_EQ(shown, c.box);
    EXPECT_EQ(sent_.size(), count);
  }
  ::SetWindowTextW(Control(CUserMasterMiles::kNewPassword), u"Abc#1234");
  ::SetWindowTextW(Control(CUserMasterMiles::kConfirm), u"Abc#1234");
  // The same button with 8 equal characters, which is the shortest password that passes.
  ClickControl(CUserMasterMiles::kSubmitPassword);
  ASSERT_NE(LastUpdate(), nullptr);
  EXPECT_EQ(LastUpdate()->UpdateFlag, 4);
  EXPECT_STREQ(LastUpdate()->NewPassword, "Abc#1234");
  EXPECT_FALSE(Enabled(CUserMasterMiles::kSubmitPassword)) << "while its request is out";
  EXPECT_FALSE(Enabled(CUserMasterMiles::kNewPassword));
  // The answer ends the wait: the button comes back and the field is emptied, ready for another
  // password.
  Updated(sent_.back(), 4);
  EXPECT_TRUE(Enabled(CUserMasterMiles::kSubmitPassword));
  EXPECT_EQ(TextOf(CUserMasterMiles::kNewPassword), "");
  EXPECT_TRUE(pane_->GetPending().empty()) << "the result's message took the entry";
}

TEST_F(UserMasterMilesTest, TheDefaultPasswordIsTheInstallationsAndWithoutItTheResetStaysDisabled) {
  Open(nullptr, u"");
  Show(User(u"trader01"));
  EXPECT_FALSE(Enabled(CUserMasterMiles::kResetPassword));
  const std::size_t count = sent_.size();
  // The command goes straight to the pane, because a click on a disabled button would not reach
  // the handler. This way the handler's own check is tested, not just the button's state.
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(CUserMasterMiles::kResetPassword, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Control(CUserMasterMiles::kResetPassword)));
  EXPECT_EQ(sent_.size(), count) << "nothing is built in";
  pane_->SetDefaultResetPassword(CString(u"8642135"));
  EXPECT_FALSE(Enabled(CUserMasterMiles::kResetPassword)) << "seven digits are no default";
  // Eight characters are the minimum here as for a typed password. The button follows the new
  // default at once, without the pane being opened again.
  pane_->SetDefaultResetPassword(CString(u"86421357"));
  EXPECT_TRUE(Enabled(CUserMasterMiles::kResetPassword));
  ClickControl(CUserMasterMiles::kResetPassword);
  ASSERT_NE(LastUpdate(), nullptr);
  EXPECT_STREQ(LastUpdate()->NewPassword, "86421357");
  EXPECT_FALSE(Enabled(CUserMasterMiles::kResetPassword));
}

TEST_F(UserMasterMilesTest, ActivateSendsStatusOneAndInactiveStatusZeroWhateverTheUsersStatus) {
  {
    // The company type must hold before the pane is created and until it is destroyed, so the pane
    // is closed by hand at the end of this block and not in TearDown.
    ScopedCompanyTypeForTesting type(2);
    Open();
    Show(User(u"trader01", 1));
    AnswerState("trader01", 1);
    EXPECT_EQ(pane_->GetLimitList().GetItemCount(), 3);
    // Company type 2 has two separate buttons in place of the single one whose text changes with
    // the status.
    EXPECT_TRUE(Visible(CUserMasterMiles::kActivateType2));
    EXPECT_TRUE(Visible(CUserMasterMiles::kInactivate));
    EXPECT_FALSE(Visible(CUserMasterMiles::kActivate));
    EXPECT_FALSE(Visible(CUserMasterMiles::kKickOff));
    struct Case {
      UINT button;
      int status;
    } cases[] = {{CUserMasterMiles::kActivateType2, 1}, {CUserMasterMiles::kInactivate, 0}};
    for (const Case& c : cases) {
      // The click does not send the update itself. It first asks for the user's status, and the
      // update follows once that has been answered.
      ClickControl(c.button);
      auto* listed = dynamic_cast<CAPI_user_master_list_field*>(sent_.back().get());
      ASSERT_NE(listed, nullptr);
      auto* reply = new tagUSER_MASTER_LIST_RSP;
      reply->TotalItem = 1;
      reply->Items = new tagUSER_MASTER_LIST_RSP::_ItemDataStream[1];
      std::strcpy(reply->Items[0].UserID, "trader01");
      // The status in the reply is 1 in both rounds, yet the updates carry 1 and then 0: the
      // button decides, not the present status.
      reply->Items[0].Status = 1;
      Deliver(sent_.back(), reply);
      ASSERT_NE(LastUpdate(), nullptr);
      EXPECT_EQ(LastUpdate()->UpdateFlag, 64);
      EXPECT_EQ(LastUpdate()->Status, c.status) << c.button;
    }
    // A reply without bit 64 says so.
    std::string shown;
    {
      ScopedModalResponder answer([&](const win32::ModalRequest& request) {
        // The text is taken from the request here, whereas the password boxes are read from a
        // control in their window.
        shown = win32::Utf16ToUtf8(request.text);
        return ModalReply::End(IDOK);
      });
      Updated(sent_.back(), 0);
    }
    EXPECT_EQ(shown, "Acative UserID fair!");
    // The Lot limit takes the whole number.
    EditLimit(2, u"12.7");
    ASSERT_NE(LastUpdate(), nullptr);
    EXPECT_EQ(LastUpdate()->UpdateFlag, 32);
    // The fraction is dropped, not rounded: 12.7 becomes 12, not 13.
    EXPECT_EQ(LastUpdate()->LotLimit, 12);
    // Closed while company type 2 still applies. pane_ is then cleared so that TearDown does not
    // touch it.
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(UserMasterMilesTest, WithoutRightsThreeAndSixNothingEdits) {
  // The rights are reduced before the pane opens. Right 3 alone shows other users but changes
  // nothing.
  testsupport::GrantRights({3});
  Open();
  Show(User(u"trader01"));
  EXPECT_FALSE(pane_->HasRights());
  EXPECT_EQ(g_bLabelEditEnabled, 0);
  EXPECT_EQ(pane_->GetTitleLabel().m_bEditable, 0);
  EXPECT_EQ(pane_->GetLimitList().m_bCellEdit, 0);
  for (UINT id : {CUserMasterMiles::kSubmitPassword, CUserMasterMiles::kResetPassword, CUserMasterMiles::kActivate,
                  CUserMasterMiles::kKickOff}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }
  // Taken after loading, so the requests that only read are not counted.
  const std::size_t count = sent_.size();
  ClickControl(CUserMasterMiles::kNameLabel);
  EXPECT_EQ(pane_->GetNameLabel().GetEditor(), nullptr);
  ClickControl(CUserMasterMiles::kTitleLabel);
  EXPECT_EQ(pane_->GetTitleLabel().GetList(), nullptr);
  // This notice and the command below are sent by hand, past the label and the button that are
  // switched off, to show that the pane checks the rights in its handlers too.
  pane_->SendMessage(admin::WM_LABEL_EDIT_DONE, CUserMasterMiles::kNameLabel, 0);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(CUserMasterMiles::kActivate, BN_CLICKED), 0);
  EXPECT_EQ(sent_.size(), count);
}

TEST_F(UserMasterMilesTest, APinnedPaneLoadsItsOwnUserAsOnline) {
  // Right 3 is missing from this set, so no other pane supplies the user; the pane asks for him
  // itself.
  testsupport::GrantRights({1, 2, 17});
  Open(u"trader02");
  ASSERT_GE(sent_.size(), 2u);
  auto* own = dynamic_cast<CAPI_user_master_list_field*>(sent_[1].get());
  ASSERT_NE(own, nullptr);
  // The request names the pinned user, so only his row is asked for.
  EXPECT_STREQ(own->GetData().UserID, "trader02");
  auto* reply = new tagUSER_MASTER_LIST_RSP;
  reply->TotalItem = 1;
  reply->Items = new tagUSER_MASTER_LIST_RSP::_ItemDataStream[1];
  std::strcpy(reply->Items[0].UserID, "trader02");
  std::strcpy(reply->Items[0].UserName, "Lee Siu Ming");
  std::strcpy(reply->Items[0].TitleName, "Viewer");
  reply->Items[0].CreditLimit = 100000;
  Deliver(sent_[1], reply);
  EXPECT_EQ(TextOf(CUserMasterMiles::kNameLabel), "  Lee Siu Ming");
  // No state message was sent in this test, so the pane itself took its own user to be online.
  EXPECT_EQ(TextOf(CUserMasterMiles::kOnlineBox), "USER ONLINE");
  // The reply carries the limit as a number, and the pane formats it with separators and two
  // decimals.
  EXPECT_EQ(LimitText(0), "100,000.00");
  EXPECT_TRUE(pane_->IsPinned());
}

TEST_F(UserMasterMilesTest, DockedItKeepsItsSizeWithTheDividerThatCannotBeDragged) {
  Open();
  CRuntimeClass* divider = pane_->GetDefaultPaneDividerRTC();
  ASSERT_NE(divider, nullptr);
  // The divider's class is compared by the name in its runtime class.
  EXPECT_STREQ(divider->m_lpszClassName, "CNoResizePaneDivider");
}

TEST_F(UserMasterMilesTest, ANameTooLongForItsFieldIsCutToWholeCharactersAndIdentifiersAreRefused) {
  // A simplified Chinese user's locale: GBK is the thread's code page.
  win32::SetUserDefaultLCIDForTesting(0x0804);
  std::u16string name;
  // Each of these characters takes two bytes in GBK, so the 30 make 60 bytes, more than the
  // field's 50.
  for (int i = 0; i < 30; ++i) name += u"陳";
  char field[50];
  admin::CopyCutText(field, sizeof(field), CString(name.c_str()));
  const std::string kept(field);
  EXPECT_LE(kept.size(), 49u);
  // Turned back with the same code page it was written in. A character cut in half would not come
  // back as the original and would break the comparison below.
  const CString back(CA2W(kept.c_str(), CP_THREAD_ACP));
  EXPECT_GT(back.GetLength(), 0);
  EXPECT_EQ(std::u16string(back.GetString()), name.substr(0, static_cast<std::size_t>(back.GetLength())))
      << "whole characters only";
  const std::string one_more(
      CW2A(name.substr(0, static_cast<std::size_t>(back.GetLength()) + 1).c_str(), CP_THREAD_ACP));
  // With two bytes each, 24 characters fill 48 bytes, and a 25th would need 50 where only 49 are
  // free beside the terminator.
  EXPECT_GT(one_more.size(), 49u) << "as many as fit";
  // Room for ten characters and the terminator. The first ten of the identifier fit exactly, while
  // all eleven do not.
  char id[11];
  EXPECT_TRUE(admin::CopyWholeText(id, sizeof(id), CString(u"T0123456789").Left(10)));
  EXPECT_FALSE(admin::CopyWholeText(id, sizeof(id), CString(u"T0123456789")));
  EXPECT_STREQ(id, "") << "refused, never cut";
  // Puts the locale back, so the tests that follow do not run with a Chinese code page.
  win32::SetUserDefaultLCIDForTesting(0);
}

TEST_F(UserMasterMilesTest, PicturesOfBothCompanyTypesInEnglishAndSimplifiedChinese) {
  for (int type : {1, 2}) {
    ScopedCompanyTypeForTesting company(type);
    // Open answers sent_[0], which in the second round would otherwise be a request of the pane
    // already destroyed.
    sent_.clear();
    Open();
    for (int language : {0, 2}) {
      UseLanguage(language);
      pane_->SetLang(language);
      // The English picture shows an online user and the Chinese one an offline user, so both
      // states are drawn for each company type.
      Show(User(u"trader01"), language == 0 ? kUserOnline : kUserOffline);
      const std::string name = "user_master_detail_type" + std::to_string(type) + (language == 0 ? "_en" : "_zh_CN");
      const std::string path = Picture(pane_->GetSafeHwnd(), name);
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
      EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 1000) << path;
    }
    // The next round opens its pane in English again, since the language outlives the pane.
    UseLanguage(0);
    pane_->DestroyWindow();
    // TearDown and the next round must not reach the destroyed pane through this pointer.
    pane_ = nullptr;
  }
}

}  // namespace
}  // namespace torvi_test
