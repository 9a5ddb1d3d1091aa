// The login channel detail dialog and the create password dialog as the AE works them, run
// modally with the server's answers handed to their callbacks: the channels and online
// states shown, ticks, kick-offs, pushes of this and another account, rights, closing with a
// query out; channel adds one then the rest, the first channel's password e-mail, the print
// list's ADD cell, "SMTP is empty!" and the markets of the print list entry; and their
// pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include "account/client_info/channel_detail_dlg.h"
#include "account/client_info/create_password_dlg.h"
#include "account/client_info/create_password_grid.h"
#include "account/client_info/login_channel_cells.h"
#include "account/client_info/password_batch_dlg.h"
#include "account/client_info/send_password_email_dlg.h"
#include "account_test_support.h"
#include "common_api/comm_data.h"
#include "config_store/config_folder_for_testing.h"
#include "fund_transfer_fixture.h"
#include "kit_testing/idle_steps.h"
#include "mfc/string_conversion.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/trade_push_records.h"
#include "win32/commctrl.h"
#include "win32/modal_responder.h"
#include "win32/printing.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using D = CChannelDetailDlg;
using P = CCreatePasswordDlg;
using Closure = boost::function<void()>;

// The number is written as text because the service type reply carries it so, while the login
// channel reply holds it as an integer.
ServiceTypeListRsp::_ItemDataStream ServiceType(int number, const char16_t* english, const char16_t* traditional,
                                                const char16_t* simplified) {
  ServiceTypeListRsp::_ItemDataStream item;
  std::snprintf(item.ServiceType, sizeof item.ServiceType, "%d", number);
  std::char_traits<char16_t>::copy(item.EDesc, english, std::char_traits<char16_t>::length(english));
  std::char_traits<char16_t>::copy(item.CDesc, traditional, std::char_traits<char16_t>::length(traditional));
  std::char_traits<char16_t>::copy(item.GBDesc, simplified, std::char_traits<char16_t>::length(simplified));
  return item;
}

// Channel 2 reads the same in each language, and channel 1's names contain spaces; the detail list
// shows those as underscores, so its row text differs from the name in this map.
CChannelDetailDlg::ServiceTypeMap ServiceTypes() {
  return {{1, ServiceType(1, u"Windows Download App", u"Windows 下載程式", u"Windows 下载程序")},
          {2, ServiceType(2, u"Iphone", u"Iphone", u"Iphone")},
          {3, ServiceType(3, u"Web", u"網頁", u"网页")},
          {4, ServiceType(4, u"IVR", u"電話語音", u"电话语音")}};
}

// Builds a reply on the heap whose TotalItem matches its array. With no items the array pointer is
// null, so a handler has to go by the count.
template <class Reply>
Reply* Listed(int count) {
  auto* reply = new Reply;
  reply->TotalItem = count;
  reply->Items = count > 0 ? new typename Reply::_ItemDataStream[count] : nullptr;
  return reply;
}

// The reply handlers change nothing on screen by themselves but hand back a closure, which is run
// here as the delivery would. Pumping afterwards lets posted messages and repaints finish before
// the test looks. A failed assertion leaves this helper alone; the calling test goes on.
void RunClosure(const Closure& closure) {
  ASSERT_TRUE(closure);
  closure();
  win32::PumpUntilIdleForTesting();
}

// Clicks the middle of the cell through the list's window, so hit testing and notifications take
// part as for a user. A cell without a rectangle fails before anything is clicked.
void ClickCell(CGridListCtrlEx& list, int row, int column) {
  CRect cell;
  ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list.GetSafeHwnd(), POINT{cell.CenterPoint().x, cell.CenterPoint().y});
  win32::PumpUntilIdleForTesting();
}

// Runs each dialog in its real modal loop and answers whatever it opens from the members below.
// Tests that need another answer set the member before the press that leads to it.
class LoginChannelDialogTest : public FundTransferPaneTest {
 protected:
  void SetUp() override {
    StartPaneHost("login_channels", 1);
    // Sends the configuration files to a temporary folder, so what one test saves is not found by
    // the next.
    config_store::SetConfigFolderForTesting(CString(folder_.Native("Config").c_str()));
  }
  void TearDown() override {
    // The language and the e-mail settings outlive the fixture. Without the reset, a server name
    // written by one test would stop another from getting "SMTP is empty!".
    UseLanguage(0);
    CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
    StopPaneHost(nullptr);
    config_store::SetConfigFolderForTesting(CString());
  }
  // Runs `dialog` modally: `drive` once it is up; boxes are answered OK and their texts kept.
  // The run ends once the dialog closed itself, through the safe-close chain.
  template <class Dialog>
  INT_PTR RunModal(Dialog& dialog, const std::function<void(Dialog&)>& drive) {
    // Declared before the responder and so destroyed after it, as the responder's function queues
    // steps here.
    kit_testing::IdleSteps steps;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.window != nullptr && request.window == dialog.GetSafeHwnd()) {
        // The drive is queued, not called: the responder first has to return Drive so that the
        // modal loop runs, and the steps then act on a dialog that is really up.
        steps.Then([&] { drive(dialog); });
        return win32::ModalReply::Drive();
      }
      if (request.kind == win32::ModalKind::kPrint) return win32::ModalReply::End(print_answer_);
      if (request.kind == win32::ModalKind::kPopupMenu) return win32::ModalReply::End(menu_choice_);
      // Reached when the batch dialog opens the send dialog inside its own run. A send dialog
      // under test itself is caught by the first branch, and without a send_drive_ it is recorded
      // like any other box.
      if (auto* sending = dynamic_cast<SendPasswordEmailDialog*>(CWnd::FromHandlePermanent(request.window));
          sending != nullptr && send_drive_) {
        // Looked at as it opens, then closed.
        send_drive_(*sending);
        return win32::ModalReply::End(IDOK);
      }
      // Message boxes are kept as their bare text, such as "SMTP is empty!". Other windows go
      // through BoxText, which puts the button first, as in "OK|Failure.".
      boxes_.push_back(request.kind == win32::ModalKind::kMessageBox ? Utf8Of(CString(request.text.c_str()))
                                                                     : BoxText(request.window));
      return win32::ModalReply::End(IDOK);
    });
    return dialog.DoModal();
  }
  // Reads the column from the top row down, so comparing it checks the row count and the order as
  // well.
  static std::vector<std::string> Column(CGridListCtrlEx& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(Utf8Of(list.GetItemText(row, column)));
    return texts;
  }

  // The detail dialog's answers.
  static void AnswerChannels(D& dialog, const std::vector<int>& channels) {
    // Fills in the channel numbers alone; the names shown come from the dialog's service type map.
    auto* reply = Listed<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(static_cast<int>(channels.size()));
    for (std::size_t i = 0; i < channels.size(); ++i) reply->Items[i].ServiceType = channels[i];
    Closure closure;
    dialog.OnLoginChannelListReply(Replied<CAPI_account_login_channelField>(reply), &closure);
    RunClosure(closure);
  }
  // Each pair is a channel and its state, where 1 is signed on and 2 signed off. The reply names
  // account A1, the one the tests open the dialog for.
  static void AnswerOnline(D& dialog, const std::vector<std::pair<int, int>>& states) {
    auto* reply = Listed<tagCLIENT_ONLINE_QUERY_RSP>(static_cast<int>(states.size()));
    std::strcpy(reply->AccountID, "A1");
    for (std::size_t i = 0; i < states.size(); ++i) {
      reply->Items[i].EServiceType = states[i].first;
      reply->Items[i].Action = states[i].second;
    }
    Closure closure;
    dialog.OnClientOnlineQueryReply(Replied<CAPI_client_online_query>(reply), &closure);
    RunClosure(closure);
  }
  // Serves both push types, as they share the three fields set here. The result is the base
  // pointer that the push handlers take.
  template <class Push>
  static boost::shared_ptr<BasePushRespond> PushOf(const char* account, int channel, int action) {
    auto push = boost::make_shared<Push>();
    std::strcpy(push->AccountID, account);
    push->EServiceType = channel;
    push->Action = action;
    return push;
  }
  // One state per row: 0 unticked, 1 ticked, 3 the grey box of a channel that is offline.
  static std::vector<int> States(D& dialog) {
    std::vector<int> states;
    for (int row = 0; row < dialog.GetList().GetItemCount(); ++row) states.push_back(dialog.GetCheckState(row));
    return states;
  }

  testsupport::TempFolderForTesting folder_;
  std::vector<std::string> boxes_;
  // Answers a print dialog; IDCANCEL makes the print a cancelled one.
  INT_PTR print_answer_ = IDOK;
  // The command a popup menu is answered with; 0 picks nothing.
  INT_PTR menu_choice_ = 0;
  std::function<void(SendPasswordEmailDialog&)> send_drive_;
};

