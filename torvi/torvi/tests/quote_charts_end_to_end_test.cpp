// The quote board's charts in the signed-on main frame against the test broker: a quote tab's
// menu opens K-line panes, which host the K-line chart with the broker's history and its
// trades, and a tick chart pane of the same symbol; the tick chart's newest tick is the price
// of its advanced order; closing the panes withdraws the symbol's ticker subscription once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "candle_chart/candle_chart_module.h"
#include "config_store/config_data.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_ticket.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/tick_dock_pane.h"
#include "quoteboard/tick_view.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/quote_board_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "tick_chart/tick_chart_module.h"
#include "tick_chart/ticker_data.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kQuoteBoardPaneCommand = 32893;
constexpr UINT kShowTreeCommand = 50002;
constexpr UINT kTickChartCommand = 50016;
// The "K-Chart" pop-up's last period, sixty minutes (chart type 6).
constexpr UINT kHourKChartCommand = 50023;
// The second pop-up's day chart (chart type 7), which opens an advanced K-line pane.
constexpr UINT kAdvancedDayKChartCommand = 50033;

// Whether `menu` or one of its pop-ups offers `command`, enabled.
bool Offers(HMENU menu, UINT command) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (HMENU popup = GetSubMenu(menu, i); popup != nullptr && Offers(popup, command)) return true;
    if (GetMenuItemID(menu, i) == command) return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0;
  }
  return false;
}

class QuoteChartsTest : public TorviAppTest {
 protected:
  QuoteChartsTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.bind_master_to_modules = program.bind_master_to_modules;
    hooks_.set_master_market = program.set_master_market;
    hooks_.show_quote_board_context_menu = program.show_quote_board_context_menu;
    hooks_.make_order_reflector = program.make_order_reflector;
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.register_document_templates = program.register_document_templates;
    hooks_.delete_account_templates = program.delete_account_templates;
    hooks_.panes.market_price = program.panes.market_price;
    hooks_.panes.tick_chart = program.panes.tick_chart;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    CConfigData::GetInstance()->SetUIStyle(0);
  }
  ~QuoteChartsTest() override { SetKChartViewMaker({}); }

  // Chooses `command` from the quote menu of the list's first row, as a person does.
  void ChooseFromQuoteMenu(CQuoteBoardList& grid, UINT command) {
    grid.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    bool offered = false;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.menu == nullptr) return win32::ModalReply::End(IDOK);
      offered = Offers(request.menu, command);
      return win32::ModalReply::End(offered ? static_cast<INT_PTR>(command) : 0);
    });
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(0, quote_columns::kLast, LVIR_BOUNDS, cell));
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(offered) << "the menu offers " << command;
  }
  // The K-line pane of the range whose chart shows `symbol`.
  CKChartPaneBase* KChartPaneOf(const CString& symbol, const torvi::PaneRange& range = torvi::kKChartPanes) {
    for (UINT id = range.first_id; id <= range.last_id; ++id) {
      auto* pane = DYNAMIC_DOWNCAST(CKChartPaneBase, Frame()->FindPaneByID(id));
      auto* chart = pane != nullptr ? DYNAMIC_DOWNCAST(CKChartView, pane->GetChartView()) : nullptr;
      if (chart != nullptr && chart->GetSymbol() == symbol) return pane;
    }
    return nullptr;
  }
  CTickDockPane* TickPane() {
    for (UINT id = torvi::kTickChartPanes.first_id; id <= torvi::kTickChartPanes.last_id; ++id) {
      if (auto* pane = dynamic_cast<CTickDockPane*>(Frame()->FindPaneByID(id))) return pane;
    }
    return nullptr;
  }
  // Moves a floating pane's frame clear of the quote list.
  void MoveAside(CWnd& pane) {
    CWnd* container = pane.GetParent();
    CRect frame;
    Frame()->GetWindowRect(&frame);
    container->SetWindowPos(nullptr, frame.right + 10, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    win32::PumpUntilIdleForTesting();
  }
  // Whether the broker's price steps bring `window` its chart's trade message.
  bool BrokerTradeReaches(HWND window, UINT message) {
    win32::MessageSpyForTesting spy(window);
    spy.KeepOnly({message});
    return testsupport::PumpUntil([&] {
      if (!spy.ids().empty()) return true;
      broker_.server().StepPrices();
      return false;
    });
  }
  int Withdrawals() const { return log_.CountBrokerRequests("SYMBOL_TICKER", "Action=\"0\" Symbol=\"HSIF4\""); }

  testsupport::LogCaptureForTesting log_;
};

