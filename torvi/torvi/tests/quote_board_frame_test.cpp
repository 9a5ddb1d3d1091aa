// The quote board in the signed-on main frame against the test broker: the ribbon's market
// price command opens a quote board dock pane, symbols double-clicked in its tree show the
// feed's prices, the quote menu's "Advanced Order" fills the advanced order pane, and a saved
// layout brings the tabs, groups and symbols back after a restart; the tick chart message
// opens a tick chart pane that takes the broker's trades of its symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_ticket.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_data_wnd.h"
#include "quoteboard/tick_dock_pane.h"
#include "quoteboard/tick_view.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/quote_board_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kMarketPriceCommand = 32893;
// The frame's own message (the symbol as wide text in wParam) that opens a time-and-sales pane.
constexpr UINT kOpenTickDataMessage = 3257;

// Runs the real main frame with the program's own quote board, tick and order hooks, against the
// test broker. The helpers find panes by id and read their tabs.
class QuoteBoardFrameTest : public TorviAppTest {
 protected:
  QuoteBoardFrameTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.bind_master_to_modules = program.bind_master_to_modules;
    hooks_.set_master_market = program.set_master_market;
    hooks_.show_quote_board_context_menu = program.show_quote_board_context_menu;
    hooks_.make_order_reflector = program.make_order_reflector;
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.panes.market_price = program.panes.market_price;
    hooks_.panes.tick_data = program.panes.tick_data;
    hooks_.panes.tick_chart = program.panes.tick_chart;
    // The base fixture's hook scope ends first, and the extended set is then installed before a
    // test starts the application.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The configuration is a shared instance, so the style is set for each test rather than left
    // as an earlier one had it.
    CConfigData::GetInstance()->SetUIStyle(0);
  }

  // Pumps until idle after starting, so that windows created through posted messages exist before
  // a test looks for them. It is false if the start failed or left no main frame.
  bool StartAndSettle() {
    if (!Start()) return false;
    win32::PumpUntilIdleForTesting();
    return Frame() != nullptr;
  }
  // Null when no pane has the id, and also when the pane that has it is of another type.
  CQuoteBoardDockPane* Pane(UINT id) { return dynamic_cast<CQuoteBoardDockPane*>(Frame()->FindPaneByID(id)); }
  CQuoteBoardView* View(CQuoteBoardDockPane& pane, int tab) { return QuoteTabView(pane, tab); }
  CQuoteBoardFrame* Split(CQuoteBoardDockPane& pane, int tab) { return QuoteTabFrame(pane, tab); }
  std::vector<std::string> Symbols(CQuoteBoardDockPane& pane, int tab) { return QuoteTabSymbols(pane, tab); }
  void DoubleClickInTree(CSymbolTreeCtrl& tree, const std::string& code) { DoubleClickSymbolInTree(tree, code); }
};

