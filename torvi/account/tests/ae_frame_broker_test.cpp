// The account executive's account frame against the test broker, signed on as ae01 through
// the client module's own sessions: the frame's first tab, accounts typed into the strip's
// edit key by key, a second tab from the add button, an account brought to the front, an
// account nobody holds, the phone-in check and the clear button; and a cover call push for
// the account of a tab the clear button closed, which reaches nothing of that tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/account_ae_main_frame.h"
#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_tab_pages.h"
#include "account/account_view.h"
#include "account/positions/cover_call_model.h"
#include "account/positions/cover_call_view.h"
#include "account_windows_test_support.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "kit_testing/idle_steps.h"
#include "mfc/controls.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/owned_post.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace {

// The phone-in dialog's password row.
constexpr int kPhoneInPinEdit = 1598;
constexpr int kPhoneInPinCheck = 2504;

class AeFrameBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.m_pszAppName = u"AeFrameBrokerTests";
    app_.SetRegistryKey(u"AeFrameBrokerTests");
    app_.m_bSaveState = FALSE;
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "A1"));
    InitAccountDocTemp();
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, u"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1280, 800), nullptr, 0));
    frame_ = static_cast<CAccountAEMainFrame*>(CreateAccountFrame(&parent_));
    ASSERT_NE(frame_, nullptr);
    win32::PumpUntilIdleForTesting();
  }

  // Each tab closes through its safe-close chain, which withdraws what its document still
  // waits for; then the frame goes. The first tab goes first: when it is in front, the next
  // one comes forward and switches its document once more, and closes with that switch
  // still under way.
  void TearDown() override {
    if (frame_ != nullptr) {
      while (frame_->GetAccountTabCount() > 0) {
        const int count = frame_->GetAccountTabCount();
        ::PostMessageW(Children().front(), WM_CLOSE, 0, 0);
        if (!testsupport::PumpUntil([&] { return frame_->GetAccountTabCount() < count; })) break;
      }
      frame_->DestroyWindow();
    }
    parent_.DestroyWindow();
    delete GetAccountDocTemp();
    win32::PumpUntilIdleForTesting();
  }

  std::vector<HWND> Children() {
    std::vector<HWND> children;
    CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
    for (int tab = 0; tabs != nullptr && tab < tabs->GetTabsNum(); ++tab) children.push_back(tabs->GetTabHwnd(tab));
    return children;
  }
  CAccountDocument* DocumentOf(int tab) {
    CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
    auto* child = tabs != nullptr ? DYNAMIC_DOWNCAST(CFrameWnd, tabs->GetTabWnd(tab)) : nullptr;
    return child != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument()) : nullptr;
  }
  std::string AccountOf(int tab) {
    CAccountDocument* document = DocumentOf(tab);
    return document != nullptr ? document->GetCurAccountID() : "?";
  }
  int ActiveTab() { return frame_->GetFirstMDITabCtrl()->GetActiveTab(); }
  // Types into the strip's account edit as a person does, one key after another, and
  // commits the text with Enter.
  void TypeAccount(const std::u16string& account) {
    CSearchAccountEditEx* edit = frame_->GetFirstMDITabCtrl()->GetAccountEdit();
    edit->SetFocus();
    edit->SetSel(0, -1);
    for (char16_t key : account) {
      win32::TypeTextForTesting(std::u16string(1, key));
      PumpWithPreTranslate();
    }
    win32::KeyPressForTesting(VK_RETURN);
    PumpWithPreTranslate();
  }
  // The program's loop: the windows' own pre-translation first (the edit commits on Enter).
  static void PumpWithPreTranslate() {
    for (int round = 0; round < 3; ++round) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (AfxPreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      win32::PumpUntilIdleForTesting();
    }
  }
  // The broker's requests of `api` holding `part` so far.
  int Sent(const std::string& api, const std::string& part = "") const {
    const std::string text = log_.Text();
    int count = 0;
    for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
      const std::size_t end = text.find("\n[", at);
      const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      count += entry.find("<" + api + " ") != std::string::npos && entry.find(part) != std::string::npos;
    }
    return count;
  }

  // The library's own today-order page, and a blank open-position page for the margin-cut
  // notices to bring forward.
  ScopedAccountTabPagesForTesting pages_{{{kTodayOrderTabPage, GetAccountTabPageClass(kTodayOrderTabPage)},
                                          {kPositionTabPage, RUNTIME_CLASS(account_windows_testing::StandInPage)}}};
  testsupport::TerminalEnvironmentForTesting environment_;
  CWinAppEx app_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CWnd parent_;
  CAccountAEMainFrame* frame_ = nullptr;
};

