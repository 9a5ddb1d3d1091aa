// The client information tab against the test broker, signed on as the account executive
// ae01 through the client module's own sessions: the tab shows A1's futures and keeps its
// global futures, a margin limit change reaches the broker and comes back with the values
// asked again, a refused change is put back with the server's error, and a switch while the
// lists are held shows nothing of the account left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/account_status_cells.h"
#include "account/client_info/channel_detail_dlg.h"
#include "account/client_info/client_info_view.h"
#include "account/client_info/create_password_dlg.h"
#include "account/client_info/email_config_dlg.h"
#include "account/client_info/login_channel_cells.h"
#include "account/client_info/password_batch_dlg.h"
#include "account/client_info/send_password_email_dlg.h"
#include "account/header_lists.h"
#include "account_test_support.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_folder_for_testing.h"
#include "fund_transfer_fixture.h"
#include "kit_testing/idle_steps.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using V = CClientInfoView;

// The message number of a shown API error at the main window; wParam holds the error code.
constexpr UINT kApiError = 19033;

// A person's click on the middle of the grid's cell.
void ClickCell(CGridListCtrlEx& grid, int row, int column) {
  // The rectangle is in the grid's client coordinates, as the click needs. Pumping afterwards lets
  // the click's follow-up messages run before the caller reads the grid. A failed ASSERT leaves
  // only this helper, not the test.
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(row, column, LVIR_BOUNDS, cell));
  win32::ClickForTesting(grid.GetSafeHwnd(), POINT{cell.CenterPoint().x, cell.CenterPoint().y});
  win32::PumpUntilIdleForTesting();
}

// One view in a bare document host, talking to the broker through the module's sessions. The view
// stays hidden after SetUp, and tests count on that: it asks for its lists when ShowTab() or the
// test itself shows it.
class ClientInfoBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseLanguage(0);
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "A1"));
    host_ = std::make_unique<DocumentHost>();
    // The document gets its frame and account before the view is added and initialized, so the
    // view finds A1 as the current account from the start.
    document().SetMainFrame(&host_->frame());
    document().SetCurAccountID("A1");
    view_ = host_->Add(new CClientInfoView);
    // Every right is granted by default, so no control is missing for lack of one; the AE message
    // test replaces this with a narrower check.
    view_->SetRightTestForTesting([](int) { return true; });
    host_->frame().MoveWindow(0, 0, 1000, 620);
    host_->frame().ShowWindow(SW_SHOW);
    view_->MoveWindow(0, 0, 980, 580);
    view_->OnInitialUpdate();
  }
  // The errors shown but the AE's sign-on's own refusals (its account details, 8003, and the
  // online pushes of the accounts it does not hold, 8001), which may come at any time.
  int Errors() const {
    // The count runs from sign-on and is never reset, so a test that provokes one refusal expects
    // 1 from then on, also after later changes that succeed.
    int count = 0;
    for (const auto& message : module_->main_window().messages()) {
      count += message.message == kApiError && message.wparam != 8001 && message.wparam != 8003;
    }
    return count;
  }

  void TearDown() override {
    // host_ is null when the sign-on in SetUp failed, since TearDown runs even then.
    if (host_) {
      std::vector<void*> visitors;
      document().GetVistors(visitors);
      bool closed = false;
      // The safe close reports through the callback once the visitors are done, which needs
      // messages pumped. Only then may the host and its view be destroyed, and only after them the
      // module whose sessions they use.
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&closed] { return closed; }));
      host_.reset();
    }
    module_.reset();
  }

  // Saves SMTP server "smtp.broker.hk" with authorization as "mailer" / "s3cret" through the
  // e-mail pane, which closes once the broker took them.
  void SaveSmtpSettings() {
    // The settings live in a process-wide object; emptying them first makes sure that what is read
    // later came from this save.
    CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
    ClosingHostForTesting host;
    ASSERT_TRUE(host.Create(nullptr, u"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 300), &host_->frame(), 7));
    auto* pane = new CEmailConfigDlg;
    ASSERT_TRUE(pane->Create(u"pane", &host, WS_CHILD | WS_VISIBLE, 32921));
    win32::PumpUntilIdleForTesting();
    pane->SetDlgItemText(CEmailConfigDlg::kSmtpEdit, u"smtp.broker.hk");
    pane->CheckDlgButton(CEmailConfigDlg::kAuthorizationCheck, BST_CHECKED);
    pane->SetDlgItemText(CEmailConfigDlg::kUserNameEdit, u"mailer");
    pane->SetDlgItemText(CEmailConfigDlg::kPasswordEdit, u"s3cret");
    // The same command a click on OK sends, with the button's window as lParam. The pane does not
    // close here but when the broker's answer comes, which the host counts in closes().
    pane->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(pane->GetSafeHwnd(), IDOK)));
    ASSERT_TRUE(testsupport::PumpUntil([&host] { return host.closes() == 1; }));
    // The pane goes through the same safe close as the tab before its window is destroyed, and it
    // is destroyed before the host that is its parent.
    std::vector<void*> visitors;
    pane->GetVistors(visitors);
    bool closed = false;
    SafeCloseWindow2(visitors, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&closed] { return closed; }));
    pane->DestroyWindow();
    host.DestroyWindow();
  }
  CAccountDocument& document() { return host_->document(); }
  // Runs one control command on the test broker and gives back its reply line, which some tests
  // compare, as with "password-mails".
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }
  // The broker's answers and pushes sent so far ("-> ...", each entry to the next log entry)
  // that hold `api` and `part`.
  int Answered(const std::string& api, const std::string& part) const {
    // Unlike Sent(), this matches plain substrings within one log entry, so `api` may also match a
    // longer name. An entry counts once, however often the texts occur in it.
    const std::string text = log_.Text();
    int count = 0;
    for (std::size_t at = text.find(" -> "); at != std::string::npos; at = text.find(" -> ", at + 1)) {
      // An entry ends where a new line opens with "[", so an answer that spans several lines is
      // searched whole. The last entry has no such end and runs to the end of the log.
      const std::size_t end = text.find("\n[", at);
      const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      count += entry.find(api) != std::string::npos && entry.find(part) != std::string::npos;
    }
    return count;
  }
  // The broker's requests of `api` holding `part` so far.
  int Sent(const std::string& api, const std::string& part = "") const { return log_.CountBrokerRequests(api, part); }
  // The tab shows, as its page does when the user picks it, and waits for A1's futures and
  // their client values.
  ::testing::AssertionResult ShowTab() {
    view_->ShowWindow(SW_SHOW);
    // The market is known before the client values arrive, so both HKD limits are waited for too;
    // a test that edited a limit earlier would have no old value to start from.
    const bool shown = testsupport::PumpUntil([this] {
      return view_->GetMarket() == V::kFio && view_->GetMarginLimits().count("HKD") != 0 &&
             view_->GetCreditLimits().count("HKD") != 0;
    });
    return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "market " << view_->GetMarket();
  }
  double Value(const std::map<std::string, double>& values, const char* currency) {
    // A missing currency gives -1 rather than 0, so that a value not yet received differs from a
    // limit of zero.
    auto found = values.find(currency);
    return found == values.end() ? -1 : found->second;
  }

  // Destroyed from the bottom up: the host and the module go before the log and the broker.
  // TearDown already resets those two in that order, so this matters when SetUp stops halfway.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<DocumentHost> host_;
  CClientInfoView* view_ = nullptr;
};

