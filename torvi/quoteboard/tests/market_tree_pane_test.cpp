// The market tree pane in a signed-on tab, driven as a person would: a symbol double-clicked
// or entered joins the grid at its end outside any group, Enter on a class opens or closes
// it, and a full tab tells the user and keeps its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common_api/safe_close.h"
#include "quote_view_test_support.h"
#include "quoteboard/market_tree_pane_view.h"
#include "quoteboard/quote_board_item.h"
#include "win32/code_page.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace quote_test;

std::string ItemUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

class MarketTreePaneTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    SignOn();
    // A fatal assertion inside SignOn returns from SignOn alone, so SetUp asks for the failure
    // itself; without this it would go on to open a tab with no session behind it.
    if (HasFatalFailure()) return;
    OpenTab(CSize(1100, 420));
    if (HasFatalFailure()) return;
    // The tab's tree column, in a window of its own beside the tab.
    ASSERT_TRUE(tree_host_.CreateHost(CSize(260, 360)));
    // No frame creates this pane, so the create context is filled by hand with the tab's document.
    // Picks in the tree are then checked against that same tab's grid.
    CCreateContext context;
    context.m_pCurrentDoc = document_;
    pane_ = new CMarketTreePaneView;
    ASSERT_TRUE(pane_->Create(nullptr, u"Tree", WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 360), &tree_host_,
                              AFX_IDW_PANE_FIRST, &context));
    // A frame would normally send its views the initial update and their first size. Here both are
    // sent by hand, the size matching the 260 by 360 given to Create.
    pane_->SendMessage(WM_INITIALUPDATE);
    pane_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(260, 360));
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // As the tab closes: the tree's subscription goes before its window.
    if (pane_ != nullptr && pane_->GetSafeHwnd()) {
      SafeCloseForTesting({&pane_->GetTree()}, [this] { pane_->DestroyWindow(); });
    }
    // The pane is a child of this host, and destroying a parent destroys its children, so the host
    // goes after the pane has had its own orderly close. The tab goes last.
    if (tree_host_.GetSafeHwnd()) tree_host_.DestroyWindow();
    CloseTab();
  }

  CSymbolTreeCtrl& tree() { return pane_->GetTree(); }
  // The child of `parent` whose text is `step` or names it as a code ("HSIF4 (...)", "... HSI (...)").
  HTREEITEM Child(HTREEITEM parent, const std::string& step) {
    // TVI_ROOT is a marker and not a real item, so the top level starts from GetRootItem. Siblings
    // are tried in order and the first match wins.
    for (HTREEITEM child = parent == TVI_ROOT ? tree().GetRootItem() : tree().GetChildItem(parent); child != nullptr;
         child = tree().GetNextSiblingItem(child)) {
      const std::string text = ItemUtf8(tree().GetItemText(child));
      // The " (" after the step stops a code from matching a longer one: "HSI" passes over "HSIF4
      // (...)" but takes "... HSI (...)", where the leading space also keeps it from matching the
      // tail of another word.
      if (text == step || text.rfind(step + " (", 0) == 0 || text.find(" " + step + " (") != std::string::npos) {
        return child;
      }
    }
    return nullptr;
  }
  // Walks one level per step and gives nullptr at the first step not found. It expands nothing, so
  // it finds just the items the tree already holds.
  HTREEITEM Path(const std::vector<std::string>& path) {
    HTREEITEM item = TVI_ROOT;
    for (const std::string& step : path) {
      item = Child(item, step);
      if (item == nullptr) return nullptr;
    }
    return item;
  }
  bool Expanded(HTREEITEM item) { return (tree().GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }
  CPoint OnLabel(HTREEITEM item) {
    tree().EnsureVisible(item);
    CRect rect;
    tree().GetItemRect(item, &rect, TRUE);
    // Stays near the label's left end, so a name running past the right edge can still be hit: a
    // label 200 wide is clicked 12 in, one 10 wide is clicked 5 in.
    return CPoint(rect.left + std::min(rect.Width() / 2, 12), rect.CenterPoint().y);
  }
  void DoubleClick(HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    win32::DoubleClickForTesting(tree().m_hWnd, OnLabel(item));
    win32::PumpUntilIdleForTesting();
  }
  void Enter(HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    // The key press names no window, so the click comes first to put the focus on the tree and
    // select the item.
    win32::ClickForTesting(tree().m_hWnd, OnLabel(item));
    win32::KeyPressForTesting(VK_RETURN);
    PumpWithPreTranslate();
  }
  // The futures of HSI, opened.
  HTREEITEM HsiFutures() {
    HTREEITEM futures = Path({"HKF Market", "INDEX", "HSI", "FUTURES"});
    if (futures == nullptr) return nullptr;
    tree().Expand(tree().GetParentItem(futures), TVE_EXPAND);
    // Picking a class toggles it, as the Enter test shows, so the state after this call depends on
    // the state before. TVE_EXPAND on the next line does not toggle, and leaves the futures open
    // either way.
    tree().DbClickOrEnter(futures);
    tree().Expand(futures, TVE_EXPAND);
    win32::PumpUntilIdleForTesting();
    return futures;
  }
  int GroupOfRow(int row) {
    auto* item = reinterpret_cast<CQuoteBoardItem*>(grid().GetItemData(row));
    // A row without item data reads as -99, which can't be mistaken for the -2 that the tests
    // expect of a row outside any group.
    return item ? item->GetGroupId() : -99;
  }

  kit_testing::TestHost tree_host_;
  CMarketTreePaneView* pane_ = nullptr;
};

