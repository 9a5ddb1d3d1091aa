// The quote board dock pane and its frames against the test broker: the first tab, untitled
// numbers, close buttons and the safe close of a tab, the saved state and the workspace
// restore by window ID, and account changes reaching every tab.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "crypt/text_cipher.h"
#include "mfc/settings_store.h"
#include "module/quoteboard_ids.h"
#include "quote_board_windows_test_support.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_view.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "torviapi/api_handles.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

using Labels = std::vector<std::string>;

// Drives a dock pane, its tabs and their list panes through window messages and saved keys against
// a test broker, then checks labels, grid cells and stored values. The fixture's helpers open and
// close tabs, read a tab's symbols, and read or plant saved state by key. A closed tab or a
// broker's reply takes effect later, so such checks follow a message pump. The derived late-reply
// fixture delays the broker's answers so that a tab can close while its request is still out.
class QuoteBoardDockPaneTest : public QuoteBoardWindowsTest {
 protected:
  bool CloseButtons(CQuoteBoardDockPane& pane) {
    return pane.GetMainFrame()->GetClientArea().GetMDITabInfo().m_bTabCloseButton != FALSE;
  }
  // The message carries the address of a local string, so it must be sent and not posted: `text`
  // dies when this helper returns.
  void NewTab(CQuoteBoardDockPane& pane, const CString& title) {
    CString text = title;
    pane.GetMainFrame()->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&text), 0);
    win32::PumpUntilIdleForTesting();
  }
  // A tab's close as the user asks for it, then the safe close's end.
  void CloseTab(CQuoteBoardDockPane& pane, int tab) {
    CMFCTabCtrl* tabs = pane.GetMainFrame()->FirstTabGroup();
    // Counted before WM_CLOSE, because the tab leaves the group only when the safe close ends.
    // With two tabs, `before` is 2 and the wait ends when the count reaches 1.
    const int before = tabs->GetTabsNum();
    tabs->GetTabWnd(tab)->SendMessage(WM_CLOSE);
    // A failed assertion here leaves only this helper; the calling test runs on to its own checks.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane.GetMainFrame()->FirstTabGroup()->GetTabsNum() < before; }));
    win32::PumpUntilIdleForTesting();
  }
  std::vector<std::string> Symbols(CQuoteBoardDockPane& pane, int tab) {
    std::vector<std::string> symbols;
    CQuoteBoardList& grid = ListPane(pane, tab)->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) symbols.push_back(GridCell(grid, row, quote_columns::kSymbol));
    return symbols;
  }
  // A key that can't be opened and a value that can't be read both give "(none)", so a failed
  // comparison shows readable text.
  std::string ReadText(const CString& key, LPCWSTR name) {
    CSettingsStore store(FALSE, TRUE);
    CString value;
    if (!store.Open(key.GetString()) || !store.Read(name, value)) return "(none)";
    return win32::Utf16ToUtf8(value.GetString());
  }
  // -99 stands for a key or value that can't be read. It keeps a missing number apart from a
  // stored 0, which the workspace test expects as a WindowID.
  int ReadNumber(const CString& key, LPCWSTR name) {
    CSettingsStore store(FALSE, TRUE);
    int value = -99;
    if (!store.Open(key.GetString()) || !store.Read(name, value)) return -99;
    return value;
  }
  // Plants one Tab_n subkey as a saved tab. The symbol list joins "symbol;number" entries with
  // commas: "HSIF4;0,HSI;1" comes back as the two rows HSIF4 and HSI.
  void WriteTab(const CString& key, int tab, const CString& title, int window_id, const CString& symbols) {
    CString tab_key;
    tab_key.Format(u"%s\\Tab_%d", key.GetString(), tab);
    CSettingsStore store(FALSE, FALSE);
    ASSERT_TRUE(store.CreateKey(tab_key.GetString()));
    store.Write(u"Title", title.GetString());
    store.Write(u"WindowID", window_id);
    store.Write(u"AccountID", u"A1");
    store.Write(u"AccountIDList2", symbols.GetString());
    store.Write(u"Qty", 2);
  }
  // The count lives in the parent key, apart from the Tab_n subkeys, so a test can make it
  // disagree with the tabs that are really stored.
  void WriteTabCount(const CString& key, int count) {
    CSettingsStore store(FALSE, FALSE);
    ASSERT_TRUE(store.CreateKey(key.GetString()));
    store.Write(u"TabNum", count);
  }
};