// The strip's edit fills a typed ID to its 8 characters, so the tests type the seed's
// 8-character accounts of ae01.
TEST_F(AeFrameBrokerTest, TypedAccountsSwitchOrFindTheirTabsAndAnAccountNobodyHoldsChangesNothing) {
  ASSERT_EQ(frame_->GetAccountTabCount(), 1);
  EXPECT_EQ(AccountOf(0), testsupport::kAeId);

  TypeAccount(u"12000001");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return AccountOf(0) == "12000001"; }));
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "12000001");
  EXPECT_EQ(Sent("ASSOCIATED_ACCOUNT_LIST", "AccountID=\"12000001\""), 1) << "asked once, then answered from the cache";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return Sent("CLIENT_ORDERS_LISTUNFILL", "AccountID=\"12000001\"") > 0; }))
      << "the tab loads the account's order lists";

  win32::ClickForTesting(frame_->GetFirstMDITabCtrl()->GetAddButton()->m_hWnd, CPoint(5, 5));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(frame_->GetAccountTabCount(), 2);
  EXPECT_EQ(AccountOf(1), "") << "the new tab shows no account yet";
  CString label;
  frame_->GetFirstMDITabCtrl()->GetTabLabel(1, label);
  EXPECT_EQ(label, CString(u"NEW 2"));
  ASSERT_EQ(ActiveTab(), 1);
  TypeAccount(u"12000002");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return AccountOf(1) == "12000002"; }));
  EXPECT_EQ(AccountOf(0), "12000001");

  TypeAccount(u"12000001");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ActiveTab() == 0; })) << "the tab that shows it comes forward";
  EXPECT_EQ(AccountOf(0), "12000001");
  EXPECT_EQ(AccountOf(1), "12000002");

  // The strip tells the user itself that nobody holds B9; the frame hears nothing of it.
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  TypeAccount(u"B9");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !responder.requests().empty(); }));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(AccountOf(0), "12000001") << "nothing changes";
  EXPECT_EQ(AccountOf(1), "12000002");
  EXPECT_EQ(frame_->GetAccountTabCount(), 2);
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "12000001");
}

// A margin-cut notice waits for the account typed into the current tab: once the tab has
// switched to it, its open-position page comes forward and takes the notice.
TEST_F(AeFrameBrokerTest, AMarginCutNoticeOfTheTypedAccountBringsItsPositionPageForward) {
  OrderStore::StructMarginCut cut;
  cut.AccountID = "12000001";
  CCommData::GetInstance()->AddMarginCut(cut);
  TypeAccount(u"12000001");
  auto active_kind = [&] {
    CAccountDocument* document = DocumentOf(0);
    auto* view =
        document != nullptr ? DYNAMIC_DOWNCAST(CAccountView, document->GetView(RUNTIME_CLASS(CAccountView))) : nullptr;
    return view != nullptr ? view->GetTabKind(view->GetTabControl().GetActiveTab()) : -1;
  };
  ASSERT_TRUE(testsupport::PumpUntil([&] { return active_kind() == kPositionTabPage; })) << active_kind();
  EXPECT_EQ(AccountOf(0), "12000001");
  EXPECT_FALSE(CCommData::GetInstance()->GetMarginCut(cut)) << "the page took the notice";
}

