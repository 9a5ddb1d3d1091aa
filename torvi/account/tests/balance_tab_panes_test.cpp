// The balance and delta tab panes as the main frame drives them: the tabs of the account's
// markets and their labels, the tab a market selects, the switch to another account (or to
// the same or no account, which asks nothing), the language message reaching the balance
// task panes but not the delta panes; and the delta task pane's rows by margin account type.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "account/balances/account_balance_tab_pane.h"
#include "account/balances/account_delta_tab_pane.h"
#include "account/balances/delta_task_pane.h"
#include "account/balances/global_futures_task_pane.h"
#include "balance_fixture.h"
#include "common_api/comm_data.h"
#include "common_api/currency_store.h"
#include "common_api/logon_account.h"
#include "document_fixture.h"
#include "mfc/frame_wnd.h"
#include "module/account_strings.h"
#include "testsupport/ink_for_testing.h"
#include "ui/panes/pane_messages.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

// Gives a test a visible host frame with U1 signed on and cached with flag 2, which makes a stock
// options tab. The account data sits in the CCommData singleton, outside the fixture, so the
// destructor has to take out again what was put there.
class BalanceTabPanesTest : public DocumentTest {
 protected:
  BalanceTabPanesTest() {
    UseLanguage(0);
    std::strcpy(CCommData::GetInstance()->m_UserLogin.AccountID, "U1");
    Cache("U1", 2);
    EXPECT_TRUE(frame_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700)));
    frame_->ShowWindow(SW_SHOW);
  }
  ~BalanceTabPanesTest() override {
    // Panes go before the frame that is their parent. A test that destroys a pane itself has to
    // clear panes_ as well, or this loop would call DestroyWindow through the same pointer again.
    for (CWnd* pane : panes_) pane->DestroyWindow();
    frame_->DestroyWindow();
    Pump();
    CCommData::GetInstance()->ClearAccountData();
    std::memset(CCommData::GetInstance()->m_UserLogin.AccountID, 0, sizeof(logon_rsp::AccountID));
  }
  static void Pump() { win32::PumpUntilIdleForTesting(); }
  // The flags are bits that decide the tabs: 1 gives HK futures, 2 stock options and 4 global
  // futures, so 4 | 2 gives two tabs. The tests cache an account before a pane opens on it or
  // switches to it.
  static void Cache(const char* account, int flags) {
    AccountCache::AccountRecord record;
    std::strcpy(record.AccountID, account);
    record.AccountTypeFlag = flags;
    CCommData::GetInstance()->AddSubAccount(&record);
  }

  template <class Pane>
  Pane& Open() {
    auto* pane = new Pane;
    EXPECT_TRUE(pane->Create(u"pane", frame_, WS_CHILD | WS_VISIBLE, 32917));
    pane->SetWindowPos(nullptr, 0, 0, 860, 660, SWP_NOZORDER);
    panes_.push_back(pane);
    Pump();
    return *pane;
  }
  static std::vector<std::u16string> TabLabels(CMFCTabCtrl& tabs) {
    std::vector<std::u16string> labels;
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      labels.emplace_back(label.GetString());
    }
    return labels;
  }
  // The handler gets the address of the caller's string in the WPARAM. It is called directly, not
  // posted, so a temporary made from a literal such as u"G3" still lives while it runs.
  void SwitchTo(CWnd& pane, const CString& account) {
    const auto change = [&](auto& tabs) { tabs.OnClientIDChange(reinterpret_cast<WPARAM>(&account)); };
    if (auto* balance = DYNAMIC_DOWNCAST(CAccountBalanceTabPane, &pane)) change(*balance);
    if (auto* delta = DYNAMIC_DOWNCAST(CAccountDeltaTabPane, &pane)) change(*delta);
    Pump();
  }

  CFrameWnd* frame_ = new CFrameWnd;  // deletes itself as its window goes
  std::vector<CWnd*> panes_;
};

using Labels = std::vector<std::u16string>;