// The pixels inside `rect` light enough to be a label on the chart's dark ground.
int LightPixels(HWND window, const CRect& rect) {
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window);
  int light = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel != CLR_INVALID && GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) > 450) ++light;
    }
  }
  return light;
}

TEST_F(QuoteChartsTest, AQuoteTabsMenuOpensTheSymbolsKLineAndTickChartsThatFollowTheBrokersTrades) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kQuoteBoardPaneCommand, 0);
  win32::PumpUntilIdleForTesting();
  auto* quotes = dynamic_cast<CQuoteBoardDockPane*>(Frame()->FindPaneByID(41601));
  ASSERT_NE(quotes, nullptr);
  CQuoteBoardFrame* split = QuoteTabFrame(*quotes, 0);
  ASSERT_NE(split, nullptr);
  split->GetListPane()->SendMessage(WM_COMMAND, kShowTreeCommand, 0);
  win32::PumpUntilIdleForTesting();
  DoubleClickSymbolInTree(*split->GetTreeCtrl(), "HSIF4");
  ASSERT_EQ(std::vector<std::string>{"HSIF4"}, QuoteTabSymbols(*quotes, 0));
  CQuoteBoardList& grid = split->GetListPane()->GetGrid();

  // The menu's hour K-line: a main-frame K-line pane filled by the chart.
  ChooseFromQuoteMenu(grid, kHourKChartCommand);
  CKChartPaneBase* kline = KChartPaneOf(u"HSIF4");
  ASSERT_NE(kline, nullptr) << "a K-line pane shows HSIF4";
  auto* chart = DYNAMIC_DOWNCAST(CKChartView, kline->GetChartView());
  ASSERT_NE(chart->GetModule(), nullptr);
  EXPECT_EQ(chart->GetCycle(), 6);
  EXPECT_TRUE(log_.WaitForText("K-line HSIF4 type 6")) << "the chart asked the broker for its history";
  CRect outline;
  chart->GetWindowRect(&outline);
  CRect pane;
  kline->GetClientRect(&pane);
  EXPECT_EQ(outline.Size(), pane.Size()) << "the chart fills the pane";
  CRect client;
  chart->GetClientRect(&client);
  const CRect axis(client.right - 80, client.top, client.right, client.bottom / 2);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    chart->SendMessage(WM_TIMER, candle_chart::kRedrawTimer);
    chart->UpdateWindow();
    return LightPixels(chart->m_hWnd, axis) > 100;
  })) << "the broker's history is drawn";
  EXPECT_TRUE(BrokerTradeReaches(chart->m_hWnd, CKChartView::kTickMessage)) << "the broker's trades reach the last bar";

  // The floating chart is moved off the quote list, as a person drags it aside.
  MoveAside(*kline);

  // The second pop-up's day chart: an advanced K-line pane on the same symbol.
  ChooseFromQuoteMenu(grid, kAdvancedDayKChartCommand);
  CKChartPaneBase* advanced = KChartPaneOf(u"HSIF4", torvi::kAdvKChartPanes);
  ASSERT_NE(advanced, nullptr) << "an advanced K-line pane shows HSIF4";
  EXPECT_TRUE(advanced->IsKindOf(KChartX::GetChartXPaneRT()));
  EXPECT_EQ(DYNAMIC_DOWNCAST(CKChartView, advanced->GetChartView())->GetCycle(), 7);
  MoveAside(*advanced);

  // The tick chart of the menu, on the same symbol.
  const int tick_panes = CTickDockPane::m_nTotalPane;
  ChooseFromQuoteMenu(grid, kTickChartCommand);
  CTickDockPane* ticks = TickPane();
  ASSERT_NE(ticks, nullptr) << "a tick chart pane opened";
  EXPECT_EQ(CTickDockPane::m_nTotalPane, tick_panes + 1);
  CTickView* tick_view = ticks->GetView();
  ASSERT_NE(tick_view, nullptr);
  EXPECT_EQ("HSIF4", tick_view->GetSymbol());
  EXPECT_TRUE(BrokerTradeReaches(tick_view->m_hWnd, CTickView::kTickMessage)) << "the broker's trades reach the chart";
  win32::PumpUntilIdleForTesting();
  tick_view->SendMessage(WM_TIMER, tick_chart::kRefreshTimer);

  // The mouse moves in from the right, where the newest tick is, until the chart has a tick
  // under it; the chart's advanced order then opens at that tick's price.
  MoveAside(*ticks);
  CRect tick_client;
  tick_view->GetClientRect(&tick_client);
  CTickerData current;
  for (int x = tick_client.right - 1; x >= 0 && current.m_dPrice == 0; --x) {
    win32::MouseMoveForTesting(tick_view->m_hWnd, POINT{x, tick_client.Height() / 4});
    win32::PumpUntilIdleForTesting();
    tick_view->SendMessage(CTickView::kCurrentTickMessage, reinterpret_cast<WPARAM>(&current));
  }
  ASSERT_NE(current.m_dPrice, 0) << "the newest tick is under the mouse";
  tick_view->SendMessage(WM_COMMAND, CTickView::kAdvancedOrderCommand, 0);
  AdvanceOrderModule::IOrderTicket& orders = *AdvanceOrderModule::IOrderTicket::GetInstance();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg()) != nullptr; }))
      << "the advanced order pane opened";
  auto* order = dynamic_cast<IAdvOrderPane*>(orders.GetLastDlg());
  EXPECT_EQ(CString(u"HSIF4"), order->GetSymbolText());
  // A second's ticks merge into their volume-weighted price, which the pane snaps to a whole point.
  EXPECT_NEAR(order->GetPrice(), current.m_dPrice, 0.5) << "at the hovered tick's price";

  // Closing both panes withdraws the symbol's ticker subscription and ends both charts.
  const HWND chart_window = chart->m_hWnd;
  const HWND advanced_window = advanced->GetChartView()->m_hWnd;
  const HWND tick_window = tick_view->m_hWnd;
  const int withdrawn = Withdrawals();
  Frame()->ClosePane(kline->GetParent(), kline);
  Frame()->ClosePane(advanced->GetParent(), advanced);
  Frame()->ClosePane(ticks->GetParent(), ticks);
  EXPECT_TRUE(testsupport::PumpUntil(
      [&] { return !::IsWindow(chart_window) && !::IsWindow(advanced_window) && !::IsWindow(tick_window); }));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return Withdrawals() > withdrawn; })) << "the subscription is withdrawn";
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Withdrawals(), withdrawn + 1) << "once, for the three views that shared it";
  EXPECT_EQ(CTickDockPane::m_nTotalPane, tick_panes);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// The main frame's K-line panes are in the stored pane list: after a restart each is there