// The broker's traffic log names a request bare when it has no attributes; a longer name
// that begins with the one counted is another request.
class ClientInfoSwitchBrokerTest : public ClientInfoBrokerTest, public ::testing::WithParamInterface<bool> {};

// Checks the counter that Sent() rests on. Of the five lines, the first three are requests of the
// name asked for: closed bare, with an attribute, and left open. The fourth has a longer name and
// the fifth runs the other way, from the broker.
TEST(BrokerRequestCountTest, BareAndAttributedRequestsCountAndLongerNamesDoNot) {
  testsupport::LogCaptureForTesting log;
  LOG(INFO) << "127.0.0.1:1 <- <SERVICE_TYPE_LIST/>";
  LOG(INFO) << "127.0.0.1:1 <- <SERVICE_TYPE_LIST AccountID=\"A1\"/>";
  LOG(INFO) << "127.0.0.1:1 <- <SERVICE_TYPE_LIST>";
  LOG(INFO) << "127.0.0.1:1 <- <SERVICE_TYPE_LIST_EX/>";
  LOG(INFO) << "127.0.0.1:1 -> <SERVICE_TYPE_LIST/>";
  EXPECT_EQ(3, log.CountBrokerRequests("SERVICE_TYPE_LIST"));
  EXPECT_EQ(1, log.CountBrokerRequests("SERVICE_TYPE_LIST", "AccountID=\"A1\""));
  EXPECT_EQ(1, log.CountBrokerRequests("SERVICE_TYPE_LIST_EX"));
  // A name that is only the beginning of the logged ones must count nothing, or requests sharing a
  // prefix would be mixed up.
  EXPECT_EQ(0, log.CountBrokerRequests("SERVICE_TYPE"));
}

TEST_F(ClientInfoBrokerTest, TheTabShowsTheFuturesAndKeepsTheGlobalFutures) {
  ASSERT_TRUE(ShowTab());
  EXPECT_EQ(1, Sent("ACCOUNT_TYPE_LIST", "AccountID=\"A1\""));
  EXPECT_TRUE(view_->IsMarketButtonShown(V::kFio));
  EXPECT_TRUE(view_->IsMarketButtonShown(V::kGfio));
  EXPECT_FALSE(view_->IsMarketButtonShown(V::kEo));
  EXPECT_EQ(CString(u"Chan Tai Man"), view_->GetLabelText(V::kEnglishName));
  // In the first row of the limits list, column 2 shows the margin limit's total and column 4 the
  // credit limit. The raw numbers behind them are checked next, by currency.
  EXPECT_EQ(CString(u"1,000,000.00"), view_->GetCellText(V::kClientLimitList, 0, 2));
  EXPECT_EQ(CString(u"500,000.00"), view_->GetCellText(V::kClientLimitList, 0, 4));
  EXPECT_EQ(500000, Value(view_->GetCreditLimits(), "HKD"));
  EXPECT_EQ(1000000, Value(view_->GetMarginLimits(), "Total (HKD)"));
  EXPECT_EQ(1, Sent("POSITION_CLASS_LIST", "Exchange=\"HKF\""));

  // Changing market asks for the class lists of that market's exchange, NHK here, where the
  // futures asked for HKF's. The account's own data is not asked for again.
  view_->OnKindGFIO();
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Sent("TRADEROUTING_CLASS_LIST", "Exchange=\"NHK\"") == 1; }));
  EXPECT_EQ(1, Sent("MARGINCLASS_LIST", "Exchange=\"NHK\""));
  EXPECT_EQ(CString(u"GLOBAL FUTURES"), view_->GetLabelText(V::kMarketLabel));
  EXPECT_EQ(CString(u"Chan Tai Man"), view_->GetLabelText(V::kEnglishName)) << "the kept holder";
  EXPECT_EQ(0, Errors());
}

// Follows one edit through its stages: shown at once, sent as separate updates, cleared from the
// pending list by the answers, then confirmed by values asked for again.
TEST_F(ClientInfoBrokerTest, AMarginLimitChangeReachesTheBrokerAndComesBackWithTheValues) {
  ASSERT_TRUE(ShowTab());
  // Stands in for the limit dialog: it fills the amounts and returns true as if the user had
  // confirmed. The checks below show their order: total 2,000,000, HKD 1,500,000, CNY 300,000 and
  // USD 25,000. Mode 1 is the margin limit.
  view_->SetLimitDialogForTesting([](int mode, bool read_only, V::LimitAmounts& amounts) {
    EXPECT_EQ(1, mode);
    EXPECT_FALSE(read_only);
    amounts = {2000000, 1500000, 300000, 25000};
    return true;
  });
  // The low word is the row and the high word the column, so this edits row 0, column 2.
  view_->SendMessage(WM_CLIENT_INFO_FIRST_ROW_EDIT, V::kClientLimitList, MAKELPARAM(0, 2));
  EXPECT_EQ(CString(u"2,000,000.00"), view_->GetCellText(V::kClientLimitList, 0, 2)) << "shown at once";
  // One update goes out for each of the four amounts. The total is the one sent with Action 13,
  // which the next line picks out.
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Sent("CLIENT_STATUS_UPDATE") == 4; }));
  EXPECT_EQ(1, Sent("CLIENT_STATUS_UPDATE", "MarginAccountType=\"2\" Action=\"13\""));
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetPendingUpdates().size() == 0; }))
      << "the broker took the total";
  // Taken after the updates were answered, so that the two requests awaited below are those the
  // timer sets off.
  const int asked = Sent("CLIENT_VALUES_LIST");
  // The second after the change.
  view_->SendMessage(WM_TIMER, V::kClientValuesTimer, 0);
  // Both requests being out does not mean their answers are in, so the new USD limit is waited for
  // as well before the other currencies are compared.
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return Sent("CLIENT_VALUES_LIST") == asked + 2 && Value(view_->GetMarginLimits(), "USD") == 25000; }));
  EXPECT_EQ(1500000, Value(view_->GetMarginLimits(), "HKD"));
  EXPECT_EQ(300000, Value(view_->GetMarginLimits(), "CNY"));
  EXPECT_EQ(2000000, Value(view_->GetMarginLimits(), "Total (HKD)"));
  EXPECT_EQ(0, Errors());
}