TEST_F(MarketTreePaneTest, ASymbolDoubleClickedOrEnteredJoinsTheEndOfTheGridOutsideAnyGroup) {
  // A row already in the grid lets the test tell joining at the end from joining at the front.
  AddSymbols({"HSIJ4"}, 1);
  HTREEITEM futures = HsiFutures();
  ASSERT_NE(futures, nullptr) << "no HSI futures in the tree";

  DoubleClick(Child(futures, "HSIF4"));
  ASSERT_EQ(GridSymbols(), (std::vector<std::string>{"HSIJ4", "HSIF4"}));
  EXPECT_EQ(GroupOfRow(1), -2) << "no group";

  Enter(Child(futures, "HSIG4"));
  EXPECT_EQ(GridSymbols(), (std::vector<std::string>{"HSIJ4", "HSIF4", "HSIG4"})) << "Enter picks as a double click";
  EXPECT_EQ(GroupOfRow(2), -2);

  DoubleClick(Child(futures, "HSIF4"));
  EXPECT_EQ(grid().GetItemCount(), 3) << "a symbol held already adds nothing";

  // An underlying joins by its class.
  Enter(Path({"HKF Market", "INDEX", "HSI", "UNDERLYING", "HSI"}));
  EXPECT_EQ(GridSymbols(), (std::vector<std::string>{"HSIJ4", "HSIF4", "HSIG4", "HSI"}));
}

TEST_F(MarketTreePaneTest, EnterOnAClassOpensAndClosesItAndAddsNothing) {
  HTREEITEM hsi = Path({"HKF Market", "INDEX", "HSI"});
  ASSERT_NE(hsi, nullptr);
  tree().Expand(tree().GetParentItem(hsi), TVE_EXPAND);
  // Enter toggles, so the two presses below mean open and then close only if the class starts
  // closed.
  ASSERT_FALSE(Expanded(hsi));
  Enter(hsi);
  EXPECT_TRUE(Expanded(hsi));
  Enter(hsi);
  EXPECT_FALSE(Expanded(hsi));
  EXPECT_EQ(grid().GetItemCount(), 0);
}