TEST_F(QuoteBoardDockPaneTest, ANewPaneShowsOneTabWithoutACloseButton) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(Labels{"NEW 1"}, TabLabels(*pane));
  EXPECT_FALSE(CloseButtons(*pane));
  ASSERT_NE(TabView(*pane, 0), nullptr);
  ASSERT_NE(ListPane(*pane, 0), nullptr);
  EXPECT_NE(SplitFrame(*pane, 0)->GetTreeCtrl(), nullptr);
  EXPECT_EQ(&ListPane(*pane, 0)->GetGrid(), TabView(*pane, 0)->GetGrid()) << "the view's grid is the list pane's";
}

// The pane's own first tab is labels[0], so the twelve tabs added here are labels[1] to
// labels[12]. The count covers eleven numbers: i = 0 gives "NEW 0", i = 10 gives "NEW 10" at index
// 11, and i = 11 wraps to "NEW 0" at index 12.
TEST_F(QuoteBoardDockPaneTest, UntitledTabsAreNumberedZeroToTenInTurn) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(pane->GetMainFrame()->NewTab(CString(), nullptr));
  const Labels labels = TabLabels(*pane);
  ASSERT_EQ(13u, labels.size());
  EXPECT_EQ("NEW 0", labels[1]);
  EXPECT_EQ("NEW 10", labels[11]);
  EXPECT_EQ("NEW 0", labels[12]) << "after 10 the numbers start again";
}

TEST_F(QuoteBoardDockPaneTest, CloseButtonsShowWhileTwoTabsAreOpenAndAClosedTabGoesSafely) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  NewTab(*pane, u"Second");
  EXPECT_TRUE(CloseButtons(*pane));
  AddToTab(*pane, 1, {"HSIF4"});
  CQuoteBoardDocument* closing = TabView(*pane, 1)->GetQuoteDocument();
  std::vector<void*> visitors;
  // Collected while the tab is still open, since its document and panes can't be relied on after
  // the close. The list holds untyped addresses, so a pointer is found only if it converts to the
  // very address that was collected.
  CollectQuoteTabVisitors(*closing, visitors);
  EXPECT_NE(visitors.end(), std::find(visitors.begin(), visitors.end(), closing));
  EXPECT_NE(visitors.end(),
            std::find(visitors.begin(), visitors.end(), static_cast<void*>(SplitFrame(*pane, 1)->GetTreeCtrl())))
      << "the tree control waits for its pushes";
  EXPECT_NE(visitors.end(), std::find(visitors.begin(), visitors.end(), ListPane(*pane, 1)));

  CloseTab(*pane, 1);
  EXPECT_EQ(Labels{"NEW 1"}, TabLabels(*pane));
  EXPECT_FALSE(CloseButtons(*pane)) << "the last tab shows no close button";
}

TEST_F(QuoteBoardDockPaneTest, ASecondCloseOfAClosingTabIsIgnored) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  NewTab(*pane, u"Second");
  auto* child = dynamic_cast<CQuoteBoardMDIFrame*>(pane->GetMainFrame()->FirstTabGroup()->GetTabWnd(1));
  ASSERT_NE(child, nullptr);
  win32::MessageSpyForTesting spy(pane->GetMainFrame()->GetSafeHwnd());
  // Without the filter the count at the end would take in the frame's other messages, such as
  // those for layout and painting.
  spy.KeepOnly({WM_QUOTE_TAB_CLOSING});
  // The first WM_CLOSE only starts the close, so `child` is still a live window for the second.
  // Pumping messages between the two could let the close finish and leave the pointer dangling.
  child->SendMessage(WM_CLOSE);
  EXPECT_TRUE(child->IsClosing());
  child->SendMessage(WM_CLOSE);
  // The spy is read only after the tab has gone, so a second notice sent at any point of the close
  // would be counted too.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetMainFrame()->FirstTabGroup()->GetTabsNum() == 1; }));
  EXPECT_EQ(1u, spy.messages().size()) << "the inner frame hears of the close once";
}