TEST_F(ClientInfoBrokerTest, ARefusedCreditLimitIsPutBackWithTheServersError) {
  ASSERT_TRUE(ShowTab());
  // Given before the edit, since it applies to the next answer of that name. Code 9001 is not
  // among the sign-on refusals that Errors() leaves out, so the refusal counts.
  Command("fail-next-answer CLIENT_STATUS_UPDATE 9001");
  view_->SetLimitDialogForTesting([](int, bool, V::LimitAmounts& amounts) {
    amounts = {0, 750000, 1, 2};
    return true;
  });
  // False picks the credit limit, in column 4. The cell shows the second amount, 750,000, and not
  // the first, which is 0 here.
  view_->EditClientLimit(false, 4);
  EXPECT_EQ(CString(u"750,000.00"), view_->GetCellText(V::kClientLimitList, 0, 4));
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Errors() == 1; }));
  // The error message and the end of the pending update are separate events; the old 500,000.00 is
  // checked only after both.
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetPendingUpdates().size() == 0; }));
  EXPECT_EQ(CString(u"500,000.00"), view_->GetCellText(V::kClientLimitList, 0, 4));
}

TEST_F(ClientInfoBrokerTest, TheStateButtonsKeepWhatTheBrokerTookAndFlipBackWhenRefused) {
  ASSERT_TRUE(ShowTab());
  // The state buttons show only after the account's settings arrived; toggling earlier would start
  // from no known value.
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetStateButton(V::kEkycButton).IsWindowVisible(); }));
  EXPECT_EQ(0, view_->GetStateValue(V::kEkycButton));
  EXPECT_EQ(1, view_->GetStateValue(V::kTradeExecMailButton)) << "A1 takes execution mails";
  const auto caption = [this](UINT button) {
    CString text;
    view_->GetStateButton(button).GetWindowText(text);
    return text;
  };
  // The value goes from 0 to 1, and the caption reads YES only when the broker has answered. That
  // makes YES the state the refused toggle further down must return to.
  view_->OnStateButtonToggled(V::kEkycButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return caption(V::kEkycButton) == u"YES"; }));
  EXPECT_EQ(1, view_->GetStateValue(V::kEkycButton));

  Command("fail-next-answer ACCOUNT_SETTING_UPDATE 9001");
  view_->OnStateButtonToggled(V::kEkycButton);
  // Checked without pumping: the caption changes within the toggle itself and stays so until the
  // answer arrives.
  EXPECT_EQ(CString(u"PROCESSING"), caption(V::kEkycButton));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return caption(V::kEkycButton) == u"YES"; })) << "refused: back to YES";
  EXPECT_EQ(1, view_->GetStateValue(V::kEkycButton));
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Errors() == 1; }));

  // This button travels by another request than the e-KYC one, ACCOUNT_INFORMATION_UPDATE with
  // Status 0. It succeeds, so the error count stays at the 1 from the refusal before.
  view_->OnStateButtonToggled(V::kAccountActiveButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return caption(V::kAccountActiveButton) == u"OFF"; }));
  EXPECT_EQ(1, Sent("ACCOUNT_INFORMATION_UPDATE", "Status=\"0\""));
  EXPECT_EQ(1, Errors());
}

TEST_F(ClientInfoBrokerTest, TheAccountsLowerListsComeFromTheBrokerAndAFailCountIsReset) {
  ASSERT_TRUE(ShowTab());
  CGridHeaderList& banks = view_->GetHeaderList(V::kBankList);
  CGridHeaderList& channels = view_->GetHeaderList(V::kLoginChannelList);
  CGridHeaderList& clients = view_->GetHeaderList(V::kAssociatedClientList);
  // Each list has its own request, so all four counts are awaited together. The bank list's 4 rows
  // are three accounts and the empty entry row.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return banks.GetItemCount() == 4 && channels.GetItemCount() == 3 && clients.GetItemCount() == 2 &&
           view_->GetContactCombo().GetCount() == 2;
  }));
  EXPECT_EQ(CString(u"Victoria Bank"), view_->GetBanks()->back().BankName);
  EXPECT_EQ(CString(u"004"), banks.GetItemText(0, 3));
  EXPECT_EQ(CString(u"Windows Download App"), channels.GetItemText(0, 3)) << "named from the service types";
  EXPECT_EQ(CString(u"Disabled"), channels.GetItemText(1, 10));
  EXPECT_EQ(CString(u"Chan Tai Man"), view_->GetCellText(V::kContactList, 0, 2));
  EXPECT_EQ(CString(u"A1-C1"), view_->GetSelectedClientId());
  EXPECT_EQ(CString(u"Hong Kong"), view_->GetLabelText(V::kClientNationality));
  EXPECT_EQ(3u, view_->GetAccountCommissions()->size());
  EXPECT_EQ(1, Sent("CLIENTS_LIST"));

  // Row 0 must have something to reset, or the "0" awaited in column 8 would prove nothing.
  ASSERT_TRUE(view_->IsFailCountResettable(0));
  view_->ResetLoginFailCount(0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return channels.GetItemText(0, 8) == u"0"; }));
  EXPECT_EQ(1, Sent("RESET_USERLOGON_FAILCOUNT", "LogonCode=\"A1\""));
  // The cell may say 0 merely because the tab changed it; asking for the list again shows what the
  // broker stored.
  view_->RequestLoginChannelList();
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Sent("ACCOUNT_LOGIN_CHANNEL_LIST") == 2; }));
  // The broker having seen the second request does not mean its answer is here. The list's tag and
  // its three rows are waited for before the cell is read again.
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return view_->GetLastListTag(V::kLoginChannelListTag) > 0 && channels.GetItemCount() == 3; }));
  EXPECT_EQ(CString(u"0"), channels.GetItemText(0, 8)) << "the broker kept the reset";
  EXPECT_EQ(0, Errors());
}

