// The option price pane, its frames and the price view against the test broker: the first
// tab, the tab limit and close buttons, the date list and the at-the-money box, the tree
// column, the quote request, the saved tabs and the reopening by window ID, and the exported
// view factories.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include <boost/make_shared.hpp>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "option_chain/option_price_view_template.h"
#include "option_test_support.h"
#include "quote_board_windows_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price_dock_pane.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_frames.h"
#include "quoteboard/option_price_poll.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/option_tree_view.h"
#include "quoteboard/options_price_model.h"
#include "quoteboard/quoteboard_exports.h"
#include "testbroker/broker_server.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/api_handles.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

namespace option_ids = quoteboard_templates::option_view_ids;
using Labels = std::vector<std::string>;

// The window ID is also what a pane's saved tabs are found by, so a test that needs a pane with no
// saved tabs uses a different number.
constexpr UINT kFirstOptionPaneId = 41700;
constexpr DWORD kOptionPaneStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOATING;
constexpr DWORD kOptionPaneBarStyle = AFX_CBRS_FLOAT | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;

// Lets the tests compare window texts with UTF-8 literals and with the broker's seeded names.
std::string Utf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// Opens real panes in the dock frame of the base fixture, signed on to the test broker, and works
// them through messages and clicks as a user would. After each action the helpers pump the message
// queue until it is idle, because tabs and views finish part of their work through it; a test that
// sends a message itself has to pump too.
class OptionPricePaneTest : public QuoteBoardWindowsTest {
 protected:
  void TearDown() override {
    for (COptionPriceDockPane* pane : option_panes_) {
      // The handle is checked because a pane's window may already be gone. The panes are destroyed
      // and the queue emptied before the base fixture takes down the frame and the broker they
      // use.
      if (pane->GetSafeHwnd()) pane->DestroyWindow();
    }
    option_panes_.clear();
    win32::PumpUntilIdleForTesting();
    QuoteBoardWindowsTest::TearDown();
  }
  COptionPriceDockPane* OpenOptionPane(UINT id = kFirstOptionPaneId) {
    auto* pane = new COptionPriceDockPane;
    // On failure the pane is not added to option_panes_ and the caller gets null, which each test
    // checks before going on.
    if (!pane->Create(u"Options Price", dock_frame_, CRect(0, 0, 1180, 500), TRUE, id, kOptionPaneStyle,
                      AFX_CBRS_REGULAR_TABS, kOptionPaneBarStyle)) {
      return nullptr;
    }
    option_panes_.push_back(pane);
    pane->MoveWindow(0, 0, 1180, 500);
    // The tests look at the first tab straight after this call, so the messages of the creation
    // must be handled first.
    win32::PumpUntilIdleForTesting();
    return pane;
  }
  void CloseOptionPane(COptionPriceDockPane*& pane) {
    // The pane leaves the list before its window is destroyed, so TearDown does not touch it
    // again. The caller's pointer is passed by reference and set to null for the same reason.
    std::erase(option_panes_, pane);
    pane->DestroyWindow();
    pane = nullptr;
    win32::PumpUntilIdleForTesting();
  }
  Labels OptionTabLabels(COptionPriceDockPane& pane) {
    Labels labels;
    // A pane without a main frame or a tab group gives an empty list, not a crash, so a comparison
    // of labels fails with a readable message.
    CMFCTabCtrl* tabs = pane.GetMainFrame() ? pane.GetMainFrame()->FirstTabGroup() : nullptr;
    for (int tab = 0; tabs && tab < tabs->GetTabsNum(); ++tab) {
      CString label;
      tabs->GetTabLabel(tab, label);
      labels.push_back(Utf8(label));
    }
    return labels;
  }
  void NewOptionTab(COptionPriceDockPane& pane, const CString& name) {
    CString text = name;
    // The message carries the address of a local string. That works because SendMessage returns
    // after the message is handled; with PostMessage the string would be gone by then.
    pane.GetMainFrame()->SendMessage(WM_OPTION_NEW_TAB, reinterpret_cast<WPARAM>(&text), 0);
    win32::PumpUntilIdleForTesting();
  }
  bool CloseButtons(COptionPriceDockPane& pane) {
    return pane.GetMainFrame()->GetClientArea().GetMDITabInfo().m_bTabCloseButton != FALSE;
  }
  COptionPriceView* PriceView(COptionPriceDockPane& pane, int tab) {
    COptionPriceDocument* document = pane.GetMainFrame()->TabDocument(tab);
    // The document holds the list view and the tree view besides the price view, so its views are
    // walked until the cast succeeds. A missing tab or a document without a price view gives null.
    for (POSITION at = document ? document->GetFirstViewPosition() : nullptr; at != nullptr;) {
      if (auto* view = dynamic_cast<COptionPriceView*>(document->GetNextView(at))) return view;
    }
    return nullptr;
  }
  // The signed-on user's HSIO class, and its first expiry date.
  const MarketClassCache::ClassItem* Hsio() { return CCommData::GetInstance()->GetMarketClassItem(CString(u"HSIO")); }
  // Picks the date list's item `index` as the user does.
  void PickDate(COptionPriceView& view, int index) {
    CComboBox* list = static_cast<CComboBox*>(view.GetDlgItem(option_ids::kDateList));
    // SetCurSel does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
    // sent by hand, with the control's ID and the code in WPARAM and the list's handle in LPARAM.
    // Without it the document would not hear of the new date.
    list->SetCurSel(index);
    view.SendMessage(WM_COMMAND, MAKEWPARAM(option_ids::kDateList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
  }
  // Waits for the chain's rows. With the at-the-money box ticked the rows wait for the
  // underlying's price, up to the view's timer: once the price is there the timer is made due,
  // so that the test does not wait out the rest of its one and a half seconds.
  bool WaitForRows(COptionPriceView& view, COptionPriceDocument& document) {
    return testsupport::PumpUntil([&] {
      const auto model = document.GetModel();
      // Both 0 and DBL_MAX count as no price yet. Ending the wait on either would load the rows
      // without a price to find the strike at the money.
      const double underlying = model ? model->GetUnderlyingPrice() : 0;
      if (underlying != 0 && underlying != DBL_MAX) view.EndUnderlyingWaitForTesting();
      return document.GetRowCount() > 0;
    });
  }
  void Click(CWnd& parent, int id) {
    CWnd* button = parent.GetDlgItem(id);
    // A failed ASSERT returns from this helper alone, so the test goes on and fails at its next
    // check.
    ASSERT_NE(nullptr, button);
    win32::ClickForTesting(button->GetSafeHwnd(), POINT{4, 4});
    win32::PumpUntilIdleForTesting();
  }
  // A new pane whose first tab shows HSIO at the class's first date, picked as the user does;
  // nulls after a failure.
  struct Chain {
    COptionPriceDockPane* pane = nullptr;
    COptionPriceView* view = nullptr;
    COptionPriceDocument* document = nullptr;
  };
  // The function returns a value, so it cannot use ASSERT, which needs a void function. It records
  // failures with EXPECT and returns an empty Chain, and callers have to check one of the pointers
  // before using the others.
  Chain OpenHsioChain() {
    Chain chain;
    chain.pane = OpenOptionPane();
    EXPECT_NE(nullptr, chain.pane);
    chain.view = chain.pane != nullptr ? PriceView(*chain.pane, 0) : nullptr;
    EXPECT_NE(nullptr, chain.view);
    EXPECT_NE(nullptr, Hsio());
    if (chain.view == nullptr || Hsio() == nullptr) return Chain{};
    COptionPriceDocument* document = chain.pane->GetMainFrame()->TabDocument(0);
    // The empty date chooses the class without an expiry date and fills the date list; the date is
    // picked afterwards through the list.
    document->SelectClass(Hsio(), u"");
    EXPECT_GE(chain.view->GetDateTexts().size(), 1u);
    if (chain.view->GetDateTexts().empty()) return Chain{};
    // The list has one entry ahead of the dates, so its item 1 is the first of GetDateTexts.
    PickDate(*chain.view, 1);
    chain.document = document;
    return chain;
  }
  int ReadNumber(const CString& key, LPCWSTR name) {
    CSettingsStore store(FALSE, TRUE);
    // -99 stands for a missing key as well as a missing value; no saved tab count can be negative,
    // so it cannot be mistaken for one.
    int value = -99;
    if (!store.Open(key.GetString()) || !store.Read(name, value)) return -99;
    return value;
  }

  std::vector<COptionPriceDockPane*> option_panes_;
};

TEST_F(OptionPricePaneTest, ANewPaneShowsOneTabAndTheFrameStopsAtTenTabs) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  EXPECT_EQ(Labels{"NEW 1"}, OptionTabLabels(*pane));
  EXPECT_FALSE(CloseButtons(*pane));
  NewOptionTab(*pane, CString());
  EXPECT_EQ((Labels{"NEW 1", "NEW 2"}), OptionTabLabels(*pane)) << "an empty name takes one more than the tabs";
  EXPECT_TRUE(CloseButtons(*pane));
  // Two tabs are open, so eight more bring the frame to its limit of ten.
  for (int tab = 3; tab <= 10; ++tab) NewOptionTab(*pane, CString());
  ASSERT_EQ(10u, OptionTabLabels(*pane).size());
  {
    // The script lives just for the eleventh tab: it answers the message box with OK and keeps its
    // text. The tab must then be missing from the labels.
    ModalScript script;
    script.End(IDOK);
    NewOptionTab(*pane, u"ELEVEN");
    ASSERT_EQ(1u, script.seen().size());
    EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"Tab open over limit. (10)"));
  }
  EXPECT_EQ(10u, OptionTabLabels(*pane).size());
}