TEST_F(BalanceTabPanesTest, TheBalanceTabsFollowTheAccountsMarketsAndAMarketSelectsItsTab) {
  CAccountBalanceTabPane& pane = Open<CAccountBalanceTabPane>();
  CMFCTabCtrl& tabs = pane.GetTabCtrl();
  EXPECT_EQ(Labels{u"Stock Options   "}, TabLabels(tabs)) << "the signed-on user's stock options";
  EXPECT_EQ(u"U1", std::u16string(pane.GetShownAccount().GetString()));
  // ActiveTab takes a market kind, not a tab position: 1 is stock options, which for U1 is the
  // sole tab, at position 0.
  pane.ActiveTab(1);
  EXPECT_EQ(0, tabs.GetActiveTab());
  ASSERT_NE(nullptr, pane.GetTaskPane(CAccountBalanceTabPane::kStockOptions));
  EXPECT_EQ(1, pane.GetTaskPane(CAccountBalanceTabPane::kStockOptions)->GetMarketKind());
  EXPECT_EQ(1, Sent({"CLIENT_MARGINVALUES_LIST", "AccountID=\"U1\"", "MarginAccountType=\"1\""}));

  // The rows run in order on one pane, so a row starts from the tabs the one before it left. Flags
  // of 0 mark the repeated account, which isn't cached again. Kinds map to positions through the
  // tabs present: for G2, with 4 | 1 | 2, HK futures is kind 0 but sits at position 1.
  struct Case {
    const char* account;
    int flags;
    Labels labels;
    int market;
    int active;
  } cases[] = {
      {"G1", 4 | 2, {u"Global Futures", u"Stock Options   "}, 2, 0},
      {"G1", 0, {}, 1, 1},  // the same account asks nothing: the tabs stay
      {"G2", 4 | 1 | 2, {u"Global Futures", u"   HK Futures   ", u"Stock Options   "}, 0, 1},
      {"G3", 1, {u"   HK Futures   "}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    if (c.flags != 0) Cache(c.account, c.flags);
    if (c.flags == 0) {
      SwitchTo(pane, CString(c.account));
      // G1 still has its two tabs from the row before. Kind 1 moves to position 1; kind 0 then
      // finds no tab and the selection stays at 1.
      EXPECT_EQ(2, tabs.GetTabsNum());
      pane.ActiveTab(c.market);
      EXPECT_EQ(c.active, tabs.GetActiveTab());
      pane.ActiveTab(0);
      EXPECT_EQ(c.active, tabs.GetActiveTab()) << "no HK futures tab: nothing changes";
      continue;
    }
    SwitchTo(pane, CString(c.account));
    EXPECT_EQ(c.labels, TabLabels(tabs));
    pane.ActiveTab(c.market);
    EXPECT_EQ(c.active, tabs.GetActiveTab());
  }
  // G3 has no global futures: its pane went with its tab.
  EXPECT_EQ(nullptr, pane.GetTaskPane(CAccountBalanceTabPane::kGlobalFutures));
  EXPECT_EQ(0, pane.GetTaskPane(CAccountBalanceTabPane::kHKFutures)->GetMarketKind());
  EXPECT_EQ(u"G3", std::u16string(pane.GetShownAccount().GetString()));

  // An empty account or the one shown sends nothing and rebuilds nothing.
  CGlobalFuturesTaskPane* futures = pane.GetTaskPane(CAccountBalanceTabPane::kHKFutures);
  // Requests went out before this point, so the count is compared before and after instead of with
  // a fixed number. The pane pointer kept above is compared the same way, to notice a rebuilt tab.
  const int asked = Sent({"CLIENT_MARGINVALUES_LIST"});
  SwitchTo(pane, CString());
  SwitchTo(pane, u"G3");
  EXPECT_EQ(futures, pane.GetTaskPane(CAccountBalanceTabPane::kHKFutures));
  EXPECT_EQ(asked, Sent({"CLIENT_MARGINVALUES_LIST"}));
  EXPECT_FALSE(pane.OnRequestAccDetail(nullptr)) << "a missing detail changes nothing";
  EXPECT_EQ(futures, pane.GetTaskPane(CAccountBalanceTabPane::kHKFutures));
}

TEST_F(BalanceTabPanesTest, TheDeltaTabsFollowTheAccountAndSelectOnlyWithBoth) {
  CAccountDeltaTabPane& pane = Open<CAccountDeltaTabPane>();
  CMFCTabCtrl& tabs = pane.GetTabCtrl();
  EXPECT_EQ(Labels{u"Stock Options"}, TabLabels(tabs));
  // The delta pane numbers its tabs its own way: 1 is HK futures and 2 stock options, unlike the
  // balance pane's kinds 0 and 1.
  pane.SetActiveTab(2);
  EXPECT_EQ(0, tabs.GetActiveTab()) << "one tab: nothing changes";
  ASSERT_NE(nullptr, pane.GetStockDeltaPane());
  EXPECT_EQ(korvane_common::DELTA_STOCK_OPTIONS, pane.GetStockDeltaPane()->GetDeltaMarginType());

  Cache("K2", 1 | 2);
  SwitchTo(pane, u"K2");
  EXPECT_EQ((Labels{u"HK Futures", u"Stock Options"}), TabLabels(tabs));
  pane.SetActiveTab(2);
  EXPECT_EQ(1, tabs.GetActiveTab());
  pane.SetActiveTab(1);
  EXPECT_EQ(0, tabs.GetActiveTab());

  Cache("K3", 2);
  SwitchTo(pane, u"K3");
  EXPECT_EQ(Labels{u"Stock Options"}, TabLabels(tabs));
  EXPECT_EQ(nullptr, pane.GetHKFDeltaPane()) << "the HK futures pane went with its tab";
  SwitchTo(pane, u"K3");
  SwitchTo(pane, CString());
  EXPECT_EQ(u"K3", std::u16string(pane.GetShownAccount().GetString()));
}

// An account executive's logon answers its own ID, which names no account: both panes open on
// the client account the sign-on logged on to, as the account window does.
TEST_F(BalanceTabPanesTest, AnAccountExecutivesPanesOpenOnTheClientAccountOfTheSignOn) {
  // AE01 replaces U1 as the answered ID and isn't cached. AB01, the sign-on's ID, has flag 1, so a
  // single HK futures tab tells that the panes chose it; U1 would have given stock options.
  std::strcpy(CCommData::GetInstance()->m_UserLogin.AccountID, "AE01");
  common_api::SetLogonAccountID("AB01");
  Cache("AB01", 1);
  CAccountBalanceTabPane& balance = Open<CAccountBalanceTabPane>();
  CAccountDeltaTabPane& delta = Open<CAccountDeltaTabPane>();
  // The panes took their account while opening, so the ID can go now. The fixture's destructor
  // doesn't name it, so the test empties it itself.
  common_api::SetLogonAccountID("");
  EXPECT_EQ(u"AB01", std::u16string(balance.GetShownAccount().GetString()));
  EXPECT_EQ(Labels{u"   HK Futures   "}, TabLabels(balance.GetTabCtrl()));
  EXPECT_EQ(u"AB01", std::u16string(delta.GetShownAccount().GetString()));
  EXPECT_EQ(Labels{u"HK Futures"}, TabLabels(delta.GetTabCtrl()));
  EXPECT_EQ(0, Sent({"AccountID=\"AE01\""}));
}

TEST_F(BalanceTabPanesTest, TheLanguageMessageReachesTheBalanceTaskPanesButNotTheDeltaPanes) {
  Cache("G2", 1 | 2);
  struct Case {
    bool balance;
    bool reaches;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance ? "balance" : "delta");
    CWnd& pane = c.balance ? static_cast<CWnd&>(Open<CAccountBalanceTabPane>()) : Open<CAccountDeltaTabPane>();
    SwitchTo(pane, u"G2");
    CWnd* first = c.balance ? static_cast<CWnd*>(static_cast<CAccountBalanceTabPane&>(pane).GetTaskPane(0))
                            : static_cast<CAccountDeltaTabPane&>(pane).GetHKFDeltaPane();
    ASSERT_NE(nullptr, first);
    // The spy sits on the inner pane, not on the tab pane that gets the message, so it counts what
    // is passed on. It has to be in place before the message is sent.
    win32::MessageSpyForTesting spy(first->GetSafeHwnd());
    spy.KeepOnly({WM_PANE_SETLANG});
    // The label's text is swapped before the message goes out, so the new text on the tab proves
    // that the labels were read again. The two panes take this label from different string IDs.
    account::ScopedAccountStringForTesting label(c.balance ? 11577 : 1010, u"HKF!");
    pane.SendMessage(WM_PANE_SETLANG, 0, 0);
    CMFCTabCtrl& tabs = c.balance ? static_cast<CAccountBalanceTabPane&>(pane).GetTabCtrl()
                                  : static_cast<CAccountDeltaTabPane&>(pane).GetTabCtrl();
    EXPECT_EQ(u"HKF!", TabLabels(tabs).at(0)) << "relabelled";
    EXPECT_EQ(c.reaches ? 1u : 0u, spy.messages().size());
  }
}