TEST_F(ClientInfoBrokerTest, ASwitchWhileTheListsAreHeldShowsNothingOfTheAccountLeft) {
  // The answers must be held before the tab shows, or A1's could arrive before the switch and the
  // late reply would not be put to the test.
  Command("hold-answers ACCOUNT_TYPE_LIST");
  view_->ShowWindow(SW_SHOW);
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Sent("ACCOUNT_TYPE_LIST", "AccountID=\"A1\"") == 1; }));
  document().ChangeSubClientID("B1", 0);
  ASSERT_TRUE(testsupport::PumpUntil([this] { return Sent("ACCOUNT_TYPE_LIST", "AccountID=\"B1\"") == 1; }));
  // Releases the answers for A1 and B1 together, so A1's arrives when B1 is already the current
  // account and has to be dropped.
  Command("hold-answers off");
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetMarket() == V::kEo; }));
  // Leaves time for anything still queued from A1 to do its work before the checks that nothing of
  // it shows.
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(CString(u"Lee Siu Ming"), view_->GetLabelText(V::kEnglishName));
  EXPECT_FALSE(view_->IsMarketButtonShown(V::kFio)) << "nothing of A1";
  EXPECT_TRUE(view_->IsMarketButtonShown(V::kGfio));
}

// A tab never shown before the document switched to B1 asks for B1's lists when it first
// shows, once the switch is through and while it is under way, and shows B1.
TEST_P(ClientInfoSwitchBrokerTest, ATabFirstShownAfterASwitchAsksForTheNewAccountsLists) {
  document().ChangeSubClientID("B1", 0);
  // True waits until the switch has gone through before showing the tab; false shows it while the
  // switch is still under way. Both must end with exactly one request, for B1.
  if (GetParam()) {
    ASSERT_TRUE(testsupport::PumpUntil([this] { return Sent("ACCOUNT_INFORMATION_LIST", "AccountID=\"B1\"") >= 1; }))
        << "the switch is through";
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(0, Sent("ACCOUNT_TYPE_LIST")) << "hidden: nothing asked";
  }
  view_->ShowWindow(SW_SHOW);
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetMarket() == V::kEo; }));
  EXPECT_EQ(1, Sent("ACCOUNT_TYPE_LIST", "AccountID=\"B1\""));
  EXPECT_EQ(0, Sent("ACCOUNT_TYPE_LIST", "AccountID=\"A1\""));
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetLabelText(V::kEnglishName) == u"Lee Siu Ming"; }));
  // The service types are not tied to an account, so the switch must not make the tab ask for them
  // twice.
  EXPECT_EQ(1, Sent("SERVICE_TYPE_LIST"));
  EXPECT_EQ(0, Errors());
}
// Bool() runs the test for false and for true.
INSTANTIATE_TEST_SUITE_P(ShownLateOrAtOnce, ClientInfoSwitchBrokerTest, ::testing::Bool());

// An edited name and contact e-mail reach the broker, and the account shown again after a
// switch away and back shows what the broker now holds.
TEST_F(ClientInfoBrokerTest, AnEditedNameAndContactEmailAreKeptByTheBroker) {
  ASSERT_TRUE(ShowTab());
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetContactCombo().GetCount() == 2; }));
  // Setting the text alone does not tell the view, so the label's change message is sent after it,
  // as at the end of an edit.
  view_->SetDlgItemText(V::kEnglishName, u"CHAN BIG MAN");
  view_->SendMessage(CFontStatic::kValueChangedMessage, V::kEnglishName, 0);
  // An empty pending list means the broker has answered, so the request count and the label are
  // final here.
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetPendingUpdates().size() == 0; }));
  EXPECT_EQ(1, Sent("ACCOUNT_INFORMATION_UPDATE", "AccountName=\"CHAN BIG MAN\""));
  EXPECT_EQ(CString(u"CHAN BIG MAN"), view_->GetLabelText(V::kEnglishName));

  // Index 1 is the second contact, sent as SeqNo 2. The combo's selection set from code does not
  // notify the view, so ShowContact is called as well.
  view_->GetContactCombo().SetCurSel(1);
  view_->ShowContact(1);
  // Row 5, column 2 holds the contact's e-mail. The view learns of the change from the message
  // that follows, which carries the same row and column.
  view_->GetList(V::kContactList).SetItemText(5, 2, u"desk@a1.hk;night@a1.hk");
  view_->SendMessage(WM_CLIENT_INFO_CELL_EDITED, V::kContactList, MAKELPARAM(5, 2));
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetPendingUpdates().size() == 0; }));
  EXPECT_EQ(1, Sent("ACCOUNT_CONTACT_UPDATE", "SeqNo=\"2\""));
  EXPECT_EQ(CString(u"desk@a1.hk;night@a1.hk"), view_->GetContacts()->at(1).Email);

  // Away and back: the tab asks the broker again.
  document().ChangeSubClientID("B1", 0);
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetLabelText(V::kEnglishName) == u"Lee Siu Ming"; }));
  document().ChangeSubClientID("A1", 0);
  // The contacts can be null while the account is being loaded, hence the null check before the
  // size. The name and the contacts come in separate answers, so both are awaited.
  ASSERT_TRUE(testsupport::PumpUntil([this] {
    return view_->GetLabelText(V::kEnglishName) == u"CHAN BIG MAN" && view_->GetContacts() != nullptr &&
           view_->GetContacts()->size() == 2;
  }));
  EXPECT_EQ(CString(u"desk@a1.hk;night@a1.hk"), view_->GetContacts()->at(1).Email);
  // The first contact is unchanged, so the edit went to the chosen contact alone.
  EXPECT_EQ(CString(u"a1@example.com"), view_->GetContacts()->at(0).Email);
  EXPECT_EQ(0, Errors());
}