TEST_F(OptionPricePaneTest, ClosingTheSecondToLastTabRemovesTheCloseButtonsAndItsChainOnly) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  NewOptionTab(*pane, u"B");
  ASSERT_TRUE(CloseButtons(*pane));
  // The document is fetched before the second tab is closed, to show at the end that this same
  // document still has its model.
  COptionPriceDocument* first = pane->GetMainFrame()->TabDocument(0);
  ASSERT_NE(nullptr, first);
  const MarketClassCache::ClassItem* item = Hsio();
  ASSERT_NE(nullptr, item);
  first->SelectClass(item, u"");
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(nullptr, view);
  ASSERT_GE(view->GetDateTexts().size(), 1u);
  PickDate(*view, 1);
  ASSERT_TRUE(first->GetModel()) << "the first tab shows a chain";
  CMFCTabCtrl* tabs = pane->GetMainFrame()->FirstTabGroup();
  // Closes the tab by its window, as its close button would. One tab is left, so the buttons must
  // go, and its label is the title of the loaded chain, no longer "NEW 1".
  tabs->GetTabWnd(1)->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Labels{Utf8(first->GetTitle())}, OptionTabLabels(*pane));
  EXPECT_FALSE(CloseButtons(*pane));
  EXPECT_TRUE(first->GetModel()) << "the remaining tab keeps its chain";
}