TEST_F(LoginChannelDialogTest, TheDetailsShowTheChannelsAndTheirLogonsAndFollowThePushes) {
  D dialog;
  dialog.SetAccount(u"A1");
  dialog.SetServiceTypeMap(ServiceTypes());
  // Right 34 alone enables the kick-off button. The next test gets the same from right 5 alone,
  // and with neither the button is disabled.
  dialog.SetRightTest([](int right) { return right == 34; });
  const INT_PTR result = RunModal<D>(dialog, [&](D& d) {
    EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_LIST", "AccountID=\"A1\""}));
    EXPECT_EQ("A1", Text(&d, D::kAccountEdit));
    EXPECT_EQ("Alpha Ltd", Text(&d, D::kAccountName)) << "from the account cache";
    EXPECT_TRUE(::IsWindowEnabled(Item(&d, D::kKickOffButton)));
    // The channel list has to come first: it builds the rows, all offline and grey at this point,
    // and its closure sends the online query whose answer fills in the states.
    AnswerChannels(d, {1, 3});
    EXPECT_EQ((std::vector<std::string>{"Windows_Download_App", "Web"}), Column(d.GetList(), 2));
    EXPECT_EQ((std::vector<std::string>{"OFFLINE", "OFFLINE"}), Column(d.GetList(), 3));
    EXPECT_EQ((std::vector<int>{3, 3}), States(d));
    EXPECT_EQ(1, Sent({"<CLIENT_ONLINE_QUERY", "AccountID=\"A1\""}));
    // Channel 1's row is named so that no channel of the map is found for it.
    AnswerOnline(d, {{1, 1}, {3, 1}});
    EXPECT_EQ((std::vector<std::string>{"OFFLINE", "ONLINE"}), Column(d.GetList(), 3));
    // Signing on also ticks the row, from grey 3 to 1, so a kick-off pressed right away takes the
    // channels that are online.
    EXPECT_EQ((std::vector<int>{3, 1}), States(d));
    // A click on the tick unticks, a second ticks again; the grey box stays as it is.
    ClickCell(d.GetList(), 1, 1);
    EXPECT_EQ(0, d.GetCheckState(1));
    ClickCell(d.GetList(), 1, 1);
    EXPECT_EQ(1, d.GetCheckState(1));
    ClickCell(d.GetList(), 0, 1);
    EXPECT_EQ(3, d.GetCheckState(0));

    // The flag picks the handler, and the last two members are the whole grid after the push. The
    // cases run on one dialog and build on each other, so their order matters.
    struct PushCase {
      const char* what;
      bool channel_push;
      const char* account;
      int channel;
      int action;
      std::vector<std::string> names;
      std::vector<int> states;
    };
    // For a channel push, action 1 adds the row and 0 removes it; for an online push, 1 signs on
    // and 2 signs off. Traced: IVR arrives grey as {3, 1, 3}, its sign-on gives {3, 1, 1}, Web's
    // sign-off gives {3, 3, 1}, and removing Web leaves {3, 1}. The last 1 is IVR's own, so states
    // have to move up with their rows.
    const PushCase cases[] = {
        {"another account's channel added", true, "B1", 4, 1, {"Windows_Download_App", "Web"}, {3, 1}},
        {"a channel added", true, "A1", 4, 1, {"Windows_Download_App", "Web", "IVR"}, {3, 1, 3}},
        {"IVR signed on", false, "A1", 4, 1, {"Windows_Download_App", "Web", "IVR"}, {3, 1, 1}},
        {"another account signed off", false, "B1", 3, 2, {"Windows_Download_App", "Web", "IVR"}, {3, 1, 1}},
        {"Web signed off", false, "A1", 3, 2, {"Windows_Download_App", "Web", "IVR"}, {3, 3, 1}},
        {"Web taken away: the rows below keep their states", true, "A1", 3, 0, {"Windows_Download_App", "IVR"}, {3, 1}},
    };
    for (const PushCase& c : cases) {
      SCOPED_TRACE(c.what);
      Closure closure;
      if (c.channel_push) {
        d.OnLoginChannelPush(PushOf<tagACCOUNT_LOGINCHANNEL_PUSH_RSP>(c.account, c.channel, c.action), &closure);
      } else {
        d.OnClientOnlinePush(PushOf<tagCLIENT_ONLINE_PUSH_RSP>(c.account, c.channel, c.action), &closure);
      }
      // Pushes for B1 hand back a closure too, as RunClosure asserts one; the account is sorted
      // out without touching the rows.
      RunClosure(closure);
      EXPECT_EQ(c.names, Column(d.GetList(), 2));
      EXPECT_EQ(c.states, States(d));
    }
    ::SendMessage(d.GetSafeHwnd(), WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(IDOK, result) << "closed through the safe close";
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LoginChannelDialogTest, AKickOffSendsOneUpdatePerTickedRowAndTheFirstAnswerCloses) {
  D dialog;
  dialog.SetAccount(u"A1");
  dialog.SetServiceTypeMap(ServiceTypes());
  dialog.SetRightTest([](int right) { return right == 5; });
  const INT_PTR result = RunModal<D>(dialog, [&](D& d) {
    // Channels 2 and 4 are signed on and thereby ticked, channel 3 is offline and grey, so two of
    // three rows qualify for the kick-off.
    AnswerChannels(d, {2, 3, 4});
    AnswerOnline(d, {{2, 1}, {3, 2}, {4, 1}});
    Press(&d, D::kKickOffButton);
    // Each ticked row becomes a request of its own, with action 3 standing for the kick-off.
    EXPECT_EQ(1, Sent({"<CLIENT_ONLINE_UPDATE", "AccountID=\"A1\"", "EServiceType=\"2\"", "Action=\"3\"",
                       "RequestBy=\"B1\""}));
    EXPECT_EQ(1, Sent({"<CLIENT_ONLINE_UPDATE", "EServiceType=\"4\"", "Action=\"3\""}));
    EXPECT_EQ(2, Sent({"<CLIENT_ONLINE_UPDATE"})) << "the offline row is not kicked off";
    // A refused kick-off is told, and the dialog stays.
    Closure closure;
    // The error is thrown on to the caller and no closure is set, so nothing can close the dialog
    // and the user can try again.
    EXPECT_EQ(8003, ThrownError([&] { d.OnKickOffReply(Failed<CAPI_client_online_update>(8003), &closure); }));
    EXPECT_FALSE(closure);
    EXPECT_FALSE(d.IsClosing());
    // Two requests are out, yet one good answer is enough to start closing.
    d.OnKickOffReply(Replied<CAPI_client_online_update>(new tagCLIENT_ONLINE_UPDATE_RSP), &closure);
    RunClosure(closure);
    EXPECT_TRUE(d.IsClosing());
  });
  EXPECT_EQ(IDOK, result);
}