// Every reply comes late, so that a tab can close while its request is on the way.
class QuoteBoardLateReplyTest : public QuoteBoardDockPaneTest {
 protected:
  // Set in the constructor, which googletest runs before SetUp, so the delay is in place before
  // the fixture is set up.
  QuoteBoardLateReplyTest() { broker_options_.reply_delay_ms = 300; }
  // The tab's quote request for the row, confirmed in the box as a person does.
  void RequestQuote(CQuoteBoardView& view, int row) {
    CQuoteBoardList& grid = *view.GetGrid();
    // Index -1 addresses every row. Clearing them all first leaves `row` as the only selected one.
    grid.SetItemState(-1, 0, LVIS_SELECTED);
    grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ModalScript confirmed;
    // The script has to be ready before the command below, because SendMessage doesn't return
    // while the box is open. The text goes in first, and the click is posted so that this callback
    // can return before the box handles it.
    confirmed.End(IDOK, [](HWND box) {
      ::SetDlgItemTextW(box, 50001, u"3");
      ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(9008, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, 9008)));
    });
    view.SendMessage(WM_COMMAND, MAKEWPARAM(quoteboard_ids::kQuoteRequestButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(view.GetDlgItem(quoteboard_ids::kQuoteRequestButton)->GetSafeHwnd()));
  }
};

TEST_F(QuoteBoardLateReplyTest, AReplyThatComesAfterItsTabClosedReachesNothing) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  NewTab(*pane, u"Second");
  AddToTab(*pane, 1, {"HSIF4"});
  // The broker refuses a quote for a symbol it does not know; a refusal handled by the tab
  // would reach the main window as an API error.
  CQuoteBoardView* closing = TabView(*pane, 1);
  ASSERT_NE(closing, nullptr);
  // The row is added with a symbol the broker knows and only its cell is changed afterwards; the
  // request takes its symbol from the cell, as the wait below confirms.
  closing->GetGrid()->SetItemText(0, quote_columns::kSymbol, u"NO-SUCH");
  RequestQuote(*closing, 0);
  // The close must not start before the request has gone out, or there would be no late reply to
  // test. From here the 300 ms delay is the time left for closing the tab.
  ASSERT_TRUE(WaitForSent(1, "CLIENT_SYMBOL_QUOTEREQUEST", "Symbol=\"NO-SUCH\""));

  CloseTab(*pane, 1);
  ASSERT_EQ(Labels{"NEW 1"}, TabLabels(*pane));
  // Guards the test's premise: an error already counted here would mean that the reply had won the
  // race against the close.
  ASSERT_EQ(0, ApiErrors()) << "the tab closed before the broker's reply came";

  // A later request's reply comes after the closed tab's, so once it has been handled the
  // closed tab's has had its chance. The reply is counted on the API thread.
  std::atomic<int> probe_replies{0};
  ClientSymbolQuoteRequestField record;
  std::snprintf(record.RequestBy, sizeof record.RequestBy, "%s", "A1");
  std::snprintf(record.Symbol, sizeof record.Symbol, "%s", "NO-SUCH");
  record.Qty = 1;
  // The probe asks for the same unknown symbol and so is refused as well, but its callback only
  // counts. It adds nothing to ApiErrors(), which can therefore still be expected to be 0.
  auto probe = CAPI_client_symbol_quoterequestField::CreateInstance();
  probe->SetData(record);
  probe->m_pVistor = &probe_replies;
  probe->m_fnCallback = [&probe_replies](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
    ++probe_replies;
  };
  probe->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return probe_replies == 1; }));
  // A refusal passed on to this thread would be handled in this pump, so the error count is read
  // only afterwards.
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, ApiErrors()) << "the closed tab's refusal reached no view";
  // One request is the tab's and one the probe's. This shows that the zero above doesn't come from
  // a request that was never made.
  EXPECT_EQ(2, Sent("CLIENT_SYMBOL_QUOTEREQUEST", "Symbol=\"NO-SUCH\"")) << "both were asked for";
}