TEST_F(OptionPricePaneTest, OnlyTheActiveTabPolls) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  NewOptionTab(*pane, u"B");
  CMFCTabCtrl* tabs = pane->GetMainFrame()->FirstTabGroup();
  // Going back to the first tab shows that polling is switched on again on return, and not merely
  // switched off on leaving.
  for (int active : {0, 1, 0}) {
    tabs->SetActiveTab(active);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(active == 0, pane->GetMainFrame()->TabDocument(0)->IsPollingEnabled());
    EXPECT_EQ(active == 1, pane->GetMainFrame()->TabDocument(1)->IsPollingEnabled());
  }
}

TEST_F(OptionPricePaneTest, TheAtmBoxReloadsTheSameDateWhileRepickingItDoesNot) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceDocument* document = pane->GetMainFrame()->TabDocument(0);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(nullptr, view);
  ASSERT_NE(nullptr, Hsio());
  document->SelectClass(Hsio(), u"");
  EXPECT_EQ("HSIO", Utf8([&] {
              CString text;
              view->GetDlgItem(option_ids::kClassEdit)->GetWindowText(text);
              return text;
            }()));
  ASSERT_GE(view->GetDateTexts().size(), 1u);
  PickDate(*view, 1);
  // Kept for comparing: a reload makes a new model, so an equal pointer means that nothing was
  // loaded and a different one that the chain was loaded again.
  const auto loaded = document->GetModel();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Utf8(view->GetDateTexts()[0]), Utf8(COptionPriceDocument::FormatDateText(document->GetDateText())));
  PickDate(*view, 1);
  EXPECT_EQ(loaded, document->GetModel()) << "the same date again changes nothing";
  // The box starts ticked, so one click clears it. The date stays the same, yet the chain must be
  // loaded anew, unlike the repeated pick above.
  Click(*view, option_ids::kAtmCheck);
  EXPECT_FALSE(view->IsAtmChecked());
  EXPECT_NE(loaded, document->GetModel()) << "the box reloads the chain";
  // While this flag is set the poll delivers nothing to the rows, so a flag left behind would
  // leave the reloaded chain without prices.
  EXPECT_FALSE(view->GetPoll()->IsReselect()) << "the date selection clears the reselect flag";
}

TEST_F(OptionPricePaneTest, DatesAreListedOnlyForTheMarketsTheAccountsPrivilegesOpen) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(nullptr, view);
  int other = 0;
  int index = 0;
  int stock = 0;
  // The expectations below are built from these three values and not written as constants: index
  // options, stock options and the other market each depend on one of them. SGX stays closed
  // whatever they are.
  CCommData::GetInstance()->SetCurrentAccountPrivileges(other, index, stock);
  struct Case {
    const char* market;
    const char* flags;
    bool open;
  };
  // Status flags "1010" make an index option class, "0110" a stock option class.
  const Case cases[] = {
      {"HKF", "1010", index != 0},
      {"HKF", "0110", stock != 0},
      {"NHK", "1010", other != 0},
      {"SGX", "1010", false},
  };
  const std::vector<CString> dates = {u"2024-03", u"2024-04"};
  int number = 0;
  for (const Case& c : cases) {
    // The record stays local and is not added to CCommData; FillDates is given its address
    // directly.
    MarketClassCache::ClassItem item;
    const std::string code = "ZZ" + std::to_string(number++);
    std::strncpy(item.Class, code.c_str(), sizeof(item.Class) - 1);
    std::strncpy(item.Market, c.market, sizeof(item.Market) - 1);
    std::strncpy(item.Exchange, c.market, sizeof(item.Exchange) - 1);
    std::strncpy(item.StatusFlag, c.flags, sizeof(item.StatusFlag) - 1);
    // The date to select is the second of the two, so a list that simply selected its first date
    // would fail. For a closed market the list and the selected text must both be empty.
    view->FillDates(&item, dates, u"2024-04");
    const std::vector<CString> listed = view->GetDateTexts();
    EXPECT_EQ(c.open ? 2u : 0u, listed.size()) << c.market << " " << c.flags;
    EXPECT_EQ(c.open ? "2024-04" : "", Utf8(view->GetSelectedDateText())) << c.market << " " << c.flags;
  }
}

TEST_F(OptionPricePaneTest, TheTreeButtonHidesAndShowsTheTreeColumn) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(nullptr, view);
  COptionPriceFrame* frame = view->GetFrame();
  ASSERT_NE(nullptr, frame);
  EXPECT_NE(nullptr, view->GetTreeToggle().GetTreeView()) << "the frame hands the tree to the toggle";
  // Pane 2 of the splitter is the tree's column. Its visibility, the view's IsTreeShown and the
  // button's check mark are three views of one state and must agree after each toggle.
  EXPECT_FALSE(frame->GetSplitter().IsPaneVisible(2)) << "the tree starts hidden";
  EXPECT_FALSE(view->IsTreeShown());
  Click(*view, option_ids::kTreeButton);
  EXPECT_TRUE(view->IsTreeShown());
  EXPECT_TRUE(frame->GetSplitter().IsPaneVisible(2));
  EXPECT_EQ(BST_CHECKED, static_cast<CButton*>(view->GetDlgItem(option_ids::kTreeButton))->GetCheck());
  // The chain's menu uses the same toggle.
  frame->GetListView()->SendMessage(WM_COMMAND, 50002, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(frame->GetSplitter().IsPaneVisible(2));
}

