// The client's account window as the main frame hosts it: the account dock pane opens a
// document of the client template for the signed-on account with its frame and tab view;
// the tab view adds the registered pages (stand-ins) with their IDs, visibility and labels;
// the pane keeps its caption and its saved state. Also the library's entry points.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/account_view.h"
#include "account/account_window_messages.h"
#include "account/accountdoc_pane.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/open_position_summary.h"
#include "account/positions/position_main_view.h"
#include "account_test_support.h"
#include "account_windows_test_support.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

using account_windows_testing::AccountWindowTest;
using account_windows_testing::AllStandInPages;
using account_windows_testing::StandInMaster;
using account_windows_testing::StandInPage;

// Puts a live pane, document, frame and tab view inside a host window and reads back what they
// show. AccountPaneTest installs the client template and the master before the host window is
// made; a test then caches account details if it needs them, calls Open, and reads the outcome
// through View and ShownTabs. Details come before Open, because the tests expect the right tabs as
// soon as it returns. Template, master and UI language outlive a test, so the fixture's destructor
// puts them back. Derived fixtures change the account or the registered pages, or add a broker to
// sign on against.
std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

// Asks the window itself, so an expectation sees the caption on the window and not a value the
// pane keeps beside it.
std::u16string WindowText(CWnd* window) {
  CString text;
  window->GetWindowText(text);
  return Text(text);
}

// A plain main frame that accepts docked panes, in place of the program's own.
class HostFrame : public CFrameWndEx {
  DECLARE_DYNCREATE(HostFrame)

 protected:
  // Docking is switched on while the window is being created, so that DockPane in Open finds a
  // frame ready for it. A result of -1 makes Create fail, which the fixture's EXPECT_TRUE then
  // reports.
  int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// OnCreate is reached through the ON_WM_CREATE entry below, and the host depends on that entry for
// its docking.
IMPLEMENT_DYNCREATE(HostFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class AccountPaneTest : public AccountWindowTest {
 protected:
  explicit AccountPaneTest(const char* account = "B1", std::map<int, CRuntimeClass*> pages = AllStandInPages())
      : AccountWindowTest(account), pages_(std::move(pages)) {
    // The captions are the language library's texts, also when the test runs alone.
    account_testing::UseLanguage(0);
    // Has to precede Open, because the pane's document is made from this template.
    InitAccountDocTempForClient();
    SetMasterACC(&master_);
    // There is no matching delete: an MFC frame frees itself once its window is destroyed, which
    // the destructor below brings about.
    host_ = new HostFrame;
    app_.m_pMainWnd = host_;
    EXPECT_TRUE(host_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1400, 800)));
    host_->ShowWindow(SW_SHOW);
  }
  ~AccountPaneTest() override {
    // The main window's end would post a quit, which the next test's first modal loop
    // would take as its own.
    app_.m_pMainWnd = nullptr;
    // Ends the host and the windows inside it, and frees the object, so host_ must not be used
    // afterwards. The pump then handles what the teardown posted, while the template and the
    // master are still there.
    host_->DestroyWindow();
    Pump();
    // Comes after the windows are gone, because an open document still refers to its template.
    DeleteAccountDocTempForClient();
    // master_ is a member and dies after this body, so the library's pointer to it is cleared
    // first.
    SetMasterACC(nullptr);
    account_testing::UseLanguage(0);
  }