// The SMTP settings saved in the e-mail pane reach the broker and are kept once it took them.
TEST_F(ClientInfoBrokerTest, TheSmtpSettingsAreSavedThroughTheBroker) {
  SaveSmtpSettings();
  EXPECT_EQ(1, Sent("EMAIL_CONFIG_UPDATE", "SMTP=\"smtp.broker.hk\""));
  // The user signed on as ae01 is named in capitals in the request.
  EXPECT_EQ(1, Sent("EMAIL_CONFIG_UPDATE", "RequestBy=\"AE01\""));
  EXPECT_EQ(0, Sent("EMAIL_CONFIG_UPDATE", "s3cret")) << "the password goes scrambled";
  CString server;
  CString user;
  CString password;
  int flag = 0;
  CCommData::GetInstance()->ReadEmailConfigValue(server, flag, user, password);
  EXPECT_EQ(CString(u"smtp.broker.hk"), server);
  EXPECT_EQ(1, flag);
  EXPECT_EQ(CString(u"mailer"), user);
  // The stored password is undone in two steps, each changing the string in place, and in this
  // order; either step alone would not give back the typed text.
  CCommData::DecryptCiphertext(password);
  CCommData::DecryptPassWord(password);
  EXPECT_EQ(CString(u"s3cret"), password);
  EXPECT_EQ(0, Errors());
  // The settings belong to the whole process, so they are emptied again for the tests that follow.
  CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
}

// The SMTP settings saved in the e-mail pane are those a batch of new passwords is mailed
// with. The print list kept from an earlier session holds B1's Windows channel; the AE puts
// A1's, on whose row the ADD cell is, into the list in the create password dialog, opens the batch list from there and
// has the passwords mailed: A1's goes first, alone and without the settings, and while its answer is held the AE sends
// the rest in the background, with the saved server. The broker records both mails.
TEST_F(ClientInfoBrokerTest, TheSavedSmtpSettingsMailABatchOfNewPasswords) {
  using P = CCreatePasswordDlg;
  using S = SendPasswordEmailDialog;
  // Keeps the print list file in a folder of the test's own. The folder is set before
  // PrintListPath() is used, so the saved list and the one the dialog loads are the same file.
  testsupport::TempFolderForTesting folder;
  config_store::SetConfigFolderForTesting(CString(folder.Native("Config").c_str()));
  PasswordBatchItem kept;
  kept.AccountID = u"B1";
  kept.AccountName = u"Lee Siu Ming";
  kept.ExpiryDate = u"20991231";
  // The list's keys join account and service type, so this entry becomes B1_1.
  kept.ServiceType = 1;
  PasswordPrintList earlier;
  ASSERT_TRUE(client_info::AddToPrintList(earlier, kept));
  ASSERT_TRUE(client_info::SavePrintList(client_info::PrintListPath(), earlier));
  SaveSmtpSettings();
  ASSERT_TRUE(ShowTab());
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetServiceTypes().size() == 4; }));
  // Posted, not sent: these buttons open the next modal dialog, and a sent message would not
  // return until that dialog closed, keeping the idle step that pressed it from ending.
  const auto press = [](CWnd& dialog, UINT id) {
    dialog.PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetSafeHwnd(), id)));
  };
  const auto mails = [this] { return Sent("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"); };
  // The steps and results are declared before the responder, whose lambda refers to them, so they
  // outlive it.
  kit_testing::IdleSteps steps;
  std::vector<std::string> boxes;
  P* create = nullptr;
  CPasswordBatch* batch = nullptr;
  HWND sending = nullptr;
  std::vector<CString> keys;
  std::vector<std::string> queued;
  // Called for every modal window. Each of the three dialogs queues its own steps and is left
  // running with Drive(); anything else is taken as a message box, noted and closed with OK.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    CWnd* window = CWnd::FromHandlePermanent(request.window);
    if (auto* dialog = dynamic_cast<P*>(window)) {
      create = dialog;
      // Waits until the four service types are listed and A1's own channels are marked, as the
      // grey tick in row 2 shows; before that the ADD cell has nothing to work on.
      steps.ThenWhen(
          [&] { return create->GetGrid().GetItemCount() == 4 && create->GetShownState(2) == kChannelGreyTick; },
          [&] {
            // Column 3 of row 0 is the ADD cell. The success box it raises is closed by this same
            // responder, so the print list read next already holds A1_1.
            ClickCell(create->GetGrid(), 0, 3);
            for (const auto& [key, item] : create->GetPrintList()) keys.push_back(key);
            press(*create, P::kBatchPrintButton);
          });
      return win32::ModalReply::Drive();
    }
    if (auto* dialog = dynamic_cast<CPasswordBatch*>(window)) {
      batch = dialog;
      steps.Then([&] {
        // Held before the button is pressed, so that the first mail is surely still unanswered
        // when the sending dialog's rows are read.
        Command("hold-answers REQUEST_RESET_PASSWORD_AND_SEND_EMAIL");
        press(*batch, CPasswordBatch::kEmailButton);
      });
      return win32::ModalReply::Drive();
    }
    if (auto* dialog = dynamic_cast<S*>(window)) {
      // The window handle is kept because a later step asks IsWindow() after the dialog is gone,
      // when its object may no longer be touched.
      sending = dialog->GetSafeHwnd();
      steps
          .ThenWhen([&] { return mails() == 1; },
                    [&, dialog] {
                      // Column 3 is the state of each mail. With the first answer held, the first
                      // row is under way and the second has not started.
                      queued.push_back(Utf8Of(dialog->GetList().GetItemText(0, 3)));
                      queued.push_back(Utf8Of(dialog->GetList().GetItemText(1, 3)));
                      press(*dialog, S::kBackgroundSendButton);
                    })
          .ThenWhen([&] { return mails() == 2; }, [&] { Command("hold-answers off"); })
          // The background answer closes the sending dialog.
          .ThenWhen([&] { return !::IsWindow(sending); },
                    [&] { ::SendMessage(batch->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0); })
          .Then([&] { ::SendMessage(create->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0); });
      return win32::ModalReply::Drive();
    }
    boxes.push_back(request.kind == win32::ModalKind::kMessageBox ? Utf8Of(CString(request.text.c_str()))
                                                                  : BoxText(request.window));
    return win32::ModalReply::End(IDOK);
  });
  // Does not return until the dialogs have closed, so all steps have run and everything they
  // collected can be checked below.
  view_->SendMessage(V::kCreatePassword, 0, 0);
  ASSERT_NE(nullptr, create);
  ASSERT_NE(nullptr, sending) << "the batch's mails were sent";
  EXPECT_EQ((std::vector<std::string>{"OK|Successful."}), boxes) << "the entry put into the print list";
  // The list is ordered by key, which puts A1_1, added just now, before B1_1, kept from the file.
  EXPECT_EQ((std::vector<CString>{u"A1_1", u"B1_1"}), keys);
  EXPECT_EQ((std::vector<std::string>{"Sending", "Waiting"}), queued);
  EXPECT_EQ(1, Sent("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "SMTP=\"\""));
  EXPECT_EQ(1, Sent("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "SMTP=\"smtp.broker.hk\""));
  EXPECT_EQ(1, Sent("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "Login=\"mailer\""));
  EXPECT_EQ(0, Sent("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", "s3cret")) << "the password goes scrambled";
  // The broker lists account, service type and mail server for each mail. A1's has no server, and
  // B1's has the one saved through the e-mail pane.
  EXPECT_EQ("password-mails: A1/1/ B1/1/smtp.broker.hk", Command("password-mails"));
  EXPECT_EQ(0, Errors());
  CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
  // The folder setting is process-wide too and would otherwise go on naming the temporary folder
  // after it is gone.
  config_store::SetConfigFolderForTesting(CString());
}