TEST_F(OptionPricePaneTest, TheQuoteRequestDoesNothingWithoutASelectedOption) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(nullptr, view);
  int sent = 0;
  // Replaces the sending of the request, so the test counts requests and none goes to the broker.
  view->SetRequestSender([&](const boost::shared_ptr<CAPITrait>&) { ++sent; });
  // No answer is scripted: any box that opened would be listed in seen(), and the test expects
  // none.
  ModalScript nothing;
  Click(*view, option_ids::kQuoteRequestButton);
  EXPECT_EQ(0, sent);
  EXPECT_TRUE(nothing.seen().empty());
}

TEST_F(OptionPricePaneTest, TheQuoteRequestAsksForTheSelectedOptionOnceConfirmed) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceView* view = PriceView(*pane, 0);
  COptionPriceDocument* document = pane->GetMainFrame()->TabDocument(0);
  document->SelectClass(Hsio(), u"");
  ASSERT_GE(view->GetDateTexts().size(), 1u);
  PickDate(*view, 1);
  // The cell rectangle of row 0 exists once the chain has rows, so the wait must come before the
  // click.
  ASSERT_TRUE(WaitForRows(*view, *document));
  COptionListView* list = view->GetFrame()->GetListView();
  CRect cell;
  ASSERT_TRUE(list->GetList().GetCellRect(0, 13, LVIR_BOUNDS, cell));
  // The option is chosen by a real click on the list, and the symbol is then read back from the
  // list. The later checks compare with that symbol and do not depend on which strike the broker
  // lists first.
  win32::ClickForTesting(list->GetList().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  const CString symbol = list->GetSelectedSymbol();
  ASSERT_FALSE(symbol.IsEmpty());
  std::vector<boost::shared_ptr<CAPITrait>> sent;
  view->SetRequestSender([&](const boost::shared_ptr<CAPITrait>& handle) { sent.push_back(handle); });
  {
    // Each answer has its own block, so the script that cancels is gone before the one that
    // confirms is set up.
    ModalScript refused;
    refused.End(IDCANCEL);
    Click(*view, option_ids::kQuoteRequestButton);
    ASSERT_EQ(1u, refused.seen().size());
    EXPECT_NE(std::u16string::npos, refused.seen()[0].find(symbol.GetString())) << "the caption names the option";
  }
  EXPECT_TRUE(sent.empty()) << "a cancelled box sends nothing";
  {
    ModalScript confirmed;
    confirmed.End(IDOK);
    Click(*view, option_ids::kQuoteRequestButton);
  }
  ASSERT_EQ(1u, sent.size());
  // The sender receives the base handle; the cast shows that it is the quote request and gives
  // access to its fields.
  auto handle = boost::dynamic_pointer_cast<CAPI_client_symbol_quoterequestField>(sent[0]);
  ASSERT_TRUE(handle);
  EXPECT_EQ(Utf8(symbol), std::string(handle->GetData().Symbol));
  EXPECT_EQ("HKF", std::string(handle->GetData().Exchange));
  EXPECT_EQ(0, handle->GetData().From);
}