  // Creates, docks and pumps, so that the layout and posted work are done when a test starts
  // reading. Call it once per test, as pane_ can hold one window. The ID 41011 also names the
  // settings section: the saving test expects it to end in Account-41011.
  CAccountdocPane& Open() {
    EXPECT_TRUE(pane_.Create(u"Client Account", host_, CRect(0, 0, 1150, 600), TRUE, 41011,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI));
    pane_.EnableDocking(CBRS_ALIGN_ANY);
    host_->DockPane(&pane_);
    Pump();
    return pane_;
  }
  // Searches the document's view list by class, because the tab pages are views of the same
  // document as the tab view itself. The result is null before Open; ShownTabs and the tests use
  // it without a check, so the pane must be open by then.
  CAccountView* View() {
    CAccountDocument* document = pane_.GetAccountDocument();
    if (document == nullptr) return nullptr;
    // GetNextView moves the position on and leaves it null after the last view, hence the missing
    // increment.
    for (POSITION position = document->GetFirstViewPosition(); position != nullptr;) {
      if (auto* view = DYNAMIC_DOWNCAST(CAccountView, document->GetNextView(position))) return view;
    }
    return nullptr;
  }
  // The labels of the tabs shown, in order.
  std::vector<std::u16string> ShownTabs() {
    std::vector<std::u16string> labels;
    CMFCTabCtrl& tabs = View()->GetTabControl();
    // The count includes hidden tabs, so visibility is asked per tab. An entry's place in the
    // result can therefore be lower than its tab index: what follows hidden tab 2 moves up by one.
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      if (tabs.IsTabVisible(tab)) labels.push_back(Text(label));
    }
    return labels;
  }

  // Declared first, so the registration is made before the pane member and outlives it.
  ScopedAccountTabPagesForTesting pages_;
  StandInMaster master_;
  HostFrame* host_ = nullptr;
  CAccountdocPane pane_;
};

TEST_F(AccountPaneTest, ThePaneOpensTheSignedOnAccountsDocumentWithItsFrameAndTabView) {
  // 3 is binary 11, so the bit of value 2 is set and the two stock option tabs are expected below.
  CacheAccount("B1", 3);
  Open();
  CAccountDocument* document = pane_.GetAccountDocument();
  ASSERT_NE(nullptr, document);
  EXPECT_EQ("B1", document->GetCurAccountID());
  // The lookup by account must give this very document, and null for B2, which no document shows.
  EXPECT_EQ(document, FindClientAccountDocument("B1"));
  EXPECT_EQ(nullptr, FindClientAccountDocument("B2"));
  ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CAccountClientMainFrame, pane_.GetAccountMainFrame()));
  // The account frame is a child window of the pane, although it is a frame class.
  EXPECT_EQ(&pane_, pane_.GetAccountMainFrame()->GetParent());
  ASSERT_NE(nullptr, View());

  // The client information page is made and joins the document, but is never shown.
  int pages = 0;
  for (POSITION position = document->GetFirstViewPosition(); position != nullptr;) {
    if (DYNAMIC_DOWNCAST(StandInPage, document->GetNextView(position)) != nullptr) ++pages;
  }
  // The five pages shown plus the hidden one; the tab view is in the same list but is of another
  // class and is not counted.
  EXPECT_EQ(6, pages);
  EXPECT_EQ(2, View()->GetTabKind(2));
  EXPECT_FALSE(View()->GetTabControl().IsTabVisible(2));
  EXPECT_EQ((std::vector<std::u16string>{u"TODAY ORDERS", u"OPEN POSITION", u"CASH BALANCE", u"COVER CALL",
                                         u"STOCK HOLDING"}),
            ShownTabs());
  EXPECT_EQ(0, View()->GetTabControl().GetActiveTab());
}

struct StockOptionTabsCase {
  const char* account;
  int flags;  // -1: no detail cached
  bool cover_call_shown;
};

class StockOptionTabsTest : public AccountPaneTest, public ::testing::WithParamInterface<StockOptionTabsCase> {
 protected:
  // GetParam works this early because GoogleTest sets the parameter before it constructs the
  // fixture.
  StockOptionTabsTest() : AccountPaneTest(GetParam().account) {}
};

TEST_P(StockOptionTabsTest, CoverCallAndStockHoldingFollowTheAccountsStockOptionFlag) {
  // A negative value skips the caching, so the pane opens for an account with no known details.
  if (GetParam().flags >= 0) CacheAccount(GetParam().account, GetParam().flags);
  Open();
  std::vector<std::u16string> expected{u"TODAY ORDERS", u"OPEN POSITION", u"CASH BALANCE"};
  if (GetParam().cover_call_shown) {
    expected.push_back(u"COVER CALL");
    expected.push_back(u"STOCK HOLDING");
  }
  EXPECT_EQ(expected, ShownTabs());
}