TEST_F(MarketTreePaneTest, ATwentyFirstSymbolShowsTheLimitAndTheGridKeepsTwentyRows) {
  std::vector<std::string> codes;
  for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
    // HSIG4 is held back to be the twenty-first symbol; were it among the twenty, picking it would
    // be a duplicate and would not test the limit.
    if (symbol.exchange == "HKF" && !symbol.inactive && symbol.code != "HSIG4" && codes.size() < 20) {
      codes.push_back(symbol.code);
    }
  }
  ASSERT_EQ(codes.size(), 20u);
  AddSymbols(codes);
  ASSERT_EQ(grid().GetItemCount(), 20);
  HTREEITEM futures = HsiFutures();
  ASSERT_NE(futures, nullptr);
  {
    // The script must exist before the double click: the message box is modal and would otherwise
    // wait for an answer inside the pump.
    ModalScript script;
    script.End(IDOK);
    DoubleClick(Child(futures, "HSIG4"));
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_NE(script.seen()[0].find(u"Symbol add over limit. (20 per tab)"), std::u16string::npos);
  }
  EXPECT_EQ(grid().GetItemCount(), 20);
  EXPECT_EQ(document_->GetModel().FindRow("HSIG4"), nullptr);
}

// A symbol's long name in a narrow column brings the tree's horizontal bar; its right arrow,
// clicked as a person would, brings the end of the name into view.
TEST_F(MarketTreePaneTest, ALongNameInANarrowColumnScrollsIntoViewWithTheHorizontalBar) {
  pane_->MoveWindow(0, 0, 150, 360);
  win32::PumpUntilIdleForTesting();
  HTREEITEM futures = HsiFutures();
  ASSERT_NE(futures, nullptr);
  const HWND window = tree().m_hWnd;
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UiLanguage ui(language);
    pane_->SetLang(language);
    HTREEITEM hsif4 = Child(futures, "HSIF4");
    ASSERT_NE(hsif4, nullptr);
    tree().EnsureVisible(hsif4);
    // The pass before leaves the tree scrolled right. Going back to the left edge makes the check
    // that the name overruns the column hold again.
    tree().SendMessage(WM_HSCROLL, SB_LEFT);
    win32::PumpUntilIdleForTesting();
    CRect client;
    tree().GetClientRect(&client);
    CRect label;
    tree().GetItemRect(hsif4, &label, TRUE);
    ASSERT_GT(label.right, client.right) << "the name is wider than the column";
    ASSERT_TRUE(tree().GetStyle() & WS_HSCROLL);
    WritePng(tree_host_.m_hWnd, language == 0 ? "market_tree_narrow_en" : "market_tree_narrow_zh_CN");

    // The bar lies below the client area, so half an arrow is taken off the right edge and half a
    // bar's height added to the bottom. With both metrics 17 and a client of 133 by 340, the point
    // is (125, 348).
    CPoint right_arrow(client.right - ::GetSystemMetrics(SM_CXHSCROLL) / 2,
                       client.bottom + ::GetSystemMetrics(SM_CYHSCROLL) / 2);
    tree().ClientToScreen(&right_arrow);
    // The label is measured again after each click, and the limit of 60 turns a bar that doesn't
    // move into a failed expectation below instead of an endless loop.
    for (int click = 0; click < 60 && label.right > client.right; ++click) {
      win32::ClickAtScreenForTesting(right_arrow);
      win32::PumpUntilIdleForTesting();
      tree().GetItemRect(hsif4, &label, TRUE);
    }
    EXPECT_LE(label.right, client.right) << "the end of the name shows";
    EXPECT_GT(::GetScrollPos(window, SB_HORZ), 0);
    WritePng(tree_host_.m_hWnd, language == 0 ? "market_tree_scrolled_en" : "market_tree_scrolled_zh_CN");
  }
  pane_->SetLang(0);
}

TEST_F(MarketTreePaneTest, APickWithoutAnItemAddsNothing) {
  // Both messages have a zero wParam and differ in lParam alone, 0 and then 1; neither may add a
  // row.
  pane_->SendMessage(WM_SYMBOL_TREE_PICK, 0, 0);
  pane_->SendMessage(WM_SYMBOL_TREE_PICK, 0, 1);
  EXPECT_EQ(grid().GetItemCount(), 0);
}

}  // namespace