TEST_F(AeFrameBrokerTest, ThePhoneInCheckReachesTheBrokerAndClearLeavesOneEmptyTab) {
  // The strip's report of A1, as it posts it once its edit holds the account.
  win32::PostOwnedWParam(frame_->m_hWnd, WM_ACCOUNT_TAB_TEXT, std::make_unique<CString>(u"A1"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return AccountOf(0) == "A1"; }));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Sent("CLIENT_ORDERS_LISTUNFILL", "AccountID=\"A1\"") > 0; }));
  ASSERT_EQ(CCommData::GetInstance()->GetCurAccountID(), "A1");

  kit_testing::IdleSteps steps;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    const HWND dialog = request.window;
    steps.ThenWhen([dialog] { return ::IsWindowEnabled(::GetDlgItem(dialog, kPhoneInPinEdit)) != FALSE; },
                   [dialog] { ::SetDlgItemTextW(dialog, kPhoneInPinEdit, u"8642"); });
    steps.Then([dialog] {
      ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPhoneInPinCheck, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(dialog, kPhoneInPinCheck)));
    });
    return win32::ModalReply::Drive();
  });
  frame_->SendMessage(WM_ACCOUNT_TAB_PHONE_IN, 0, 0);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(Sent("ACCOUNT_PHONE_IN_PIN_VERIFY", "AccountID=\"A1\""), 1);
  EXPECT_TRUE(CCommData::GetInstance()->GetAccVlidated("A1"));

  win32::ClickForTesting(frame_->GetFirstMDITabCtrl()->GetAddButton()->m_hWnd, CPoint(5, 5));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(frame_->GetAccountTabCount(), 2);
  win32::ClickForTesting(frame_->GetFirstMDITabCtrl()->GetClearButton()->m_hWnd, CPoint(5, 5));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return frame_->GetAccountTabCount() == 1; }));
  CString label;
  frame_->GetFirstMDITabCtrl()->GetTabLabel(0, label);
  EXPECT_EQ(label, CString(u"NEW 1"));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return AccountOf(0) == "NEW 1"; })) << "the first tab shows no account";
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "");
}

// The frame with the real COVER CALL page besides the others.
class AeFrameCoverCallTest : public AeFrameBrokerTest {
 protected:
  CCoverCallView* CoverCallsOf(int tab) {
    CAccountDocument* document = DocumentOf(tab);
    return document != nullptr ? DYNAMIC_DOWNCAST(CCoverCallView, document->GetView(RUNTIME_CLASS(CCoverCallView)))
                               : nullptr;
  }

  ScopedAccountTabPagesForTesting cover_call_pages_{
      {{kTodayOrderTabPage, GetAccountTabPageClass(kTodayOrderTabPage)},
       {kPositionTabPage, RUNTIME_CLASS(account_windows_testing::StandInPage)},
       {kCoverCallTabPage, RUNTIME_CLASS(CCoverCallView)}}};
};

// The tab's cover call page follows the account's pushes under the address of its own
// model; once the clear button has closed the tab, a cover another follower of the account
// sends is pushed back to the client and must find that subscription withdrawn with the tab.
TEST_F(AeFrameCoverCallTest, ACoverCallPushAfterTheClearButtonClosedTheTabReachesNothingOfIt) {
  win32::ClickForTesting(frame_->GetFirstMDITabCtrl()->GetAddButton()->m_hWnd, CPoint(5, 5));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(frame_->GetAccountTabCount(), 2);
  ASSERT_EQ(ActiveTab(), 1);
  // The strip's report of 12000002, which has one sold call, as it posts it once its edit
  // holds the account.
  win32::PostOwnedWParam(frame_->m_hWnd, WM_ACCOUNT_TAB_TEXT, std::make_unique<CString>(u"12000002"));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return AccountOf(1) == "12000002" && CoverCallsOf(1) != nullptr &&
           Sent("CLIENT_COVERCALL_QUERYVALUE", "AccountID=\"12000002\"") > 0;
  })) << "the second tab's cover call page asks for the account's calls";
  win32::PumpUntilIdleForTesting();

  CCoverCallModel follower;
  std::vector<int> pushed;
  follower.m_fnListUpdate = [&pushed](boost::shared_ptr<CCoverCallModel::Rows>, int count) { pushed.push_back(count); };
  follower.m_fnRequestResult = [](const CString&, const int&) {};
  ASSERT_TRUE(follower.ReqCoverCallQueryValue("12000002"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !pushed.empty(); }));

  win32::ClickForTesting(frame_->GetFirstMDITabCtrl()->GetClearButton()->m_hWnd, CPoint(5, 5));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return frame_->GetAccountTabCount() == 1; }));

  const std::size_t before = pushed.size();
  ASSERT_TRUE(follower.ReqCoverCallAmend(u"ST000004", u"SO000004", u"TCH300C4", 1));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return pushed.size() > before; })) << "the client received the push";
  EXPECT_EQ(pushed.back(), 1) << "the account's one call";
  win32::PumpUntilIdleForTesting();

  bool withdrawn = false;
  SafeCloseWindow2({&follower}, [&withdrawn] { withdrawn = true; });
  EXPECT_TRUE(testsupport::PumpUntil([&withdrawn] { return withdrawn; }));
}

}  // namespace