// 2 (binary 10) shows the two tabs and 5 (binary 101) hides them. An uncached account and an empty
// ID count as shown, so missing details do not take the tabs away.
INSTANTIATE_TEST_SUITE_P(Accounts, StockOptionTabsTest,
                         ::testing::Values(StockOptionTabsCase{"SO1", 2, true}, StockOptionTabsCase{"HKF1", 5, false},
                                           StockOptionTabsCase{"UNCACHED", -1, true},
                                           StockOptionTabsCase{"", -1, true}));

class RegisteredPagesTest : public AccountPaneTest {
 protected:
  RegisteredPagesTest()
      : AccountPaneTest("B1", {{kTodayOrderTabPage, RUNTIME_CLASS(StandInPage)},
                               {kCashVoucherTabPage, RUNTIME_CLASS(StandInPage)}}) {}
};

TEST_F(RegisteredPagesTest, OnlyRegisteredPagesAreAddedAndTheyKeepTheirTabIdsAndKinds) {
  Open();
  ASSERT_EQ(2, View()->GetTabControl().GetTabsNum());
  // Positions close up when pages are missing, but IDs do not: the cash balance page sits at
  // position 1 and still has ID 4.
  EXPECT_EQ(1, View()->GetPageTabID(0));
  EXPECT_EQ(4, View()->GetPageTabID(1));
  EXPECT_EQ(kCashVoucherTabPage, View()->GetTabKind(1));
  // A kind that was not registered has no tab, which FindTab reports as -1.
  EXPECT_EQ(-1, View()->FindTab(kPositionTabPage));
  EXPECT_EQ((std::vector<std::u16string>{u"TODAY ORDERS", u"CASH BALANCE"}), ShownTabs());
}

// The library's own panes: the client's frame docks the balance pane over the open position
// summary, the balance pane's controller reports to the summary, and the balance pane's
// refresh polls the position tab's hub.
class FramePanesTest : public AccountPaneTest {
 protected:
  static std::map<int, CRuntimeClass*> Pages() {
    std::map<int, CRuntimeClass*> pages = AllStandInPages();
    pages[kPositionTabPage] = RUNTIME_CLASS(CPositionMainView);
    return pages;
  }
  FramePanesTest() : AccountPaneTest("B1", Pages()) {}
};