TEST_F(QuoteBoardFrameTest, TheRibbonCommandOpensAQuotePaneWhoseTreeSymbolsShowLivePricesAndOrderFromTheMenu) {
  ASSERT_TRUE(StartAndSettle());
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kMarketPriceCommand, 0);
  win32::PumpUntilIdleForTesting();
  CQuoteBoardDockPane* pane = Pane(41601);
  ASSERT_NE(pane, nullptr) << "the second market price pane, after the default one";
  EXPECT_EQ(41601, pane->GetWindowId()) << "the factory told the pane its window";
  CQuoteBoardFrame* split = Split(*pane, 0);
  ASSERT_NE(split, nullptr);
  split->GetListPane()->SendMessage(WM_COMMAND, 50002, 0);
  win32::PumpUntilIdleForTesting();
  DoubleClickInTree(*split->GetTreeCtrl(), "HSIF4");
  DoubleClickInTree(*split->GetTreeCtrl(), "HHIF4");
  // The rows stand in the order of the double-clicks, and the row numbers used below depend on
  // that.
  ASSERT_EQ((std::vector<std::string>{"HSIF4", "HHIF4"}), Symbols(*pane, 0));
  CQuoteBoardList& grid = split->GetListPane()->GetGrid();
  // Prices arrive through the message loop some time after the symbols are added, so the test
  // pumps until they show. It looks at the bid in one row and the last price in the other.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return !grid.GetItemText(0, quote_columns::kBid).IsEmpty() && !grid.GetItemText(1, quote_columns::kLast).IsEmpty();
  })) << "the feed's prices reach the rows";

  // The menu's first item, chosen as a person would.
  grid.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Declared outside the block below so that the ids outlive the responder.
  std::vector<UINT> offered;
  {
    // Answers modal requests in place of a person. A menu has its item ids noted and is ended with
    // 50000 as the choice; anything else is answered with IDOK, so that no dialog holds up the
    // test.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.menu != nullptr) {
        for (int i = 0; i < GetMenuItemCount(request.menu); ++i) offered.push_back(GetMenuItemID(request.menu, i));
        return win32::ModalReply::End(50000);
      }
      return win32::ModalReply::End(IDOK);
    });
    CRect cell;
    // The right click lands in row 0, the row selected above, so the order pane must come up with
    // HSIF4 and not HHIF4.
    ASSERT_TRUE(grid.GetCellRect(0, quote_columns::kLast, LVIR_BOUNDS, cell));
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  ASSERT_FALSE(offered.empty()) << "the host showed the quote menu";
  EXPECT_EQ(50000u, offered.front()) << "the test user holds the order right";
  AdvanceOrderModule::IOrderTicket& orders = *AdvanceOrderModule::IOrderTicket::GetInstance();
  // The pane opens through the message loop. GetLastDlg may return null or another kind of dialog
  // until then, and the cast turns both into "not yet".
  ASSERT_TRUE(testsupport::PumpUntil([&] { return dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg()) != nullptr; }))
      << "the advanced order pane opened";
  auto* advanced = dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg());
  EXPECT_EQ(CString(u"HSIF4"), advanced->GetSymbolText()) << "filled with the row's symbol";
  // The main loop has to end with exit code 0 before the application is taken down.
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(QuoteBoardFrameTest, TabsGroupsAndSymbolsComeBackAfterARestart) {
  ASSERT_TRUE(StartAndSettle());
  CQuoteBoardDockPane* pane = Pane(41600);
  ASSERT_NE(pane, nullptr) << "the default arrangement's market price pane";
  CString second(u"Second");
  // The title travels as a pointer to a local CString. That works because SendMessage returns only
  // after the frame has handled it.
  pane->GetMainFrame()->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&second), 0);
  // This reference and the pane pointer belong to the first run and must not be used once the
  // application has ended.
  CQuoteBoardModel& first = View(*pane, 0)->GetQuoteDocument()->GetModel();
  ASSERT_TRUE(first.AddSymbolByCode("HSIF4", -2));
  ASSERT_TRUE(first.AddSymbolByCode("HHIF4", -2));
  // Symbols added before this command come back in group 0 and the one added after it in group 1,
  // so its place between the calls matters.
  Split(*pane, 0)->GetListPane()->SendMessage(WM_COMMAND, 50007, 0);
  ASSERT_TRUE(first.AddSymbolByCode("MHIF4", -2));
  ASSERT_TRUE(View(*pane, 1)->GetQuoteDocument()->GetModel().AddSymbolByCode("HSI", -2));
  win32::PumpUntilIdleForTesting();
  // The first run has to close fully, as the second start reads the arrangement it leaves behind.
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();

  ASSERT_TRUE(StartAndSettle());
  // The pane is looked up again under the same id, since the restart built new windows.
  CQuoteBoardDockPane* again = Pane(41600);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(View(*again, 1), nullptr) << "both tabs";
  EXPECT_EQ(CString(u"Second"), View(*again, 1)->GetQuoteDocument()->GetTitle());
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HHIF4", "MHIF4"}), Symbols(*again, 0));
  EXPECT_EQ((std::vector<std::string>{"HSI"}), Symbols(*again, 1));
  CQuoteBoardList& grid = Split(*again, 0)->GetListPane()->GetGrid();
  ASSERT_TRUE(grid.IsGroupViewEnabled());
  // Row 0 is HSIF4 and row 2 is MHIF4, the symbol added after the group command. Group ids count
  // from 0 and the headers from 1, so group 1 is titled "Group 2".
  EXPECT_EQ(0, grid.GetRowGroupId(0));
  EXPECT_EQ(1, grid.GetRowGroupId(2));
  EXPECT_EQ(CString(u"Group 2"), grid.GetGroupHeader(1));
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(QuoteBoardFrameTest, TheTickDataMessageOpensATimeAndSalesPaneShowingItsSymbol) {
  ASSERT_TRUE(StartAndSettle());
  // The frame chooses the new pane's id, so the whole id range, last id included, is searched for
  // panes of this type.
  const auto tick_panes = [this] {
    std::vector<CTickDataDockPane*> panes;
    for (UINT id = torvi::kTickDataPanes.first_id; id <= torvi::kTickDataPanes.last_id; ++id) {
      if (auto* pane = dynamic_cast<CTickDataDockPane*>(Frame()->FindPaneByID(id))) panes.push_back(pane);
    }
    return panes;
  };
  // Panes may already be open after the start, so the new one is found by comparing the lists from
  // before and after the message.
  const std::vector<CTickDataDockPane*> before = tick_panes();
  // A named string keeps the text alive while the message, which carries only a pointer to it, is
  // being handled.
  const std::u16string symbol = u"HSIF4";
  ::SendMessageW(Frame()->GetSafeHwnd(), kOpenTickDataMessage, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  win32::PumpUntilIdleForTesting();
  const std::vector<CTickDataDockPane*> after = tick_panes();
  ASSERT_EQ(before.size() + 1, after.size()) << "one new time-and-sales pane";
  CTickDataDockPane* pane = nullptr;
  for (CTickDataDockPane* candidate : after) {
    // With exactly one pane more than before, the one missing from the earlier list is the pane
    // that was opened.
    if (std::find(before.begin(), before.end(), candidate) == before.end()) pane = candidate;
  }
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->IsVisible());
  CTickDataWnd* window = pane->GetTickDataWnd();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CString(u"HSIF4"), window->GetSymbol()) << "the frame handed the symbol on by 4427";
  CString shown;
  // The symbol is checked twice, once as the window's own value and once as the text in its edit,
  // because either could be set without the other.
  window->GetDlgItemText(CTickDataWnd::kSymbolEditId, shown);
  EXPECT_EQ(CString(u"HSIF4"), shown) << "the symbol edit shows it";
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(QuoteBoardFrameTest, TheTickChartMessageOpensATickPaneThatTakesTheBrokersTradesAndOrdersFromTheChart) {
  ASSERT_TRUE(StartAndSettle());
  // The count is static and shared by all tick chart panes, so the test compares with its starting
  // value and does not assume zero.
  const int alive = CTickDockPane::m_nTotalPane;
  const std::u16string symbol = u"HSIF4";
  ::SendMessageW(Frame()->GetSafeHwnd(), QuoteBoardModule::WM_OPEN_TICK_CHART, reinterpret_cast<WPARAM>(symbol.c_str()),
                 0);
  win32::PumpUntilIdleForTesting();
  CTickDockPane* pane = nullptr;
  // Stops at the first tick chart pane in the range. The count and focus checks below confirm that
  // it is the one just opened.
  for (UINT id = torvi::kTickChartPanes.first_id; id <= torvi::kTickChartPanes.last_id && pane == nullptr; ++id) {
    pane = dynamic_cast<CTickDockPane*>(Frame()->FindPaneByID(id));
  }
  ASSERT_NE(pane, nullptr) << "a tick chart pane opened";
  EXPECT_EQ(CTickDockPane::m_nTotalPane, alive + 1);
  EXPECT_EQ(CTickDockPane::m_pFocusPane, pane);
  CTickView* view = pane->GetView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetModule(), nullptr) << "the view hosts the tick chart module";
  EXPECT_EQ("HSIF4", view->GetSymbol()) << "the frame handed the symbol on";

  // The broker's trades of the symbol reach the chart as ticks.
  win32::MessageSpyForTesting spy(view->GetSafeHwnd());
  // Other messages to the view are ignored, so a non-empty list of ids means that a tick has
  // arrived.
  spy.KeepOnly({CTickView::kTickMessage});
  // Each unsuccessful poll makes the broker step its prices once more, so the wait does not depend
  // on a single trade that might come before the chart is ready for it.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    if (!spy.ids().empty()) return true;
    broker_.server().StepPrices();
    return false;
  })) << "a ticker push became a tick";

  // The chart's order command opens the advanced order pane on the chart's symbol.
  view->SendMessage(WM_COMMAND, CTickView::kAdvancedOrderCommand, 0);
  AdvanceOrderModule::IOrderTicket& orders = *AdvanceOrderModule::IOrderTicket::GetInstance();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg()) != nullptr; }))
      << "the advanced order pane opened";
  EXPECT_EQ(CString(u"HSIF4"), dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg())->GetSymbolText());
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
  // Checked only after the application has ended, when the pane has been destroyed and the
  // pointers above are no longer valid.
  EXPECT_EQ(CTickDockPane::m_nTotalPane, alive) << "the pane ended with the program";
}

}  // namespace
}  // namespace torvi_test