TEST_F(QuoteBoardDockPaneTest, SavedTabsComeBackInANewPane) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  TabView(*pane, 0)->GetQuoteDocument()->SetTitle(u"A");
  NewTab(*pane, u"B");
  AddToTab(*pane, 0, {"HSIF4", "HHIF4"});
  AddToTab(*pane, 1, {"MHIF4"});
  // The same three arguments go to SaveState, GetSectionStr and LoadState, so that all of them
  // work on one section.
  ASSERT_TRUE(pane->SaveState(nullptr, -1, static_cast<UINT>(-1)));
  const CString section = pane->GetSectionStr(nullptr, -1, static_cast<UINT>(-1));
  EXPECT_EQ(2, ReadNumber(section, u"TabNum"));
  EXPECT_EQ("A", ReadText(section + u"\\Tab_0", u"Title"));
  EXPECT_EQ("B", ReadText(section + u"\\Tab_1", u"Title"));
  EXPECT_EQ(41600, ReadNumber(section + u"\\Tab_0", u"WindowID"));
  EXPECT_EQ(41600, ReadNumber(section + u"\\Tab_1", u"WindowID"));
  EXPECT_EQ("HSIF4;0,HHIF4;0", ReadText(section + u"\\Tab_0", u"AccountIDList2"));
  // The first pane is closed before the next opens, so the tabs checked below come from the saved
  // keys and not from a pane still open.
  ClosePane(pane);

  CQuoteBoardDockPane* again = OpenPane();
  ASSERT_NE(again, nullptr);
  again->LoadState(nullptr, -1, static_cast<UINT>(-1));
  win32::PumpUntilIdleForTesting();
  // The restored tabs replace the "NEW 1" that a new pane opens with; otherwise there would be
  // three labels.
  EXPECT_EQ((Labels{"A", "B"}), TabLabels(*again));
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HHIF4"}), Symbols(*again, 0));
  EXPECT_EQ(std::vector<std::string>{"MHIF4"}, Symbols(*again, 1));
}

TEST_F(QuoteBoardDockPaneTest, ASavedTabCountOfZeroOpensNewOneAndOneOfTwentyFiveRestoresNothing) {
  struct Case {
    int count;
    Labels labels;
  };
  // Each pane already has its own "NEW 1" before the load. A count of 0 adds a second one, while
  // 25 leaves the pane as it was.
  for (const Case& c : {Case{0, {"NEW 1", "NEW 1"}}, Case{25, {"NEW 1"}}}) {
    SCOPED_TRACE(c.count);
    CQuoteBoardDockPane* pane = OpenPane();
    ASSERT_NE(pane, nullptr);
    const CString section = pane->GetSectionStr(nullptr, -1, static_cast<UINT>(-1));
    WriteTabCount(section, c.count);
    // Three complete tabs are stored in both cases, so a load that went by the subkeys instead of
    // the count would show "Saved" labels and HSIF4 rows.
    for (int tab = 0; tab < 3; ++tab) WriteTab(section, tab, u"Saved", 41600, u"HSIF4;0");
    pane->LoadState(nullptr, -1, static_cast<UINT>(-1));
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(c.labels, TabLabels(*pane));
    EXPECT_TRUE(Symbols(*pane, 0).empty());
    ClosePane(pane);
  }
}