TEST_F(FramePanesTest, TheClientFrameDocksTheBalanceAndSummaryPanesAndThePositionTabUsesThem) {
  CacheAccount("B1", 1);
  Open();
  auto* frame = DYNAMIC_DOWNCAST(CAccountClientMainFrame, pane_.GetAccountMainFrame());
  ASSERT_NE(nullptr, frame);
  IAccountFramePanes* panes = frame->GetAccountPanes();
  ASSERT_NE(nullptr, panes);
  auto* balance = DYNAMIC_DOWNCAST(CAccountBlanceDockPane, &panes->BalancePane());
  auto* summary = dynamic_cast<COpenPositionSummary*>(&panes->SummaryPane());
  ASSERT_NE(nullptr, balance);
  ASSERT_NE(nullptr, summary);
  EXPECT_TRUE(::IsWindow(balance->GetSafeHwnd()));
  EXPECT_TRUE(::IsWindow(summary->GetSafeHwnd()));
  // The casts select the interface part of the object, so both sides are compared as the same
  // pointer type.
  EXPECT_EQ(static_cast<IAccountBalancePane*>(balance), frame->GetBalancePane());
  EXPECT_EQ(static_cast<IOpenPositionSummaryPane*>(summary), balance->GetController().GetOwner());

  auto* positions = dynamic_cast<CPositionMainView*>(pane_.GetAccountDocument()->GetPosMainView());
  ASSERT_NE(nullptr, positions);
  EXPECT_EQ(&positions->GetHub(), balance->GetPositionControl());

  // The window as a person sees it: the balance pane over the summary at the left.
  for (int language : {0, 2}) {
    // The language is switched before the pane, the tab view and the frame are told one by one, so
    // the new texts are in place when they ask for them.
    account_testing::UseLanguage(language);
    pane_.SetLang(language);
    View()->SetLang(language);
    frame->SendMessage(WM_ACCOUNT_FRAME_SET_LANG, static_cast<WPARAM>(language), 0);
    Pump();
    // The process ID keeps test runs side by side from overwriting each other's pictures.
    const std::string path = testing::TempDir() + "account_window_panes_" + (language == 0 ? "en" : "zh_CN") + "_" +
                             std::to_string(getpid()) + ".png";
    // The picture is meant for the eye: the test asserts that rendering works and prints the path,
    // but compares no pixels.
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(host_->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
  }
}

TEST_F(AccountPaneTest, ALanguageChangeRelabelsEveryTabAndTheHiddenOneStaysHidden) {
  CacheAccount("B1", 3);
  Open();
  account_testing::UseLanguage(1);
  pane_.SetLang(1);
  View()->SetLang(1);
  EXPECT_EQ((std::vector<std::u16string>{u"今日訂單", u"未平倉合約", u"現金結餘", u"備兌認購", u"股票持倉"}),
            ShownTabs());
  EXPECT_FALSE(View()->GetTabControl().IsTabVisible(2));
  // Read by index, because ShownTabs leaves hidden tabs out; the hidden label must follow the
  // language too.
  CString hidden;
  View()->GetTabControl().GetTabLabel(2, hidden);
  EXPECT_EQ(u"客戶資料", Text(hidden));
}

TEST_F(AccountPaneTest, TheTitleMessageCaptionsThePaneWithTheAccountAndItsName) {
  Open();
  // A text equal to the pane's plain caption is not appended to it. Another text is, followed by a
  // space and the account's name; ZZ9 has no known name, so the caption ends in the space: "Client
  // Account ZZ9 ".
  const struct {
    const char16_t* text;
    const char16_t* caption;
    const char* account;
  } kCases[] = {
      {u"Client Account", u"Client Account", "Client Account"},
      {u"ZZ9", u"Client Account ZZ9 ", "ZZ9"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.account));
    CString text(c.text);
    // SendMessage returns after the handler has run, so passing the address of a local string
    // works here; a posted message would outlive it.
    pane_.SendMessage(WM_SET_ACCOUNT_PANE_TITLE, reinterpret_cast<WPARAM>(&text), 0);
    EXPECT_EQ(c.caption, WindowText(&pane_));
    // The text sent becomes the pane's account ID as well, even when it is the plain caption.
    EXPECT_EQ(c.account, pane_.GetAccountID());
  }

  // A floating pane carries it on its floating frame.
  ASSERT_TRUE(pane_.FloatPane(CRect(50, 50, 650, 450)));
  Pump();
  CString text(u"ZZ8");
  pane_.SendMessage(WM_SET_ACCOUNT_PANE_TITLE, reinterpret_cast<WPARAM>(&text), 0);
  EXPECT_EQ(u"Client Account ZZ8 ", WindowText(pane_.GetParent()));
}

// Signed on as the Latin-1 login against the test broker, the pane's caption names the
// account as the seed does, in English and in simplified Chinese, docked and floating.
class AccountPaneSignedOnTest : public AccountPaneTest {
 protected:
  AccountPaneSignedOnTest() : AccountPaneTest("D1") {}