TEST_F(LoginChannelDialogTest, WithoutTheRightsOrAnAccountTheDetailsSendNothing) {
  {
    D dialog;
    dialog.SetAccount(u"A1");
    dialog.SetRightTest([](int) { return false; });
    RunModal<D>(dialog, [&](D& d) {
      EXPECT_FALSE(::IsWindowEnabled(Item(&d, D::kKickOffButton)));
      // An account without channels leaves nothing to ask about, so the online query is skipped.
      AnswerChannels(d, {});
      EXPECT_EQ(0, d.GetList().GetItemCount()) << "no items";
      EXPECT_EQ(0, Sent({"<CLIENT_ONLINE_QUERY"}));
      ::SendMessage(d.GetSafeHwnd(), WM_CLOSE, 0, 0);
    });
  }
  D empty;
  // All rights are given, so what follows comes from the missing account and not from a refused
  // right.
  empty.SetRightTest([](int) { return true; });
  RunModal<D>(empty, [&](D& d) {
    EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_LIST"})) << "only the first dialog's";
    // Without an account the list does not even get its columns, and the kick-off press below has
    // to cope with such an empty grid.
    EXPECT_EQ(0, d.GetList().GetColumnCount());
    Press(&d, D::kKickOffButton);
    EXPECT_EQ(0, Sent({"<CLIENT_ONLINE_UPDATE"}));
    // Esc (the dialog's cancel) closes through the safe close, with nothing out.
    ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(d.IsClosing());
  });
}

TEST_F(LoginChannelDialogTest, TraditionalChineseNamesTheChannelsByTheirChineseDescription) {
  UseLanguage(1);
  D dialog;
  dialog.SetAccount(u"A1");
  dialog.SetServiceTypeMap(ServiceTypes());
  RunModal<D>(dialog, [&](D& d) {
    AnswerChannels(d, {1, 3});
    // Channel 1 keeps its English name with underscores even in this language; channel 3 takes the
    // description from the map.
    EXPECT_EQ((std::vector<std::string>{"Windows_Download_App", "網頁"}), Column(d.GetList(), 2));
    // The look-up goes by the description in the current language, so the English name, though
    // present in the map, gives -1 for not found.
    EXPECT_EQ(3, d.FindServiceType(u"網頁"));
    EXPECT_EQ(-1, d.FindServiceType(u"Web"));
    ::SendMessage(d.GetSafeHwnd(), WM_CLOSE, 0, 0);
  });
}