TEST_F(OptionPricePaneTest, TheQuantityStepsWithinTheOrderLimitsAndMinusIsSwallowed) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_NE(nullptr, view);
  // The limits are read from the configuration, so the expected quantities follow whatever minimum
  // and step are set there.
  const int lowest = CConfigData::GetInstance()->GetMinQty();
  const int step = CConfigData::GetInstance()->GetQtySpread();
  view->ResetQtyToMin();
  NMUPDOWN change{};
  change.hdr.hwndFrom = view->GetDlgItem(option_ids::kQtySpin)->GetSafeHwnd();
  change.hdr.idFrom = option_ids::kQtySpin;
  change.hdr.code = UDN_DELTAPOS;
  // Fills in what the spin control would send for one click on its arrow. A delta of 1 moves the
  // quantity by the configured step, so the minimum becomes minimum plus step.
  change.iPos = lowest;
  change.iDelta = 1;
  view->SendMessage(WM_NOTIFY, option_ids::kQtySpin, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(static_cast<unsigned>(lowest + step), view->GetQty());
  change.iPos = lowest + step;
  change.iDelta = -1;
  view->SendMessage(WM_NOTIFY, option_ids::kQtySpin, reinterpret_cast<LPARAM>(&change));
  // The same notification is sent a second time on purpose. The first brings the quantity back to
  // the minimum; the second would go below it and must leave it there.
  view->SendMessage(WM_NOTIFY, option_ids::kQtySpin, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(static_cast<unsigned>(lowest), view->GetQty()) << "no step below the minimum";
  CWnd* edit = view->GetDlgItem(option_ids::kQtyEdit);
  edit->SetFocus();
  // A result of TRUE means that the key is used up before it reaches the edit box, so a minus sign
  // cannot be typed into the quantity.
  MSG minus{edit->GetSafeHwnd(), WM_KEYDOWN, VK_SUBTRACT, 0, 0, {}};
  EXPECT_TRUE(view->PreTranslateMessage(&minus));
}

TEST_F(OptionPricePaneTest, SavedTabsComeBackUpToTwentyAndAMissingCountAddsATab) {
  struct Case {
    int saved;  // -1: the section exists without "TabNum"
    size_t tabs;
  };
  // Two saved tabs give two, so the tab a new pane opens with is not counted on top. Twenty-five
  // are cut to twenty, a higher limit than the ten for tabs opened by hand. Without a count the
  // pane keeps its first tab and adds one, and both are named "NEW 1".
  const Case cases[] = {{2, 2}, {25, 20}, {-1, 2}};
  UINT id = kFirstOptionPaneId;
  for (const Case& c : cases) {
    // Each case takes a new ID, so it cannot read the section written for the case before it.
    COptionPriceDockPane* pane = OpenOptionPane(id++);
    ASSERT_NE(nullptr, pane);
    const CString section = pane->GetSectionStr(nullptr, -1, static_cast<UINT>(-1));
    {
      // The block closes the writing store before LoadState opens the section for itself.
      CSettingsStore store(FALSE, FALSE);
      ASSERT_TRUE(store.CreateKey(section.GetString()));
      if (c.saved >= 0) store.Write(u"TabNum", c.saved);
    }
    pane->LoadState(nullptr, -1, static_cast<UINT>(-1));
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(c.tabs, OptionTabLabels(*pane).size()) << "saved " << c.saved;
    if (c.saved < 0) {
      EXPECT_EQ((Labels{"NEW 1", "NEW 1"}), OptionTabLabels(*pane));
    }
    CloseOptionPane(pane);
  }
}

TEST_F(OptionPricePaneTest, AClosedPanesChainsComeBackInAPaneOfItsIdOnly) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  NewOptionTab(*pane, u"B");
  COptionPriceDocument* first = pane->GetMainFrame()->TabDocument(0);
  first->SelectClass(Hsio(), u"");
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_GE(view->GetDateTexts().size(), 1u);
  PickDate(*view, 1);
  // Date and title are copied now, because the documents go with the pane when it is closed.
  const std::string date = first->GetDateText();
  const std::string title = Utf8(first->GetTitle());
  const CString profile = COptionPriceDockPane::GetProfilePath();
  ASSERT_FALSE(profile.IsEmpty());
  // The save writes the pane's tabs and also records its ID as the last one closed. Both are
  // needed for the reopening below.
  ASSERT_TRUE(pane->SaveState(profile.GetString(), -1, static_cast<UINT>(-1)));
  EXPECT_EQ(static_cast<int>(kFirstOptionPaneId), COptionPriceDockPane::LoadLastCloseWindowId());
  EXPECT_EQ(2, ReadNumber(pane->GetSectionStr(profile.GetString(), -1, static_cast<UINT>(-1)), u"TabNum"));
  CloseOptionPane(pane);

  COptionPriceDockPane* other = OpenOptionPane(kFirstOptionPaneId + 1);
  ASSERT_NE(nullptr, other);
  // Tells the pane which ID it was opened under, which is the moment saved tabs are looked for.
  // For an ID without saved tabs the pane must stay as it opened.
  other->SendMessage(WM_OPTION_PRICE_VIEW_ID, kFirstOptionPaneId + 1, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Labels{"NEW 1"}, OptionTabLabels(*other)) << "another ID starts with one tab";
  CloseOptionPane(other);

  COptionPriceDockPane* again = OpenOptionPane();
  ASSERT_NE(nullptr, again);
  // The pane has its own first tab until this message; afterwards it must show the two saved ones,
  // with class, date and title equal to the copies taken before the close.
  again->SendMessage(WM_OPTION_PRICE_VIEW_ID, kFirstOptionPaneId, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(2u, OptionTabLabels(*again).size());
  COptionPriceDocument* restored = again->GetMainFrame()->TabDocument(0);
  EXPECT_EQ("HSIO", restored->GetClassText());
  EXPECT_EQ(date, restored->GetDateText());
  EXPECT_EQ(title, OptionTabLabels(*again)[0]);
  EXPECT_EQ(title, Utf8(again->GetSymbolClass()));
  EXPECT_EQ(Utf8(COptionPriceDocument::FormatDateText(date)), Utf8(PriceView(*again, 0)->GetSelectedDateText()));
}

// A chain saved under simplified Chinese and restored under traditional Chinese: its tab and
// the pane's name for the Windows menu name the class in the traditional script.
TEST_F(OptionPricePaneTest, AChainSavedInOneLanguageComesBackNamedInTheLanguageShown) {
  const testbroker::SeedNames& names = broker_.seed().FindClass("HSIO")->names;
  const CString profile = COptionPriceDockPane::GetProfilePath();
  ASSERT_FALSE(profile.IsEmpty());
  std::string date;
  {
    // The language lasts until the end of this block, so the chain is named and saved in
    // simplified Chinese. The pane is closed inside the block, and nothing of it is left open when
    // the language changes.
    UiLanguage simplified(2);
    const Chain chain = OpenHsioChain();
    ASSERT_NE(nullptr, chain.document);
    date = Utf8(COptionPriceDocument::FormatDateText(chain.document->GetDateText()));
    ASSERT_EQ(names.simplified + " " + date, OptionTabLabels(*chain.pane).at(0));
    ASSERT_TRUE(chain.pane->SaveState(profile.GetString(), -1, static_cast<UINT>(-1)));
    // CloseOptionPane sets its argument to null, which the const Chain does not allow, so a local
    // copy of the pointer is passed.
    COptionPriceDockPane* pane = chain.pane;
    CloseOptionPane(pane);
  }
  UiLanguage traditional(1);
  COptionPriceDockPane* again = OpenOptionPane();
  ASSERT_NE(nullptr, again);
  again->SendMessage(WM_OPTION_PRICE_VIEW_ID, kFirstOptionPaneId, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ("HSIO", again->GetMainFrame()->TabDocument(0)->GetClassText());
  // The saved state was written with the simplified name, so the expected traditional one cannot
  // come from a stored title; it has to be built again from the class at loading.
  EXPECT_EQ(names.traditional + " " + date, OptionTabLabels(*again).at(0));
  EXPECT_EQ(names.traditional + " " + date, Utf8(again->GetSymbolClass()));
}

// A push the switchboard sends to the signed-on trader's data feed.
void PushToFeed(testsupport::BrokerForTesting& broker, const testbroker::AnswerElement& push) {
  // Push returns how many sessions it reached. Exactly one is expected, the trader's data feed, so
  // a push that reaches nobody fails here and not later as a timeout.
  ASSERT_EQ(1, broker.server().Push(testbroker::BrokerPort::kDataFeed,
                                    testbroker::PushTarget::Login(testsupport::kTrader), push));
}

// The pushes the chain follows besides its series' prices, from the broker's switchboard
// through the real sessions: the statistics of the chain's calls (read from their cache by
// the tab's poll), the equilibrium price of the future an HSIO chain settles into, and the
// end-of-session price of a stock option class.
TEST_F(OptionPricePaneTest, TheSwitchboardsStatisticsEquilibriumAndEndOfSessionPushesReachTheTab) {
  COptionPriceDockPane* pane = OpenOptionPane();
  ASSERT_NE(nullptr, pane);
  COptionPriceDocument* document = pane->GetMainFrame()->TabDocument(0);
  document->SelectClass(Hsio(), u"");
  COptionPriceView* view = PriceView(*pane, 0);
  ASSERT_GE(view->GetDateTexts().size(), 1u);
  PickDate(*view, 1);
  ASSERT_TRUE(WaitForRows(*view, *document)) << "the chain's rows";
  const auto model = document->GetModel();
  ASSERT_TRUE(model);
  std::string call;
  // Takes the first row that has a call, since a row may hold a put alone.
  for (const OptionChainPair& row : document->CopyRows()) {
    if (row.get<1>() && call.empty()) call = row.get<1>()->GetSymbolText();
  }
  ASSERT_FALSE(call.empty());
  const std::string key = model->GetCallStatKey();
  ASSERT_EQ("HSIO", key.substr(0, 4));
  // The statistics pushes are followed with the Greeks shown (the advanced mode).
  COptionListView* list = view->GetFrame()->GetListView();
  list->SendMessage(WM_COMMAND, 50024, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(list->IsGreeksShown());
  // Searches the rows again at each call, because a delivery replaces the row's member and an old
  // copy would keep its old delta. A call that is no longer listed gives an empty text.
  const auto delta_of_call = [&] {
    for (const OptionChainPair& row : document->CopyRows()) {
      if (row.get<1>() && row.get<1>()->GetSymbolText() == call) return row.get<1>()->GetDeltaText();
    }
    return std::string();
  };
  // The subscription is made on the broadcast thread: a push before it reaches no cache, so
  // the push goes again, a newer one each time, until the row has it.
  bool reached = false;
  for (int attempt = 0; attempt < 100 && !reached; ++attempt) {
    testbroker::AnswerElement stat("ANSWERS", "CLIENT_SYMBOL_OPTIONS_STAT");
    // The stamp grows by one with each attempt, since the poll delivers a record only when its
    // stamp is newer. The month is the key without its four letters of class and its last letter:
    // "HSIO202401C" has eleven characters, so six are taken from position 4, giving "202401".
    stat.Set("Action", 1)
        .Set("TimeStamp", std::to_string(20240201093000LL + attempt))
        .Set("BroadcastSymbol", "HSIO")
        .Set("Month", key.substr(4, key.size() - 5))
        .Set("Options", "C")
        .Set("Exchange", "HKF")
        .Set("Market", "HKF")
        .Set("TotalItem", 1);
    // The row shows the delta with three decimals, so 0.4321 sent here is awaited as "0.432".
    stat.AddChild().Set("Symbol", call).Set("Delta", 0.4321).Set("B_ImpVol", 21.5).Set("A_ImpVol", 22.5);
    PushToFeed(broker_, stat);
    // 600 ms leaves time for one 500 ms wait of the poll thread before the next push is sent. With
    // a hundred attempts the loop gives up after about a minute.
    reached = testsupport::PumpUntil([&] { return delta_of_call() == "0.432"; }, std::chrono::milliseconds(600));
  }
  EXPECT_TRUE(reached) << delta_of_call();

  // HSIO settles into the HSI futures: the month's future's equilibrium price is the strip's.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return model->GetUnderlyingSymbol() == "HSIF4"; }));
  testbroker::AnswerElement eas("ANSWER", "SYMBOL_PRICEINFO_EAS");
  eas.Set("BroadcastSymbol", "HSIF4").Set("Action", 1).Set("EAS", 17248);
  PushToFeed(broker_, eas);
  CMultiHeadCtrl& header = view->GetFrame()->GetListView()->GetList().GetHeader();
  EXPECT_TRUE(testsupport::PumpUntil([&] { return header.GetEasText().Find(u"17248") >= 0; }))
      << Utf8(header.GetEasText());

  // A stock option class follows its class's end-of-session price.
  const MarketClassCache::ClassItem* tch = CCommData::GetInstance()->GetMarketClassItem(CString(u"TCH"));
  ASSERT_NE(nullptr, tch);
  document->SelectClass(tch, u"");
  ASSERT_GE(view->GetDateTexts().size(), 1u);
  PickDate(*view, 1);
  // The date list has changed class by now, but the test must also see a new model; the HSIO model
  // kept above is what it is compared with.
  ASSERT_TRUE(
      testsupport::PumpUntil([&] { return document->GetClassText() == "TCH" && document->GetModel() != model; }));
  testbroker::AnswerElement eos("ANSWER", "SYMBOL_PRICEINFO_EOSUNDERLYING");
  eos.Set("BroadcastSymbol", "TCH").Set("Action", 1).Set("LastPrice", 295.4).Set("Display_Client", 1);
  PushToFeed(broker_, eos);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    // The strip has no underlying until one is handed to it, so the pointer is tested before its
    // price is read.
    return header.m_pUnderlying && header.m_pUnderlying->GetLastPrice() == 295.4;
  })) << "the strip takes the class's last price";
  EXPECT_DOUBLE_EQ(295.4, document->GetModel()->GetUnderlyingPrice()) << "the price at the money";
}