// A picture of the pane, written where the test's files go; the ink it holds.
int Picture(CWnd& window, const std::string& name) {
  // Draws the window twice, into the file and into memory, and counts the ink in the second
  // drawing. Callers ask for more than 0, so an empty picture fails.
  const std::string path = testing::TempDir() + name + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window.GetSafeHwnd(), path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window.GetSafeHwnd());
  return testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
}

// The ink a tasks pane shows above its first group: none, as a pane held by a tab shows no
// caption of its own (its caption is only its window text).
int InkAboveTheGroups(CMFCTasksPane& pane) {
  const CMFCTasksPaneTaskGroup* first = pane.GetTaskGroup(0);
  // A pane without groups gives -1, so a caller expecting 0 fails instead of passing on an empty
  // pane.
  if (first == nullptr) return -1;
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane.GetSafeHwnd());
  return testsupport::InkInForTesting(image, CRect(0, 0, image.width, first->m_rect.top));
}

TEST_F(BalanceTabPanesTest, PicturesOfTheBalanceAndDeltaPanesInEnglishAndSimplifiedChinese) {
  Cache("P1", 1 | 2);
  // The currencies' names, as the sign-on's currency list gives them.
  const struct {
    const char* code;
    const char16_t* english;
    const char16_t* simplified;
    const char16_t* traditional;
  } kCurrencies[] = {{"HKD", u"HK Dollar", u"港元", u"港元"},
                     {"USD", u"US Dollar", u"美元", u"美元"},
                     {"CNY", u"Renminbi", u"人民币", u"人民幣"}};
  for (const auto& currency : kCurrencies) {
    // The braces zero the item. The copies below leave out the terminator, so the zeros after them
    // are what ends the strings: "HK Dollar" copies 9 characters.
    CurrencyStore::CurrencyItem item{};
    std::strcpy(item.Currency, currency.code);
    std::char_traits<char16_t>::copy(item.EDesc, currency.english,
                                     std::char_traits<char16_t>::length(currency.english));
    std::char_traits<char16_t>::copy(item.GBDesc, currency.simplified,
                                     std::char_traits<char16_t>::length(currency.simplified));
    std::char_traits<char16_t>::copy(item.CDesc, currency.traditional,
                                     std::char_traits<char16_t>::length(currency.traditional));
    CCommData::GetInstance()->AddCurrencyItem(&item);
  }
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const char* suffix = language == 0 ? "_en_US" : "_zh_CN";
    CAccountBalanceTabPane& balance = Open<CAccountBalanceTabPane>();
    SwitchTo(balance, u"P1");
    balance.ActiveTab(CAccountBalanceTabPane::kHKFutures);
    CGlobalFuturesTaskPane* futures = balance.GetTaskPane(CAccountBalanceTabPane::kHKFutures);
    ASSERT_NE(nullptr, futures);
    // The balances are handed straight to the pane, which takes them up from its message queue, so
    // the grid's column count holds only after the Pump that follows.
    futures->HandleGFutureResult(
        BalanceCollectionOf(0, {{"HKD", 1234567.891, -2500, 10000}, {"USD", 52000, 310.5, 0}, {"CNY", 8800, 0, -150}}));
    Pump();
    ASSERT_EQ(6, futures->GetGrid(CGlobalFuturesTaskPane::kCashBalance).GetColumnCount()) << "three currencies";
    EXPECT_GT(Picture(balance, std::string("balance_tab_pane") + suffix), 0);
    EXPECT_EQ(0, InkAboveTheGroups(*futures)) << "the tabs lead straight to the first group";
    // The delta pane is pictured alone, not under the balance pane.
    balance.DestroyWindow();
    // The destroyed pane must leave the list, since the loop further down and the destructor
    // destroy whatever the list holds.
    panes_.clear();
    Pump();

    CAccountDeltaTabPane& delta = Open<CAccountDeltaTabPane>();
    SwitchTo(delta, u"P1");
    ASSERT_NE(nullptr, delta.GetHKFDeltaPane());
    delta.GetHKFDeltaPane()->OnDeltaResult({{u"HSI", u"12.50", 0}, {u"HHI", u"-3.25", 0}, {u"MHI", u"0.75", 2}});
    Pump();
    EXPECT_GT(Picture(delta, std::string("delta_tab_pane") + suffix), 0);
    EXPECT_EQ(0, InkAboveTheGroups(*delta.GetHKFDeltaPane()));
    for (CWnd* pane : panes_) pane->DestroyWindow();
    panes_.clear();
    Pump();
  }
}