// The create password dialog's answers.
void AnswerServiceTypes(P& dialog) {
  auto* reply = Listed<ServiceTypeListRsp>(4);
  int i = 0;
  // Copies the map's four items into the four slots made above; the two counts have to agree.
  for (const auto& [number, item] : ServiceTypes()) reply->Items[i++] = item;
  Closure closure;
  dialog.OnServiceTypeListReply(Replied<CAPI_service_type_list>(reply), &closure);
  RunClosure(closure);
}
// The account the query was made for comes as an argument of its own, and the dialog uses it to
// drop answers for an account it no longer shows. Each channel gets the login name "L-A1", which
// later turns up in the print list entry.
void AnswerPasswordChannels(P& dialog, const CString& account, const std::vector<int>& channels) {
  auto* reply = Listed<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(static_cast<int>(channels.size()));
  for (std::size_t i = 0; i < channels.size(); ++i) {
    reply->Items[i].ServiceType = channels[i];
    std::strcpy(reply->Items[i].LogonID, "L-A1");
  }
  Closure closure;
  dialog.OnLoginChannelListReply(Replied<CAPI_account_login_channelField>(reply), account, &closure);
  // A dropped answer may leave no closure, so it is run only if there is one; the other answers
  // here require it.
  if (closure) RunClosure(closure);
}
// The row says which channel the answer belongs to. Result 1 means added, and `first` set to 1
// marks the account's first channel, which sets off the password e-mail.
void AnswerAdd(P& dialog, int row, int result, int first) {
  auto handle = CAPI_account_login_channel_add::CreateInstance(tagACCOUNT_LOGIN_CHANNEL_ADD{});
  auto* reply = new tagACCOUNT_LOGIN_CHANNEL_ADD_RSP;
  reply->Result = result;
  reply->IsFirstAddChannel = first;
  handle->SetAPIStructPtr(reply);
  Closure closure;
  dialog.OnLoginChannelAddReply(handle, row, &closure);
  RunClosure(closure);
}
// Result 1 is reported as "Successful."; an error reply is built separately where it is needed.
void AnswerReset(P& dialog, int result) {
  auto* reply = new tagRESET_PASSWORD_AND_SEND_EMAIL_RSP;
  reply->Result = result;
  Closure closure;
  dialog.OnResetPasswordReply(Replied<CAPI_generate_password_reset_field>(reply), &closure);
  RunClosure(closure);
}
// One account whose flag holds the markets it trades. The flag becomes the AccountType text of the
// entry made by the ADD cell.
void AnswerDetails(P& dialog, int flag) {
  auto* reply = Listed<tagASSOCIATED_ACCOUNT_LIST_RSP>(1);
  reply->Items[0].AccountTypeFlag = flag;
  Closure closure;
  dialog.OnAccountDetailsListReply(Replied<CAPI_account_details_list>(reply), &closure);
  RunClosure(closure);
}
// States by row: 0 unticked, 1 ticked and not yet added, 2 the grey tick of a channel the account
// already has.
std::vector<int> Shown(P& dialog) {
  std::vector<int> states;
  for (int row = 0; row < dialog.GetGrid().GetItemCount(); ++row) states.push_back(dialog.GetShownState(row));
  return states;
}

TEST_F(LoginChannelDialogTest, ChannelsAreAddedOneThenTheRestAndTheFirstChannelsPasswordIsMailed) {
  // Watches the owner window for the message that tells it channels were added, and filters out
  // the rest so that the count at the end means something.
  win32::MessageSpyForTesting owner(host_->GetSafeHwnd());
  owner.KeepOnly({P::kChannelsAddedMessage});
  P dialog;
  dialog.SetOwner(host_);
  dialog.SetAccountID(u"A1");
  // Seeds the dialog with the channel its opener knows, which lets row 0 show a grey tick before
  // the account's own channel list arrives.
  dialog.SetLoginChannels({{1, u"Windows Download App"}});
  RunModal<P>(dialog, [&](P& d) {
    EXPECT_EQ(1, Sent({"<SERVICE_TYPE_LIST"}));
    EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_LIST", "AccountID=\"A1\""}));
    EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST", "AccountID=\"A1\""}));
    EXPECT_EQ("Alpha Ltd", Text(&d, P::kAccountName));
    EXPECT_FALSE(::IsWindowEnabled(Item(&d, P::kAddChannelButton)));
    AnswerServiceTypes(d);
    EXPECT_EQ((std::vector<std::string>{"Windows Download App", "Iphone", "Web", "IVR"}), Column(d.GetGrid(), 2));
    // ADD and EMAIL appear in row 0 alone, since they act for the account with the selected
    // channel and not for the row they stand in.
    EXPECT_EQ((std::vector<std::string>{"ADD", "", "", ""}), Column(d.GetGrid(), 3));
    EXPECT_EQ((std::vector<std::string>{"EMAIL", "", "", ""}), Column(d.GetGrid(), 4));
    EXPECT_EQ((std::vector<int>{2, 0, 0, 0}), Shown(d)) << "the channel the tab showed";
    AnswerPasswordChannels(d, u"A1", {1, 3});
    // The answer marks channels 1 and 3, in rows 0 and 2: rows follow the service type order, so
    // the row is one below the channel number here.
    EXPECT_EQ((std::vector<int>{2, 0, 2, 0}), Shown(d));
    // A grey tick stays; ticking and unticking leaves "Add Channel" off.
    ClickCell(d.GetGrid(), 0, 1);
    ClickCell(d.GetGrid(), 1, 1);
    ClickCell(d.GetGrid(), 1, 1);
    EXPECT_EQ((std::vector<int>{2, 0, 2, 0}), Shown(d));
    EXPECT_FALSE(::IsWindowEnabled(Item(&d, P::kAddChannelButton)));
    // Ticks rows 1 and 3, which are channels 2 and 4, so there is a lowest one and a rest to send
    // after it.
    ClickCell(d.GetGrid(), 1, 1);
    ClickCell(d.GetGrid(), 3, 1);
    EXPECT_TRUE(::IsWindowEnabled(Item(&d, P::kAddChannelButton)));
    Press(&d, P::kAddChannelButton);
    // The button goes off with the press, so the same channels cannot be requested twice while an
    // answer is out.
    EXPECT_FALSE(::IsWindowEnabled(Item(&d, P::kAddChannelButton)));
    EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_ADD"})) << "the lowest alone";
    EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_ADD", "AccountID=\"A1\"", "ServiceType=\"2\""}));
    // Row 1 with result 1 and not the first channel: the tick turns grey, and this answer releases
    // channel 4's request. Holding the rest back lets the server settle first which channel is the
    // account's first.
    AnswerAdd(d, 1, 1, 0);
    EXPECT_EQ(2, d.GetShownState(1));
    EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_ADD", "ServiceType=\"4\""})) << "the rest after its answer";
    // The rest of a batch answered with another Result: "Failure." and nothing more.
    AnswerAdd(d, 3, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"OK|Failure."}), boxes_);
    // A refused channel keeps its tick of 1 instead of turning grey, which is why the next answer
    // for row 3 can still complete it.
    EXPECT_EQ(1, d.GetShownState(3)) << "still pending";
    EXPECT_EQ(0, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"}));
    // The account's first channel: the password e-mail goes out and the EMAIL cell waits.
    AnswerAdd(d, 3, 1, 1);
    EXPECT_EQ(1, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "AccountID=\"A1\"", "AccountName=\"Alpha Ltd\"",
                       "ServiceType=\"4\""}));
    EXPECT_EQ(0, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "Recipient=\"x"}));
    // The cell shows the wait, and IsEmailDisabled keeps a second mail from starting until the
    // reset is answered.
    EXPECT_EQ(CString(u"SENDING"), d.GetGrid().GetItemText(0, 4));
    EXPECT_TRUE(d.IsEmailDisabled());
    EXPECT_EQ(2, d.GetShownState(3));
    AnswerReset(d, 1);
    EXPECT_EQ((std::vector<std::string>{"OK|Failure.", "OK|Successful."}), boxes_);
    EXPECT_EQ(CString(u"EMAIL"), d.GetGrid().GetItemText(0, 4));
    EXPECT_FALSE(d.IsEmailDisabled());
    // With no SMTP server the EMAIL cell says so and sends nothing.
    ClickCell(d.GetGrid(), 0, 4);
    EXPECT_EQ(1, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"}));
    EXPECT_EQ("SMTP is empty!", boxes_.back());
    ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  });
  // Row 1's answer and row 3's second one each notify the owner, so it can refresh its channels;
  // the failed one had nothing to show.
  EXPECT_EQ(2u, owner.messages().size()) << "every answered add but the refused one";
}