TEST_F(OptionPricePaneTest, TheExportedFactoriesMakeViewsOfNewOptionDocuments) {
  EXPECT_NE(nullptr, InitOptionPriceDocTemp());
  EXPECT_EQ(InitOptionPriceDocTemp(), GetOptionPriceDocTemp()) << "made once";
  COptionPriceDocument* document = GetOptionDocument();
  ASSERT_NE(nullptr, document);
  // The document has no views that would make MFC delete it, so the caller of the factory has to.
  delete document;
  ASSERT_TRUE(host_.CreateHost(CSize(1100, 400)));
  // This factory gives a view with tabs, which opens its first tab itself; CreateOptionViewEX
  // further down gives a single price view with its frame and no tabs.
  CView* tabs = CreateOptionView(&host_);
  ASSERT_NE(nullptr, tabs);
  auto* tab_view = dynamic_cast<COptionPriceTabView*>(tabs);
  ASSERT_NE(nullptr, tab_view);
  EXPECT_EQ(1, tab_view->GetTabControl().GetTabsNum());
  CString label;
  tab_view->GetTabControl().GetTabLabel(0, label);
  EXPECT_EQ("NEW 1", Utf8(label));
  EXPECT_NE(nullptr, dynamic_cast<COptionPriceView*>(tab_view->GetActiveView()));
  // The view is ended by destroying its window, the way MFC views are, and not with delete.
  tabs->DestroyWindow();
  CView* single = CreateOptionViewEX(&host_);
  ASSERT_NE(nullptr, single);
  auto* price = dynamic_cast<COptionPriceView*>(single);
  ASSERT_NE(nullptr, price);
  EXPECT_NE(nullptr, price->GetFrame());
  // The view made alone must run its poll thread too. Destroying the window below has to end that
  // thread as well.
  EXPECT_TRUE(price->GetPoll()->IsStarted());
  single->DestroyWindow();
  win32::PumpUntilIdleForTesting();
}