  // Declared before module_, so the module is torn down first, while the broker still exists.
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

TEST_F(AccountPaneSignedOnTest, TheCaptionSpellsALatinAccountNameAsTheSeedDoes) {
  broker_.RegisterDevice(testsupport::kLatinUser);
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  broker_.Start(options);
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  // The name in the captions comes from the details loaded here; without them a caption stops
  // after the ID, as in the test before.
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kLatinUser, testsupport::kLatinPassword, "D1"));
  Open();
  const struct {
    int language;
    const char16_t* caption;
    const char* png;
  } kCases[] = {{0, u"Client Account D1 Hans M\u00fcller", "en"},
                {2, u"\u5ba2\u6237\u8d26\u6237 D1 Hans M\u00fcller", "zh_CN"}};
  // Docked comes first, because the pane is floated once and stays floating for the remaining
  // cases.
  for (const bool floating : {false, true}) {
    if (floating) {
      ASSERT_TRUE(pane_.FloatPane(CRect(50, 50, 650, 450)));
      Pump();
    }
    CWnd* captioned = floating ? pane_.GetParent() : static_cast<CWnd*>(&pane_);
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.png) + (floating ? " floating" : " docked"));
      account_testing::UseLanguage(c.language);
      pane_.SetLang(c.language);
      CString account(u"D1");
      // Sent after the language change, so the caption is composed with the new language's words.
      pane_.SendMessage(WM_SET_ACCOUNT_PANE_TITLE, reinterpret_cast<WPARAM>(&account), 0);
      Pump();
      EXPECT_EQ(c.caption, WindowText(captioned));
      const std::string path = testing::TempDir() + "account_pane_caption_" + c.png +
                               (floating ? "_floating_" : "_docked_") + std::to_string(getpid()) + ".png";
      // A floating frame is a window outside the host, so a picture of the host would not show its
      // caption.
      ASSERT_TRUE(win32::RenderWindowToPngForTesting(floating ? captioned->GetSafeHwnd() : host_->GetSafeHwnd(), path));
      std::printf("%s\n", path.c_str());
    }
  }
}

TEST_F(AccountPaneTest, ThePaneIsShownAfterALoadOnlyWhenItWasVisibleAndRight17Holds) {
  Open();
  const struct {
    int visible;
    int right17;
    bool shown;
  } kCases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.visible * 10 + c.right17);
    {
      // The inner block closes the settings key before LoadState reads it. The section arguments
      // are the ones that stand for LoadState's own defaults.
      CSettingsStore store(FALSE, FALSE);
      ASSERT_TRUE(store.CreateKey(pane_.GetSectionStr(nullptr, -1, static_cast<UINT>(-1))));
      store.Write(u"Visible", c.visible);
    }
    master_.right17 = c.right17;
    // The parent starts in the opposite state, so a load that changes nothing fails: with {1, 1}
    // it is hidden first and must appear, with {0, 1} it is shown first and must vanish.
    pane_.GetParent()->ShowWindow(c.shown ? SW_HIDE : SW_SHOW);
    EXPECT_TRUE(pane_.LoadState());
    // The stored value is kept as read even when right17 keeps the pane hidden: {1, 0} gives 1
    // here and no window below.
    EXPECT_EQ(c.visible, pane_.GetVisibleState());
    EXPECT_EQ(c.shown, pane_.GetParent()->IsWindowVisible() != FALSE);
  }
}

TEST_F(AccountPaneTest, AFairPricePaneNeitherSavesNorLoads) {
  CAccountdocPane fair("B1");
  EXPECT_TRUE(fair.IsForFairPrice());
  // Saving and loading report success although they do nothing, so it is the missing key below
  // that proves the point.
  EXPECT_TRUE(fair.SaveState(u"Fair", 41012));
  EXPECT_TRUE(fair.LoadState(u"Fair", 41012));
  // Opened read-only, so that looking for the key cannot create it.
  CSettingsStore store(FALSE, TRUE);
  EXPECT_FALSE(store.Open(fair.GetSectionStr(u"Fair", 41012, static_cast<UINT>(-1))));
  EXPECT_EQ(nullptr, fair.GetAccountDocumentForFair());
}