TEST_F(LoginChannelDialogTest, TheAddCellPutsTheAccountInThePrintListOnceAndTheListIsSavedAtTheEnd) {
  // A server name in the stored settings is what lets the EMAIL cell send later in this test.
  CCommData::GetInstance()->WriteEmailConfigValue(u"smtp.broker.hk", 0, u"", u"");
  P dialog;
  dialog.SetAccountID(u"A1");
  RunModal<P>(dialog, [&](P& d) {
    AnswerServiceTypes(d);
    AnswerPasswordChannels(d, u"B1", {1});
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), Shown(d)) << "another account's list is dropped";
    AnswerPasswordChannels(d, u"A1", {1, 3});
    // Flag 6 is 2 plus 4, the stock options and the global futures. The ADD cell is usable once
    // these details are in.
    AnswerDetails(d, 6);
    EXPECT_FALSE(d.IsAddDisabled());
    ClickCell(d.GetGrid(), 2, 2);
    // Row 2 holds channel 3. The click on ADD below then moves the selection to row 0.
    EXPECT_EQ(3, d.GetSelectedServiceType()) << "the row clicked last";
    // The ADD cell's click is one on its own row too, whose channel it then lists.
    ClickCell(d.GetGrid(), 0, 3);
    ASSERT_EQ(1u, d.GetPrintList().size());
    const PasswordBatchItem& item = d.GetPrintList().begin()->second;
    // The key is the account, an underscore and the channel. It is "A1_1" and not "A1_3" because
    // the click on row 0 selects channel 1 before the entry is made.
    EXPECT_EQ(CString(u"A1_1"), d.GetPrintList().begin()->first);
    EXPECT_EQ(CString(u"HKF STK OPTIONS|GLOBAL FUTURES"), item.AccountType);
    EXPECT_EQ(CString(u"20991231"), item.ExpiryDate);
    // From the channel answer's LogonID, so the channel list must have arrived before an entry can
    // be complete.
    EXPECT_EQ(CString(u"L-A1"), item.LoginID);
    EXPECT_EQ(CString(u"Alpha Ltd"), item.AccountName);
    EXPECT_TRUE(d.IsAddDisabled()) << "the account is listed";
    ClickCell(d.GetGrid(), 0, 3);
    // The second click adds nothing, as the account is already listed.
    EXPECT_EQ(1u, d.GetPrintList().size());
    // The EMAIL cell with a server: the row's password is mailed.
    ClickCell(d.GetGrid(), 0, 4);
    EXPECT_EQ(1, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "ServiceType=\"1\"", "SMTP=\"\""}));
    Closure closure;
    // The error is thrown on and the closure is set all the same; running it shows "Failure." and
    // ends the wait of the EMAIL cell.
    EXPECT_EQ(9001,
              ThrownError([&] { d.OnResetPasswordReply(Failed<CAPI_generate_password_reset_field>(9001), &closure); }));
    RunClosure(closure);
    EXPECT_EQ((std::vector<std::string>{"OK|Successful.", "OK|Failure."}), boxes_);
    ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  });
  // Read back from the file after the dialog has closed, which shows that the entry was written
  // and not just held in memory.
  const PasswordPrintList saved = client_info::LoadPrintList(client_info::PrintListPath());
  ASSERT_EQ(1u, saved.size());
  EXPECT_EQ(CString(u"A1_1"), saved.begin()->first);
  // The flag is a set of bits: 1 for HKF futures, 2 for stock options, 4 for global futures. Flag
  // 5 is 1 plus 4 and gives two names; 7 gives the three in bit order; 0 gives an empty text.
  for (const auto& [flag, text] :
       std::vector<std::pair<int, const char16_t*>>{{0, u""},
                                                    {1, u"HKF FUTURES"},
                                                    {5, u"HKF FUTURES|GLOBAL FUTURES"},
                                                    {7, u"HKF FUTURES|HKF STK OPTIONS|GLOBAL FUTURES"}}) {
    EXPECT_EQ(CString(text), P::AccountTypeText(flag)) << flag;
  }
}

// Login and name are derived from the account, "L-A1" and "Name A1", so an expected text shows at
// once which entry it came from.
PasswordBatchItem Entry(const char16_t* account, int type, const char16_t* markets) {
  PasswordBatchItem item;
  item.LoginID = CString(u"L-") + account;
  item.AccountID = account;
  item.AccountName = CString(u"Name ") + account;
  item.AccountType = markets;
  item.ExpiryDate = u"20991231";
  item.ServiceType = type;
  return item;
}

// Three accounts with different channels. 88 has no name in the service types, which covers the
// batch's empty channel cell.
PasswordPrintList ThreeEntries() {
  PasswordPrintList list;
  for (const PasswordBatchItem& item :
       {Entry(u"A1", 3, u"HKF FUTURES|GLOBAL FUTURES"), Entry(u"B1", 88, u"GLOBAL FUTURES|HKF FUTURES"),
        Entry(u"K1", 2, u"HKF STK OPTIONS|GLOBAL FUTURES")}) {
    client_info::AddToPrintList(list, item);
  }
  return list;
}