// Every place of the quote board that names a class or a symbol, in each language, with
// what the broker listed after the sign-on: a class and a market by their record's
// descriptions (the traditional one in GBDesc, the simplified one in CDesc), a symbol by its
// symbol record's names.
TEST_F(OptionPricePaneTest, EachPlaceNamesClassesMarketsAndSymbolsInTheLanguageShown) {
  const Chain chain = OpenHsioChain();
  ASSERT_NE(nullptr, chain.document);
  COptionPriceDockPane* pane = chain.pane;
  COptionPriceView* view = chain.view;
  CComboBox* dates = static_cast<CComboBox*>(view->GetDlgItem(option_ids::kDateList));
  CString picked;
  // The date is read as the list shows it, since the tab's label is the class name followed by
  // that same text.
  dates->GetLBText(dates->GetCurSel(), picked);
  const std::string date = Utf8(picked);
  Click(*view, option_ids::kTreeButton);
  CTreeCtrl& tree = view->GetFrame()->GetTreeView()->GetTreeCtrl();
  const auto class_item = [&tree](HTREEITEM group, const char* code) -> HTREEITEM {
    for (HTREEITEM item = tree.GetChildItem(group); item != nullptr; item = tree.GetNextSiblingItem(item)) {
      const DWORD_PTR data = tree.GetItemData(item);
      // The data of a tree item is a class record's address, 0 or the marker kDateItem. The last
      // two must be ruled out before the cast, because they are no addresses.
      if (data != 0 && data != COptionTreeView::kDateItem &&
          std::string(reinterpret_cast<const MarketClassCache::ClassItem*>(data)->Class) == code) {
        return item;
      }
    }
    return nullptr;
  };
  COptionTreeView* tree_view = view->GetFrame()->GetTreeView();
  const HTREEITEM hsio = class_item(tree_view->GetIndexItem(), "HSIO");
  ASSERT_NE(nullptr, hsio) << "HSIO under INDEX";
  ASSERT_NE(nullptr, tree_view->GetOtherMarketsItem()) << "A1 trades the other markets";
  HTREEITEM stock_exchange = nullptr;
  for (HTREEITEM item = tree.GetChildItem(tree_view->GetOtherMarketsItem()); item != nullptr;
       item = tree.GetNextSiblingItem(item)) {
    // Under the other markets the items directly below carry market records, so this cast differs
    // from the one in class_item.
    const auto* market = reinterpret_cast<const MarketClassCache::MarketItem*>(tree.GetItemData(item));
    if (market != nullptr && std::string(market->Market) == "NHK") stock_exchange = item;
  }
  ASSERT_NE(nullptr, stock_exchange) << "the NHK market under the other markets";

  CQuoteBoardDockPane* quotes = OpenPane();
  ASSERT_NE(nullptr, quotes);
  // The order fixes the rows checked below: HSI is row 0 and named as a class, HSIF4 is row 1 and
  // named as a symbol.
  AddToTab(*quotes, 0, {"HSI", "HSIF4"});
  CMarketListPaneView* list = ListPane(*quotes, 0);
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2, list->GetGrid().GetItemCount());

  const testbroker::SeedData& seed = broker_.seed();
  const testbroker::SeedNames& options = seed.FindClass("HSIO")->names;
  const testbroker::SeedNames& futures = seed.FindClass("HSI")->names;
  const testbroker::SeedNames* market = nullptr;
  for (const auto& exchange : seed.exchanges) {
    if (exchange.code == "NHK") market = &exchange.names;
  }
  ASSERT_NE(nullptr, market);
  const testbroker::SeedNames& symbol = seed.FindSymbol("HSIF4")->names;
  // The languages are numbered 0 for English, 1 for traditional and 2 for simplified Chinese; any
  // other number would fall back to English.
  const auto in = [](const testbroker::SeedNames& names, int language) {
    return language == 1 ? names.traditional : language == 2 ? names.simplified : names.english;
  };
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    UiLanguage shown(language);
    // The windows stay open from one language to the next, so SetLang must rename what they
    // already show. Both panes are told, because each updates its own windows.
    pane->SetLang(language);
    quotes->SetLang(language);
    win32::PumpUntilIdleForTesting();
    // The texts are read again in each round, after the change of language. The tree shows a class
    // as its code with the name in brackets; in English the code stands in both places, "HSIO
    // (HSIO)".
    const struct {
      const char* place;
      std::string shown;
      std::string expected;
    } places[] = {
        {"the option chain's tab", OptionTabLabels(*pane).at(0), in(options, language) + " " + date},
        {"the option tree's class", Utf8(tree.GetItemText(hsio)),
         "HSIO (" + (language == 0 ? std::string("HSIO") : in(options, language)) + ")"},
        {"the option tree's market", Utf8(tree.GetItemText(stock_exchange)), in(*market, language)},
        {"the quote board's class row", GridCell(list->GetGrid(), 0, quote_list_columns::kName), in(futures, language)},
        {"the quote board's symbol row", GridCell(list->GetGrid(), 1, quote_list_columns::kName), in(symbol, language)},
    };
    for (const auto& place : places) EXPECT_EQ(place.expected, place.shown) << place.place;
  }
}

