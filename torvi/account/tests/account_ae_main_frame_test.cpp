// The account executive's account frame with stand-in pages: tabs opened, labelled and
// refused past five, a typed account switching the current tab or bringing its own tab to
// the front, margin-cut notices, a stale look-up answer, clearing, and the phone-in rule.
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "account/account_ae_main_frame.h"
#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_tab_pages.h"
#include "account/account_view.h"
#include "account_test_support.h"
#include "account_windows_test_support.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "testsupport/ink_for_testing.h"
#include "win32/owned_post.h"
#include "win32/ui_test_hooks.h"

namespace {

using account_windows_testing::AccountWindowTest;
using account_windows_testing::AllStandInPages;
using ::testing::ElementsAre;

// The main frame of the data cache and the application's main window: what they hear.
class MainFrameRecorder : public CWnd {
 public:
  std::vector<CString> captions;
  std::vector<CString> accounts;
  int cleared = 0;
  int reactivated = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_AE_ACCOUNT_CAPTION) {
      // wParam is a plain pointer to the sender's text; the CString keeps a copy for the checks
      // made after the message.
      captions.push_back(reinterpret_cast<LPCWSTR>(wParam));
      return 0;
    }
    if (message == WM_CHANGE_CLIENT_ACCOUNT) {
      // A zero wParam with lParam -1 means that the account was cleared. This has to be tested
      // first, as the other branch reads a CString through wParam.
      if (wParam == 0 && lParam == -1) {
        ++cleared;
      } else {
        accounts.push_back(*reinterpret_cast<const CString*>(wParam));
      }
      return 0;
    }
    if (message == WM_AE_ACCOUNT_REACTIVATED) {
      ++reactivated;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class AccountAEMainFrameTest : public AccountWindowTest {
 protected:
  AccountAEMainFrameTest() : AccountWindowTest("AE01"), pages_(AllStandInPages()) {
    account_testing::UseLanguage(0);
    InitAccountDocTemp();
    // Every account the tests type or show is cached: nothing is asked of a broker here.
    for (const char* account : {"AE01", "A1", "A2", "A12"}) CacheAccount(account, 1);
    // The recorder is created and set as both the cache's and the application's main window before
    // the frame, so it also hears the messages sent while the frame opens.
    EXPECT_TRUE(main_.CreateEx(0, nullptr, u"main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CCommData::GetInstance()->SetMainWnd(&main_);
    app_.m_pMainWnd = &main_;
    EXPECT_TRUE(parent_.CreateEx(0, nullptr, u"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 760), nullptr, 0));
    frame_ = static_cast<CAccountAEMainFrame*>(CreateAccountFrame(&parent_));
    // Lets messages posted during creation arrive now, so that they do not mix with what a test
    // does.
    Pump();
  }
  // The frame goes first, while the recorder can still receive its messages. The cache is a single
  // object shared by the tests, so its window, accounts and queued notices are reset too.
  ~AccountAEMainFrameTest() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    Pump();
    app_.m_pMainWnd = nullptr;
    CCommData::GetInstance()->SetMainWnd(nullptr);
    CCommData::GetInstance()->SetCurAccountID("");
    CCommData::GetInstance()->SetCurSelAccountID("");
    OrderStore::StructMarginCut drained;
    // Each call takes one notice out of the queue; the loop ends when none is left.
    while (CCommData::GetInstance()->GetMarginCut(drained)) {
    }
    parent_.DestroyWindow();
    main_.DestroyWindow();
    // The template made by InitAccountDocTemp is deleted last, after the windows whose documents
    // came from it.
    delete GetAccountDocTemp();
    account_testing::UseLanguage(0);
  }

  void AddTab() {
    CString empty;
    // The message is sent, not posted, so a pointer to a local string is enough.
    frame_->SendMessage(WM_ACCOUNT_TAB_ADD, reinterpret_cast<WPARAM>(&empty), 0);
    Pump();
  }
  void Type(const char16_t* account) {
    // The posted message is handled after this call, so the string is handed over with it instead
    // of being a local.
    win32::PostOwnedWParam(frame_->m_hWnd, WM_ACCOUNT_TAB_TEXT, std::make_unique<CString>(account));
    Pump();
  }
  void Activate(int tab) {
    frame_->GetFirstMDITabCtrl()->SetActiveTab(tab);
    Pump();
  }
  // Lists the account of each tab from left to right. A question mark stands for a tab without an
  // account document, and a missing tab control gives an empty list.
  std::vector<std::string> TabAccounts() {
    std::vector<std::string> accounts;
    CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
    for (int tab = 0; tabs != nullptr && tab < tabs->GetTabsNum(); ++tab) {
      auto* child = DYNAMIC_DOWNCAST(CFrameWnd, tabs->GetTabWnd(tab));
      auto* document = child != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument()) : nullptr;
      accounts.push_back(document != nullptr ? document->GetCurAccountID() : "?");
    }
    return accounts;
  }
  std::vector<CString> Labels() {
    std::vector<CString> labels;
    CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
    for (int tab = 0; tabs != nullptr && tab < tabs->GetTabsNum(); ++tab) {
      CString label;
      tabs->GetTabLabel(tab, label);
      labels.push_back(label);
    }
    return labels;
  }
  int ActiveTab() { return frame_->GetFirstMDITabCtrl()->GetActiveTab(); }
  // Expects an existing tab with a child frame; the child is used without a check.
  CAccountDocument* DocumentOf(int tab) {
    auto* child = DYNAMIC_DOWNCAST(CFrameWnd, frame_->GetFirstMDITabCtrl()->GetTabWnd(tab));
    return DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument());
  }
  static void Queue(const char* account) {
    OrderStore::StructMarginCut cut;
    cut.AccountID = account;
    CCommData::GetInstance()->AddMarginCut(cut);
  }

  ScopedAccountTabPagesForTesting pages_;
  MainFrameRecorder main_;
  CWnd parent_;
  CAccountAEMainFrame* frame_ = nullptr;
};

TEST_F(AccountAEMainFrameTest, TheFrameOpensTheSignedOnAccountAndNumbersNewTabsUpToFive) {
  ASSERT_NE(frame_, nullptr);
  EXPECT_EQ(frame_->GetAccountTabCount(), 1);
  EXPECT_THAT(TabAccounts(), ElementsAre("AE01"));
  // Each also passes on an empty list, so this line makes sure that a caption was sent at all.
  ASSERT_FALSE(main_.captions.empty());
  EXPECT_THAT(main_.captions, ::testing::Each(CString(u"Client Account")));
  AddTab();
  AddTab();
  EXPECT_THAT(Labels(), ElementsAre(CString(u"AE01"), CString(u"NEW 2"), CString(u"NEW 3")));
  // Tab indices in the control count from 0 and GetTabIndex from 1, so the third tab is 2 here and
  // 3 there.
  EXPECT_EQ(DocumentOf(2)->GetTabIndex(), 3);
  AddTab();
  AddTab();
  ASSERT_EQ(frame_->GetAccountTabCount(), 5);
  // Emptied so that the captions checked below can only come from the refused sixth tab.
  main_.captions.clear();
  AddTab();
  EXPECT_EQ(frame_->GetAccountTabCount(), 5) << "the strip holds five";
  ASSERT_FALSE(main_.captions.empty()) << "the caption is refreshed all the same";
  EXPECT_THAT(main_.captions, ::testing::Each(CString(u"Client Account")));
}

TEST_F(AccountAEMainFrameTest, ATypedAccountSwitchesTheCurrentTabOrBringsItsOwnTabToTheFront) {
  AddTab();
  // The new tab is the current one, so the text typed next is meant for it and not for AE01's tab.
  ASSERT_EQ(ActiveTab(), 1);
  Type(u"A1");
  EXPECT_THAT(TabAccounts(), ElementsAre("AE01", "A1")) << "the current tab takes the account";
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "A1");
  EXPECT_THAT(main_.accounts, ElementsAre(CString(u"A1")));
  EXPECT_EQ(main_.captions.back(), CString(u"A1")) << "the typed text is the caption";
  EXPECT_EQ(main_.reactivated, 0);

  // The user's click on the first tab shows its account in the edit again, which looks it up.
  Activate(0);
  // The list still holds A1 from the typing; the click on the first tab adds AE01.
  EXPECT_THAT(main_.accounts, ElementsAre(CString(u"A1"), CString(u"AE01")));
  main_.accounts.clear();
  main_.reactivated = 0;
  // AE01's tab is current now, while A1 is open in the second tab. The frame has to change tabs
  // instead of loading A1 twice.
  Type(u"A1");
  EXPECT_EQ(ActiveTab(), 1) << "the tab that shows A1 comes to the front";
  EXPECT_THAT(TabAccounts(), ElementsAre("AE01", "A1")) << "the tab that was current keeps its account";
  // Stayed 0 when the current tab took the account; it counts only the return to a tab that was
  // already open.
  EXPECT_EQ(main_.reactivated, 1);
  EXPECT_THAT(main_.accounts, ElementsAre(CString(u"A1")));
}

TEST_F(AccountAEMainFrameTest, AStaleAnswerIsIgnoredAndAMissingDetailChangesNothing) {
  // The selected account is the one typed last. An answer for another id is stale: here A12 is
  // selected and the answer is for A1.
  CCommData::GetInstance()->SetCurSelAccountID("A12");
  AccountCache::AccountRecord a1;
  std::strcpy(a1.AccountID, "A1");
  EXPECT_TRUE(frame_->OnAccountDetailFound(&a1, "A1"));
  EXPECT_THAT(TabAccounts(), ElementsAre("AE01")) << "the answer for A1 came after A12 was typed";
  EXPECT_TRUE(main_.accounts.empty());
  CCommData::GetInstance()->SetCurSelAccountID("A1");
  // The id matches the selection this time, but there is no record to show, so the tab keeps AE01.
  EXPECT_TRUE(frame_->OnAccountDetailFound(nullptr, "A1"));
  EXPECT_THAT(TabAccounts(), ElementsAre("AE01"));
  // The same record that was ignored above is accepted once the selection is A1.
  EXPECT_TRUE(frame_->OnAccountDetailFound(&a1, "A1"));
  EXPECT_THAT(TabAccounts(), ElementsAre("A1"));
}

TEST_F(AccountAEMainFrameTest, AnAccountTheCacheDoesNotHoldChangesNothingWithNoModuleToAsk) {
  AddTab();
  main_.accounts.clear();
  // ZZ9 is typed twice to cover a repeated miss as well. A1 then shows that the frame still takes
  // an account after the misses.
  for (const char16_t* account : {u"ZZ9", u"ZZ9", u"A1"}) Type(account);
  EXPECT_THAT(TabAccounts(), ElementsAre("AE01", "A1")) << "only the cached A1 is shown";
  EXPECT_THAT(main_.accounts, ElementsAre(CString(u"A1")));
}

TEST_F(AccountAEMainFrameTest, AMarginCutForTheTypedAccountStaysQueuedAndOneForAnotherIsDropped) {
  // Queued before the typing, because the frame looks at the notices while it handles the typed
  // account.
  Queue("A2");
  Type(u"A2");
  OrderStore::StructMarginCut cut;
  // Reading the notice also removes it, so the queue is empty again for the next case.
  ASSERT_TRUE(CCommData::GetInstance()->GetMarginCut(cut)) << "kept for the position tab";
  EXPECT_EQ(cut.AccountID, "A2");

  Queue("B7");
  Type(u"A1");
  EXPECT_FALSE(CCommData::GetInstance()->GetMarginCut(cut)) << "another account's notice is dropped";

  // An account already open comes to the front on its position tab.
  AddTab();
  Queue("A1");
  Type(u"A1");
  EXPECT_EQ(ActiveTab(), 0);
  auto* view = DYNAMIC_DOWNCAST(CAccountView, DocumentOf(0)->GetView(RUNTIME_CLASS(CAccountView)));
  ASSERT_NE(view, nullptr);
  // Kind 1 is the position page; the active index is turned into a kind because hidden or absent
  // pages can shift indices.
  EXPECT_EQ(view->GetTabKind(view->GetTabControl().GetActiveTab()), 1) << "OPEN POSITION";
}

TEST_F(AccountAEMainFrameTest, ClearingClosesTheLaterTabsSkipsTheirNoticesAndEmptiesTheEdit) {
  AddTab();
  AddTab();
  AddTab();
  ASSERT_EQ(frame_->GetAccountTabCount(), 4);
  CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
  std::vector<HWND> later;
  // The window handles are noted before the clearing, to compare them with the windows that
  // received WM_CLOSE.
  for (int tab = 1; tab < 4; ++tab) later.push_back(tabs->GetTabHwnd(tab));
  win32::MessageSpyForTesting spy;
  spy.KeepOnly({WM_CLOSE});
  // Gives the edit and the cache an account first, so that the checks below show it being emptied.
  tabs->GetAccountEdit()->SetWindowText(u"A1");
  CCommData::GetInstance()->SetCurAccountID("A1");
  CString empty;
  // A pointer to an empty string asks the frame to clear. The frame tells the main window in the
  // other form, with 0 and -1, which the recorder counts as cleared.
  frame_->SendMessage(WM_CHANGE_CLIENT_ACCOUNT, reinterpret_cast<WPARAM>(&empty), 0);
  std::vector<HWND> closed;
  for (const win32::SpiedMessage& message : spy.messages()) closed.push_back(message.hwnd);
  EXPECT_EQ(closed, later) << "tabs 1 to 3 are asked to close, the first stays";
  // Three tabs are closing and two activation notices are skipped for each, 3 * 2 = 6.
  EXPECT_EQ(frame_->GetSkipCount(), 6);
  CString edit;
  tabs->GetAccountEdit()->GetWindowText(edit);
  EXPECT_TRUE(edit.IsEmpty());
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "");
  EXPECT_EQ(main_.cleared, 1);
  EXPECT_EQ(main_.captions.back(), CString(u"Client Account"));

  main_.captions.clear();
  // Sends exactly as many notices as the skip count holds; one skip too few would record a caption
  // here, one too many would swallow the seventh.
  for (int notice = 0; notice < 6; ++notice) frame_->SendMessage(WM_ACCOUNT_TAB_ACTIVATED, 0, 0);
  EXPECT_TRUE(main_.captions.empty()) << "the six notices of the closing tabs are skipped";
  frame_->SendMessage(WM_ACCOUNT_TAB_ACTIVATED, 0, 0);
  EXPECT_THAT(main_.captions, ElementsAre(CString(u"Client Account"))) << "the seventh is the user's";
}

TEST_F(AccountAEMainFrameTest, ThePhoneInCheckAppliesToRealAccountsOnly) {
  // An empty text and texts that begin with "new" in either case are refused, with or without a
  // number. N123 shares only the first letter and NE is too short to match, so both count as
  // accounts.
  const std::pair<const char*, bool> cases[] = {{"", false},    {"new", false}, {"NEW 1", false}, {"New12", false},
                                                {"N123", true}, {"A1", true},   {"NE", true}};
  for (const auto& [account, enabled] : cases) {
    EXPECT_EQ(CAccountAEMainFrame::IsPhoneInAccount(account), enabled) << account;
  }
}

TEST_F(AccountAEMainFrameTest, TheFirstTabsPlaceholderFollowsTheLanguageAndOtherLabelsStay) {
  CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
  // Language 7 is not a known one and falls back to the English text.
  const std::pair<int, const char16_t*> cases[] = {{0, u"NEW 1"}, {1, u"標籤 1"}, {2, u"标签 1"}, {7, u"NEW 1"}};
  for (const auto& [language, label] : cases) {
    CConfigData::GetInstance()->SetLangue(language);
    // The placeholder is put back before each round, since the round before may have left a
    // translated label.
    tabs->SetTabLabel(0, u"NEW 1");
    frame_->ResetFirstTabLabel();
    CString shown;
    tabs->GetTabLabel(0, shown);
    EXPECT_EQ(shown, CString(label)) << language;
  }
  CConfigData::GetInstance()->SetLangue(1);
  // The first tab now carries a label other than its placeholder, and it must stay unchanged even
  // in language 1.
  tabs->SetTabLabel(0, u"NEW 2");
  frame_->ResetFirstTabLabel();
  CString shown;
  tabs->GetTabLabel(0, shown);
  EXPECT_EQ(shown, CString(u"NEW 2"));
  // The configuration is shared, so the language is set back for whatever runs next.
  CConfigData::GetInstance()->SetLangue(0);
}

TEST_F(AccountAEMainFrameTest, PngOfTheFrameWithTwoTabsInEnglishAndSimplifiedChinese) {
  AddTab();
  Type(u"A1");
  for (const auto& [language, name] : {std::pair{0, "en_US"}, std::pair{2, "zh_CN"}}) {
    account_testing::UseLanguage(language);
    // The tab control is told about the new language directly, as setting it in the configuration
    // sends no message here.
    frame_->GetFirstMDITabCtrl()->OnLangChange();
    frame_->RedrawWindow();
    Pump();
    const std::string path = testing::TempDir() + "ae_account_frame_" + name + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(frame_->m_hWnd, path));
    // The path is printed so that the picture can be found and looked at; the checks do not
    // compare it with a stored one.
    std::printf("AE account frame: %s\n", path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(frame_->m_hWnd);
    CRect strip;
    frame_->GetFirstMDITabCtrl()->GetWindowRect(&strip);
    // The strip's rectangle comes in screen coordinates and is moved to the frame's, to pick the
    // matching part of the image.
    frame_->ScreenToClient(&strip);
    // Only proves that something is drawn in the strip, not that the wording is right.
    EXPECT_GT(testsupport::InkInForTesting(image, strip), 0) << "the strip's tabs and controls are drawn";
  }
  // Changing the language and drawing again must neither add nor close a tab.
  EXPECT_EQ(frame_->GetAccountTabCount(), 2);
}

}  // namespace