// The answer is tied to its account by the row passed in, as the reply sets nothing but the
// result.
void AnswerSend(SendPasswordEmailDialog& dialog, int row, int result) {
  auto* reply = new tagRESET_PASSWORD_AND_SEND_EMAIL_RSP;
  reply->Result = result;
  Closure closure;
  dialog.OnResetPasswordReply(Replied<CAPI_generate_password_reset_field>(reply), row, &closure);
  RunClosure(closure);
}

TEST_F(LoginChannelDialogTest, TheMarketsOfAPrintListEntryShowInEachLanguage) {
  struct Case {
    const char16_t* markets;
    int language;
    const char16_t* shown;
  };
  // Languages 0, 1 and 2 are English, traditional and simplified Chinese; 3 has no texts and gives
  // an empty one. The stored text joins the markets with a bare "|", the shown one with spaces
  // around it.
  for (const Case& c : {Case{u"HKF FUTURES|GLOBAL FUTURES", 0, u"HKF FUTURES | GLOBAL FUTURES"},
                        Case{u"HKF FUTURES|GLOBAL FUTURES", 1, u"香港期貨 | 環球期貨"},
                        Case{u"HKF FUTURES|GLOBAL FUTURES", 2, u"香港期货 | 全球期货"},
                        Case{u"HKF STK OPTIONS|GLOBAL FUTURES", 2, u"香港股票期权 | 环球期货"},
                        Case{u"HKF FUTURES|HKF STK OPTIONS", 1, u"香港期貨 | 香港股票期權"},
                        Case{u"GLOBAL FUTURES|HKF FUTURES", 0, u"HKF FUTURES"},
                        Case{u"GLOBAL FUTURES", 0, u"GLOBAL FUTURES"}, Case{u"HKF FUTURES", 3, u""}}) {
    EXPECT_EQ(CString(c.shown), CPasswordBatch::AccountTypeText(c.markets, c.language))
        << Utf8Of(c.markets) << " " << c.language;
  }
}