// again with the symbol and period its chart showed, the period changed in the chart itself,
// and its chart asks the broker for that history.
// The ribbon's chart buttons open their panes without a symbol, which the person then gives
// them in the chart: the advanced K-line pane at the range's first number and its own size,
// a K-line pane in the period of its drop-down's line.
TEST_F(QuoteChartsTest, TheRibbonsChartButtonsOpenPanesThatWaitForTheirSymbolInTheirPeriods) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  constexpr UINT kAdvancedKChartCommand = 32993;
  constexpr UINT kFiveMinutesCommand = 30548;
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kAdvancedKChartCommand, 0);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kFiveMinutesCommand, 0);
  win32::PumpUntilIdleForTesting();
  auto* advanced = DYNAMIC_DOWNCAST(CKChartPaneBase, Frame()->FindPaneByID(torvi::kAdvKChartPanes.first_id));
  ASSERT_NE(advanced, nullptr) << "Advanced KChart opens its pane";
  EXPECT_TRUE(advanced->IsKindOf(KChartX::GetChartXPaneRT()));
  ASSERT_NE(advanced->GetParentMiniFrame(), nullptr) << "it floats";
  CRect place;
  advanced->GetParentMiniFrame()->GetWindowRect(&place);
  EXPECT_EQ(place.Width(), 1050);
  EXPECT_EQ(place.Height(), 620);
  CKChartPaneBase* five = nullptr;
  for (UINT id = torvi::kKChartPanes.first_id; id <= torvi::kKChartPanes.last_id && five == nullptr; ++id) {
    auto* pane = DYNAMIC_DOWNCAST(CKChartPaneBase, Frame()->FindPaneByID(id));
    if (pane != nullptr && pane->GetChartType() == 3) five = pane;
  }
  ASSERT_NE(five, nullptr) << "the 5 minute line opens a K-line pane of that period";
  for (CKChartPaneBase* pane : {advanced, five}) {
    auto* chart = DYNAMIC_DOWNCAST(CKChartView, pane->GetChartView());
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->GetModuleSymbol().IsEmpty()) << "no symbol until the person gives one";
  }
  int cycle = 0;
  DYNAMIC_DOWNCAST(CKChartView, five->GetChartView())->GetModuleSymbol(&cycle);
  EXPECT_EQ(cycle, 3);
  CString caption;
  five->GetWindowText(caption);
  EXPECT_TRUE(caption == CString(u"5 Min K-Line")) << win32::WideToMultiByte(caption.GetString(), CP_UTF8);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(QuoteChartsTest, KLinePanesComeBackAfterARestartWithTheirSymbolsAndPeriods) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  const std::u16string plain_symbol = u"HSIF4";
  const std::u16string advanced_symbol = u"HHIF4";
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_KCHART, reinterpret_cast<WPARAM>(plain_symbol.c_str()), 7);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_ADV_KCHART, reinterpret_cast<WPARAM>(advanced_symbol.c_str()), 6);
  win32::PumpUntilIdleForTesting();
  CKChartPaneBase* plain = KChartPaneOf(u"HSIF4");
  ASSERT_NE(plain, nullptr);
  const int plain_id = plain->GetDlgCtrlID();
  // The period a person picks in the chart's own menu.
  plain->GetChartView()->SendMessage(WM_COMMAND, candle_chart::kCmdKTypeFirst + 2);
  win32::PumpUntilIdleForTesting();
  CKChartPaneBase* advanced = KChartPaneOf(u"HHIF4", torvi::kAdvKChartPanes);
  ASSERT_NE(advanced, nullptr);
  const int advanced_id = advanced->GetDlgCtrlID();
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();

  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  const struct {
    const char16_t* symbol;
    const torvi::PaneRange& range;
    int id;
    int cycle;
    CRuntimeClass* kind;
    const char* caption;
  } cases[] = {
      {u"HSIF4", torvi::kKChartPanes, plain_id, 3, KChartM::GetKChartPane(), "5 Min K-Line-HSIF4"},
      {u"HHIF4", torvi::kAdvKChartPanes, advanced_id, 6, KChartX::GetChartXPaneRT(), "60 Min K-Line-HHIF4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    CKChartPaneBase* pane = KChartPaneOf(c.symbol, c.range);
    ASSERT_NE(pane, nullptr) << "the pane is back";
    EXPECT_EQ(pane->GetDlgCtrlID(), c.id) << "with its old ID";
    EXPECT_TRUE(pane->IsKindOf(c.kind));
    auto* chart = DYNAMIC_DOWNCAST(CKChartView, pane->GetChartView());
    int cycle = 0;
    EXPECT_TRUE(chart->GetModuleSymbol(&cycle) == CString(c.symbol)) << "the chart shows the symbol";
    EXPECT_EQ(cycle, c.cycle);
    CString caption;
    pane->GetWindowText(caption);
    EXPECT_TRUE(caption == CString(c.caption)) << win32::WideToMultiByte(caption.GetString(), CP_UTF8);
  }
  EXPECT_TRUE(log_.WaitForText("K-line HSIF4 type 3")) << "the chart asked the broker for its history";
  EXPECT_TRUE(log_.WaitForText("K-line HHIF4 type 6"));
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
