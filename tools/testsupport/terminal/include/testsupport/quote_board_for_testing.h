// The quote board in the signed-on main frame as a person reaches it: a dock pane's tab, its
// split frame, the symbols of its list, and a symbol double-clicked in its market tree.

#ifndef TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_QUOTE_BOARD_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_QUOTE_BOARD_FOR_TESTING_H_

#include <string>
#include <vector>

#include "mfc/tree_ctrl.h"

class CQuoteBoardDockPane;
class CQuoteBoardFrame;
class CQuoteBoardView;
class CSymbolTreeCtrl;

namespace torvi_test {

// Tab `tab` of the pane's tab group: its view and its split frame; null when there is none.
CQuoteBoardView* QuoteTabView(CQuoteBoardDockPane& pane, int tab);
CQuoteBoardFrame* QuoteTabFrame(CQuoteBoardDockPane& pane, int tab);
// The symbols of the tab's list, top to bottom.
std::vector<std::string> QuoteTabSymbols(CQuoteBoardDockPane& pane, int tab);
// The tree item showing `code`, its branches opened on the way as a person opens them.
HTREEITEM FindSymbolInTree(CSymbolTreeCtrl& tree, HTREEITEM item, const std::string& code);
// Scrolls the item of `code` into view and double-clicks its label.
void DoubleClickSymbolInTree(CSymbolTreeCtrl& tree, const std::string& code);

}  // namespace torvi_test

#endif  // TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_QUOTE_BOARD_FOR_TESTING_H_