// The channel grid's header is twice a plain header's height, the rows start below it, and it
// paints its own grey cells: the check-box column untitled, the channel title centred lower
// than the print list and e-mail titles, which start from the top; in every language.
TEST_F(LoginChannelDialogTest, TheChannelHeaderPaintsItsGreyHeadingsTwiceAsHigh) {
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    P dialog;
    dialog.SetAccountID(u"A1");
    RunModal<P>(dialog, [&](P& d) {
      AnswerServiceTypes(d);
      win32::PumpUntilIdleForTesting();
      CHeaderCtrlCreatePasswordEx& header = d.GetGrid().GetPasswordHeader();
      ASSERT_NE(nullptr, header.GetSafeHwnd()) << "the grid's header is subclassed with it";
      CRect bounds;
      header.GetWindowRect(&bounds);
      CHeaderCtrl plain;
      // A plain header of the same style serves as the measure, so the expected height follows the
      // system and the font instead of being a fixed number.
      ASSERT_TRUE(plain.Create(WS_CHILD | HDS_HORZ, CRect(0, 0, 200, 0), &d, 4711));
      // Set before Layout, since the height a header asks for depends on its font.
      plain.SetFont(header.GetFont());
      CRect list_area(0, 0, 200, 300);
      WINDOWPOS position{};
      HDLAYOUT layout{&list_area, &position};
      // Layout places nothing; it writes the position the header would take in list_area into
      // `position`, whose cy is the plain height.
      plain.Layout(&layout);
      EXPECT_EQ(2 * position.cy, header.GetHeaderHeight());
      // The window itself has to have the doubled height, not just report it, or the rows would
      // slide under the heading.
      EXPECT_EQ(header.GetHeaderHeight(), bounds.Height());
      CRect row;
      ASSERT_TRUE(d.GetGrid().GetItemRect(0, &row, LVIR_BOUNDS));
      EXPECT_GE(row.top, header.GetHeaderHeight()) << "the rows below the header";
      // Taken away before the picture, as it is a child of the dialog and has done its job.
      plain.DestroyWindow();

      // Forces a paint, so that the image and the paint font checked below come from the header's
      // own drawing.
      header.Invalidate();
      win32::PumpUntilIdleForTesting();
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
      ASSERT_NE(nullptr, header.GetPaintFont());
      const auto cell = [&](int item) {
        CRect rect;
        header.GetItemRect(item, &rect);
        return rect;
      };
      // The topmost row with white title pixels in the item; -1 for none.
      const auto title_top = [&](int item) {
        const CRect rect = cell(item);
        for (int y = rect.top; y < rect.bottom; ++y) {
          for (int x = rect.left; x < rect.right; ++x) {
            if (image.PixelAt(x, y) == CHeaderCtrlCreatePasswordEx::kText) return y;
          }
        }
        return -1;
      };
      // Both points lie near the edges, at y 2 and in the lower right corner, away from where
      // title pixels are expected, so the fill has to reach across the cell.
      EXPECT_EQ(CHeaderCtrlCreatePasswordEx::kBackground, image.PixelAt(cell(1).CenterPoint().x, 2));
      EXPECT_EQ(CHeaderCtrlCreatePasswordEx::kBackground, image.PixelAt(cell(3).right - 3, cell(3).bottom - 2));
      EXPECT_EQ(-1, title_top(1)) << "the check-box column has no title";
      // Checked before the comparisons, because a missing title gives -1 and would pass as
      // "higher" than any other.
      for (const int item : {2, 3, 4}) EXPECT_GE(title_top(item), 0) << item;
      EXPECT_LT(title_top(3), title_top(2)) << "the channel title is centred, the others start from the top";
      EXPECT_EQ(title_top(3), title_top(4));
      ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
  }
}

TEST_F(LoginChannelDialogTest, TheBatchListsPrintsAndDeletesTheEntries) {
  PasswordPrintList list = ThreeEntries();
  // Records the print jobs and sends their output to the temporary folder, so no printer is
  // involved.
  win32::ScopedPrintRecorderForTesting recorder;
  recorder.SetOutputFolder(folder_.Native("prints"));
  std::filesystem::create_directories(folder_.Native("prints"));
  {
    CPasswordBatch batch;
    batch.SetPrintList(&list);
    RunModal<CPasswordBatch>(batch, [&](CPasswordBatch& b) {
      EXPECT_EQ((std::vector<std::string>{"A1_3", "B1_88", "K1_2"}), Column(b.GetList(), 0));
      EXPECT_EQ(
          (std::vector<std::string>{"HKF FUTURES | GLOBAL FUTURES", "HKF FUTURES", "HKF STK OPTIONS | GLOBAL FUTURES"}),
          Column(b.GetList(), 4));
      // Channel 88 has no name, so its cell stays empty while the entry itself is still listed.
      EXPECT_EQ((std::vector<std::string>{"Web", "", "Iphone"}), Column(b.GetList(), 5));
      EXPECT_EQ(CString(u"Login ID"), b.GetList().GetColumnHeading(1));
      // No SMTP server: the e-mail says so and sends nothing.
      Press(&b, CPasswordBatch::kEmailButton);
      EXPECT_EQ((std::vector<std::string>{"SMTP is empty!"}), boxes_);
      Press(&b, CPasswordBatch::kPrintButton);
      // The dialog works on the caller's list through the pointer it was given, so a finished
      // print empties that list at once, while the grid still shows what was printed.
      EXPECT_TRUE(list.empty()) << "printed";
      EXPECT_EQ(3, b.GetList().GetItemCount()) << "the rows stay";
      ::SendMessage(b.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
  }
  // Three entries make one output file: they go out as a single job.
  ASSERT_EQ(1u, recorder.files().size());
  EXPECT_TRUE(std::filesystem::exists(recorder.files()[0]));
  // A cancelled print keeps the list; "Del Sel" of three rows takes all three away.
  list = ThreeEntries();
  print_answer_ = IDCANCEL;
  CPasswordBatch batch;
  batch.SetPrintList(&list);
  RunModal<CPasswordBatch>(batch, [&](CPasswordBatch& b) {
    Press(&b, CPasswordBatch::kPrintButton);
    // Entries are dropped after a print that went through, so cancelling leaves them for another
    // attempt.
    EXPECT_EQ(3u, list.size());
    for (int row = 0; row < 3; ++row) b.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    // Set before the right click, because the popup it opens is answered at once from this member.
    menu_choice_ = CPasswordBatch::kDeleteSelected;
    CRect cell;
    b.GetList().GetCellRect(1, 2, LVIR_BOUNDS, cell);
    win32::ClickForTesting(b.GetList().GetSafeHwnd(), POINT{cell.CenterPoint().x, cell.CenterPoint().y},
                           win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    // With all rows selected, deleting has to cope with rows moving up as others go; both the grid
    // and the caller's list end empty.
    EXPECT_EQ(0, b.GetList().GetItemCount());
    EXPECT_TRUE(list.empty());
    ::SendMessage(b.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  });
}

TEST_F(LoginChannelDialogTest, TheBatchMailsEveryAccountListed) {
  PasswordPrintList list = ThreeEntries();
  CPasswordBatch batch;
  batch.SetPrintList(&list);
  batch.SetEmailConfig(u"smtp.broker.hk", 1, u"mailer", u"scrambled");
  // Set inside the nested dialog's drive. Without it, the checks in there could be skipped
  // unnoticed if the dialog did not open.
  bool sent_all = false;
  send_drive_ = [&](SendPasswordEmailDialog& send) {
    EXPECT_EQ((std::vector<std::string>{"A1", "B1", "K1"}), Column(send.GetList(), 1));
    EXPECT_EQ((std::vector<std::string>{"Name A1", "Name B1", "Name K1"}), Column(send.GetList(), 2));
    // The first account goes out as the dialog opens and the others wait, since one request is out
    // at a time.
    EXPECT_EQ((std::vector<std::string>{"Sending", "Waiting", "Waiting"}), Column(send.GetList(), 3));
    EXPECT_EQ(1,
              Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "SMTP=\"\"", "AccountID=\"A1\"", "ServiceType=\"3\""}));
    EXPECT_EQ("A1 Send the passsword email.", Text(&send, SendPasswordEmailDialog::kStatus));
    // A1 has left the queue with its request, so B1 and K1 remain.
    EXPECT_EQ(2u, send.GetQueued());
    sent_all = true;
  };
  RunModal<CPasswordBatch>(batch, [&](CPasswordBatch& b) {
    Press(&b, CPasswordBatch::kEmailButton);
    EXPECT_TRUE(sent_all);
    EXPECT_EQ(3u, list.size()) << "mailing keeps the list";
    ::SendMessage(b.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(0, Sent({"scrambled"})) << "no settings without the background request";
}

TEST_F(LoginChannelDialogTest, EachAccountIsMailedInTurnAndAFailureGoesOn) {
  SendPasswordEmailDialog send;
  send.AddAccount(u"A1", u"Name A1", 3);
  send.AddAccount(u"B1", u"Name B1", 1);
  send.AddAccount(u"K1", u"Name K1", 2);
  RunModal<SendPasswordEmailDialog>(send, [&](SendPasswordEmailDialog& d) {
    // Row 0 is answered with result 0. It shows "Fail", and the next account goes out regardless.
    AnswerSend(d, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"Fail", "Sending", "Waiting"}), Column(d.GetList(), 3));
    EXPECT_EQ(1, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "AccountID=\"B1\"", "ServiceType=\"1\""}));
    // An error fails its account alone.
    Closure closure;
    // Called without ThrownError: the handler takes the error itself and marks row 1, because
    // throwing would stop the accounts behind it.
    d.OnResetPasswordReply(Failed<CAPI_generate_password_reset_field>(9001), 1, &closure);
    RunClosure(closure);
    EXPECT_EQ((std::vector<std::string>{"Fail", "Fail", "Sending"}), Column(d.GetList(), 3));
    // Progress counts answered accounts whatever their outcome, so two failures make 2, and the
    // bar reaches 3 together with "Done.".
    EXPECT_EQ(2, d.GetProgress());
    AnswerSend(d, 2, 1);
    EXPECT_EQ((std::vector<std::string>{"Fail", "Fail", "Success"}), Column(d.GetList(), 3));
    EXPECT_EQ(3, static_cast<int>(d.SendDlgItemMessage(SendPasswordEmailDialog::kProgress, PBM_GETPOS, 0, 0)));
    EXPECT_EQ("Done.", Text(&d, SendPasswordEmailDialog::kStatus));
    ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  });
  // One request per account, so the two failures were not retried.
  EXPECT_EQ(3, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"}));
}

TEST_F(LoginChannelDialogTest, BackgroundAndCancelSendTakeTheAccountsNotYetSent) {
  {
    SendPasswordEmailDialog send;
    send.SetEmailConfig(u"smtp.broker.hk", 1, u"mailer", u"s3cret");
    for (const char16_t* account : {u"A1", u"B1", u"K1"}) send.AddAccount(account, u"Name", 2);
    RunModal<SendPasswordEmailDialog>(send, [&](SendPasswordEmailDialog& d) {
      // A1's answer sends B1, which leaves K1 as the one account still queued when the background
      // send is pressed.
      AnswerSend(d, 0, 1);
      Press(&d, SendPasswordEmailDialog::kBackgroundSendButton);
      // The background request carries the login and the server, which the one-by-one requests
      // leave empty; "Login=" therefore tells the two kinds apart.
      EXPECT_EQ(1, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL Login=\"mailer\"", "SMTP=\"smtp.broker.hk\"",
                         "AccountID=\"K1\""}));
      EXPECT_EQ(0, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL Login=\"mailer\"", "AccountID=\"B1\""}))
          << "B1 is out already";
      EXPECT_EQ(0, Sent({"s3cret"})) << "the password leaves scrambled";
      // B1's answer: K1, which the background request took, is not mailed alone as well.
      const int before = Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"});
      // The rule is that an account belongs either to the queue or to the background request, so
      // this answer finds no next account and sends nothing.
      AnswerSend(d, 1, 1);
      EXPECT_EQ(before, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"})) << "K1 goes in the background only";
      EXPECT_TRUE(d.IsBackgroundSendOut());
      // An error is told and the dialog stays, going on one by one; an answer closes it.
      Closure closure;
      EXPECT_EQ(9001, ThrownError([&] {
                  d.OnBackgroundSendReply(Failed<CAPI_generate_password_reset_field>(9001), &closure);
                }));
      RunClosure(closure);
      // The refusal gives K1 back to the queue, and since no single request is out at that moment,
      // K1 is sent right away.
      EXPECT_FALSE(d.IsBackgroundSendOut());
      EXPECT_EQ(1, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL Login=\"\"", "SMTP=\"\"", "AccountID=\"K1\""}))
          << "after the refusal K1 goes alone";
      // Emptied first, so that the assertion in RunClosure is about the next answer and not about
      // the closure left from the error.
      closure.clear();
      d.OnBackgroundSendReply(Replied<CAPI_generate_password_reset_field>(new tagRESET_PASSWORD_AND_SEND_EMAIL_RSP),
                              &closure);
      // A good answer closes the dialog, which ends the modal run; that is why no cancel command
      // follows here.
      RunClosure(closure);
    });
  }
  SendPasswordEmailDialog send;
  for (const char16_t* account : {u"A1", u"B1"}) send.AddAccount(account, u"Name", 2);
  RunModal<SendPasswordEmailDialog>(send, [&](SendPasswordEmailDialog& d) {
    const int before = Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"});
    // Drops what is queued. A1's request left when the dialog opened and cannot be called back, so
    // its answer is still expected.
    Press(&d, SendPasswordEmailDialog::kCancelSendButton);
    AnswerSend(d, 0, 1);
    // B1 keeps "Waiting" for good, as its row is not updated when the queue is dropped.
    EXPECT_EQ((std::vector<std::string>{"Success", "Waiting"}), Column(d.GetList(), 3)) << "the answer out still shows";
    EXPECT_EQ(before, Sent({"<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"})) << "nothing more is sent";
    EXPECT_EQ("Done.", Text(&d, SendPasswordEmailDialog::kStatus));
    // With nothing queued, Background Send closes.
    Press(&d, SendPasswordEmailDialog::kBackgroundSendButton);
  });
}