// The AE message button asks the main window for its AE message pane, with right 37 only.
TEST_F(ClientInfoBrokerTest, TheAeMessageButtonAsksTheMainWindowWithItsRightOnly) {
  ASSERT_TRUE(ShowTab());
  // Counts the messages the main window got that ask for the pane; the message number is the
  // view's own constant.
  const auto asked = [this] {
    int count = 0;
    for (const auto& message : module_->main_window().messages()) count += message.message == V::kOpenAeMessagePane;
    return count;
  };
  view_->SetRightTestForTesting([](int right) { return right == 5; });
  view_->SendMessage(WM_COMMAND, MAKEWPARAM(V::kAeMessageButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(view_->GetDlgItem(V::kAeMessageButton)->GetSafeHwnd()));
  // The request may be posted, so the queue is emptied first; otherwise the count of 0 could just
  // mean that it had not arrived yet.
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, asked()) << "right 5 alone is not right 37";
  view_->SetRightTestForTesting([](int right) { return right == 37; });
  view_->SendMessage(WM_COMMAND, MAKEWPARAM(V::kAeMessageButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(view_->GetDlgItem(V::kAeMessageButton)->GetSafeHwnd()));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return asked() == 1; }));
}

// A bank account added through the entry row is kept by the broker; its delete, refused by
// the broker, brings the row back; an associated client taken away goes once the broker
// took it; each list asked again shows what the broker holds.
TEST_F(ClientInfoBrokerTest, BankAccountsAndAssociatedClientsChangeThroughTheBroker) {
  ASSERT_TRUE(ShowTab());
  CGridHeaderList& banks = view_->GetHeaderList(V::kBankList);
  CGridHeaderList& clients = view_->GetHeaderList(V::kAssociatedClientList);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return banks.GetItemCount() == 4 && clients.GetItemCount() == 2; }));
  // Answers each confirmation with 1, which is IDOK, so the changes below go ahead.
  win32::testing::ScopedModalResponder confirm([](const win32::ModalRequest&) { return win32::ModalReply::End(1); });
  // Clicks the image button in column 1. What it does depends on the row: it adds on the bank
  // list's entry row and deletes on an account's row.
  const auto press = [this](UINT list, int row) {
    view_->SendMessage(WM_GRID_IMAGE_BUTTON_CLICKED, list, MAKELPARAM(row, 1));
  };
  // Row 3 is the entry row below the three accounts; its bank, account number and currency are
  // filled in before the button is pressed.
  banks.SetItemText(3, 3, u"012");
  banks.SetItemText(3, 4, u"012-A1-777");
  banks.SetItemText(3, 5, u"EUR");
  press(V::kBankList, 3);
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetPendingUpdates().size() == 0; }));
  EXPECT_EQ(1, Sent("ACCOUNT_BANK_INSERT", "BankAccountID=\"012-A1-777\""));
  ASSERT_EQ(4u, view_->GetAccountBanks()->size());
  // Four accounts plus a fresh entry row. The new account now sits in row 3, where the entry row
  // was, so the same press further down deletes it.
  EXPECT_EQ(5, banks.GetItemCount());

  Command("client-change-result 0");
  press(V::kBankList, 3);
  EXPECT_EQ(4, banks.GetItemCount()) << "gone at once";
  // The row left the list before the broker answered; the refusal arrives with the end of the
  // pending update and puts it back in its old place with its number, 4.
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetPendingUpdates().size() == 0; }));
  EXPECT_EQ(1, Sent("ACCOUNT_BANK_DELETE", "BankAccountID=\"012-A1-777\""));
  ASSERT_EQ(5, banks.GetItemCount()) << "refused: back again";
  EXPECT_EQ(CString(u"012-A1-777"), banks.GetItemText(3, 4));
  EXPECT_EQ(CString(u"4"), banks.GetItemText(3, 2));

  view_->SendMessage(WM_ASSOCIATED_CLIENT_CLICKED, 1, 0);
  EXPECT_EQ(CString(u"A1-C2"), view_->GetSelectedClientId());
  press(V::kAssociatedClientList, 1);
  // Unlike a bank account, an associated client stays in the list until the broker has agreed, so
  // the row count is waited for.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return clients.GetItemCount() == 1; }));
  // The selected row was the one deleted, so the selection falls back to row 0, A1-C1.
  EXPECT_EQ(0, view_->GetSpecialClientRow());
  EXPECT_EQ(CString(u"A1-C1"), clients.GetItemText(0, 2));

  // Away and back: the broker holds the same.
  document().ChangeSubClientID("B1", 0);
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetLabelText(V::kEnglishName) == u"Lee Siu Ming"; }));
  document().ChangeSubClientID("A1", 0);
  // The account banks are null while A1 loads again, so they are checked before their size. The
  // row counts make sure the lists have been filled too, not just the data behind them.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return view_->GetAccountBanks() != nullptr && view_->GetAccountBanks()->size() == 4 && banks.GetItemCount() == 5 &&
           clients.GetItemCount() == 1;
  }));
  EXPECT_EQ(CString(u"012-A1-777"), banks.GetItemText(3, 4));
  EXPECT_EQ(CString(u"A1-C1"), clients.GetItemText(0, 2));
  EXPECT_EQ(0, Errors());
}