TEST_F(OptionPricePaneTest, PicturesOfThePaneWithItsTreeGreeksAndUnderlying) {
  const Chain chain = OpenHsioChain();
  ASSERT_NE(nullptr, chain.document);
  COptionPriceDockPane* pane = chain.pane;
  COptionPriceView* view = chain.view;
  COptionPriceDocument* document = chain.document;
  ASSERT_TRUE(WaitForRows(*view, *document));
  Click(*view, option_ids::kTreeButton);
  COptionListView* list = view->GetFrame()->GetListView();
  list->SendMessage(WM_COMMAND, 50024, 0);
  ASSERT_TRUE(list->IsGreeksShown());
  // The strip shows the chain's own underlying, the month's HSI future, with its prices.
  CMultiHeadCtrl& header = list->GetList().GetHeader();
  // A price of 0 or DBL_MAX means that none has arrived. The picture waits for a real one, so that
  // the strip has something to draw.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return header.m_pUnderlying && header.m_pUnderlying->GetSymbol() == "HSIF4" &&
           header.m_pUnderlying->GetLastPrice() > 0 && header.m_pUnderlying->GetLastPrice() < DBL_MAX;
  }));
  // Set by hand, so that the label has text to draw whatever the broker sends for the class.
  view->ShowContractSize(u"50");
  for (const int language : {0, 2}) {
    UiLanguage shown(language);
    pane->SetLang(language);
    win32::PumpUntilIdleForTesting();
    // RDW_UPDATENOW paints the pane and its children before the call returns, so the image taken
    // next shows the texts of this language.
    pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto image = win32::RenderWindowToImageForTesting(pane->GetSafeHwnd());
    // The image starts at the pane's corner, so the screen rectangle of each window is turned into
    // pane coordinates before its ink is counted.
    const auto region = [&](CWnd& window) {
      CRect rect;
      window.GetWindowRect(&rect);
      pane->ScreenToClient(&rect);
      return rect;
    };
    // More than 0 says that something was drawn in the rectangle, not that it reads correctly; the
    // pictures written below are there to be looked at.
    EXPECT_GT(testsupport::InkInForTesting(image, region(*view->GetDlgItem(option_ids::kQuoteRequestButton))), 0)
        << "the form's texts, language " << language;
    EXPECT_GT(testsupport::InkInForTesting(image, region(*view->GetDlgItem(option_ids::kContractSizeLabel))), 0)
        << "the contract size, language " << language;
    EXPECT_GT(testsupport::InkInForTesting(image, region(list->GetList().GetHeader())), 0)
        << "the header and strip, language " << language;
    EXPECT_GT(testsupport::InkInForTesting(image, region(*view->GetFrame()->GetTreeView())), 0)
        << "the class tree, language " << language;
    WritePng(pane->GetSafeHwnd(), language == 0 ? "option_pane_en" : "option_pane_zh_CN");
  }
}

}  // namespace
}  // namespace quote_test