// The pictures of the four dialogs, in English and simplified Chinese, with ink in them.
TEST_F(LoginChannelDialogTest, PicturesInEnglishAndSimplifiedChinese) {
  CCommData::GetInstance()->WriteEmailConfigValue(u"smtp.broker.hk", 0, u"", u"");
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const std::string suffix = language == 0 ? "_en_US" : "_zh_CN";
    // Waits for painting to finish, writes the picture under the name with the language suffix,
    // then renders it again to look for ink, so a window that stayed blank fails the test.
    const auto picture = [&](CWnd& window, const std::string& name) {
      win32::PumpUntilIdleForTesting();
      WriteCashVoucherPng(window.GetSafeHwnd(), name + suffix);
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window.GetSafeHwnd());
      EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 0) << name;
    };
    D details;
    details.SetAccount(u"A1");
    details.SetServiceTypeMap(ServiceTypes());
    RunModal<D>(details, [&](D& d) {
      AnswerChannels(d, {1, 3, 4});
      // Web alone is signed on, so the picture has an online row between offline ones.
      AnswerOnline(d, {{3, 1}});
      picture(d, "login_channel_details");
      ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    P create;
    create.SetAccountID(u"A1");
    RunModal<P>(create, [&](P& d) {
      AnswerServiceTypes(d);
      AnswerPasswordChannels(d, u"A1", {1, 3});
      // Adds a plain tick to the grey ones, so the three kinds of box are in the picture.
      ClickCell(d.GetGrid(), 1, 1);
      picture(d, "create_password");
      ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    PasswordPrintList list = ThreeEntries();
    CPasswordBatch batch;
    batch.SetPrintList(&list);
    RunModal<CPasswordBatch>(batch, [&](CPasswordBatch& b) {
      picture(b, "password_batch_print");
      ::SendMessage(b.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    SendPasswordEmailDialog send;
    for (const char16_t* account : {u"A1", u"B1", u"K1"}) send.AddAccount(account, u"Name", 2);
    RunModal<SendPasswordEmailDialog>(send, [&](SendPasswordEmailDialog& d) {
      // One answer in, so the rows show a finished, a running and a waiting account.
      AnswerSend(d, 0, 1);
      picture(d, "send_password_email");
      ::SendMessage(d.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
  }
}

}  // namespace
}  // namespace account_testing