TEST_F(QuoteBoardDockPaneTest, AWorkspaceRestoreTakesOnlyTheTabsOfItsWindowAndEachOnce) {
  const CString key = CQuoteBoardDockPane::WorkspaceKey(41602);
  std::string enciphered;
  // The expected path is put together here by hand, so a change to the layout of WorkspaceKey
  // shows up as a mismatch.
  ASSERT_TRUE(encryptDecrypt(CCommData::GetInstance()->GetUserLogin().AccountID, enciphered, 1));
  EXPECT_EQ("SOFTWARE\\TORVICLIENTG\\" + enciphered + "\\Workspace\\QuoteBoard-41602",
            win32::Utf16ToUtf8(key.GetString()))
      << "the user's ID in the registry-safe form of the profile name";
  WriteTabCount(key, 2);
  // Tab_0 carries the window ID being restored and Tab_1 a different one, while the count covers
  // both. Titles and contents can thus be checked apart.
  WriteTab(key, 0, u"Mine", 41602, u"HSIF4;0,HSI;1");
  WriteTab(key, 1, u"Other", 41603, u"HHIF4;0");

  CQuoteBoardDockPane* pane = OpenPane(41602);
  ASSERT_NE(pane, nullptr);
  pane->SendMessage(WM_QUOTE_BOARD_VIEW_ID, 41602, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(41602, pane->GetWindowId());
  EXPECT_EQ((Labels{"Mine", "Other"}), TabLabels(*pane));
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HSI"}), Symbols(*pane, 0));
  EXPECT_TRUE(Symbols(*pane, 1).empty()) << "a tab of another window stays empty";
  // Filling a tab overwrites its stored WindowID with 0, so a later restore for 41602 finds no
  // match. Tab_1 keeps 41603 because its contents weren't taken.
  EXPECT_EQ(0, ReadNumber(key + u"\\Tab_0", u"WindowID")) << "taken once";
  EXPECT_EQ(41603, ReadNumber(key + u"\\Tab_1", u"WindowID"));
  EXPECT_EQ(2, TabView(*pane, 0)->GetQty());

  // This pane opens under 41604, then gets the message for 41602 and so reads the same keys as the
  // first. Titles don't depend on the WindowID, which is why the labels still appear.
  CQuoteBoardDockPane* second = OpenPane(41603 + 1);
  ASSERT_NE(second, nullptr);
  second->SendMessage(WM_QUOTE_BOARD_VIEW_ID, 41602, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ((Labels{"Mine", "Other"}), TabLabels(*second)) << "the tabs come again";
  EXPECT_TRUE(Symbols(*second, 0).empty()) << "but none is filled twice";
}

TEST_F(QuoteBoardDockPaneTest, AnAccountChangeReachesEveryTabsPosColumn) {
  CQuoteBoardDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  NewTab(*pane, u"Second");
  AddToTab(*pane, 0, {"HSIF4"});
  AddToTab(*pane, 1, {"HHIF4"});
  CString account(u"A2");
  pane->SendMessage(WM_QUOTE_CHANGE_ACCOUNT, reinterpret_cast<WPARAM>(&account), 0);
  for (int tab = 0; tab < 2; ++tab) {
    EXPECT_EQ(CString(u"A2"), TabView(*pane, tab)->GetAccount()) << tab;
    // Only a filled cell is required for A2, not a particular position.
    EXPECT_FALSE(GridCell(ListPane(*pane, tab)->GetGrid(), 0, quote_columns::kPosition).empty()) << tab;
  }
  // An empty account resets the column to "0" rather than leaving it blank or keeping A2's
  // numbers. Both tabs are checked, so updating just one of them would fail.
  CString none;
  pane->SendMessage(WM_QUOTE_CHANGE_ACCOUNT, reinterpret_cast<WPARAM>(&none), 0);
  for (int tab = 0; tab < 2; ++tab) {
    EXPECT_EQ("0", GridCell(ListPane(*pane, tab)->GetGrid(), 0, quote_columns::kPosition)) << tab;
  }
}

}  // namespace
}  // namespace quote_test