// A confirmed password reset clears the channel's fail count once the broker answered.
TEST_F(ClientInfoBrokerTest, APasswordResetClearsTheFailCountOnceTheBrokerAnswered) {
  ASSERT_TRUE(ShowTab());
  CGridHeaderList& channels = view_->GetHeaderList(V::kLoginChannelList);
  // The count must first be something other than 0, so that the 0 awaited below can only come from
  // the reset.
  ASSERT_TRUE(
      testsupport::PumpUntil([&] { return channels.GetItemCount() == 3 && channels.GetItemText(0, 8) != u"0"; }));
  view_->SendMessage(WM_ACCOUNT_PASSWORD_RESET, V::kLoginChannelList, MAKELPARAM(0, 4));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return channels.GetItemText(0, 8) == u"0"; }));
  EXPECT_EQ(1, Sent("RESET_USERLOGON_FAILCOUNT", "LogonCode=\"A1\""));
  // A fail count reset and a password reset share the request name; the password reset must go
  // without FailCountOnly set to 1.
  EXPECT_EQ(0, Sent("RESET_USERLOGON_FAILCOUNT", "FailCountOnly=\"1\""));
  EXPECT_EQ(0, Errors());
}

// AB02, one of ae01's accounts, has no login channel: the tab names the service types from
// the broker's list, and the AE, in the create password dialog opened from A1's tab, types
// AB02 and ticks two channels; they reach the broker one after the other, the first one's
// answer has the broker mail the new password, and the broker's list of AB02's channels,
// asked again, holds both.
TEST_F(ClientInfoBrokerTest, TwoChannelsAddedThroughTheCreatePasswordDialogAreKeptByTheBroker) {
  using P = CCreatePasswordDlg;
  ASSERT_TRUE(ShowTab());
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetServiceTypes().size() == 4; }))
      << "the tab's SERVICE_TYPE_LIST answer";
  std::vector<std::string> boxes;
  kit_testing::IdleSteps steps;
  P* shown = nullptr;
  const auto press = [](CWnd& dialog, UINT id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetSafeHwnd(), id)));
  };
  // Setting the text does not raise the edit's own account change notification, so that command is
  // sent right after it.
  const auto type_account = [&shown](const char16_t* account) {
    HWND edit = ::GetDlgItem(shown->GetSafeHwnd(), P::kAccountEdit);
    ::SetWindowTextW(edit, account);
    shown->SendMessage(WM_COMMAND, MAKEWPARAM(P::kAccountEdit, EN_ACCOUNT_ID_CHANGE), reinterpret_cast<LPARAM>(edit));
  };
  const auto listed = [this](const char* account) {
    return Sent("ACCOUNT_LOGIN_CHANNEL_LIST", std::string("AccountID=\"") + account + "\"");
  };
  // The states of the four service rows: 0 is a channel the account lacks, 1 one newly ticked, and
  // 2 one it already has.
  const auto states = [&shown] {
    std::vector<int> shown_states;
    for (int row = 0; row < 4; ++row) shown_states.push_back(shown->GetShownState(row));
    return shown_states;
  };
  // The tab has already asked for A1's channels, so the dialog's own request is recognized by the
  // count rising above this.
  const int a1_lists = listed("A1");
  std::vector<int> relisted;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (auto* dialog = dynamic_cast<P*>(CWnd::FromHandlePermanent(request.window))) {
      shown = dialog;
      steps
          .ThenWhen(
              [&] {
                return shown->GetGrid().GetItemCount() == 4 && listed("A1") > a1_lists &&
                       states() == std::vector<int>{2, 0, 2, 0};
              },
              [&] {
                EXPECT_EQ(CString(u"Iphone"), shown->GetGrid().GetItemText(1, 2));
                type_account(u"AB02");
              })
          .ThenWhen(
              [&] {
                // All zeros alone could also be seen before the answer, so the request for AB02 is
                // awaited with them. This state is the starting point for the ticks.
                return listed("AB02") == 1 && states() == std::vector<int>{0, 0, 0, 0};
              },
              [&] {
                // Focus leaves the account edit first, as the AE's tab or click away does.
                shown->GetGrid().SetFocus();
                win32::PumpUntilIdleForTesting();
                ClickCell(shown->GetGrid(), 1, 1);
                ClickCell(shown->GetGrid(), 3, 1);
                EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), states()) << "ticked";
                press(*shown, P::kAddChannelButton);
              })
          .ThenWhen(
              [&] {
                // Both conditions are needed: the box tells that the first channel's password was
                // mailed, and the two 2s that both channels were added.
                return boxes.size() == 1 && states() == std::vector<int>{0, 2, 0, 2};
              },
              [&] { type_account(u"A1"); })
          .ThenWhen(
              [&] {
                // Going back to A1 first makes the dialog drop AB02's states, so that typing AB02
                // again sends a second request rather than showing what it had.
                return states() == std::vector<int>{2, 0, 2, 0};
              },
              [&] { type_account(u"AB02"); })
          // The broker's record of AB02, asked again.
          .ThenWhen(
              [&] {
                return listed("AB02") == 2 && states() == std::vector<int>{0, 2, 0, 2};
              },
              [&] {
                relisted = states();
                ::SendMessage(shown->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
              });
      return win32::ModalReply::Drive();
    }
    boxes.push_back(request.kind == win32::ModalKind::kMessageBox ? Utf8Of(CString(request.text.c_str()))
                                                                  : BoxText(request.window));
    return win32::ModalReply::End(IDOK);
  });
  // Runs the dialog and returns once the last step has cancelled it.
  view_->SendMessage(V::kCreatePassword, 0, 0);
  ASSERT_NE(nullptr, shown);
  EXPECT_EQ((std::vector<std::string>{"OK|Successful."}), boxes) << "the first channel's password mailed";
  // Rows 1 and 3 were ticked, and they stand for service types 2 and 4.
  EXPECT_EQ(1, Sent("ACCOUNT_LOGIN_CHANNEL_ADD", "ServiceType=\"2\""));
  EXPECT_EQ(1, Sent("ACCOUNT_LOGIN_CHANNEL_ADD", "ServiceType=\"4\""));
  // Just one mail, for service type 2, the first channel added; the second channel brings none.
  EXPECT_EQ("password-mails: AB02/2/", Command("password-mails"));

  EXPECT_EQ((std::vector<int>{0, 2, 0, 2}), relisted) << "the broker's record";
  EXPECT_EQ(0, Errors());
}