TEST_F(AccountPaneTest, ASaveWritesTheVisibilityUnderTheBarsKeyAndNoPlacementWhileDocked) {
  Open();
  EXPECT_TRUE(pane_.SaveState());
  EXPECT_EQ(0, pane_.HasSaveMDIPlacement());
  CSettingsStore store(FALSE, TRUE);
  ASSERT_TRUE(store.Open(pane_.GetSectionStr(nullptr, -1, static_cast<UINT>(-1))));
  // Starts at a value the save does not write, so an untouched variable cannot pass for a read
  // one.
  int visible = -1;
  EXPECT_TRUE(store.Read(u"Visible", visible));
  EXPECT_EQ(1, visible);
  CString section;
  section.Format(u"%sAccount-%d", AFXGetRegPath(u"Panes").GetString(), 41011);
  EXPECT_EQ(Text(section), Text(pane_.GetSectionStr(nullptr, -1, static_cast<UINT>(-1))));
  // With explicit arguments the index is written in decimal and the ID after it in hex with
  // nothing between: 7 and 0xAB end the section in "Account-7ab".
  section.Format(u"%sAccount-%d%x", AFXGetRegPath(u"Panes", u"P").GetString(), 7, 0xABu);
  EXPECT_EQ(Text(section), Text(pane_.GetSectionStr(u"P", 7, 0xAB)));
}

TEST_F(AccountPaneTest, ScreenshotsInEnglishAndTraditionalChinese) {
  account_windows_testing::PaneLog log;
  ScopedAccountFramePanesForTesting panes([&log] {
    // An aliasing shared_ptr with an empty owner: it points at the local log but neither counts
    // nor deletes it.
    return std::make_unique<account_windows_testing::StandInPanes>(
        std::shared_ptr<account_windows_testing::PaneLog>(std::shared_ptr<void>(), &log));
  });
  CacheAccount("B1", 3);
  Open();
  for (int language : {0, 1}) {
    account_testing::UseLanguage(language);
    pane_.SetLang(language);
    View()->SetLang(language);
    pane_.GetAccountMainFrame()->SendMessage(WM_ACCOUNT_FRAME_SET_LANG, static_cast<WPARAM>(language), 0);
    Pump();
    const std::string path = testing::TempDir() + "account_window_" + (language == 0 ? "en" : "zh_TW") + "_" +
                             std::to_string(getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(host_->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
  }
  // The loop ends in language 1, so these are the labels of the last picture.
  EXPECT_EQ((std::vector<std::u16string>{u"今日訂單", u"未平倉合約", u"現金結餘", u"備兌認購", u"股票持倉"}),
            ShownTabs());
}

TEST(AccountExportsTest, TemplatesAndTheMasterAreKeptAsTheProgramExpects) {
  // Initialising twice is allowed and gives 1 both times.
  EXPECT_EQ(1, InitAccountDLL());
  EXPECT_EQ(1, InitAccountDLL());

  // Clears what earlier tests may have left; the second delete below shows that having no template
  // is accepted.
  DeleteAccountDocTempForClient();
  EXPECT_EQ(nullptr, GetAccountDocTempForClient());
  DeleteAccountDocTempForClient();
  CSingleDocTemplate* first = InitAccountDocTempForClient();
  CSingleDocTemplate* second = InitAccountDocTempForClient();
  // A new template replaces the current one without deleting it, so both are alive here and their
  // addresses must differ.
  EXPECT_NE(first, second);
  EXPECT_EQ(second, GetAccountDocTempForClient());
  EXPECT_EQ(310u, second->GetResourceID());
  DeleteAccountDocTempForClient();
  delete first;  // the first one was left to its holder
  EXPECT_EQ(nullptr, GetAccountDocTempForClient());
  EXPECT_EQ(nullptr, FindClientAccountDocument("B1"));

  CMultiDocTemplateEx* ae = InitAccountDocTemp();
  EXPECT_EQ(ae, GetAccountDocTemp());
  delete ae;

  StandInMaster master;
  EXPECT_EQ(&master, SetMasterACC(&master));
  EXPECT_EQ(&master, AccountModule::GetMaster());
  // Cleared before the local master goes out of scope.
  SetMasterACC(nullptr);
  EXPECT_EQ(nullptr, AccountModule::GetMaster());
}

}  // namespace