// Puts a delta task pane straight on the frame, with no tab pane around it. delta_ belongs to the
// derived fixture, so the pane is destroyed before the base destructor takes down the frame.
class DeltaTaskPaneTest : public BalanceTabPanesTest {
 protected:
  CDeltaTaskPane& OpenDelta() {
    delta_ = std::make_unique<CDeltaTaskPane>(korvane_common::DELTA_HK_FUTURES);
    EXPECT_TRUE(delta_->Create(u"HKFDelta", frame_, CRect(0, 0, 400, 300), FALSE, 11627,
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    Pump();
    return *delta_;
  }
  // Gives the rows one delta and one type, so just the classes tell pushes apart. Without classes
  // the result is an empty list, and the type is then not in it at all.
  static std::vector<CClientDeltaItem> Push(int type, std::vector<const char16_t*> classes) {
    std::vector<CClientDeltaItem> items;
    for (const char16_t* name : classes) items.push_back({name, u"1.50", type});
    return items;
  }
  std::vector<std::u16string> Classes() {
    std::vector<std::u16string> classes;
    for (int row = 0; row < delta_->GetList().GetItemCount(); ++row) {
      classes.emplace_back(delta_->GetList().GetItemText(row, 1).GetString());
    }
    return classes;
  }

  std::unique_ptr<CDeltaTaskPane> delta_;
};

TEST_F(DeltaTaskPaneTest, EachPushReplacesTheRowsOfItsTypeAndTypeMinusOneOnlyAppends) {
  CDeltaTaskPane& pane = OpenDelta();
  EXPECT_EQ(u"Delta", std::u16string(pane.GetCaption().GetString()));
  EXPECT_EQ(u"SymbolClass", std::u16string(pane.GetList().GetColumnHeading(1).GetString()));
  EXPECT_EQ(u"Delta", std::u16string(pane.GetList().GetColumnHeading(2).GetString()));

  using Rows = std::vector<std::u16string>;
  // The pushes build on one another. After types 0 and 2 the list is HSI, HHI, MHI; the next push
  // of type 0 drops HSI and HHI and adds MCH at the end, giving MHI, MCH. Type -1 doesn't replace
  // even earlier rows of type -1, so YYY joins XXX.
  struct Case {
    int type;
    std::vector<const char16_t*> classes;
    Rows rows;
  } cases[] = {
      {0, {u"HSI", u"HHI"}, {u"HSI", u"HHI"}},   {2, {u"MHI"}, {u"HSI", u"HHI", u"MHI"}},
      {0, {u"MCH"}, {u"MHI", u"MCH"}},  // the replaced type moves after the other
      {-1, {u"XXX"}, {u"MHI", u"MCH", u"XXX"}},  {-1, {u"YYY"}, {u"MHI", u"MCH", u"XXX", u"YYY"}},
      {3, {}, {u"MHI", u"MCH", u"XXX", u"YYY"}},  // an empty push changes nothing
  };
  for (const Case& c : cases) {
    pane.OnDeltaResult(Push(c.type, c.classes));
    EXPECT_EQ(c.rows, Classes()) << "type " << c.type;
  }
  EXPECT_EQ(u"1.50", std::u16string(pane.GetList().GetItemText(0, 2).GetString()));

  // One string holds both headings, parted by a bar: "Class" goes to column 1 and "Value" to
  // column 2. It is read again when the language message arrives, so the override comes first.
  account::ScopedAccountStringForTesting headings(1012, u"Class|Value");
  pane.SendMessage(CDeltaTaskPane::kLanguageMessage, 0, 0);
  EXPECT_EQ(u"Class", std::u16string(pane.GetList().GetColumnHeading(1).GetString()));
  EXPECT_EQ(u"Value", std::u16string(pane.GetList().GetColumnHeading(2).GetString()));

  // The request sets up the mode object and leaves MHI, MCH, XXX and YYY in place; releasing takes
  // the mode away again.
  pane.ReqAccountDelta(u"A1");
  EXPECT_NE(nullptr, pane.GetModeForTesting());
  EXPECT_EQ(4u, pane.GetRows().size()) << "a new request keeps the rows";
  pane.ReleaseDeltaMode();
  EXPECT_EQ(nullptr, pane.GetModeForTesting());
}

}  // namespace
}  // namespace account_testing