// The AE opens the login channel details by their command (the tab shows its button only for
// an account online), the switchboard signs A1's client on through the web channel, which the
// open dialog's list turns "ONLINE" and ticked from the push; the kick-off signs it off at the
// broker, which the tab's online state, asked again, agrees with.
TEST_F(ClientInfoBrokerTest, AChannelAPushTurnedOnlineIsKickedOffThroughTheDetailsDialog) {
  using D = CChannelDetailDlg;
  ASSERT_TRUE(ShowTab());
  ASSERT_TRUE(testsupport::PumpUntil([this] { return view_->GetServiceTypes().size() == 4; }));
  const int queries = Sent("CLIENT_ONLINE_QUERY", "AccountID=\"A1\"");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return queries > 0 && !view_->GetLabelText(V::kOnlineLabel).IsEmpty(); }));
  // Kept as the text to come back to at the end, so the test does not depend on the label's
  // wording.
  const CString offline = view_->GetLabelText(V::kOnlineLabel);
  // Counts the broker's answers to REGISTRATION that name the online push; a rise tells that the
  // dialog's own registration was accepted.
  const auto registrations = [this] { return Answered("REGISTRATION", "CLIENT_ONLINE_PUSH"); };
  const int registered = registrations();
  // Finds a channel by the name in column 2, or -1 when it is not listed. Steps look the row up
  // each time, so they do not depend on the order of the rows.
  const auto row_of = [](D& dialog, const char16_t* name) {
    for (int row = 0; row < dialog.GetList().GetItemCount(); ++row) {
      if (dialog.GetList().GetItemText(row, 2) == name) return row;
    }
    return -1;
  };
  kit_testing::IdleSteps steps;
  D* shown = nullptr;
  std::vector<std::string> boxes;
  std::vector<int> ticks_before_kick_off;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (auto* dialog = dynamic_cast<D*>(CWnd::FromHandlePermanent(request.window))) {
      shown = dialog;
      steps
          .ThenWhen(
              [&] {
                // The sign-on may be triggered only after the dialog's registration was answered
                // and its own query sent; a push sent earlier could miss the dialog.
                return shown->GetList().GetItemCount() == 2 && row_of(*shown, u"Web") >= 0 &&
                       registrations() > registered && Sent("CLIENT_ONLINE_QUERY", "AccountID=\"A1\"") > queries;
              },
              [&] {
                EXPECT_EQ(CString(u"OFFLINE"), shown->GetList().GetItemText(row_of(*shown, u"Web"), 3));
                // Channel 3 is the web channel. The broker's reply confirms the sign-on, and the
                // next step waits for the push to change the dialog's row.
                EXPECT_EQ("client-online: A1 channel 3 signed on", Command("client-online A1 3 on"));
              })
          .ThenWhen([&] { return shown->GetList().GetItemText(row_of(*shown, u"Web"), 3) == u"ONLINE"; },
                    [&] {
                      // Read before the kick-off, which changes the state again. The expected
                      // order is the Windows channel, then the web one, already ticked by the
                      // push.
                      for (int row = 0; row < shown->GetList().GetItemCount(); ++row) {
                        ticks_before_kick_off.push_back(shown->GetCheckState(row));
                      }
                      shown->SendMessage(
                          WM_COMMAND, MAKEWPARAM(D::kKickOffButton, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(shown->GetSafeHwnd(), D::kKickOffButton)));
                    });
      return win32::ModalReply::Drive();
    }
    boxes.push_back(request.kind == win32::ModalKind::kMessageBox ? Utf8Of(CString(request.text.c_str()))
                                                                  : BoxText(request.window));
    return win32::ModalReply::End(IDOK);
  });
  view_->SendMessage(WM_COMMAND, MAKEWPARAM(V::kDetailsButton, BN_CLICKED), 0);
  ASSERT_NE(nullptr, shown) << "the details dialog ran";
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ((std::vector<int>{kChannelGreyBox, kChannelTicked}), ticks_before_kick_off)
      << "the Windows channel offline, the web one online";
  // The kick-off is a single update with Action 3 for service type 3, so the offline Windows
  // channel is left out.
  EXPECT_EQ(1, Sent("CLIENT_ONLINE_UPDATE", "Action=\"3\""));
  EXPECT_EQ(1, Sent("CLIENT_ONLINE_UPDATE", "EServiceType=\"3\""));
  // The tab asks again once the dialog closed: the broker has the client signed off.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    // In these answers Action 2 means signed off and Action 1 signed on. A single push with Action
    // 2 comes from the kick-off, while the queries report the same state at least twice.
    return Answered("CLIENT_ONLINE_QUERY", "EServiceType=\"3\" Action=\"2\"") >= 2 &&
           Answered("CLIENT_ONLINE_PUSH", "EServiceType=\"3\" Action=\"2\"") == 1;
  }));
  EXPECT_EQ(1, Answered("CLIENT_ONLINE_PUSH", "EServiceType=\"3\" Action=\"1\""));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return view_->GetLabelText(V::kOnlineLabel) == offline; }));
  EXPECT_EQ(0, Errors());
}

}  // namespace
}  // namespace account_testing
