/*
 * Finds the windows behind a quote board tab, reads its symbols and double-clicks a symbol in the
 * market tree. The tab lookups build on each other: the pane's first tab group leads to the view,
 * the view to its split frame, and the frame to the list.
 */
#include "testsupport/quote_board_for_testing.h"

#include <gtest/gtest.h>

#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_view.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {

// Each link is checked before the next is followed, so a missing group, tab, child frame or
// document gives null.
CQuoteBoardView* QuoteTabView(CQuoteBoardDockPane& pane, int tab) {
  CMFCTabCtrl* tabs = pane.GetMainFrame()->FirstTabGroup();
  auto* child = tabs && tab < tabs->GetTabsNum() ? dynamic_cast<CFrameWnd*>(tabs->GetTabWnd(tab)) : nullptr;
  auto* document = child ? dynamic_cast<CQuoteBoardDocument*>(child->GetActiveDocument()) : nullptr;
  return document ? document->GetQuoteBoardView() : nullptr;
}

CQuoteBoardFrame* QuoteTabFrame(CQuoteBoardDockPane& pane, int tab) {
  CQuoteBoardView* view = QuoteTabView(pane, tab);
  return view ? dynamic_cast<CQuoteBoardFrame*>(view->GetFrame()->GetFrameWnd()) : nullptr;
}

std::vector<std::string> QuoteTabSymbols(CQuoteBoardDockPane& pane, int tab) {
  std::vector<std::string> symbols;
  // The tab must exist, because the frame is used here without a null check.
  CQuoteBoardList& grid = QuoteTabFrame(pane, tab)->GetListPane()->GetGrid();
  for (int row = 0; row < grid.GetItemCount(); ++row) {
    symbols.push_back(win32::Utf16ToUtf8(grid.GetItemText(row, quote_columns::kSymbol).GetString()));
  }
  return symbols;
}

// Searches depth first through `item`, its later siblings and their branches. A label matches when
// it is the code alone or the code and a space: "HSIF4 Future" matches "HSIF4", but "HSIF40" does
// not.
HTREEITEM FindSymbolInTree(CSymbolTreeCtrl& tree, HTREEITEM item, const std::string& code) {
  for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
    const std::string text = win32::Utf16ToUtf8(tree.GetItemText(item).GetString());
    if (text == code || text.rfind(code + " ", 0) == 0) return item;
    // Opened before its children are read. Branches searched in vain stay open.
    tree.Expand(item, TVE_EXPAND);
    if (HTREEITEM found = FindSymbolInTree(tree, tree.GetChildItem(item), code)) return found;
  }
  return nullptr;
}

void DoubleClickSymbolInTree(CSymbolTreeCtrl& tree, const std::string& code) {
  HTREEITEM item = FindSymbolInTree(tree, tree.GetRootItem(), code);
  // A failed assertion only leaves this function, so the caller carries on unless it checks for
  // the failure.
  ASSERT_NE(item, nullptr) << code;
  tree.EnsureVisible(item);
  // Lets the scrolling settle before the label's position is read.
  win32::PumpUntilIdleForTesting();
  CRect rect;
  ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
  // The label's start: a deep item's middle may lie beyond the narrow column.
  win32::DoubleClickForTesting(tree.GetSafeHwnd(), CPoint(rect.left + 4, rect.CenterPoint().y));
  win32::PumpUntilIdleForTesting();
}

}  // namespace torvi_test
